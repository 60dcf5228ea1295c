/*
 * Helpers that keep no state of their own and read and write the window's standard scroll bars and
 * styles through Win32 calls. SetWindowScrollBar turns a range of first positions into the
 * SCROLLINFO form. ScrollRequestTarget maps a request to a new position, and SetWindowFrameStyles
 * changes styles of a live window.
 */
#include "WindowScrollBars.h"

#include <algorithm>

void SetWindowScrollBar(HWND Wnd, int Bar, bool Show, Integer Min, Integer MaxFirst, Integer Page,
                        Integer Position) {
    ShowScrollBar(Wnd, Bar, Show);
    if (!Show)
        return;
    Page = std::max(1, Page);
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    Info.nMin = Min;
    // nMax is the last position in view when scrolled to MaxFirst. With Min 0, MaxFirst 90 and
    // Page 10, nMax is 99, so the thumb stops at 90. A MaxFirst below Min is raised to Min: the
    // range then fits in one page, and SIF_DISABLENOSCROLL keeps the bar shown but disabled.
    Info.nMax = std::max(Min, MaxFirst) + Page - 1;
    Info.nPage = static_cast<UINT>(Page);
    Info.nPos = Position;
    SetScrollInfo(Wnd, Bar, &Info, TRUE);
}

Integer ScrollRequestTarget(HWND Wnd, int Bar, WPARAM Request, Integer Position, Integer Page,
                            bool ThumbTracking) {
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    GetScrollInfo(Wnd, Bar, &Info);
    switch (LOWORD(Request)) {
    case SB_LINEUP:
        return Position - 1;
    case SB_LINEDOWN:
        return Position + 1;
    case SB_PAGEUP:
        return Position - std::max(1, Page);
    case SB_PAGEDOWN:
        return Position + std::max(1, Page);
    case SB_THUMBTRACK:
        // nTrackPos, read just above, is where the thumb is while it is dragged.
        return ThumbTracking ? Info.nTrackPos : Position;
    case SB_THUMBPOSITION:
        return Info.nTrackPos;
    case SB_TOP:
        return Info.nMin;
    case SB_BOTTOM:
        // The last position a full page can start at: with nMax 99 and nPage 10 it is 90.
        return Info.nMax - std::max(static_cast<Integer>(Info.nPage) - 1, 0);
    default:
        return Position;
    }
}

void SetWindowFrameStyles(TWinControl* Control, DWORD ScrollStyles, DWORD ScrollMask,
                          bool ClientEdge) {
    if (!Control->HandleAllocated())
        return;
    HWND Wnd = Control->Handle();
    const auto Style = static_cast<DWORD>(GetWindowLong(Wnd, GWL_STYLE));
    const auto ExStyle = static_cast<DWORD>(GetWindowLong(Wnd, GWL_EXSTYLE));
    const DWORD NewStyle = (Style & ~ScrollMask) | (ScrollStyles & ScrollMask);
    const DWORD NewExStyle = ClientEdge ? ExStyle | WS_EX_CLIENTEDGE : ExStyle & ~WS_EX_CLIENTEDGE;
    if (NewStyle == Style && NewExStyle == ExStyle)
        return;
    SetWindowLong(Wnd, GWL_STYLE, static_cast<LONG>(NewStyle));
    SetWindowLong(Wnd, GWL_EXSTYLE, static_cast<LONG>(NewExStyle));
    // SWP_FRAMECHANGED makes Windows recompute and redraw the frame for the new styles.
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RECT R;
    GetClientRect(Wnd, &R);
    // A new edge or bar changes the client size, so a WM_SIZE with the new size lets the control
    // lay itself out again.
    SendMessage(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(R.Width(), R.Height()));
    Control->Invalidate();
}
