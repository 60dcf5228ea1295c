// TrackMouseEvent and WM_MOUSELEAVE: one tracked window at a time, told once when the pointer
// leaves its client area.
#include "MouseTracking.h"

#include "WinBase.h"
#include "WinUser.h"
#include "WindowImpl.h"

namespace {
struct TTracking {
    HWND Tracked = nullptr;
    HWND PointerWindow = nullptr; // where the last uncaptured pointer event went
    bool PointerInClient = false;
};

TTracking& Tracking() {
    static TTracking State;
    return State;
}

bool PointerInClientOf(HWND Wnd) {
    const TTracking& T = Tracking();
    return T.PointerWindow == Wnd && T.PointerInClient;
}

void PostLeave() {
    HWND Left = Tracking().Tracked;
    Tracking().Tracked = nullptr;
    PostTo(Left, WM_MOUSELEAVE, 0, 0);
}
} // namespace

void PointerOver(HWND Under, bool InClient) {
    TTracking& T = Tracking();
    T.PointerWindow = Under;
    T.PointerInClient = InClient;
    if (T.Tracked && !PointerInClientOf(T.Tracked))
        PostLeave();
}

void CaptureEnded() {
    if (!Tracking().Tracked)
        return;
    LRESULT Hit = HTNOWHERE;
    TWnd* Under = WindowFromScreenPoint(WinState().CursorPos, &Hit);
    PointerOver(Under ? Under->Handle : nullptr, Under && Hit == HTCLIENT);
}

void ForgetTracking(const TWnd& Root) {
    TTracking& T = Tracking();
    for (HWND* Slot : {&T.Tracked, &T.PointerWindow})
        if (*Slot && (*Slot == Root.Handle || IsChild(Root.Handle, *Slot)))
            *Slot = nullptr;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* Event) {
    constexpr DWORD Known = TME_LEAVE | TME_QUERY | TME_CANCEL;
    if (!Event || Event->cbSize != sizeof(TRACKMOUSEEVENT) || (Event->dwFlags & ~Known)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TTracking& T = Tracking();
    if (Event->dwFlags & TME_QUERY) {
        Event->dwFlags = T.Tracked ? TME_LEAVE : 0;
        Event->hwndTrack = T.Tracked;
        return TRUE;
    }
    if (!CheckWnd(Event->hwndTrack))
        return FALSE;
    if (!(Event->dwFlags & TME_LEAVE))
        return TRUE;
    if (Event->dwFlags & TME_CANCEL) {
        if (T.Tracked == Event->hwndTrack)
            T.Tracked = nullptr;
        return TRUE;
    }
    T.Tracked = Event->hwndTrack;
    // A window the pointer is not over is told at once; while the mouse is captured, only when
    // the capture ends.
    if (!WinState().Capture && !PointerInClientOf(T.Tracked))
        PostLeave();
    return TRUE;
}
