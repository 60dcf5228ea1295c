// Window coordinates, visibility chains, visible regions and point lookups.
#include "WindowImpl.h"

#include <algorithm>

// Climbs Parent links until a window without a parent; a null W gives null.
TWnd* TopLevelOf(TWnd* W) {
    while (W && W->Parent)
        W = W->Parent;
    return W;
}

// The client rectangle in its own coordinates: always at (0, 0), only the client area's size is
// kept.
TRect ClientRectOf(const TWnd& W) {
    TRect C = ClientAreaIn(W);
    return {0, 0, C.Width(), C.Height()};
}

namespace {

// The origin of W's window (or of its client area) relative to the screen, or to the buffer of
// its top-level window, which starts at that window's corner.
TPoint OriginOf(const TWnd& W, bool Client, bool OnScreen) {
    // For a top-level window Rect is in screen coordinates; for a child it is relative to the
    // parent's client area, so the parent's client origin is added recursively. Example: top-level
    // at (100, 50) with its client area inset by (4, 30), child at (10, 20): the child's screen
    // origin is (114, 100) and its buffer origin is (14, 50).
    TPoint P = W.Rect.TopLeft();
    if (W.Parent) {
        TPoint Base = OriginOf(*W.Parent, true, OnScreen);
        P = {Base.X + P.X, Base.Y + P.Y};
    } else if (!OnScreen) {
        P = {0, 0};
    }
    if (Client) {
        TRect C = ClientAreaIn(W);
        P = {P.X + C.Left, P.Y + C.Top};
    }
    return P;
}

} // namespace

TPoint WindowScreenOrigin(const TWnd& W) {
    return OriginOf(W, false, true);
}

TPoint ClientScreenOrigin(const TWnd& W) {
    return OriginOf(W, true, true);
}

TPoint WindowBufferOrigin(const TWnd& W) {
    return OriginOf(W, false, false);
}

TPoint ClientBufferOrigin(const TWnd& W) {
    return OriginOf(W, true, false);
}

// Every window from W up to its top-level must be WS_VISIBLE and not destroyed; one hidden
// ancestor hides the whole chain.
bool IsVisibleChain(const TWnd& W) {
    for (const TWnd* P = &W; P; P = P->Parent)
        if (!(P->Style & WS_VISIBLE) || P->Destroyed)
            return false;
    return true;
}

// A single WS_DISABLED ancestor is enough to count W as disabled.
bool IsEnabledChain(const TWnd& W) {
    for (const TWnd* P = &W; P; P = P->Parent)
        if (P->Style & WS_DISABLED)
            return false;
    return true;
}

// The whole window, frame included, in its top-level's buffer coordinates.
static TRect BufferRectOfWindow(const TWnd& W) {
    TPoint O = WindowBufferOrigin(W);
    return {O.X, O.Y, O.X + W.Rect.Width(), O.Y + W.Rect.Height()};
}

// The parent's index of its children, brought up to date; none for a few children, which are
// quicker to walk.
static const TChildIndex* IndexOfChildren(const TWnd& Parent) {
    // Below this many children a linear walk is used; at or above it the index is created on first
    // use and refreshed on every call, so it never lags behind Parent.Children.
    constexpr size_t IndexFrom = 32;
    if (Parent.Children.size() < IndexFrom)
        return nullptr;
    if (!Parent.Index)
        Parent.Index = std::make_unique<TChildIndex>();
    Parent.Index->Refresh(Parent);
    return Parent.Index.get();
}

// Near is in Parent's client coordinates, the same space as each child's Rect. Without an index,
// only visible children whose rectangle overlaps Near are appended, in Parent.Children order.
void ChildrenMeeting(const TWnd& Parent, const TRect& Near, std::vector<TWnd*>& Out) {
    if (const TChildIndex* Index = IndexOfChildren(Parent)) {
        Index->ChildrenMeeting(Near, Out);
        return;
    }
    for (TWnd* C : Parent.Children)
        if (C->Style & WS_VISIBLE && !IntersectRects(C->Rect, Near).IsEmpty())
            Out.push_back(C);
}

// Takes away the visible children of Parent (whose client area starts at Origin) that are above
// Stop, or all of them without Stop. Only children over the region's bounds matter, and they are
// taken away together: one pass over the region.
static void SubtractChildren(TRegion& R, const TWnd& Parent, const TWnd* Stop, TPoint Origin) {
    // The region is in buffer coordinates; Near moves its bounds into Parent's client coordinates
    // so they can be compared with the children's Rect values.
    const TRect Near = OffsetRectBy(R.Bounds(), {-Origin.X, -Origin.Y});
    const TChildIndex* Index = IndexOfChildren(Parent);
    if (Index && !Stop) {
        std::optional<TRegion> Gaps;
        // Gaps are only asked for when the region is a single rectangle; when GapsOver gives
        // nothing, the index's union of covering children is subtracted instead.
        if (R.Rects().size() == 1)
            Gaps = Index->GapsOver(Near, Origin);
        if (Gaps)
            R = std::move(*Gaps);
        else
            R.Subtract(Index->UnionOver(Near, Origin));
        return;
    }
    // Children that come before Stop in Parent.Children are the ones above it; the walk stops at
    // Stop, or covers every child when Stop is null.
    std::vector<TRect> Over;
    if (Index) {
        Index->CollectOver(Near, *Stop, Over);
    } else {
        for (const TWnd* S : Parent.Children) {
            if (S == Stop)
                break;
            TRect Piece = IntersectRects(S->Rect, Near);
            if (S->Style & WS_VISIBLE && !Piece.IsEmpty())
                Over.push_back(Piece);
        }
    }
    // Each piece goes back into buffer coordinates, and all of them are subtracted in one call
    // instead of one subtraction per child.
    for (TRect& Piece : Over)
        Piece = OffsetRectBy(Piece, Origin);
    if (!Over.empty())
        R.Subtract(TRegion::UnionOf(std::move(Over)));
}

// Origin is (0, 0), so R must already be in the parent's client coordinates.
void SubtractSiblingsAbove(TRegion& R, const TWnd& Child) {
    if (Child.Parent && !R.IsEmpty())
        SubtractChildren(R, *Child.Parent, &Child, {0, 0});
}

// Result is in the top-level's buffer coordinates; Within, when given, must be in that space too.
// An empty region comes back for any window whose chain is not visible.
TRegion VisibleRegion(const TWnd& W, bool Client, bool ClipChildren, const TRect* Within) {
    TRegion R;
    if (!IsVisibleChain(W))
        return R;
    TRect Area = BufferRectOfWindow(W);
    if (Client)
        Area = OffsetRectBy(ClientRectOf(W), ClientBufferOrigin(W));
    const TWnd* Top = &W;
    while (Top->Parent)
        Top = Top->Parent;
    // Nothing outside the top-level's own buffer can be visible.
    Area = IntersectRects(Area, {0, 0, Top->Rect.Width(), Top->Rect.Height()});
    R = TRegion(Within ? IntersectRects(Area, *Within) : Area);
    // At each level the region is clipped to the ancestor's client area and loses the siblings
    // stacked above the current window; the walk stops early once the region is empty.
    for (const TWnd* C = &W; C->Parent && !R.IsEmpty(); C = C->Parent) {
        TPoint Origin = ClientBufferOrigin(*C->Parent);
        R.Intersect(OffsetRectBy(ClientRectOf(*C->Parent), Origin));
        if (!R.IsEmpty())
            SubtractChildren(R, *C->Parent, C, Origin);
    }
    // With ClipChildren, all of W's own visible children are removed as well.
    if (ClipChildren && !R.IsEmpty())
        SubtractChildren(R, W, nullptr, ClientBufferOrigin(W));
    return R;
}

// Returns the whole window rectangle, frame included, in screen coordinates; FALSE for an invalid
// handle or a null Rect.
BOOL GetWindowRect(HWND Wnd, RECT* Rect) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Rect)
        return FALSE;
    *Rect = OffsetRectBy({0, 0, W->Rect.Width(), W->Rect.Height()}, WindowScreenOrigin(*W));
    return TRUE;
}

BOOL GetClientRect(HWND Wnd, RECT* Rect) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Rect)
        return FALSE;
    *Rect = ClientRectOf(*W);
    return TRUE;
}

BOOL ClientToScreen(HWND Wnd, POINT* Point) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Point)
        return FALSE;
    TPoint O = ClientScreenOrigin(*W);
    Point->X += O.X;
    Point->Y += O.Y;
    return TRUE;
}

BOOL ScreenToClient(HWND Wnd, POINT* Point) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Point)
        return FALSE;
    TPoint O = ClientScreenOrigin(*W);
    Point->X -= O.X;
    Point->Y -= O.Y;
    return TRUE;
}

// Both origins are client-area origins on the screen, and every point shifts by their difference.
// Example: From's client at (100, 80), To's at (40, 30): DX = 60, DY = 50, and (5, 5) becomes (65,
// 55). The return value packs the offsets; 0 comes back when either handle is invalid.
int MapWindowPoints(HWND From, HWND To, POINT* Points, UINT Count) {
    TPoint FromO, ToO;
    if (From && From != GetDesktopWindow()) {
        TWnd* W = CheckWnd(From);
        if (!W)
            return 0;
        FromO = ClientScreenOrigin(*W);
    }
    if (To && To != GetDesktopWindow()) {
        TWnd* W = CheckWnd(To);
        if (!W)
            return 0;
        ToO = ClientScreenOrigin(*W);
    }
    int DX = FromO.X - ToO.X, DY = FromO.Y - ToO.Y;
    for (UINT I = 0; I < Count; ++I) {
        Points[I].X += DX;
        Points[I].Y += DY;
    }
    return MAKELPARAM(DX, DY);
}

// MapWindowPoints compares handles with this value and does no window lookup for it.
HWND GetDesktopWindow() {
    return reinterpret_cast<HWND>(uintptr_t(0x8));
}

// The deepest visible window under a screen point, asking each candidate with WM_NCHITTEST;
// HTTRANSPARENT passes the point on to the window below. Disabled windows are skipped.
static TWnd* HitTestIn(const std::vector<TWnd*>& Windows, TPoint Screen, LRESULT* Hit) {
    // Windows is scanned front to back, and the first window that takes the point wins, so earlier
    // entries are treated as lying above later ones.
    for (TWnd* W : Windows) {
        if (!(W->Style & WS_VISIBLE) || W->Destroyed)
            continue;
        TPoint O = WindowScreenOrigin(*W);
        TRect R = OffsetRectBy({0, 0, W->Rect.Width(), W->Rect.Height()}, O);
        if (!R.Contains(Screen))
            continue;
        TPoint CO = ClientScreenOrigin(*W);
        TRect Client = OffsetRectBy(ClientRectOf(*W), CO);
        // Children are only searched when the point is inside the client area of an enabled
        // window; if none of them takes it, W itself is asked.
        if (Client.Contains(Screen) && IsEnabledChain(*W)) {
            if (TWnd* Deeper = HitTestIn(W->Children, Screen, Hit))
                return Deeper;
        }
        if (!IsEnabledChain(*W)) {
            // A disabled child passes the point to its parent; a disabled top-level takes it.
            if (W->Parent)
                continue;
            *Hit = HTERROR;
            return W;
        }
        HWND H = W->Handle;
        // The message handler may destroy the window, so the saved handle is checked again before
        // W is used.
        LRESULT Code = SendTo(*W, WM_NCHITTEST, 0, MAKELPARAM(Screen.X, Screen.Y));
        if (!FindWnd(H))
            continue;
        if (Code == HTTRANSPARENT)
            continue;
        *Hit = Code;
        return W;
    }
    return nullptr;
}

TWnd* WindowFromScreenPoint(TPoint Screen, LRESULT* Hit) {
    // Callers that pass no Hit still need a place for the code to be written.
    LRESULT Dummy = HTNOWHERE;
    return HitTestIn(WinState().TopLevels, Screen, Hit ? Hit : &Dummy);
}

HWND WindowFromPoint(POINT Point) {
    TWnd* W = WindowFromScreenPoint(Point, nullptr);
    return W ? W->Handle : nullptr;
}

// Point is in the parent's client coordinates, and only direct children are tested, first match in
// Children order. Outside the client area the result is null; inside it but over no eligible
// child, it is the parent itself.
HWND ChildWindowFromPointEx(HWND Parent, POINT Point, UINT Flags) {
    TWnd* P = CheckWnd(Parent);
    if (!P)
        return nullptr;
    if (!ClientRectOf(*P).Contains(Point))
        return nullptr;
    for (TWnd* C : P->Children) {
        if ((Flags & CWP_SKIPINVISIBLE) && !(C->Style & WS_VISIBLE))
            continue;
        if ((Flags & CWP_SKIPDISABLED) && (C->Style & WS_DISABLED))
            continue;
        if ((Flags & CWP_SKIPTRANSPARENT) && (C->ExStyle & WS_EX_TRANSPARENT))
            continue;
        if (C->Rect.Contains(Point))
            return C->Handle;
    }
    return Parent;
}
