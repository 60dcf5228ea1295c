/*
 * Builds TShiftState sets from the window system's input: the key flags of a mouse message, the
 * key data of a key message, or the live keyboard state read through GetKeyState. It also supplies
 * the type information that names the TMouseButton values.
 */
#include "ShiftState.h"

#include "win32/WinUser.h"

PTypeInfo TypeInfoOf_(TMouseButton*) {
    static const TTypeInfo Info = MakeEnumTypeInfo("TMouseButton", "mbLeft, mbRight, mbMiddle");
    return &Info;
}

// GetKeyState sets the high bit of its SHORT result while the key is down, so any negative value
// means the key is held.
static bool KeyHeld(int VirtualKey) {
    return GetKeyState(VirtualKey) < 0;
}

TShiftState KeysToShiftState(WORD Keys) {
    TShiftState S;
    if (Keys & MK_SHIFT)
        S += ssShift;
    if (Keys & MK_CONTROL)
        S += ssCtrl;
    if (Keys & MK_LBUTTON)
        S += ssLeft;
    if (Keys & MK_RBUTTON)
        S += ssRight;
    if (Keys & MK_MBUTTON)
        S += ssMiddle;
    if (KeyHeld(VK_MENU))
        S += ssAlt;
    return S;
}

TShiftState KeyDataToShiftState(LPARAM KeyData) {
    constexpr LPARAM AltBit = 0x20000000;
    TShiftState S;
    if (KeyHeld(VK_SHIFT))
        S += ssShift;
    if (KeyHeld(VK_CONTROL))
        S += ssCtrl;
    if (KeyData & AltBit)
        S += ssAlt;
    return S;
}

TShiftState GetShiftState() {
    TShiftState S;
    if (KeyHeld(VK_SHIFT))
        S += ssShift;
    if (KeyHeld(VK_CONTROL))
        S += ssCtrl;
    if (KeyHeld(VK_MENU))
        S += ssAlt;
    return S;
}
