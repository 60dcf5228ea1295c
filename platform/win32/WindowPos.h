// The two halves of positioning a window, so a batch can move every window before notifying.
#pragma once

#include "WindowImpl.h"

class TRaiseBatch;

// Sends WM_WINDOWPOSCHANGING, then applies the position, size, z-order or visibility change
// (as the window's handler left it); false when nothing changed.
bool ApplyWindowPos(TWnd& W, WINDOWPOS& Pos);
// Applies a change the window has heard of already. With Raises, raises to the top are left to
// it, to be put in place together.
bool ApplyAnnouncedWindowPos(TWnd& W, const WINDOWPOS& Pos, TRaiseBatch* Raises);
// Sends WM_WINDOWPOSCHANGED (and activates a shown top-level window when asked).
void NotifyWindowPos(HWND Wnd, WINDOWPOS Pos, bool Activate);
