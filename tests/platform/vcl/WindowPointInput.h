// Screen points of a control's whole window (its border and scroll bars included), for clicks on
// the parts the window system draws around the client area.
#pragma once

#include "vcl/WinControl.h"

#include "win32/WinUser.h"

inline TPoint WindowPointToScreen(TWinControl* Control, TPoint Window) {
    RECT R;
    GetWindowRect(Control->Handle(), &R);
    return {R.Left + Window.X, R.Top + Window.Y};
}
