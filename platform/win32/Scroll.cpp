// Scroll bar state of a window: range, page and position per bar, which bars show (WS_HSCROLL /
// WS_VSCROLL make room for them) and which arrows are disabled.
#include "ScrollBars.h"

#include <algorithm>

namespace {
// Only SB_HORZ and SB_VERT have stored state, and they index W->Scroll. Any other bar value or an
// unknown handle gives null, and every caller here then fails.
SCROLLINFO* BarOf(HWND Wnd, int Bar) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || (Bar != SB_HORZ && Bar != SB_VERT))
        return nullptr;
    return &W->Scroll[size_t(Bar)];
}

DWORD StyleOf(int Bar) {
    // Any value other than SB_HORZ or SB_VERT maps to both style bits.
    return Bar == SB_HORZ ? WS_HSCROLL : Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL | WS_VSCROLL;
}
} // namespace

int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw) {
    SCROLLINFO* S = BarOf(Wnd, Bar);
    if (!S || !Info)
        return 0;
    const SCROLLINFO Before = *S;
    if (Info->fMask & SIF_RANGE) {
        S->nMin = Info->nMin;
        // An nMax below nMin is raised to nMin, so the range always holds at least one position.
        S->nMax = std::max(Info->nMin, Info->nMax);
    }
    if (Info->fMask & SIF_PAGE)
        S->nPage = std::min<UINT>(Info->nPage, UINT(int64_t{S->nMax} - S->nMin + 1));
    if (Info->fMask & SIF_POS)
        S->nPos = Info->nPos;
    // The position is clamped even when only the range or page changed. Example: 0..99 with page
    // 10 allows positions 0..90.
    S->nPos = std::clamp(S->nPos, S->nMin, ScrollMaxPos(*S));
    const int Pos = S->nPos;
    TWnd* W = FindWnd(Wnd);
    if (Info->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A bar with nothing to scroll goes away, unless asked to stay (disabled).
        const bool Scrollable = ScrollMaxPos(*S) > S->nMin;
        const bool Shown = (W->Style & StyleOf(Bar)) != 0;
        // A bar that gains something to scroll is always shown. A bar that loses it is hidden
        // unless SIF_DISABLENOSCROLL is set. Either change goes through ShowScrollBar and returns
        // before the redraw below.
        if (Scrollable != Shown && (Scrollable || !(Info->fMask & SIF_DISABLENOSCROLL))) {
            ShowScrollBar(Wnd, Bar, Scrollable);
            return Pos;
        }
    }
    // The values are compared with the copy taken first, so a call that sets the same values does
    // not repaint.
    const bool Changed = Before.nMin != S->nMin || Before.nMax != S->nMax ||
                         Before.nPage != S->nPage || Before.nPos != S->nPos;
    if (Redraw && Changed)
        RedrawScrollBars(*W);
    return Pos;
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
    if (Mask & SIF_TRACKPOS) {
        // This starts from nPos. While this bar's thumb is being dragged, ScrollThumbDragged
        // replaces it with the dragged position.
        int Dragged = S->nPos;
        ScrollThumbDragged(*FindWnd(Wnd), Bar, &Dragged);
        Info->nTrackPos = Dragged;
    }
    return TRUE;
}

int GetScrollPos(HWND Wnd, int Bar) {
    SCROLLINFO* S = BarOf(Wnd, Bar);
    return S ? S->nPos : 0;
}

int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw) {
    // The old position is read before the change. An invalid handle or bar gives 0.
    int Old = GetScrollPos(Wnd, Bar);
    SCROLLINFO I;
    I.fMask = SIF_POS;
    I.nPos = Pos;
    SetScrollInfo(Wnd, Bar, &I, Redraw);
    return Old;
}

BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show) {
    TWnd* W = CheckWnd(Wnd);
    // SB_HORZ, SB_VERT and SB_BOTH are accepted; SB_CTL is refused.
    if (!W || Bar < SB_HORZ || Bar > SB_BOTH || Bar == SB_CTL)
        return FALSE;
    const DWORD Style = StyleOf(Bar);
    DWORD New = Show ? (W->Style | Style) : (W->Style & ~Style);
    if (New != W->Style) {
        W->Style = New;
        // The style bits are changed first. SetWindowPos with SWP_FRAMECHANGED then works from the
        // new style, and WM_SIZE reports the client size that results.
        SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // Handlers run inside SetWindowPos may destroy the window. In that case no WM_SIZE is
        // sent, and the call still reports TRUE.
        if (!(W = FindWnd(Wnd)))
            return TRUE;
        TRect C = ClientRectOf(*W);
        SendMessage(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(C.Width(), C.Height()));
    }
    return TRUE;
}

BOOL EnableScrollBar(HWND Wnd, int Bar, UINT Arrows) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || Bar < SB_HORZ || Bar > SB_BOTH || Bar == SB_CTL || Arrows > ESB_DISABLE_BOTH)
        return FALSE;
    bool Changed = false;
    for (int B : {SB_HORZ, SB_VERT})
        if (Bar == B || Bar == SB_BOTH) {
            // The Arrows flags are stored per bar. The result is TRUE only when some stored value
            // changed, so an unchanged call returns FALSE, as invalid arguments do.
            Changed |= W->ScrollDisabled[size_t(B)] != Arrows;
            W->ScrollDisabled[size_t(B)] = Arrows;
        }
    if (Changed)
        RedrawScrollBars(*W);
    return Changed ? TRUE : FALSE;
}
