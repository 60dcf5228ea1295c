// Every designer of the process, in creation order, so the module can find the designer that
// shows a given root.
#pragma once

#include "objects/ListenerList.h"

class TRVXCustomDesigner;

TListenerList<TRVXCustomDesigner>& DesignerRegistry();
