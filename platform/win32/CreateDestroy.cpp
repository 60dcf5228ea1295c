// Creating and destroying windows, the parent/child tree and per-window data.
#include "Backend.h"
#include "MouseTracking.h"
#include "OwedErase.h"
#include "WinBase.h"
#include "WinGdi.h"
#include "WindowImpl.h"

#include <algorithm>

std::shared_ptr<TWndClass> FindClass(const char* Name);

// CW_USEDEFAULT in X also replaces Y, and in Width it also replaces Height.
static constexpr int DefaultX = 100, DefaultY = 100, DefaultWidth = 400, DefaultHeight = 300;

static void AttachToParent(TWnd& W, TWnd* Parent) {
    // Parent is set first because SiblingsOf uses it to pick the list. The new window goes to the
    // front of that list, the top of its z-order.
    W.Parent = Parent;
    auto& List = SiblingsOf(W);
    List.insert(List.begin(), &W);
    if (Parent && Parent->Index)
        Parent->Index->Added(W);
    GeometryChanged();
}

static void DetachFromParent(TWnd& W) {
    // The list is taken while Parent still points at the old parent, and Parent is cleared only
    // afterwards.
    auto& List = SiblingsOf(W);
    // A window is listed once; the one leaving is most often the top one, found first.
    if (auto It = std::find(List.begin(), List.end(), &W); It != List.end())
        List.erase(It);
    if (W.Parent && W.Parent->Index)
        W.Parent->Index->Removed(W);
    W.Parent = nullptr;
    GeometryChanged();
}

void EnsureTopLevelBuffer(TWnd& W) {
    // A top-level window gets a buffer as large as its rectangle, with negative sizes clamped to
    // zero, filled with the button face colour. A child window drops any buffer.
    PayOwedErase();
    if (!W.Parent) {
        if (!W.Top)
            W.Top = std::make_unique<TTopLevelState>();
        W.Top->Buffer.Resize(std::max(W.Rect.Width(), 0), std::max(W.Rect.Height(), 0),
                             ColorToPixel(GetSysColor(COLOR_BTNFACE)));
    } else {
        W.Top.reset();
    }
}

HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style,
                    int X, int Y, int Width, int Height, HWND Parent, HMENU Menu,
                    HINSTANCE Instance, void* Param) {
    auto Class = FindClass(ClassName);
    if (!Class) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    TWnd* ParentW = nullptr;
    // A null parent and the desktop both mean a top-level window.
    if (Parent && Parent != GetDesktopWindow()) {
        ParentW = CheckWnd(Parent);
        if (!ParentW)
            return nullptr;
    }
    // A child window cannot exist without a real parent window.
    if ((Style & WS_CHILD) && !ParentW) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (X == CW_USEDEFAULT) {
        X = DefaultX;
        Y = DefaultY;
    }
    if (Width == CW_USEDEFAULT) {
        Width = DefaultWidth;
        Height = DefaultHeight;
    }
    auto& S = WinState();
    TWnd& W = *S.Windows.emplace_back(std::make_unique<TWnd>());
    // The handle is derived from the slot index, for example FirstHandle + 2 * HandleStep for the
    // third slot. This function only appends slots.
    W.Handle = reinterpret_cast<HWND>(FirstHandle + (S.Windows.size() - 1) * HandleStep);
    W.Class = Class;
    W.Proc = Class->Proc;
    W.Instance = Instance;
    // WS_VISIBLE is cleared here, so the window stays hidden during creation and is shown only by
    // the ShowWindow at the end. Child windows always get WS_CLIPSIBLINGS.
    W.Style = (Style & ~WS_VISIBLE) | ((Style & WS_CHILD) ? WS_CLIPSIBLINGS : 0);
    W.ExStyle = ExStyle;
    W.Text = WindowName ? WindowName : "";
    W.Rect = Bounds(X, Y, std::max(Width, 0), std::max(Height, 0));
    // For a child window the menu argument carries the control id.
    if (Style & WS_CHILD)
        W.Id = reinterpret_cast<LONG_PTR>(Menu);
    for (auto& SI : W.Scroll)
        SI.nMax = 100;
    if (Style & WS_CHILD) {
        AttachToParent(W, ParentW);
    } else {
        // A non-child window created with a parent is owned by that parent's top-level window.
        W.Owner = ParentW ? TopLevelOf(ParentW) : nullptr;
        AttachToParent(W, nullptr);
        EnsureTopLevelBuffer(W);
        if (auto* B = CurrentBackend())
            B->TopLevelCreated(W.Handle);
    }
    GeometryChanged();

    HWND H = W.Handle;
    // The structure carries the caller's pointers together with the position and size after
    // defaults were applied.
    CREATESTRUCT CS{Param, Instance, Menu,        Parent,     Height,    Width,
                    Y,     X,        LONG(Style), WindowName, ClassName, ExStyle};
    // The window is destroyed and null returned if WM_NCCREATE returns zero or WM_CREATE returns
    // -1.
    if (!SendMessage(H, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&CS)) ||
        SendMessage(H, WM_CREATE, 0, reinterpret_cast<LPARAM>(&CS)) == -1) {
        DestroyWindow(H);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Any handler may destroy the window, so the handle is checked again before each later use of
    // W.
    if (!FindWnd(H))
        return nullptr;
    SendMessage(H, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(ClientRectOf(W).Width(), ClientRectOf(W).Height()));
    if (FindWnd(H))
        SendMessage(H, WM_MOVE, 0, MAKELPARAM(W.Rect.Left, W.Rect.Top));
    if (FindWnd(H) && (Style & WS_VISIBLE))
        ShowWindow(H, SW_SHOW);
    return FindWnd(H) ? H : nullptr;
}

static void SendDestroyMessages(TWnd& W) {
    HWND H = W.Handle;
    SendMessage(H, WM_DESTROY, 0, 0);
    if (!FindWnd(H))
        return;
    // Handles are copied first because WM_DESTROY handlers may change the child list. Each parent
    // hears WM_DESTROY before its children do.
    std::vector<HWND> Kids;
    for (TWnd* C : W.Children)
        Kids.push_back(C->Handle);
    for (HWND K : Kids)
        if (TWnd* C = FindWnd(K))
            SendDestroyMessages(*C);
}

// The end of a window: its timers and pending painting go; its memory waits in the graveyard until
// no message is being handled.
static void Bury(TWnd& W) {
    auto& S = WinState();
    std::erase_if(S.Timers, [&](const TTimer& T) { return T.Wnd == W.Handle; });
    // Timers and pending painting keyed on the handle would otherwise outlive the window.
    S.Dirty.erase(reinterpret_cast<uintptr_t>(W.Handle));
    const size_t Number = HandleNumber(W.Handle);
    // The memory moves only if the slot still holds this very window.
    if (Number < S.Windows.size() && S.Windows[Number].get() == &W)
        S.Graveyard.push_back(std::move(S.Windows[Number]));
}

// Frees the windows below W, children before their parent. A dying window's children leave its
// list all at once rather than one by one, which would cost a pass over the list per child.
static void FreeDescendants(TWnd& W) {
    // The child index goes first, since the children are about to leave the list in bulk.
    W.Index.reset();
    while (!W.Children.empty()) { // a handler may have made a child meanwhile
        std::vector<TWnd*> Kids = std::move(W.Children);
        // A vector left after a move has no guaranteed contents, so it is cleared explicitly.
        W.Children.clear();
        for (TWnd* C : Kids) {
            C->Destroyed = true;
            FreeDescendants(*C);
            // WM_NCDESTROY is sent only after all of the child's own descendants are gone.
            SendTo(*C, WM_NCDESTROY, 0, 0);
            C->Parent = nullptr;
            Bury(*C);
        }
    }
}

// Nothing in a dying tree is shown, found by a point or destroyed a second time by a handler.
static void MarkTreeDestroyed(TWnd& W) {
    W.Destroyed = true;
    for (TWnd* C : W.Children)
        MarkTreeDestroyed(*C);
}

BOOL DestroyWindow(HWND Wnd) {
    PayOwedErase();
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    if (W->Destroyed)
        return TRUE;
    // Owned top-level windows go first.
    std::vector<HWND> OwnedWindows;
    // Handles are collected first because each DestroyWindow call changes the top-level list.
    for (TWnd* T : WinState().TopLevels)
        if (T->Owner == W)
            OwnedWindows.push_back(T->Handle);
    for (HWND O : OwnedWindows)
        DestroyWindow(O);
    // From here on, each handler step may destroy the window. If the window is already gone, the
    // result is still TRUE.
    if (!(W = FindWnd(Wnd)))
        return TRUE;
    if (W->Style & WS_VISIBLE)
        ShowWindow(Wnd, SW_HIDE);
    if (!(W = FindWnd(Wnd)))
        return TRUE;
    // The tree is marked before any WM_DESTROY is sent, so handlers see every window in it as
    // already destroyed.
    MarkTreeDestroyed(*W);
    ForgetWindow(*W);
    ForgetTracking(*W);
    SendDestroyMessages(*W);
    if (!(W = FindWnd(Wnd)))
        return TRUE;
    FreeDescendants(*W);
    if (!(W = FindWnd(Wnd)))
        return TRUE;
    SendTo(*W, WM_NCDESTROY, 0, 0);
    // This is read before DetachFromParent clears Parent.
    bool WasTop = W->Parent == nullptr;
    DetachFromParent(*W);
    if (WasTop)
        if (auto* B = CurrentBackend())
            B->TopLevelDestroyed(Wnd);
    Bury(*W);
    return TRUE;
}

BOOL IsWindow(HWND Wnd) {
    return FindWnd(Wnd) != nullptr;
}

BOOL IsChild(HWND Parent, HWND Wnd) {
    TWnd* P = FindWnd(Parent);
    TWnd* W = FindWnd(Wnd);
    if (!P || !W)
        return FALSE;
    // Only real ancestors count, so a window is never a child of itself.
    for (TWnd* A = W->Parent; A; A = A->Parent)
        if (A == P)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND Wnd) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    if (W->Parent)
        return W->Parent->Handle;
    // For a top-level window the owner stands in for the parent.
    return W->Owner ? W->Owner->Handle : nullptr;
}

HWND SetParent(HWND Wnd, HWND NewParent) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    TWnd* P = nullptr;
    if (NewParent && NewParent != GetDesktopWindow()) {
        P = CheckWnd(NewParent);
        if (!P)
            return nullptr;
        // The new parent may not be W or one of its descendants. Reparenting W under its own
        // grandchild would cut the tree into a cycle.
        for (TWnd* A = P; A; A = A->Parent)
            if (A == W) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return nullptr;
            }
    }
    // A top-level window reports the desktop as its old parent.
    HWND Old = W->Parent ? W->Parent->Handle : GetDesktopWindow();
    bool Visible = W->Style & WS_VISIBLE;
    if (Visible)
        InvalidateParentArea(*W);
    bool WasTop = W->Parent == nullptr;
    DetachFromParent(*W);
    // The backend is told when a window stops being top-level or becomes one. In between,
    // EnsureTopLevelBuffer creates or drops the buffer to match.
    if (WasTop && P)
        if (auto* B = CurrentBackend())
            B->TopLevelDestroyed(W->Handle);
    AttachToParent(*W, P);
    EnsureTopLevelBuffer(*W);
    if (!WasTop && !P)
        if (auto* B = CurrentBackend())
            B->TopLevelCreated(W->Handle);
    GeometryChanged();
    if (Visible) {
        InvalidateWindow(*W, nullptr, true, true);
        W->FrameDirty = true;
        MarkDirty(*W);
        if (!P)
            if (auto* B = CurrentBackend())
                B->TopLevelChanged(W->Handle);
    }
    return Old;
}

HWND GetAncestor(HWND Wnd, UINT Kind) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    switch (Kind) {
    case GA_PARENT:
        return W->Parent ? W->Parent->Handle : GetDesktopWindow();
    case GA_ROOT:
        return TopLevelOf(W)->Handle;
    case GA_ROOTOWNER: {
        TWnd* R = TopLevelOf(W);
        while (R->Owner)
            R = TopLevelOf(R->Owner);
        return R->Handle;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND Wnd, UINT Relation) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return nullptr;
    if (Relation == GW_CHILD)
        return W->Children.empty() ? nullptr : W->Children.front()->Handle;
    if (Relation == GW_OWNER)
        return W->Owner ? W->Owner->Handle : nullptr;
    auto& List = SiblingsOf(*W);
    // Sibling relations come from list position, where the front is the top of the z-order.
    auto It = std::find(List.begin(), List.end(), W);
    switch (Relation) {
    case GW_HWNDFIRST:
        return List.front()->Handle;
    case GW_HWNDLAST:
        return List.back()->Handle;
    case GW_HWNDNEXT:
        return (It + 1) != List.end() ? (*(It + 1))->Handle : nullptr;
    case GW_HWNDPREV:
        return It != List.begin() ? (*(It - 1))->Handle : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND Wnd) {
    if (!Wnd || Wnd == GetDesktopWindow())
        return WinState().TopLevels.empty() ? nullptr : WinState().TopLevels.front()->Handle;
    return GetWindow(Wnd, GW_CHILD);
}

LONG_PTR GetWindowLongPtr(HWND Wnd, int Index) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return 0;
    switch (Index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(W->Proc);
    case GWLP_USERDATA:
        return W->UserData;
    case GWLP_ID:
        return W->Id;
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(W->Instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(W->Owner ? W->Owner->Handle : nullptr);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(W->Style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(W->ExStyle);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return 0;
    // The old value is read before any change. An unknown index fails in the getter too and is
    // rejected again below.
    LONG_PTR Old = GetWindowLongPtr(Wnd, Index);
    switch (Index) {
    case GWLP_WNDPROC:
        if (!Value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        W->Proc = reinterpret_cast<WNDPROC>(Value);
        break;
    case GWLP_USERDATA:
        W->UserData = Value;
        break;
    case GWLP_ID:
        W->Id = Value;
        break;
    case GWLP_HINSTANCE:
        W->Instance = reinterpret_cast<HINSTANCE>(Value);
        break;
    case GWLP_HWNDPARENT:
        // A value that is not a window leaves the window without an owner.
        W->Owner = FindWnd(reinterpret_cast<HWND>(Value));
        break;
    case GWL_STYLE: {
        // Visibility and the disabled state change only through their own calls.
        DWORD Keep = W->Style & (WS_VISIBLE | WS_DISABLED);
        W->Style = (static_cast<DWORD>(Value) & ~(WS_VISIBLE | WS_DISABLED)) | Keep;
        GeometryChanged();
        break;
    }
    case GWL_EXSTYLE:
        W->ExStyle = static_cast<DWORD>(Value);
        GeometryChanged();
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Old;
}

BOOL SetWindowText(HWND Wnd, const char* Text) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    W->Text = Text ? Text : "";
    // The frame is repainted only when a caption is shown. The backend hears about every top-level
    // title.
    if (!CaptionRect(*W).IsEmpty()) {
        W->FrameDirty = true;
        MarkDirty(*W);
    }
    if (!W->Parent)
        if (auto* B = CurrentBackend())
            B->TopLevelChanged(Wnd);
    return TRUE;
}

std::string GetWindowTextString(HWND Wnd) {
    TWnd* W = CheckWnd(Wnd);
    return W ? W->Text : std::string();
}

int GetWindowText(HWND Wnd, char* Buffer, int Size) {
    if (!Buffer || Size <= 0)
        return 0;
    // The text is cut to Size - 1 characters and terminated, so it always fits the buffer.
    std::string T = GetWindowTextString(Wnd).substr(0, size_t(Size - 1));
    std::copy(T.begin(), T.end(), Buffer);
    Buffer[T.size()] = 0;
    return static_cast<int>(T.size());
}
