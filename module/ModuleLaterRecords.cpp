// The module's event handler records and frame map. Both stay empty until the module streams
// roots and binds event handlers; the root's lifecycle already clears them at the right moments.
#include "RVXDsgModule.h"

void TRVXModule::ClearEventHandlers() {}

void TRVXModule::DeleteEventHandlersOf(TComponent*) {}

void TRVXModule::ClearFramesMap() {}

void TRVXModule::RemoveFrameOf(TComponent*) {}
