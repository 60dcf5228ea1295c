// Scroll bar state of a window (WS_HSCROLL / WS_VSCROLL make room for the bars).
#include "WindowImpl.h"

#include <algorithm>

static SCROLLINFO* BarOf(HWND Wnd, int Bar) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || (Bar != SB_HORZ && Bar != SB_VERT))
        return nullptr;
    return &W->Scroll[size_t(Bar)];
}

int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL) {
    SCROLLINFO* S = BarOf(Wnd, Bar);
    if (!S || !Info)
        return 0;
    if (Info->fMask & SIF_RANGE) {
        S->nMin = Info->nMin;
        S->nMax = std::max(Info->nMin, Info->nMax);
    }
    if (Info->fMask & SIF_PAGE)
        S->nPage = Info->nPage;
    if (Info->fMask & SIF_POS)
        S->nPos = Info->nPos;
    int MaxPos = S->nMax - std::max(int(S->nPage) - 1, 0);
    S->nPos = std::clamp(S->nPos, S->nMin, std::max(S->nMin, MaxPos));
    return S->nPos;
}

BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info) {
    SCROLLINFO* S = BarOf(Wnd, Bar);
    if (!S || !Info)
        return FALSE;
    UINT Mask = Info->fMask;
    if (Mask & SIF_RANGE) {
        Info->nMin = S->nMin;
        Info->nMax = S->nMax;
    }
    if (Mask & SIF_PAGE)
        Info->nPage = S->nPage;
    if (Mask & SIF_POS)
        Info->nPos = S->nPos;
    if (Mask & SIF_TRACKPOS)
        Info->nTrackPos = S->nPos;
    return TRUE;
}

int GetScrollPos(HWND Wnd, int Bar) {
    SCROLLINFO* S = BarOf(Wnd, Bar);
    return S ? S->nPos : 0;
}

int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw) {
    int Old = GetScrollPos(Wnd, Bar);
    SCROLLINFO I;
    I.fMask = SIF_POS;
    I.nPos = Pos;
    SetScrollInfo(Wnd, Bar, &I, Redraw);
    return Old;
}

BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    DWORD Style = Bar == SB_HORZ   ? WS_HSCROLL
                  : Bar == SB_VERT ? WS_VSCROLL
                                   : WS_HSCROLL | WS_VSCROLL;
    DWORD New = Show ? (W->Style | Style) : (W->Style & ~Style);
    if (New != W->Style) {
        W->Style = New;
        SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        TRect C = ClientRectOf(*W);
        SendMessage(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(C.Width(), C.Height()));
    }
    return TRUE;
}
