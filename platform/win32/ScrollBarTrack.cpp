// Mouse tracking on a standard scroll bar. A press on an arrow or the track asks for a line or a
// page at once and again while the button is held over that part (after a delay, then at a
// steady rate); a press on the thumb captures the mouse and reports each new position while it
// is dragged, and the final one when released (even unmoved). Every press ends with SB_ENDSCROLL.
#include "ScrollBars.h"

#include <optional>

namespace {
constexpr UINT_PTR RepeatTimerId = 0xFFFA;
constexpr UINT FirstRepeatDelay = 400;
constexpr UINT RepeatInterval = 100;

struct TTracking {
    HWND Wnd = nullptr;
    int Bar = SB_VERT;
    TScrollPart Part = TScrollPart::None;
    bool Over = true;   // the pointer is still on the pressed part
    int GrabOffset = 0; // where on the thumb it was taken
    int TrackPos = 0;   // the thumb's position while dragged
};

std::optional<TTracking> Tracking;

UINT ScrollMessage(int Bar) {
    return Bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
}

WORD CodeFor(TScrollPart Part) {
    switch (Part) {
    case TScrollPart::LineBack:
        return SB_LINEUP;
    case TScrollPart::LineForward:
        return SB_LINEDOWN;
    case TScrollPart::PageBack:
        return SB_PAGEUP;
    case TScrollPart::PageForward:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

void Notify(HWND Wnd, int Bar, WORD Code, int Pos = 0) {
    SendMessage(Wnd, ScrollMessage(Bar), MAKEWPARAM(Code, WORD(Pos)), 0);
}

TPoint ToWindow(const TWnd& W, TPoint Screen) {
    TPoint O = WindowScreenOrigin(W);
    return {Screen.X - O.X, Screen.Y - O.Y};
}

void Redraw(HWND Wnd) {
    if (TWnd* W = FindWnd(Wnd))
        RedrawScrollBars(*W);
}

void Finish() {
    static bool Ending = false;
    if (!Tracking || Ending)
        return;
    Ending = true;
    const TTracking T = *Tracking;
    KillTimer(T.Wnd, RepeatTimerId);
    // The thumb's last place is still the track position while the window hears of it.
    if (T.Part == TScrollPart::Thumb && FindWnd(T.Wnd))
        Notify(T.Wnd, T.Bar, SB_THUMBPOSITION, T.TrackPos);
    Tracking.reset();
    Ending = false;
    if (GetCapture() == T.Wnd)
        ReleaseCapture();
    if (!FindWnd(T.Wnd))
        return;
    Redraw(T.Wnd);
    Notify(T.Wnd, T.Bar, SB_ENDSCROLL);
}

void MovePointer(TWnd& W, TPoint Screen) {
    TTracking& T = *Tracking;
    const TPoint P = ToWindow(W, Screen);
    if (T.Part != TScrollPart::Thumb) {
        const bool Over = ScrollPartAt(LayoutScrollBar(W, T.Bar), P) == T.Part;
        if (Over != T.Over) {
            T.Over = Over;
            RedrawScrollBars(W);
        }
        return;
    }
    const int Pos = ScrollPosForThumb(W, T.Bar, LayoutScrollBar(W, T.Bar).Along(P) - T.GrabOffset);
    if (Pos == T.TrackPos)
        return;
    T.TrackPos = Pos;
    W.Scroll[size_t(T.Bar)].nTrackPos = Pos;
    RedrawScrollBars(W);
    Notify(W.Handle, T.Bar, SB_THUMBTRACK, Pos);
}

void Repeat(TWnd& W) {
    TTracking& T = *Tracking;
    SetTimer(W.Handle, RepeatTimerId, RepeatInterval, nullptr);
    // A page press stops once the thumb has come under the pointer.
    T.Over = ScrollPartAt(LayoutScrollBar(W, T.Bar), ToWindow(W, WinState().CursorPos)) == T.Part;
    if (T.Over)
        Notify(W.Handle, T.Bar, CodeFor(T.Part));
    if (TWnd* Still = FindWnd(T.Wnd))
        RedrawScrollBars(*Still);
}

bool IsMouseMessage(UINT Msg) {
    return (Msg >= WM_MOUSEMOVE && Msg <= WM_MBUTTONDBLCLK) ||
           (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCMBUTTONDBLCLK);
}
} // namespace

void StartScrollBarTracking(TWnd& W, LRESULT Hit, TPoint Screen) {
    Finish();
    const int Bar = Hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    const TScrollBarLayout L = LayoutScrollBar(W, Bar);
    const TPoint P = ToWindow(W, Screen);
    const TScrollPart Part = ScrollPartAt(L, P);
    if (Part == TScrollPart::None)
        return;
    TTracking T;
    T.Wnd = W.Handle;
    T.Bar = Bar;
    T.Part = Part;
    T.GrabOffset = L.Along(P) - L.ThumbStart;
    T.TrackPos = W.Scroll[size_t(Bar)].nPos;
    Tracking = T;
    SetCapture(W.Handle);
    RedrawScrollBars(W);
    if (Part == TScrollPart::Thumb)
        return;
    SetTimer(W.Handle, RepeatTimerId, FirstRepeatDelay, nullptr);
    Notify(W.Handle, Bar, CodeFor(Part));
}

bool ScrollBarTrackingTakes(const MSG& Msg) {
    if (!Tracking)
        return false;
    TWnd* W = FindWnd(Tracking->Wnd);
    if (!W || GetCapture() != Tracking->Wnd) {
        // The window went away or something else took the mouse: the press is over.
        Finish();
        return false;
    }
    if (Msg.message == WM_TIMER && Msg.hwnd == Tracking->Wnd && Msg.wParam == RepeatTimerId) {
        Repeat(*W);
        return true;
    }
    if (!IsMouseMessage(Msg.message))
        return false;
    if (Msg.message == WM_MOUSEMOVE || Msg.message == WM_NCMOUSEMOVE)
        MovePointer(*W, Msg.pt);
    else if (Msg.message == WM_LBUTTONUP || Msg.message == WM_NCLBUTTONUP) {
        MovePointer(*W, Msg.pt);
        Finish();
    }
    return true;
}

void ScrollBarCaptureLost(HWND Wnd) {
    if (Tracking && Tracking->Wnd == Wnd && GetCapture() != Wnd)
        Finish();
}

TScrollPart PressedScrollPart(const TWnd& W, int Bar) {
    if (!Tracking || Tracking->Wnd != W.Handle || Tracking->Bar != Bar || !Tracking->Over)
        return TScrollPart::None;
    return Tracking->Part;
}

bool ScrollThumbDragged(const TWnd& W, int Bar, int* Pos) {
    if (!Tracking || Tracking->Wnd != W.Handle || Tracking->Bar != Bar ||
        Tracking->Part != TScrollPart::Thumb)
        return false;
    *Pos = Tracking->TrackPos;
    return true;
}
