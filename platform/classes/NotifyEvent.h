// The plain notification event: Sender only.
#pragma once

#include "rtl/Method.h"

using TNotifyEvent = TEvent<TObject*>;
RVX_EVENT_TYPE(TNotifyEvent, "Sender: TObject")
