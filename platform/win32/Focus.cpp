// Keyboard focus, activation of top-level windows and mouse capture.
#include "Backend.h"
#include "MouseTracking.h"
#include "WinBase.h"
#include "WindowImpl.h"

static bool InSubtree(HWND Wnd, const TWnd& Root) {
    for (TWnd* W = FindWnd(Wnd); W; W = W->Parent)
        if (W == &Root)
            return true;
    return false;
}

HWND GetFocus() {
    return WinState().Focus;
}
HWND GetActiveWindow() {
    return WinState().Active;
}
HWND GetForegroundWindow() {
    return WinState().Active;
}
HWND GetCapture() {
    return WinState().Capture;
}

HWND SetFocus(HWND Wnd) {
    auto& S = WinState();
    HWND Previous = S.Focus;
    TWnd* W = nullptr;
    if (Wnd) {
        W = CheckWnd(Wnd);
        if (!W || !IsEnabledChain(*W) || W->Destroyed)
            return nullptr;
        TWnd* Top = TopLevelOf(W);
        if (S.Active != Top->Handle)
            ActivateTopLevel(Top, WA_ACTIVE);
        if (!FindWnd(Wnd))
            return nullptr;
    }
    HWND Old = S.Focus;
    if (Old == Wnd)
        return Previous;
    // The focus has moved before the old window hears of it.
    S.Focus = Wnd;
    if (Old && FindWnd(Old))
        SendMessage(Old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(Wnd), 0);
    if (Wnd && S.Focus == Wnd && FindWnd(Wnd))
        SendMessage(Wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(Old), 0);
    return Previous;
}

void ActivateTopLevel(TWnd* Top, WORD How) {
    auto& S = WinState();
    HWND New = Top ? Top->Handle : nullptr;
    if (S.Active == New)
        return;
    HWND Old = S.Active;
    // Changing the active window cancels mouse modes of the one that loses it.
    if (S.Capture && (!Top || !InSubtree(S.Capture, *Top)))
        SendMessage(S.Capture, WM_CANCELMODE, 0, 0);
    S.Active = New;
    if (Old && FindWnd(Old)) {
        SendMessage(Old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(Old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(Old)),
                    reinterpret_cast<LPARAM>(New));
    }
    if (!New || S.Active != New || !FindWnd(New)) {
        if (!New && S.Focus)
            SetFocus(nullptr);
        return;
    }
    SetWindowPos(New, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The display gives the keyboard to the window that became active, even one that was on
    // top already (a dialog that was shown before it was activated).
    if (auto* B = CurrentBackend(); B && FindWnd(New))
        B->TopLevelChanged(New);
    SendMessage(New, WM_NCACTIVATE, TRUE, 0);
    SendMessage(New, WM_ACTIVATE, MAKEWPARAM(How, IsIconic(New)), reinterpret_cast<LPARAM>(Old));
    TWnd* T = FindWnd(New);
    if (T && S.Active == New && S.Focus && !InSubtree(S.Focus, *T))
        SetFocus(nullptr);
}

HWND SetActiveWindow(HWND Wnd) {
    HWND Old = WinState().Active;
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    ActivateTopLevel(TopLevelOf(W), WA_ACTIVE);
    return Old;
}

BOOL SetForegroundWindow(HWND Wnd) {
    return SetActiveWindow(Wnd) || IsWindow(Wnd);
}

HWND SetCapture(HWND Wnd) {
    auto& S = WinState();
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    HWND Old = S.Capture;
    if (Old == Wnd)
        return Old;
    S.Capture = Wnd;
    if (auto* B = CurrentBackend())
        B->CaptureChanged(TopLevelOf(W)->Handle);
    if (Old && FindWnd(Old))
        SendMessage(Old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(Wnd));
    return Old;
}

BOOL ReleaseCapture() {
    auto& S = WinState();
    HWND Old = S.Capture;
    if (!Old)
        return TRUE;
    S.Capture = nullptr;
    if (auto* B = CurrentBackend())
        B->CaptureChanged(nullptr);
    CaptureEnded();
    if (FindWnd(Old))
        SendMessage(Old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// The top-level window that takes over when Leaving goes: its owner, else the topmost other one.
static TWnd* SuccessorOf(TWnd& Leaving) {
    auto Usable = [&](TWnd* T) {
        return T && T != &Leaving && !T->Destroyed && (T->Style & WS_VISIBLE) &&
               !(T->Style & (WS_DISABLED | WS_MINIMIZE)) && !(T->ExStyle & WS_EX_NOACTIVATE);
    };
    if (Usable(Leaving.Owner))
        return Leaving.Owner;
    for (TWnd* T : WinState().TopLevels)
        if (Usable(T) && T->Owner != &Leaving)
            return T;
    return nullptr;
}

bool HidingMovesFocus(const TWnd& W) {
    const auto& S = WinState();
    return (!W.Parent && S.Active == W.Handle) || (S.Focus && InSubtree(S.Focus, W));
}

void LeaveSubtree(TWnd& W, bool Disabled) {
    auto& S = WinState();
    // A disabled window stays active, and in its place, until another window is activated: a
    // modal loop disables every window before its own comes up, and none may jump forward
    // meanwhile.
    if (!W.Parent && S.Active == W.Handle && !Disabled) {
        ActivateTopLevel(SuccessorOf(W), WA_ACTIVE);
        if (S.Active == W.Handle)
            ActivateTopLevel(nullptr, WA_INACTIVE);
    }
    if (S.Focus && InSubtree(S.Focus, W))
        SetFocus(W.Parent && !W.Parent->Destroyed ? W.Parent->Handle : nullptr);
}

void ForgetWindow(TWnd& W) {
    auto& S = WinState();
    if (S.Capture && InSubtree(S.Capture, W))
        ReleaseCapture();
    LeaveSubtree(W, false);
    if (S.LastClick.Wnd && InSubtree(S.LastClick.Wnd, W))
        S.LastClick = {};
}
