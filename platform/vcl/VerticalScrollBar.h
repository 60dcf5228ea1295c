// The breadth of the window system's standard scroll bars, for controls that line a part of
// their own up with one (the combo box's button).
#pragma once

inline constexpr int ScrollBarSize = 16;
