// A process-wide list of callbacks that see every message the thread retrieves, served by one
// get-message hook that exists only while the list has entries.
#pragma once

#include "win32/Win32Types.h"

using TMsgHookProc = void (*)(void* AData, const MSG& AMsg);

void RegisterMsgHook(TMsgHookProc AProc, void* AData);
// Removes the first entry equal to (AProc, AData); the hook goes with the last entry.
void UnregisterMsgHook(TMsgHookProc AProc, void* AData);
