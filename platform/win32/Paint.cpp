// Invalid areas, WM_PAINT generation, BeginPaint/EndPaint, RedrawWindow, UpdateWindow and the
// presentation of damaged pixels.
#include "Backend.h"
#include "GdiImpl.h"
#include "WindowImpl.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

HDC CreatePaintDc(HWND Wnd, const TRegion& Area);

namespace {
enum class TChildren { Default, All, None };

void Invalidate(TWnd& W, const TRegion* Area, bool Erase, TChildren Children) {
    if (!IsVisibleChain(W))
        return;
    const TRect Client = ClientRectOf(W);
    bool Into = Children == TChildren::All ||
                (Children == TChildren::Default && !(W.Style & WS_CLIPCHILDREN));
    // A window whose whole client area waits for painting already (and so is listed as dirty)
    // gains nothing but the erase: windows invalidated again and again cost no region work.
    if (!Client.IsEmpty() && W.Update.Bounds() == Client && W.Update.Rects().size() == 1 &&
        (!Into || W.Children.empty())) {
        if (Erase && (!Area || Area->Intersects(Client)))
            W.EraseBackground = true;
        return;
    }
    TRegion R(Client);
    if (Area)
        R.Intersect(*Area);
    if (R.IsEmpty())
        return;
    W.Update.Add(R);
    if (Erase)
        W.EraseBackground = true;
    MarkDirty(W);
    if (!Into)
        return;
    std::vector<TWnd*> Meeting;
    ChildrenMeeting(W, R.Bounds(), Meeting);
    // What siblings above cover never shows of a child: a child wholly under others has nothing
    // to paint, and its turn comes when they uncover it. Worth looking for when the area meets a
    // few children (a small window gone from among many); over a crowd of them, working out
    // what covers each costs more than the few paints it could spare.
    constexpr size_t FewChildren = 64;
    const bool ClipBySiblings = Meeting.size() <= FewChildren;
    for (TWnd* C : Meeting) {
        TRegion CR = R;
        CR.Intersect(C->Rect); // what reaches this child only, so deep trees stay cheap
        if (ClipBySiblings)
            SubtractSiblingsAbove(CR, *C);
        if (CR.IsEmpty())
            continue;
        TRect CA = ClientAreaIn(*C);
        CR.Offset(-(C->Rect.Left + CA.Left), -(C->Rect.Top + CA.Top));
        if (CA != TRect{0, 0, C->Rect.Width(), C->Rect.Height()}) {
            C->FrameDirty = true;
            MarkDirty(*C);
        }
        Invalidate(*C, &CR, Erase,
                   Children == TChildren::All ? TChildren::All : TChildren::Default);
    }
}

void Validate(TWnd& W, const TRegion* Area, bool Children) {
    if (Area)
        W.Update.Subtract(*Area);
    else
        W.Update.Clear();
    if (W.Update.IsEmpty()) {
        W.EraseBackground = false;
        if (!W.FrameDirty)
            WinState().Dirty.erase(reinterpret_cast<uintptr_t>(W.Handle));
    }
    if (Children)
        for (TWnd* C : W.Children) {
            TRegion CR;
            if (Area) {
                CR = *Area;
                CR.Intersect(C->Rect);
                TRect CA = ClientAreaIn(*C);
                CR.Offset(-(C->Rect.Left + CA.Left), -(C->Rect.Top + CA.Top));
            }
            Validate(*C, Area ? &CR : nullptr, true);
        }
}

bool NeedsPaint(const TWnd& W) {
    return !W.Update.IsEmpty() || W.FrameDirty;
}

// Paints one window now: its frame, then WM_PAINT when its client area is invalid.
void PaintNow(HWND H) {
    TWnd* W = FindWnd(H);
    if (!W || !IsVisibleChain(*W))
        return;
    if (W->FrameDirty) {
        W->FrameDirty = false;
        SendTo(*W, WM_NCPAINT, 1, 0);
        if (!(W = FindWnd(H)))
            return;
    }
    if (W->Update.IsEmpty()) {
        WinState().Dirty.erase(reinterpret_cast<uintptr_t>(H));
        return;
    }
    MSG M{H, WM_PAINT, 0, 0, 0, {}};
    DispatchMessage(&M);
}

// Paints H, then, with Children, every window below it with something pending: parents before
// their children, each once. Only windows with something pending are looked at, so a window
// among thousands of children costs what is pending, not a walk over them all.
void PaintTreeNow(HWND H, bool Children) {
    PaintNow(H);
    TWnd* W = FindWnd(H);
    if (!W || !Children)
        return;
    std::unordered_set<uintptr_t> Done;
    for (;;) {                                     // painting may leave more to paint below
        std::vector<std::pair<int, HWND>> Pending; // depth below H, window
        for (uintptr_t D : WinState().Dirty) {
            const TWnd* X = Done.count(D) ? nullptr : FindWnd(reinterpret_cast<HWND>(D));
            int Depth = 1;
            const TWnd* A = X;
            while (A && A->Parent != W) {
                A = A->Parent;
                ++Depth;
            }
            if (A)
                Pending.emplace_back(Depth, X->Handle);
        }
        if (Pending.empty())
            return;
        std::stable_sort(Pending.begin(), Pending.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        for (const auto& [Depth, K] : Pending) {
            Done.insert(reinterpret_cast<uintptr_t>(K));
            PaintNow(K);
        }
    }
}

// Areas windows left in their parents when hidden, moved or destroyed, by parent handle. They are
// merged into each parent's invalid area in one go before anything looks at invalid areas, so a
// parent losing thousands of children one by one merges once instead of once per child.
std::unordered_map<uintptr_t, std::vector<TRect>>& LeftAreas() {
    static std::unordered_map<uintptr_t, std::vector<TRect>> Areas;
    return Areas;
}

// More than this many pending areas for one parent are merged at once, which bounds the memory
// a long run of moves without painting can take.
constexpr size_t MaxLeftAreas = 4096;

void InvalidateLeftArea(TWnd& Parent, std::vector<TRect>&& Rects) {
    TRegion R = TRegion::UnionOf(std::move(Rects));
    Invalidate(Parent, &R, true, TChildren::All);
}

void MergeLeftAreas() {
    if (LeftAreas().empty())
        return;
    auto Pending = std::move(LeftAreas());
    LeftAreas().clear();
    for (auto& [Handle, Rects] : Pending)
        if (TWnd* P = FindWnd(reinterpret_cast<HWND>(Handle)))
            InvalidateLeftArea(*P, std::move(Rects));
}

TRegion RegionFrom(const RECT* Rect, HRGN Rgn) {
    if (auto* R = GdiCast<TRgnObj>(Rgn, OBJ_REGION))
        return R->Region;
    return TRegion(*Rect);
}
} // namespace

void InvalidateWindow(TWnd& W, const TRegion* ClientArea, bool Erase, bool AllChildren) {
    Invalidate(W, ClientArea, Erase, AllChildren ? TChildren::All : TChildren::Default);
}

void InvalidateParentArea(TWnd& W) {
    if (!W.Parent || W.Rect.IsEmpty())
        return;
    auto& Rects = LeftAreas()[reinterpret_cast<uintptr_t>(W.Parent->Handle)];
    Rects.push_back(W.Rect);
    if (Rects.size() >= MaxLeftAreas) {
        auto Full = std::move(Rects);
        LeftAreas().erase(reinterpret_cast<uintptr_t>(W.Parent->Handle));
        InvalidateLeftArea(*W.Parent, std::move(Full));
    }
}

void MarkDirty(TWnd& W) {
    WinState().Dirty.insert(reinterpret_cast<uintptr_t>(W.Handle));
}

void AddDamage(TWnd& Top, const TRect& BufferRect) {
    if (Top.Top)
        Top.Top->Damage = UnionRects(Top.Top->Damage, BufferRect);
}

void PresentAll() {
    TBackend* B = CurrentBackend();
    if (!B)
        return;
    for (TWnd* T : WinState().TopLevels) {
        if (!T->Top || T->Top->Damage.IsEmpty())
            continue;
        TRegion Damage(T->Top->Damage);
        T->Top->Damage = {};
        if (T->Style & WS_VISIBLE)
            B->Present(T->Handle, Damage);
    }
}

BOOL GdiFlush() {
    PresentAll();
    if (TBackend* B = CurrentBackend())
        B->Flush();
    return TRUE;
}

TWnd* NextWindowToPaint() {
    MergeLeftAreas();
    auto& S = WinState();
    while (!S.Dirty.empty()) {
        uintptr_t First = *S.Dirty.begin();
        TWnd* W = FindWnd(reinterpret_cast<HWND>(First));
        if (!W) {
            S.Dirty.erase(S.Dirty.begin());
            continue;
        }
        // Parents paint before their children.
        for (TWnd* A = W->Parent; A; A = A->Parent)
            if (S.Dirty.count(reinterpret_cast<uintptr_t>(A->Handle)))
                W = A;
        if (!IsVisibleChain(*W) || !NeedsPaint(*W)) {
            W->Update.Clear();
            W->FrameDirty = false;
            S.Dirty.erase(reinterpret_cast<uintptr_t>(W->Handle));
            continue;
        }
        if (W->FrameDirty) {
            PaintNow(W->Handle);
            continue;
        }
        return W;
    }
    return nullptr;
}

HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint) {
    MergeLeftAreas();
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Paint)
        return nullptr;
    W->BeginPaintSeen = true;
    if (W->FrameDirty) {
        W->FrameDirty = false;
        SendTo(*W, WM_NCPAINT, 1, 0);
        if (!(W = FindWnd(Wnd)))
            return nullptr;
    }
    TRegion Area = W->Update;
    bool Erase = W->EraseBackground;
    W->Update.Clear();
    W->EraseBackground = false;
    WinState().Dirty.erase(reinterpret_cast<uintptr_t>(Wnd));
    HDC DC = CreatePaintDc(Wnd, Area);
    Paint->hdc = DC;
    Paint->rcPaint = Area.Bounds();
    Paint->fErase = FALSE;
    if (Erase) {
        TDcObj* D = FindDc(DC);
        if (D)
            D->Erasing = true;
        Paint->fErase =
            SendMessage(Wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), 0) ? FALSE : TRUE;
        if ((D = FindDc(DC)))
            D->Erasing = false;
    }
    return DC;
}

BOOL EndPaint(HWND Wnd, const PAINTSTRUCT* Paint) {
    if (!Paint)
        return FALSE;
    ReleaseDC(Wnd, Paint->hdc);
    return TRUE;
}

BOOL InvalidateRect(HWND Wnd, const RECT* Rect, BOOL Erase) {
    if (!Wnd) {
        for (TWnd* T : WinState().TopLevels)
            Invalidate(*T, nullptr, Erase, TChildren::All);
        return TRUE;
    }
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    TRegion R;
    if (Rect)
        R.Add(*Rect);
    Invalidate(*W, Rect ? &R : nullptr, Erase, TChildren::Default);
    return TRUE;
}

BOOL ValidateRect(HWND Wnd, const RECT* Rect) {
    MergeLeftAreas();
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    TRegion R;
    if (Rect)
        R.Add(*Rect);
    Validate(*W, Rect ? &R : nullptr, false);
    return TRUE;
}

BOOL GetUpdateRect(HWND Wnd, RECT* Rect, BOOL) {
    MergeLeftAreas();
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    if (Rect)
        *Rect = W->Update.Bounds();
    return W->Update.IsEmpty() ? FALSE : TRUE;
}

BOOL RedrawWindow(HWND Wnd, const RECT* Rect, HRGN Region, UINT Flags) {
    MergeLeftAreas();
    std::vector<HWND> Targets;
    if (!Wnd) {
        for (TWnd* T : WinState().TopLevels)
            Targets.push_back(T->Handle);
    } else if (CheckWnd(Wnd)) {
        Targets.push_back(Wnd);
    } else {
        return FALSE;
    }
    TChildren Children = (Flags & RDW_ALLCHILDREN)  ? TChildren::All
                         : (Flags & RDW_NOCHILDREN) ? TChildren::None
                                                    : TChildren::Default;
    for (HWND H : Targets) {
        TWnd* W = FindWnd(H);
        if (!W)
            continue;
        TRegion Area;
        bool Partial = Rect || Region;
        if (Partial)
            Area = RegionFrom(Rect, Region);
        if (Flags & RDW_INVALIDATE)
            Invalidate(*W, Partial ? &Area : nullptr, Flags & RDW_ERASE, Children);
        if ((Flags & RDW_FRAME) && IsVisibleChain(*W)) {
            W->FrameDirty = true;
            MarkDirty(*W);
        }
        if (Flags & RDW_VALIDATE)
            Validate(*W, Partial ? &Area : nullptr, Children == TChildren::All);
        if (Flags & (RDW_UPDATENOW | RDW_ERASENOW))
            PaintTreeNow(H, Children != TChildren::None);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND Wnd) {
    MergeLeftAreas();
    if (!CheckWnd(Wnd))
        return FALSE;
    // The window and all its child windows: nothing pending may paint over later drawing.
    PaintTreeNow(Wnd, true);
    return TRUE;
}

BOOL ScrollWindow(HWND Wnd, int DX, int DY, const RECT* Rect, const RECT*) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    if (!Rect)
        for (TWnd* C : W->Children)
            C->Rect = OffsetRectBy(C->Rect, {DX, DY});
    if (W->Index)
        W->Index->Invalidate();
    GeometryChanged();
    Invalidate(*W, nullptr, true, TChildren::All);
    return TRUE;
}
