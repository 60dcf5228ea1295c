// What the edit and the memo share: stepping over whole UTF-8 characters, words, turning key
// characters (UTF-16 units, surrogate pairs included) into text, and the text clipboard.
#pragma once

#include "win32/Win32Types.h"

#include <string>
#include <string_view>

// Byte positions of the character after or before Pos (clamped to the text).
size_t NextCharPos(std::string_view Text, size_t Pos);
size_t PrevCharPos(std::string_view Text, size_t Pos);

// Collects WM_CHAR units into UTF-8: a high surrogate waits for its partner.
class TCharAssembler {
public:
    // The text the unit completes; empty while a pair is half received or for control units.
    std::string Take(char16_t Unit);

private:
    char16_t FHigh = 0;
};

void SetClipboardText(HWND Owner, const std::string& Text);
// Empty when the clipboard holds no text.
std::string ClipboardText(HWND Owner);
