// Shift states of mouse and key messages, and the mouse buttons events name.
#pragma once

#include "rtl/TypeInfo.h"
#include "win32/Input.h"
#include "win32/Win32Types.h"

RVX_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
RVX_SET(TShiftState, TShiftStateItem)

// The window system's button enumeration has the VCL's order; the VCL names are aliases of it.
inline constexpr TMouseButton mbLeft = TMouseButton::Left;
inline constexpr TMouseButton mbRight = TMouseButton::Right;
inline constexpr TMouseButton mbMiddle = TMouseButton::Middle;
PTypeInfo TypeInfoOf_(TMouseButton*);

// From the key flags of a mouse message (its WParam low word); Alt from the current key state.
TShiftState KeysToShiftState(WORD Keys);
// From the key data of a key message: Shift and Ctrl from the current key states, Alt from bit 29.
TShiftState KeyDataToShiftState(LPARAM KeyData);
// Shift, Ctrl and Alt as the keyboard holds them now.
TShiftState GetShiftState();
