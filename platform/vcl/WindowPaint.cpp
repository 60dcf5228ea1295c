/*
 * Hands a canvas the paint DC of a window only while Paint runs, and detaches it before EndPaint,
 * even when Paint throws.
 */
#include "WindowPaint.h"

#include "win32/WinUser.h"

void PaintWindowWith(HWND Wnd, TCanvas& Canvas, const std::function<void()>& Paint) {
    PAINTSTRUCT PS;
    HDC DC = BeginPaint(Wnd, &PS);
    Canvas.SetHandle(DC);
    try {
        Paint();
    } catch (...) {
        Canvas.SetHandle(nullptr);
        EndPaint(Wnd, &PS);
        throw;
    }
    Canvas.SetHandle(nullptr);
    EndPaint(Wnd, &PS);
}
