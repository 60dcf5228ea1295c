// The message record controls pass around, and the control (CM_) and notification (CN_) messages
// the VCL layer adds to the window system's own.
#pragma once

#include "win32/Win32Messages.h"

// One message as a control's WndProc and message handlers see it. WParam, LParam and Result are
// pointer-sized: some messages carry object references.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    WORD WParamLo() const { return LOWORD(WParam); }
    WORD WParamHi() const { return HIWORD(WParam); }
    // Mouse messages: the client position as two signed 16-bit values.
    TPoint Pos() const { return {GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}; }
};

inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = CM_BASE + 0;
inline constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 3;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 4;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 5;
inline constexpr UINT CM_CURSORCHANGED = CM_BASE + 6;
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
inline constexpr UINT CM_HITTEST = CM_BASE + 10;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr UINT CM_ENTER = CM_BASE + 12;
inline constexpr UINT CM_EXIT = CM_BASE + 13;
inline constexpr UINT CM_MENUCHANGED = CM_BASE + 14;
inline constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 16;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 17;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr UINT CM_RELEASE = CM_BASE + 33;
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 19;
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 20;
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 21;
// A dialog key (Tab, Enter, Escape) the focused control does not want, sent to its form.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 22;
// An Alt+letter offered to every control of the form (labels focus their control).
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 7;
// A key press of a control, offered to its parents first (WParam: key, LParam: the control).
inline constexpr UINT CM_CHILDKEY = CM_BASE + 23;
// Non-zero when the control wants a dialog key for itself.
inline constexpr UINT CM_WANTSPECIALKEY = CM_BASE + 24;
inline constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;
inline constexpr UINT CM_DRAG = CM_BASE + 41;
inline constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
inline constexpr UINT CM_BIDIMODECHANGED = CM_BASE + 60;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = CM_BASE + 61;
inline constexpr UINT CM_STYLECHANGED = CM_BASE + 71;
static_assert(CM_DESIGNHITTEST == 45084);

// Which keys a window wants for itself rather than for dialog navigation (Win32 values).
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;

// Notifications sent to the focused control before its key message (and reflected messages).
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
