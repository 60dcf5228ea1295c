// The window whose client area the pointer is tracked over for WM_MOUSELEAVE.
#pragma once

#include "Win32Types.h"

struct TWnd;

// The pointer went over Under (nullptr: no window), inside its client area or not, with no capture.
void PointerOver(HWND Under, bool InClient);
// The capture ended: the tracked window hears of it when the pointer is outside it by now.
void CaptureEnded();
// Windows in the tree of Root are going away: their tracking ends without a message.
void ForgetTracking(const TWnd& Root);
