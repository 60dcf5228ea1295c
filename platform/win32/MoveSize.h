// Moving and sizing top-level windows as a person does it: WM_SYSCOMMAND's SC_MOVE and SC_SIZE
// with the mouse, maximising and restoring, and the limits a window gives with WM_GETMINMAXINFO.
#pragma once

#include "WindowImpl.h"

// The window's answer to WM_GETMINMAXINFO, asked with the defaults filled in.
MINMAXINFO AskMinMaxInfo(TWnd& W);

// SC_MOVE (Edge 0) or SC_SIZE (Edge a WMSZ_ value) while the left button is held: the display's
// window manager carries it out where it offers to, else the window follows the pointer until
// the button is released (Escape puts it back).
void BeginMoveSize(TWnd& W, WPARAM Edge);
// While a window follows the pointer, the mouse input and Escape go to that.
bool MoveSizeTrackingTakes(const MSG& Msg);

// ShowWindow's maximising and restoring of a top-level window.
void MaximizeWindow(TWnd& W);
void RestoreFromMaximized(TWnd& W);
