// Moving, sizing, z-order, showing and enabling windows.
#include "Backend.h"
#include "MoveSize.h"
#include "RaiseBatch.h"
#include "WinBase.h"
#include "WindowImpl.h"
#include "WindowPos.h"

#include <algorithm>

// The insert-after values that put a window on top of its siblings (topmost windows are not kept
// apart).
static bool GoesToTop(HWND InsertAfter) {
    return InsertAfter == HWND_TOP || InsertAfter == HWND_TOPMOST || InsertAfter == HWND_NOTOPMOST;
}

// Sibling lists are kept top first, as IsOnTop reads the front. A raise rotates the window to the
// front. Otherwise the window is taken out and reinserted: HWND_BOTTOM puts it at the end, a
// sibling handle puts it right after that sibling, and a handle not among the siblings puts it at
// the front.
static void MoveInZOrder(TWnd& W, HWND InsertAfter) {
    auto& List = SiblingsOf(W);
    auto It = std::find(List.begin(), List.end(), &W);
    if (GoesToTop(InsertAfter) && It != List.end()) {
        // Windows raised are mostly near the top already: only the ones above move down.
        std::rotate(List.begin(), It, It + 1);
        return;
    }
    if (It != List.end())
        List.erase(It);
    auto At = List.begin();
    if (InsertAfter == HWND_BOTTOM) {
        At = List.end();
    } else if (!GoesToTop(InsertAfter)) {
        auto After = std::find_if(List.begin(), List.end(),
                                  [&](TWnd* S) { return S->Handle == InsertAfter; });
        if (After != List.end())
            At = After + 1;
    }
    List.insert(At, &W);
}

// During a batch, the batch answers, since the sibling list may not yet show its pending raises.
static bool IsOnTop(const TWnd& W, const TRaiseBatch* Raises) {
    if (Raises)
        return Raises->IsOnTop(W);
    const auto& List = SiblingsOf(W);
    return !List.empty() && List.front() == &W;
}

// Raising keeps the index's filing; any other move in the order makes it file everything again.
// A raise left to a batch is told when the batch puts it in place; till then only its rectangle.
static void TellChildIndex(TChildIndex& Index, TWnd& W, UINT Flags, HWND InsertAfter,
                           bool RaiseInBatch) {
    if ((Flags & SWP_NOZORDER) || RaiseInBatch)
        Index.Moved(W);
    else if (GoesToTop(InsertAfter))
        Index.Raised(W);
    else
        Index.Invalidate();
}

// WM_WINDOWPOSCHANGING may rewrite Pos or destroy the window, so the handle is looked up again. A
// destroyed window counts as unchanged.
bool ApplyWindowPos(TWnd& W, WINDOWPOS& Pos) {
    HWND H = W.Handle;
    SendTo(W, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&Pos));
    TWnd* Alive = FindWnd(H);
    return Alive && ApplyAnnouncedWindowPos(*Alive, Pos, nullptr);
}

// Applies Pos without sending messages. It returns false when nothing changes, and SetWindowPos
// then sends no WM_WINDOWPOSCHANGED.
bool ApplyAnnouncedWindowPos(TWnd& W, const WINDOWPOS& Pos, TRaiseBatch* Raises) {
    UINT F = Pos.flags;
    TRect NewRect = W.Rect;
    if (!(F & SWP_NOMOVE))
        NewRect = Bounds(Pos.x, Pos.y, W.Rect.Width(), W.Rect.Height());
    // Sizes are clamped at zero. With SWP_NOSIZE the old size is kept at the new position.
    if (!(F & SWP_NOSIZE))
        NewRect = Bounds(NewRect.Left, NewRect.Top, std::max(Pos.cx, 0), std::max(Pos.cy, 0));
    bool WasVisible = W.Style & WS_VISIBLE;
    bool Show = (F & SWP_SHOWWINDOW) && !WasVisible;
    bool Hide = (F & SWP_HIDEWINDOW) && WasVisible;
    bool Moved = NewRect.TopLeft() != W.Rect.TopLeft();
    bool Sized = NewRect.Width() != W.Rect.Width() || NewRect.Height() != W.Rect.Height();
    // Asking for HWND_TOP when the window is already on top and neither moves nor sizes is not a
    // z-order change, so repeated raises cost nothing.
    bool ZChange = !(F & SWP_NOZORDER) &&
                   !(Pos.hwndInsertAfter == HWND_TOP && IsOnTop(W, Raises) && !Moved && !Sized);
    bool Changed = Moved || Sized || Show || Hide || ZChange || (F & SWP_FRAMECHANGED);
    if (!Changed)
        return false;
    bool Redraw = !(F & SWP_NOREDRAW);
    // A window sent down uncovers the siblings it now lies under.
    bool Lowered = ZChange && !GoesToTop(Pos.hwndInsertAfter);
    // The area left in the parent comes from the old rectangle, so this must run before W.Rect is
    // replaced.
    if (WasVisible && IsVisibleChain(W) && Redraw && (Moved || Sized || Hide || Lowered))
        InvalidateParentArea(W);
    W.Rect = NewRect;
    // A raise inside a batch is only recorded in the batch. Any other z-order move first lets the
    // batch apply its pending order for W's list, so MoveInZOrder works on the current list.
    const bool RaiseInBatch = Raises && !(F & SWP_NOZORDER) && GoesToTop(Pos.hwndInsertAfter);
    if (RaiseInBatch) {
        Raises->Raise(W);
    } else if (!(F & SWP_NOZORDER)) {
        if (Raises)
            Raises->ApplyListOf(W);
        MoveInZOrder(W, Pos.hwndInsertAfter);
    }
    if (Show)
        W.Style |= WS_VISIBLE;
    if (Hide)
        W.Style &= ~WS_VISIBLE;
    // Only a top-level window's buffer follows its size.
    if (!W.Parent && Sized)
        EnsureTopLevelBuffer(W);
    if (W.Parent && W.Parent->Index)
        TellChildIndex(*W.Parent->Index, W, F, Pos.hwndInsertAfter, RaiseInBatch);
    GeometryChanged();
    // A z-order change alone repaints only child windows, not top-level ones. The frame is marked
    // dirty along with the client area.
    if ((W.Style & WS_VISIBLE) && Redraw &&
        (Moved || Sized || Show || (ZChange && W.Parent) || (F & SWP_FRAMECHANGED))) {
        InvalidateWindow(W, nullptr, true, true);
        W.FrameDirty = true;
        MarkDirty(W);
    }
    if (Hide) {
        // What hears of the focus leaving sees the order as it is by then.
        if (Raises && HidingMovesFocus(W))
            Raises->ApplyAll();
        LeaveSubtree(W, false);
    }
    return true;
}

// WM_WINDOWPOSCHANGED may destroy the window, so it is looked up again. Only a visible,
// unminimised top-level window without WS_EX_NOACTIVATE is activated.
void NotifyWindowPos(HWND H, WINDOWPOS Pos, bool Activate) {
    TWnd* W = FindWnd(H);
    if (!W)
        return;
    if (!W->Parent)
        if (auto* B = CurrentBackend())
            B->TopLevelChanged(H);
    SendTo(*W, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&Pos));
    if (Activate && (W = FindWnd(H)) && !W->Parent && (W->Style & WS_VISIBLE) &&
        !(W->ExStyle & WS_EX_NOACTIVATE) && !(W->Style & WS_MINIMIZE))
        ActivateTopLevel(W, WA_ACTIVE);
}

BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    WINDOWPOS Pos{Wnd, InsertAfter, X, Y, Width, Height, Flags};
    if (!ApplyWindowPos(*W, Pos))
        return TRUE;
    // A show or a z-order change activates the window unless SWP_NOACTIVATE is given. A pure move
    // or size never activates.
    bool Activate =
        !(Flags & SWP_NOACTIVATE) && ((Flags & SWP_SHOWWINDOW) || !(Flags & SWP_NOZORDER));
    NotifyWindowPos(Wnd, Pos, Activate);
    return TRUE;
}

// Never changes z-order or activation. With Repaint false, no area is invalidated.
BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint) {
    return SetWindowPos(Wnd, nullptr, X, Y, Width, Height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND Wnd) {
    return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before. SW_HIDE on a hidden window returns FALSE and
// sends nothing.
BOOL ShowWindow(HWND Wnd, int Cmd) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    BOOL WasVisible = (W->Style & WS_VISIBLE) ? TRUE : FALSE;
    bool Minimize = Cmd == SW_SHOWMINIMIZED || Cmd == SW_MINIMIZE || Cmd == SW_SHOWMINNOACTIVE;
    bool NoActivate = Cmd == SW_SHOWNA || Cmd == SW_SHOWNOACTIVATE || Minimize;
    if (Cmd == SW_HIDE) {
        if (!WasVisible)
            return FALSE;
        SendTo(*W, WM_SHOWWINDOW, FALSE, 0);
        return SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                            SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                                SWP_NOACTIVATE) &&
               WasVisible;
    }
    // WS_MINIMIZE is set or cleared before SetWindowPos, so NotifyWindowPos already sees a
    // minimised window and does not activate it.
    bool WasMinimized = W->Style & WS_MINIMIZE;
    if (Minimize)
        W->Style |= WS_MINIMIZE;
    else
        W->Style &= ~WS_MINIMIZE;
    if (!WasVisible) {
        SendTo(*W, WM_SHOWWINDOW, TRUE, 0);
        if (!(W = FindWnd(Wnd)))
            return FALSE;
    }
    UINT Flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | (NoActivate ? SWP_NOACTIVATE : 0);
    // An already visible top-level window that only flips its minimised state has no other
    // geometry change, so the backend and GeometryChanged are told here.
    if (WasVisible && WasMinimized != Minimize && !W->Parent) {
        if (auto* B = CurrentBackend())
            B->TopLevelChanged(Wnd);
        GeometryChanged();
    }
    if (Minimize && !W->Parent && WinState().Active == Wnd)
        LeaveSubtree(*W, false);
    const HWND ActiveBefore = WinState().Active;
    // A child keeps its place in the z-order, while a top-level window is raised.
    SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, Flags | (W->Parent ? SWP_NOZORDER : 0));
    if (!(W = FindWnd(Wnd)))
        return WasVisible;
    // A restored window comes back as it was before it was minimised, maximised or not.
    const bool Maximize = Cmd == SW_MAXIMIZE;
    // For example, a maximised window that is minimised and then gets SW_RESTORE has WasMinimized
    // set, so RestoreFromMaximized is skipped and it stays maximised.
    const bool Restore = (Cmd == SW_RESTORE || Cmd == SW_SHOWNORMAL) && !WasMinimized;
    if (Maximize)
        MaximizeWindow(*W);
    else if (Restore)
        RestoreFromMaximized(*W);
    // WM_SIZE is sent only when the minimised state flips. Its kind is SIZE_MAXIMIZED when
    // WS_MAXIMIZE is set.
    if (WasMinimized != Minimize && (W = FindWnd(Wnd))) {
        TRect C = ClientRectOf(*W);
        WPARAM Kind = Minimize                   ? SIZE_MINIMIZED
                      : (W->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
        SendTo(*W, WM_SIZE, Kind, MAKELPARAM(C.Width(), C.Height()));
    }
    // Activated once: when the window's own activation handed it on (a window shown from
    // WM_ACTIVATE), that one stays active and on top.
    if (!NoActivate && (W = FindWnd(Wnd)) && !W->Parent && WinState().Active == ActiveBefore &&
        ActiveBefore != Wnd)
        ActivateTopLevel(W, WA_ACTIVE);
    return WasVisible;
}

// A minimised window may still carry WS_MAXIMIZE, but it is not reported as zoomed.
BOOL IsZoomed(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    return W && (W->Style & WS_MAXIMIZE) && !(W->Style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    return W && IsVisibleChain(*W) ? TRUE : FALSE;
}

BOOL IsIconic(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    return W && (W->Style & WS_MINIMIZE) ? TRUE : FALSE;
}

// Returns the old disabled state. Enabling an enabled window or disabling a disabled one sends
// nothing.
BOOL EnableWindow(HWND Wnd, BOOL Enable) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    BOOL WasDisabled = (W->Style & WS_DISABLED) ? TRUE : FALSE;
    if (bool(Enable) == !WasDisabled)
        return WasDisabled;
    if (!Enable) {
        // Capture held by the window or a descendant is cancelled before disabling. The cancel may
        // destroy the window, so it is looked up again.
        if (WinState().Capture && IsChild(Wnd, WinState().Capture))
            SendMessage(WinState().Capture, WM_CANCELMODE, 0, 0);
        if (WinState().Capture == Wnd)
            SendMessage(Wnd, WM_CANCELMODE, 0, 0);
        if (!(W = FindWnd(Wnd)))
            return WasDisabled;
        W->Style |= WS_DISABLED;
        LeaveSubtree(*W, true);
    } else {
        W->Style &= ~WS_DISABLED;
    }
    SendMessage(Wnd, WM_ENABLE, Enable ? TRUE : FALSE, 0);
    return WasDisabled;
}

BOOL IsWindowEnabled(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    return W && !(W->Style & WS_DISABLED) ? TRUE : FALSE;
}
