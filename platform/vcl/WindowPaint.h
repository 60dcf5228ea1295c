// Answering WM_PAINT of a window of our own (popups, hint windows) with a canvas on its paint DC.
#pragma once

#include "GraphicsCanvas.h"

#include "win32/Windows.h"

#include <functional>

// Begins painting Wnd, hands Canvas the paint DC for Paint, and ends painting even when Paint
// throws.
void PaintWindowWith(HWND Wnd, TCanvas& Canvas, const std::function<void()>& Paint);
