// Shortcut keys as menus show them: "Ctrl+S", "Shift+Del", "F5".
#include "Menus.h"

#include "win32/Win32Messages.h"

namespace {
// Modifier flags above the low byte, which holds the virtual key code.
constexpr TShortCut ShiftBit = 0x2000, CtrlBit = 0x4000, AltBit = 0x8000;

struct TKeyName {
    uint8_t Key;
    const char* Name;
};

constexpr TKeyName KeyNames[] = {
    {0x08, "BkSp"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
    {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
    {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"},
};

std::string KeyName(uint8_t Key) {
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z'))
        return std::string(1, char(Key));
    // The function keys F1 to F24 are named by their offset from VK_F1.
    if (Key >= VK_F1 && Key < VK_F1 + 24)
        return "F" + std::to_string(Key - VK_F1 + 1);
    for (const TKeyName& K : KeyNames)
        if (K.Key == Key)
            return K.Name;
    return {};
}
} // namespace

std::string ShortCutToText(TShortCut ShortCut) {
    // A key without a name gives no text at all, even with modifiers. The modifiers come in Shift,
    // Ctrl, Alt order: CtrlBit, ShiftBit and 'S' give "Shift+Ctrl+S".
    std::string Name = KeyName(uint8_t(ShortCut & 0xFF));
    if (Name.empty())
        return {};
    std::string Text;
    if (ShortCut & ShiftBit)
        Text += "Shift+";
    if (ShortCut & CtrlBit)
        Text += "Ctrl+";
    if (ShortCut & AltBit)
        Text += "Alt+";
    return Text + Name;
}
