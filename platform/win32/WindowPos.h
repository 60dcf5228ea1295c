// The two halves of positioning a window, so a batch can move every window before notifying.
#pragma once

#include "WindowImpl.h"

// Applies a position, size, z-order or visibility change; false when nothing changed.
bool ApplyWindowPos(TWnd& W, WINDOWPOS& Pos);
// Sends WM_WINDOWPOSCHANGED (and activates a shown top-level window when asked).
void NotifyWindowPos(HWND Wnd, WINDOWPOS Pos, bool Activate);
