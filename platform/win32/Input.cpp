// Turns raw input from the backend into the messages Win32 would produce for it.
#include "Input.h"
#include "Backend.h"
#include "MouseTracking.h"
#include "WindowImpl.h"

#include <cstdlib>

namespace {
constexpr UINT DoubleClickMs = 500;
constexpr int DoubleClickWidth = 4, DoubleClickHeight = 4;

// Bit 0x80 of a key's state byte means down, bit 0x01 is the toggle.
bool KeyDown(UINT Vk) {
    return WinState().AsyncKeyState[Vk & 0xFF] & 0x80;
}

void SetAsyncKey(UINT Vk, bool Down) {
    auto& K = WinState().AsyncKeyState[Vk & 0xFF];
    // The toggle flips only on a press from up; auto-repeated presses leave it alone.
    if (Down && !(K & 0x80))
        K ^= 0x01;
    K = static_cast<BYTE>(Down ? (K | 0x80) : (K & ~0x80));
}

WPARAM MouseKeyFlags() {
    WPARAM F = 0;
    if (KeyDown(VK_LBUTTON))
        F |= MK_LBUTTON;
    if (KeyDown(VK_RBUTTON))
        F |= MK_RBUTTON;
    if (KeyDown(VK_MBUTTON))
        F |= MK_MBUTTON;
    if (KeyDown(VK_SHIFT))
        F |= MK_SHIFT;
    if (KeyDown(VK_CONTROL))
        F |= MK_CONTROL;
    return F;
}

bool IsButtonDown(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN;
}

// The queue keeps only the latest of consecutive moves, as Win32 does.
void PostMouse(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto& Q = WinState().Queue;
    if ((Msg == WM_MOUSEMOVE || Msg == WM_NCMOUSEMOVE) && !Q.empty()) {
        MSG& Last = Q.back();
        // Only a move to the same window with the same key flags is merged, so a change of button
        // or modifier state still arrives as its own message.
        if (Last.message == Msg && Last.hwnd == Wnd && Last.wParam == WParam) {
            Last.lParam = LParam;
            Last.pt = WinState().CursorPos;
            return;
        }
    }
    PostTo(Wnd, Msg, WParam, LParam);
}

// The frame always tells double clicks; the client area when the class asks for them.
UINT DoubleClickOrDown(TWnd& W, UINT Msg, TPoint Screen, bool NonClient) {
    auto& Last = WinState().LastClick;
    uint64_t Now = NowMs();
    // Example: two WM_LBUTTONDOWN on the same window 300 ms apart and 2 pixels apart give
    // WM_LBUTTONDBLCLK; a third quick press gives a plain down again, because WasDouble is set.
    // Offsets of 3 pixels or more, or 501 ms and more, also give a plain down.
    bool Double = ((W.Class->Style & CS_DBLCLKS) || NonClient) && !Last.WasDouble &&
                  Last.DownMessage == Msg && Last.Wnd == W.Handle &&
                  Now - Last.Time <= DoubleClickMs &&
                  std::abs(Screen.X - Last.Pos.X) <= DoubleClickWidth / 2 &&
                  std::abs(Screen.Y - Last.Pos.Y) <= DoubleClickHeight / 2;
    Last = {Msg, W.Handle, Now, Screen, Double};
    // WM_xBUTTONDBLCLK is the message after WM_xBUTTONDOWN for each button.
    return Double ? Msg + 2 : Msg;
}

void RouteMouse(UINT Msg, TPoint Screen) {
    auto& S = WinState();
    LRESULT Hit = HTCLIENT;
    // With capture, Hit stays HTCLIENT, so every message goes to the capture window as client
    // input in its client coordinates.
    TWnd* W = S.Capture ? FindWnd(S.Capture) : WindowFromScreenPoint(Screen, &Hit);
    if (!S.Capture)
        PointerOver(W ? W->Handle : nullptr, W && Hit == HTCLIENT);
    if (!W)
        return;
    HWND H = W->Handle;
    // Activation happens only for button presses without capture, and only when the top-level is
    // not already active and allows activation.
    if (IsButtonDown(Msg) && !S.Capture && Hit != HTERROR) {
        TWnd* Top = TopLevelOf(W);
        if (S.Active != Top->Handle && !(Top->ExStyle & WS_EX_NOACTIVATE)) {
            LRESULT R = SendMessage(H, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Top->Handle),
                                    MAKELPARAM(int(Hit), int(Msg)));
            if ((R == MA_ACTIVATE || R == 2) && FindWnd(Top->Handle))
                ActivateTopLevel(Top, WA_CLICKACTIVE);
            if (R == 2 || R == 4)
                return; // ...ANDEAT: the click only activates
        }
        // WM_MOUSEACTIVATE may have destroyed the window, so it is looked up again before use.
        if (!(W = FindWnd(H)))
            return;
    }
    if (!S.Capture) {
        SendMessage(H, WM_SETCURSOR, reinterpret_cast<WPARAM>(H), MAKELPARAM(int(Hit), int(Msg)));
        if (!(W = FindWnd(H)))
            return;
    }
    if (Hit == HTERROR)
        return;
    if (IsButtonDown(Msg))
        Msg = DoubleClickOrDown(*W, Msg, Screen, Hit != HTCLIENT);
    if (Hit == HTCLIENT) {
        TPoint O = ClientScreenOrigin(*W);
        PostMouse(H, Msg, MouseKeyFlags(), MAKELPARAM(Screen.X - O.X, Screen.Y - O.Y));
    } else {
        // Non-client messages keep the same offset from WM_NCMOUSEMOVE that client messages have
        // from WM_MOUSEMOVE; they carry the hit code and screen coordinates.
        PostMouse(H, Msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE, WPARAM(Hit),
                  MAKELPARAM(Screen.X, Screen.Y));
    }
}

HWND KeyboardTarget() {
    auto& S = WinState();
    return S.Focus ? S.Focus : S.Active;
}

UINT ButtonKey(TMouseButton B) {
    return B == TMouseButton::Left    ? VK_LBUTTON
           : B == TMouseButton::Right ? VK_RBUTTON
                                      : VK_MBUTTON;
}

UINT ButtonMessage(TMouseButton B, bool Down) {
    UINT Base = B == TMouseButton::Left    ? WM_LBUTTONDOWN
                : B == TMouseButton::Right ? WM_RBUTTONDOWN
                                           : WM_MBUTTONDOWN;
    return Down ? Base : Base + 1;
}
} // namespace

// Without a backend, a large fixed area stands in for the screen size.
void ApplyCursorClip(TPoint& P) {
    auto& S = WinState();
    TSize Screen = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{1 << 15, 1 << 15};
    TRect Limit = S.CursorClip ? *S.CursorClip : TRect{0, 0, Screen.cx, Screen.cy};
    // Right and bottom are exclusive; an empty width or height still allows one column or row.
    P.X = std::max(Limit.Left, std::min(P.X, std::max(Limit.Left, Limit.Right - 1)));
    P.Y = std::max(Limit.Top, std::min(P.Y, std::max(Limit.Top, Limit.Bottom - 1)));
}

// Both the async state and the retrieved state drop the button at once, so no queued message is
// waited for.
void ForgetButtonHeldByDisplay(UINT Vk) {
    SetAsyncKey(Vk, false);
    auto& S = WinState();
    S.KeyState[Vk & 0xFF] = S.AsyncKeyState[Vk & 0xFF];
}

void InputMouseMove(TPoint Screen) {
    ApplyCursorClip(Screen);
    WinState().CursorPos = Screen;
    RouteMouse(WM_MOUSEMOVE, Screen);
}

void InputMouseButton(TMouseButton Button, bool Down, TPoint Screen) {
    ApplyCursorClip(Screen);
    WinState().CursorPos = Screen;
    SetAsyncKey(ButtonKey(Button), Down);
    RouteMouse(ButtonMessage(Button, Down), Screen);
}

void InputWheel(int Delta, TPoint Screen) {
    ApplyCursorClip(Screen);
    WinState().CursorPos = Screen;
    // The wheel goes to the focus window.
    if (HWND Target = KeyboardTarget())
        PostTo(Target, WM_MOUSEWHEEL, MAKEWPARAM(int(MouseKeyFlags()), Delta),
               MAKELPARAM(Screen.X, Screen.Y));
}

void InputKey(UINT Vk, bool Down, char32_t Char) {
    Vk &= 0xFF;
    bool WasDown = KeyDown(Vk);
    SetAsyncKey(Vk, Down);
    auto& S = WinState();
    HWND Target = KeyboardTarget();
    if (!Target) {
        // Nobody receives key messages, so the retrieved key state follows the keyboard.
        S.KeyState[Vk] = S.AsyncKeyState[Vk];
        return;
    }
    bool Alt = KeyDown(VK_MENU), Ctrl = KeyDown(VK_CONTROL);
    bool Sys = (Alt && !Ctrl) || Vk == VK_F10 || !S.Focus;
    UINT Msg = Down ? (Sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (Sys ? WM_SYSKEYUP : WM_KEYUP);
    // Bit 0 gives a repeat count of 1, bits 16 up hold the virtual key, bit 29 is set while Alt is
    // down, bit 30 when the key was already down, bit 31 on release.
    LPARAM Data = 1 | (LPARAM(Vk) << 16) | (Alt ? (LPARAM(1) << 29) : 0) |
                  (WasDown ? (LPARAM(1) << 30) : 0) | (!Down ? (LPARAM(1) << 31) : 0);
    PostTo(Target, Msg, Vk, Data);
    if (Down && Char) {
        // Ctrl with a letter types the control character, as the keyboard layout does.
        if (Ctrl && !Alt && ((Char >= U'a' && Char <= U'z') || (Char >= U'A' && Char <= U'Z')))
            Char &= 0x1F;
        // The character travels with the key message just posted, which is taken to be the last
        // one in the queue. Ctrl+'c' (0x63) becomes 0x03.
        S.Queue.back().lPrivate = Char;
    }
    bool Shift = KeyDown(VK_SHIFT);
    // The Apps key on release, or Shift+F10 on press, asks for a context menu; the -1, -1 position
    // marks it as coming from the keyboard.
    if ((Vk == VK_APPS && !Down) || (Vk == VK_F10 && Down && Shift))
        PostTo(Target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Target), MAKELPARAM(-1, -1));
}

void InputChar(char32_t Char) {
    if (HWND Target = KeyboardTarget())
        PostTo(Target, WM_CHAR, WPARAM(Char), 1);
}

void InputTopLevelMoved(HWND Top, TRect Screen) {
    TWnd* W = FindWnd(Top);
    // Only top-level windows are moved, and only when their rectangle really differs, which avoids
    // a needless SetWindowPos.
    if (!W || W->Parent || W->Rect == Screen)
        return;
    SetWindowPos(Top, nullptr, Screen.Left, Screen.Top, Screen.Width(), Screen.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void InputTopLevelMinimized(HWND Top, bool Minimized) {
    TWnd* W = FindWnd(Top);
    // The command is only posted when the window's minimised state differs from the one reported.
    if (W && !W->Parent && bool(W->Style & WS_MINIMIZE) != Minimized)
        PostTo(Top, WM_SYSCOMMAND, Minimized ? SC_MINIMIZE : SC_RESTORE, 0);
}

void InputCloseRequest(HWND Top) {
    if (FindWnd(Top))
        PostTo(Top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

SHORT GetKeyState(int VirtualKey) {
    BYTE K = WinState().KeyState[VirtualKey & 0xFF];
    // Reads the state as the retrieved messages left it: down gives a negative value, and the low
    // bit carries the toggle.
    return static_cast<SHORT>(((K & 0x80) ? 0xFF80 : 0) | (K & 0x01));
}

SHORT GetAsyncKeyState(int VirtualKey) {
    BYTE K = WinState().AsyncKeyState[VirtualKey & 0xFF];
    return static_cast<SHORT>((K & 0x80) ? 0x8000 : 0);
}

UINT GetDoubleClickTime() {
    return DoubleClickMs;
}

// Routes a move to the current position, so hover and cursor state follow window changes without
// any real mouse motion.
void RouteSyntheticMove() {
    RouteMouse(WM_MOUSEMOVE, WinState().CursorPos);
}
