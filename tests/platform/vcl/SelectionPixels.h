// Counting a text control's pixels by colour, for the tests of how a selection shows.
#pragma once

#include "backend/Headless.h"
#include "win32/Surface.h"

// The pixels of the client rectangle R of Wnd that are Color.
inline int CountPixels(const THeadlessBackend& Display, HWND Wnd, TRect R, COLORREF Color) {
    int Count = 0;
    for (int X = R.Left; X < R.Right; ++X)
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            Count += Display.WindowPixel(Wnd, {X, Y}) == Color;
    return Count;
}

// The pixels of R nearer to Color than to Other: glyphs drawn in Color over Other, smoothed
// edges included.
inline int CountNearer(const THeadlessBackend& Display, HWND Wnd, TRect R, COLORREF Color,
                       COLORREF Other) {
    const auto Distance = [](COLORREF A, COLORREF B) {
        const int R = GetRValue(A) - GetRValue(B), G = GetGValue(A) - GetGValue(B),
                  Bl = GetBValue(A) - GetBValue(B);
        return R * R + G * G + Bl * Bl;
    };
    int Count = 0;
    for (int X = R.Left; X < R.Right; ++X)
        for (int Y = R.Top; Y < R.Bottom; ++Y) {
            const COLORREF Pixel = Display.WindowPixel(Wnd, {X, Y});
            Count += Distance(Pixel, Color) < Distance(Pixel, Other);
        }
    return Count;
}
