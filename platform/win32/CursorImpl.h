// Cursor shapes: 32 x 32 monochrome AND and XOR masks with a hot spot.
#pragma once

#include "Win32Types.h"

#include <array>

struct TCursorShape {
    int HotX = 0;
    int HotY = 0;
    std::array<BYTE, 128> And{}; // 1: keep the screen
    std::array<BYTE, 128> Xor{}; // 1: white (or inverted where And is 1)
    bool Shared = false;         // a standard shape: never destroyed
};

inline constexpr int CursorSize = 32;
TCursorShape* FindCursor(HCURSOR Cursor);
// Builds a standard shape (IDC_ value) from its drawing.
TCursorShape MakeStandardCursor(uintptr_t Id);
