/*
 * Moves or sizes a top-level window by a left-button drag, and maximises and restores windows.
 * BeginMoveSize hands the drag to the backend when the backend can do it itself. Otherwise it
 * records the start point, rectangle and size limits in Tracking and captures the mouse.
 * DispatchMessage then offers each message to MoveSizeTrackingTakes, which turns pointer motion
 * into a proposed rectangle, lets the window adjust it with WM_MOVING or WM_SIZING, and applies
 * it. Release or Escape ends the drag through Finish, and maximising keeps the earlier rectangle
 * in NormalRect for the restore.
 */
#include "MoveSize.h"
#include "Backend.h"

#include <algorithm>
#include <optional>

// The smallest window a person can size to, as the classic look has it.
static constexpr TSize MinTrackSize{112, 27};

namespace {
// Edge holds a WMSZ_ value while sizing; Start and StartRect fix the drag's origin, so each
// position is computed from the start, not from the last step.
struct TTracking {
    HWND Wnd = nullptr;
    WPARAM Edge = 0; // 0: moving
    TPoint Start;
    TRect StartRect;
    MINMAXINFO Limits{};
};

std::optional<TTracking> Tracking;

bool Has(WPARAM Edge, std::initializer_list<WPARAM> Edges) {
    return std::find(Edges.begin(), Edges.end(), Edge) != Edges.end();
}

// The rectangle the pointer at P asks for, inside the window's size limits.
TRect Proposed(const TTracking& T, TPoint P) {
    const int DX = P.X - T.Start.X, DY = P.Y - T.Start.Y;
    TRect R = T.StartRect;
    if (T.Edge == 0)
        return Bounds(R.Left + DX, R.Top + DY, R.Width(), R.Height());
    const auto& L = T.Limits;
    // The maximum is raised to at least the minimum so each clamp below gets a low bound not above
    // its high bound, which std::clamp requires.
    const int MinW = L.ptMinTrackSize.X, MaxW = std::max(MinW, L.ptMaxTrackSize.X);
    const int MinH = L.ptMinTrackSize.Y, MaxH = std::max(MinH, L.ptMaxTrackSize.Y);
    // Example: sizing from the left with StartRect Left 100 and Right 400 and widths limited to
    // 112..500, a drag of +250 asks for Left 350, clamped to 400 - 112 = 288.
    if (Has(T.Edge, {WMSZ_LEFT, WMSZ_TOPLEFT, WMSZ_BOTTOMLEFT}))
        R.Left = std::clamp(R.Left + DX, R.Right - MaxW, R.Right - MinW);
    if (Has(T.Edge, {WMSZ_RIGHT, WMSZ_TOPRIGHT, WMSZ_BOTTOMRIGHT}))
        R.Right = std::clamp(R.Right + DX, R.Left + MinW, R.Left + MaxW);
    if (Has(T.Edge, {WMSZ_TOP, WMSZ_TOPLEFT, WMSZ_TOPRIGHT}))
        R.Top = std::clamp(R.Top + DY, R.Bottom - MaxH, R.Bottom - MinH);
    if (Has(T.Edge, {WMSZ_BOTTOM, WMSZ_BOTTOMLEFT, WMSZ_BOTTOMRIGHT}))
        R.Bottom = std::clamp(R.Bottom + DY, R.Top + MinH, R.Top + MaxH);
    return R;
}

// The window hears of the rectangle (WM_MOVING or WM_SIZING, which may change it), then takes it.
void Follow(const TTracking& T, RECT R) {
    // R is a copy so the window can rewrite it in place; the window is found again afterwards
    // because the message may have destroyed it.
    if (TWnd* W = FindWnd(T.Wnd))
        SendTo(*W, T.Edge ? WM_SIZING : WM_MOVING, T.Edge, reinterpret_cast<LPARAM>(&R));
    if (FindWnd(T.Wnd))
        SetWindowPos(T.Wnd, nullptr, R.Left, R.Top, R.Width(), R.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void Finish() {
    if (!Tracking)
        return;
    const HWND Wnd = Tracking->Wnd;
    // Tracking is cleared before the capture is released and WM_EXITSIZEMOVE is sent, so calls
    // made from those find no drag to end.
    Tracking.reset();
    if (GetCapture() == Wnd)
        ReleaseCapture();
    if (FindWnd(Wnd))
        SendMessage(Wnd, WM_EXITSIZEMOVE, 0, 0);
}

TSize ScreenSize() {
    auto* B = CurrentBackend();
    return B ? B->ScreenSize() : TSize{1 << 15, 1 << 15};
}
} // namespace

MINMAXINFO AskMinMaxInfo(TWnd& W) {
    const TSize Screen = ScreenSize();
    MINMAXINFO I{};
    I.ptMaxSize = {Screen.cx, Screen.cy};
    I.ptMaxPosition = {0, 0};
    I.ptMinTrackSize = {MinTrackSize.cx, MinTrackSize.cy};
    // Example: on a 1024 by 768 screen the largest tracked size defaults to 1078 by 822; the
    // window may change any field in WM_GETMINMAXINFO.
    I.ptMaxTrackSize = {Screen.cx + 2 * MinTrackSize.cy, Screen.cy + 2 * MinTrackSize.cy};
    SendTo(W, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&I));
    return I;
}

TSizeLimits TopLevelSizeLimits(HWND Top) {
    TWnd* W = FindWnd(Top);
    if (!W)
        return {};
    // A window without a sizing frame can only keep its current size, so both limits are its
    // present width and height.
    if (!(W->Style & WS_THICKFRAME))
        return {{W->Rect.Width(), W->Rect.Height()}, {W->Rect.Width(), W->Rect.Height()}};
    const MINMAXINFO I = AskMinMaxInfo(*W);
    return {{I.ptMinTrackSize.X, I.ptMinTrackSize.Y}, {I.ptMaxTrackSize.X, I.ptMaxTrackSize.Y}};
}

void BeginMoveSize(TWnd& W, WPARAM Edge) {
    TWnd* Top = TopLevelOf(&W);
    // Only a held left button moves or sizes; a maximised window stays where it is.
    if (!Top || (Top->Style & WS_MAXIMIZE) || !(GetAsyncKeyState(VK_LBUTTON) & 0x8000))
        return;
    const HWND H = Top->Handle;
    // The move starts where the press was: the pointer may have gone on since it was posted.
    const TPoint At = WinState().LastMessagePos;
    // When the backend moves or sizes the window itself, no tracking is set up here.
    if (auto* B = CurrentBackend(); B && B->BeginMoveResize(H, int(Edge), At)) {
        ForgetButtonHeldByDisplay(VK_LBUTTON);
        return;
    }
    // Ends any drag still running before a new one starts.
    Finish();
    TTracking T;
    T.Wnd = H;
    T.Edge = Edge;
    T.Start = At;
    T.StartRect = Top->Rect;
    T.Limits = AskMinMaxInfo(*Top);
    // Asking for limits sent WM_GETMINMAXINFO, which may have destroyed the window; the same check
    // follows WM_ENTERSIZEMOVE.
    if (!FindWnd(H))
        return;
    SendMessage(H, WM_ENTERSIZEMOVE, 0, 0);
    if (!FindWnd(H))
        return;
    // Tracking starts only after WM_ENTERSIZEMOVE, so messages handled during it are not taken as
    // part of the drag.
    Tracking = T;
    SetCapture(H);
}

bool MoveSizeTrackingTakes(const MSG& Msg) {
    if (!Tracking)
        return false;
    if (!FindWnd(Tracking->Wnd) || GetCapture() != Tracking->Wnd) {
        Finish(); // the window went away or something else took the mouse
        return false;
    }
    // A copy, since Follow and Finish can reset Tracking while T is still read.
    const TTracking T = *Tracking;
    const UINT M = Msg.message;
    if ((M == WM_KEYDOWN || M == WM_SYSKEYDOWN) && Msg.wParam == VK_ESCAPE) {
        Follow(T, T.StartRect);
        Finish();
        return true;
    }
    const bool Mouse = (M >= WM_MOUSEMOVE && M <= WM_MBUTTONDBLCLK) ||
                       (M >= WM_NCMOUSEMOVE && M <= WM_NCMBUTTONDBLCLK);
    // Other messages go on to the window during the drag.
    if (!Mouse)
        return false;
    // The release moves the window to its final position before Finish ends the drag; every other
    // mouse message, a right click included, is taken and dropped.
    if (M == WM_MOUSEMOVE || M == WM_NCMOUSEMOVE || M == WM_LBUTTONUP || M == WM_NCLBUTTONUP)
        Follow(T, Proposed(T, Msg.pt));
    if (M == WM_LBUTTONUP || M == WM_NCLBUTTONUP)
        Finish();
    return true;
}

void MaximizeWindow(TWnd& W) {
    // Child windows and windows already maximised are left alone.
    if ((W.Style & WS_MAXIMIZE) || W.Parent)
        return;
    const HWND H = W.Handle;
    // The rectangle is saved before maximising so RestoreFromMaximized can bring it back.
    W.NormalRect = W.Rect;
    const MINMAXINFO I = AskMinMaxInfo(W);
    TWnd* Still = FindWnd(H);
    if (!Still)
        return;
    Still->Style |= WS_MAXIMIZE;
    SetWindowPos(H, nullptr, I.ptMaxPosition.X, I.ptMaxPosition.Y, I.ptMaxSize.X, I.ptMaxSize.Y,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void RestoreFromMaximized(TWnd& W) {
    if (!(W.Style & WS_MAXIMIZE))
        return;
    W.Style &= ~WS_MAXIMIZE;
    // Without a saved rectangle the window keeps its current one and only loses the maximised
    // style.
    const TRect R = W.NormalRect.value_or(W.Rect);
    W.NormalRect.reset();
    SetWindowPos(W.Handle, nullptr, R.Left, R.Top, R.Width(), R.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
