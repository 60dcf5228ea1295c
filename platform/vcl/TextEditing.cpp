/*
 * Steps through UTF-8 text by whole characters, then builds double-click word runs, line splitting
 * and the mapping of an x coordinate to a character boundary on that stepping. Positions are byte
 * offsets, and WordAt and NearestCharPos move only through NextCharPos and PrevCharPos, so their
 * results never fall inside a character. TCharAssembler keeps a pending high surrogate between
 * calls, so units must arrive in order. The clipboard helpers move CF_TEXT bytes as they are.
 */
#include "TextEditing.h"

#include "rtl/Unicode.h"
#include "win32/GlobalMemory.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
// A byte 10xxxxxx continues a multi-byte sequence: 0xA9 & 0xC0 is 0x80, while a lead or ASCII byte
// gives something else.
bool IsContinuationByte(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}
} // namespace

size_t NextCharPos(std::string_view Text, size_t Pos) {
    if (Pos >= Text.size())
        return Text.size();
    // DecodeUtf8OrRaw advances Pos past the character it reads, and its value is dropped.
    DecodeUtf8OrRaw(Text, Pos);
    return Pos;
}

size_t PrevCharPos(std::string_view Text, size_t Pos) {
    if (Pos > Text.size())
        return Text.size();
    while (Pos > 0) {
        --Pos;
        if (!IsContinuationByte(Text[Pos]))
            break;
    }
    return Pos;
}

size_t CharBoundary(std::string_view Text, size_t Pos, bool Forward) {
    Pos = std::min(Pos, Text.size());
    while (Pos > 0 && Pos < Text.size() && IsContinuationByte(Text[Pos])) {
        if (Forward)
            ++Pos;
        else
            --Pos;
    }
    return Pos;
}

namespace {
enum class TCharKind { Blank, Word, Other };

TCharKind KindAt(std::string_view Text, size_t Pos) {
    const char32_t C = DecodeUtf8OrRaw(Text, Pos);
    if (C == U' ' || C == U'\t')
        return TCharKind::Blank;
    if (C == U'_' || IsLetterChar(C) || IsDigitChar(C))
        return TCharKind::Word;
    return TCharKind::Other;
}
} // namespace

std::pair<size_t, size_t> WordAt(std::string_view Text, size_t Pos) {
    Pos = CharBoundary(Text, Pos, false);
    if (Text.empty())
        return {0, 0};
    // The character under the click; one just after a word means the word.
    const size_t Before = PrevCharPos(Text, Pos);
    // At the end of the text, or on a non-word character just after a word character, the run is
    // taken from the previous character. For "abc def" with Pos 3, the space, Before is 2 ('c'),
    // and the result is [0, 3).
    if (Pos == Text.size() || (Pos > 0 && KindAt(Text, Pos) != TCharKind::Word &&
                               KindAt(Text, Before) == TCharKind::Word))
        Pos = Before;
    const TCharKind Kind = KindAt(Text, Pos);
    size_t First = Pos;
    while (First > 0 && KindAt(Text, PrevCharPos(Text, First)) == Kind)
        First = PrevCharPos(Text, First);
    size_t Last = NextCharPos(Text, Pos);
    while (Last < Text.size() && KindAt(Text, Last) == Kind)
        Last = NextCharPos(Text, Last);
    return {First, Last};
}

std::vector<std::string> SplitAtLineBreaks(std::string_view Text) {
    // Starting with one empty line makes an empty text one line and lets each break open the next:
    // "a\r\nb\n" gives "a", "b", "".
    std::vector<std::string> Lines(1);
    for (size_t Pos = 0; Pos < Text.size(); ++Pos) {
        if (Text[Pos] != '\r' && Text[Pos] != '\n') {
            Lines.back() += Text[Pos];
            continue;
        }
        if (Text[Pos] == '\r' && Pos + 1 < Text.size() && Text[Pos + 1] == '\n')
            ++Pos;
        Lines.emplace_back();
    }
    return Lines;
}

size_t NearestCharPos(std::string_view Text, int X, const std::function<int(size_t)>& XOfPos) {
    std::vector<size_t> Bounds{0};
    for (size_t Pos = 0; Pos < Text.size();)
        Bounds.push_back(Pos = NextCharPos(Text, Pos));
    // The first boundary at or right of X, or the one before it if that is nearer.
    size_t Low = 0, High = Bounds.size() - 1;
    // A binary search that relies on XOfPos growing. It finds the first boundary whose x is not
    // left of X.
    while (Low < High) {
        const size_t Mid = (Low + High) / 2;
        if (XOfPos(Bounds[Mid]) < X)
            Low = Mid + 1;
        else
            High = Mid;
    }
    // Ties go left: with boundary x values 10 and 20 and X 15, both gaps are 5, so the earlier
    // boundary wins.
    if (Low > 0 && X - XOfPos(Bounds[Low - 1]) <= XOfPos(Bounds[Low]) - X)
        --Low;
    return Bounds[Low];
}

std::string TCharAssembler::Take(char16_t Unit) {
    std::string Out;
    if (Unit >= 0xD800 && Unit < 0xDC00) {
        FHigh = Unit;
        return Out;
    }
    if (Unit >= 0xDC00 && Unit < 0xE000) {
        // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate with no
        // held high one yields nothing.
        if (FHigh)
            AppendUtf8(Out, 0x10000 + ((char32_t(FHigh) - 0xD800) << 10) + (Unit - 0xDC00));
        FHigh = 0;
        return Out;
    }
    // Any other unit drops a pending high half. Units below 0x20 and DEL give no text.
    FHigh = 0;
    if (Unit >= 0x20 && Unit != 0x7F)
        AppendUtf8(Out, Unit);
    return Out;
}

std::string TCharAssembler::Typed(char16_t Unit, bool WantTabs) {
    if (GetKeyState(VK_CONTROL) < 0)
        return {};
    if (Unit == u'\t')
        return WantTabs ? "\t" : "";
    return Take(Unit);
}

void SetClipboardText(HWND Owner, const std::string& Text) {
    if (!OpenClipboard(Owner))
        return;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalFromBytes(Text));
    CloseClipboard();
}

std::string ClipboardText(HWND Owner) {
    std::string Text;
    if (!OpenClipboard(Owner))
        return Text;
    if (HGLOBAL Block = GetClipboardData(CF_TEXT))
        Text = GlobalToBytes(Block);
    CloseClipboard();
    // A terminating zero is not part of the text.
    if (auto End = Text.find('\0'); End != std::string::npos)
        Text.resize(End);
    return Text;
}
