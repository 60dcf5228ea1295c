// 32-bit pixel surfaces (0x00RRGGBB, the byte order of a 32-bit device-independent bitmap).
#pragma once

#include "Win32Types.h"

#include <cstdint>
#include <vector>

struct TSurface {
    uint32_t* Row0 = nullptr; // the top row
    ptrdiff_t Stride = 0;     // pixels from one row to the next (negative for bottom-up storage)
    Integer Width = 0;
    Integer Height = 0;

    uint32_t* Row(Integer Y) const { return Row0 + Y * Stride; }
    uint32_t& At(Integer X, Integer Y) const { return Row(Y)[X]; }
    TRect Bounds() const { return {0, 0, Width, Height}; }
};

// Owned top-down pixel storage.
class TPixelBuffer {
public:
    void Resize(Integer Width, Integer Height, uint32_t Fill = 0);
    TSurface Surface() { return {FPixels.data(), FWidth, FWidth, FHeight}; }
    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    const uint32_t* Data() const { return FPixels.data(); }

private:
    std::vector<uint32_t> FPixels;
    Integer FWidth = 0;
    Integer FHeight = 0;
};

inline uint32_t ColorToPixel(COLORREF C) {
    return (static_cast<uint32_t>(GetRValue(C)) << 16) |
           (static_cast<uint32_t>(GetGValue(C)) << 8) | static_cast<uint32_t>(GetBValue(C));
}
inline COLORREF PixelToColor(uint32_t P) {
    return RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF);
}
