// A cursor's picture: 32 x 32 monochrome AND and XOR masks with a hot spot.
#pragma once

#include "Win32Types.h"

#include <array>

inline constexpr int CursorSize = 32;

struct TCursorShape {
    int HotX = 0;
    int HotY = 0;
    std::array<BYTE, 128> And{}; // 1: keep the screen
    std::array<BYTE, 128> Xor{}; // 1: white (or inverted where And is 1)
    bool Shared = false;         // a standard shape: never destroyed
};
