// The drawing canvas: a dotted pattern-brush background and a dotted XOR rubber band that
// follows the mouse while the left button is held.
#pragma once

#include "win32/Windows.h"

inline constexpr int CanvasTile = 8; // one dot per 8 x 8 pixels, at client (0, 0) and its repeats
ATOM RegisterCanvasClass();
