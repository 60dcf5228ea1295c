#include "TextEditing.h"

#include "rtl/Unicode.h"
#include "win32/GlobalMemory.h"
#include "win32/WinUser.h"

size_t NextCharPos(std::string_view Text, size_t Pos) {
    if (Pos >= Text.size())
        return Text.size();
    DecodeUtf8OrRaw(Text, Pos);
    return Pos;
}

size_t PrevCharPos(std::string_view Text, size_t Pos) {
    if (Pos > Text.size())
        return Text.size();
    while (Pos > 0) {
        --Pos;
        if ((static_cast<unsigned char>(Text[Pos]) & 0xC0) != 0x80)
            break;
    }
    return Pos;
}

std::string TCharAssembler::Take(char16_t Unit) {
    std::string Out;
    if (Unit >= 0xD800 && Unit < 0xDC00) {
        FHigh = Unit;
        return Out;
    }
    if (Unit >= 0xDC00 && Unit < 0xE000) {
        if (FHigh)
            AppendUtf8(Out, 0x10000 + ((char32_t(FHigh) - 0xD800) << 10) + (Unit - 0xDC00));
        FHigh = 0;
        return Out;
    }
    FHigh = 0;
    if (Unit >= 0x20 && Unit != 0x7F)
        AppendUtf8(Out, Unit);
    return Out;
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
