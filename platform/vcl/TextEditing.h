// What the edit and the memo share: stepping over whole UTF-8 characters, words, line breaks,
// finding the character boundary under a point, turning key characters (UTF-16 units, surrogate
// pairs included) into text, and the text clipboard.
#pragma once

#include "win32/Win32Types.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Byte positions of the character after or before Pos (clamped to the text).
size_t NextCharPos(std::string_view Text, size_t Pos);
size_t PrevCharPos(std::string_view Text, size_t Pos);
// Pos (clamped to the text) moved onto a character start: back, or forward when Forward.
size_t CharBoundary(std::string_view Text, size_t Pos, bool Forward);

// The run that a double click at Pos selects, as [first, last): letters, digits and '_' make a
// word; blanks and other characters make runs of their own. A click just after a word takes it.
std::pair<size_t, size_t> WordAt(std::string_view Text, size_t Pos);

// The lines of a text broken at CR LF, LF or CR; a break at the end leaves an empty last line,
// and an empty text is one empty line.
std::vector<std::string> SplitAtLineBreaks(std::string_view Text);

// The character boundary of Text whose x (given by XOfPos, growing with the position) is nearest
// to X.
size_t NearestCharPos(std::string_view Text, int X, const std::function<int(size_t)>& XOfPos);

// Collects WM_CHAR units into UTF-8: a high surrogate waits for its partner.
class TCharAssembler {
public:
    // The text the unit completes; empty while a pair is half received or for control units.
    std::string Take(char16_t Unit);
    // What a key's unit types into a text control: nothing while Ctrl is down (Ctrl and a
    // letter is a command), a tab only where tabs are wanted, else what Take gives.
    std::string Typed(char16_t Unit, bool WantTabs = false);

private:
    char16_t FHigh = 0;
};

void SetClipboardText(HWND Owner, const std::string& Text);
// Empty when the clipboard holds no text.
std::string ClipboardText(HWND Owner);
