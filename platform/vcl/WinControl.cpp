// TWinControl: children, window creation and destruction, placement, z-order and showing.
#include "WinControl.h"

#include "ChildCorners.h"
#include "Forms.h"
#include "Screen.h"

#include "win32/WinBase.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
// Children usually leave newest first (an owner frees what it made last first), so the search
// starts at the end and freeing a big form stays linear.
template <class T, class U>
void EraseLast(std::vector<T*>& List, U* Item) {
    // std::next(It).base() turns the reverse iterator into a forward one at the same element. Only
    // the last match is erased.
    auto It = std::find(List.rbegin(), List.rend(), Item);
    if (It != List.rend())
        List.erase(std::next(It).base());
}

uint64_t NextChildrenSerial() {
    // A process-wide counter, so no two controls or changes ever share a serial; an unchanged
    // serial means an unchanged child list.
    static uint64_t Last = 0;
    return ++Last;
}
} // namespace

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FChildrenSerial(NextChildrenSerial()) {
    // A change of padding realigns the children through PaddingChanged.
    FPadding = TPadding::Create();
    FPadding->OnChange = MakeEvent<&TWinControl::PaddingChanged>(this);
}

TWinControl* TWinControl::CreateParented(HWND ParentWindow) {
    // No owner. SetParentWindow creates the window at once when ParentWindow is non-null.
    TWinControl* Control = Create(nullptr);
    Control->SetParentWindow(ParentWindow);
    return Control;
}

TWinControl::~TWinControl() {
    FPadding->Free();
}

void TWinControl::PaddingChanged(TObject*) {
    Realign();
}

void TWinControl::BeforeDestruction() {
    Destroying();
    // Focus records that point at this control are cleared before it goes.
    if (Screen->ActiveControl() == this)
        Screen->SetActive(Screen->ActiveForm(), nullptr);
    if (TCustomForm* Form = GetParentForm(this); Form && Form != this)
        if (Form->FocusedControl() == this || Form->ActiveControl() == this)
            Form->SetFocusedControl(nullptr);
    // Children go first, whoever owns them; each leaves its owner with the usual notification.
    while (ControlCount() > 0) {
        // Taking the last child each time keeps the index valid. RemoveControl detaches the child
        // before Free, so it is freed with no parent.
        TControl* Child = Controls(ControlCount() - 1);
        RemoveControl(Child);
        Child->Free();
    }
    // The children and their windows are gone by now, so only this control's own window is left to
    // destroy.
    DestroyHandle();
    inherited::BeforeDestruction();
}

void TWinControl::Publish(TPublisher<TWinControl>& P) {
    P.Property("Padding", &TWinControl::Padding, &TWinControl::SetPadding);
    P.Property("ParentBackground", &TWinControl::ParentBackground,
               &TWinControl::SetParentBackground)
        .Default(false);
    P.Property("DoubleBuffered", &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered)
        .Stored(&TWinControl::IsDoubleBufferedStored);
    P.Property("ParentDoubleBuffered", &TWinControl::ParentDoubleBuffered,
               &TWinControl::SetParentDoubleBuffered)
        .Default(true);
}

void TWinControl::SetParentBackground(bool Value) {
    if (FParentBackground == Value)
        return;
    FParentBackground = Value;
    Invalidate();
}

// Every window is composed off screen already; the flags are kept for form files.
void TWinControl::SetDoubleBuffered(bool Value) {
    // FTakingParentLook tells a copy from the parent apart from a direct set; only a direct set
    // stops following the parent.
    FDoubleBuffered = Value;
    if (!FTakingParentLook)
        FParentDoubleBuffered = false;
}

void TWinControl::SetParentDoubleBuffered(bool Value) {
    FParentDoubleBuffered = Value;
    // The flag keeps the inner SetDoubleBuffered from clearing FParentDoubleBuffered again.
    if (Value && FParent) {
        FTakingParentLook = true;
        SetDoubleBuffered(FParent->DoubleBuffered());
        FTakingParentLook = false;
    }
}

TControl* TWinControl::Controls(Integer Index) const {
    // Graphic children come first, then windowed ones. With 3 graphic and 2 windowed, index 4 is
    // FWinControls[1].
    auto I = static_cast<size_t>(Index);
    if (Index < 0 || I >= FGraphicControls.size() + FWinControls.size())
        throw EListError(Format("List index out of bounds (%d)", {Index}));
    if (I < FGraphicControls.size())
        return FGraphicControls[I];
    return FWinControls[I - FGraphicControls.size()];
}

bool TWinControl::HasChildAt(TPoint Corner, const TControl* Except) {
    // A few children are quicker to look at than to index.
    constexpr Integer IndexFrom = 64;
    auto At = [&](const TControl* C) {
        return C != Except && C->FLeft == Corner.X && C->FTop == Corner.Y;
    };
    // Below 64 children, with no index yet, a linear scan. Once built, the index stays and
    // InsertControl and RemoveControl keep it up to date.
    if (!FChildCorners && ControlCount() < IndexFrom)
        return std::any_of(FGraphicControls.begin(), FGraphicControls.end(), At) ||
               std::any_of(FWinControls.begin(), FWinControls.end(), At);
    if (!FChildCorners) {
        FChildCorners = std::make_unique<TChildCorners>();
        for (const TControl* C : FGraphicControls)
            FChildCorners->Add({C->FLeft, C->FTop});
        for (const TControl* C : FWinControls)
            FChildCorners->Add({C->FLeft, C->FTop});
    }
    // The index counts every child, Except included, so Except is taken off when it sits at that
    // corner. With two children at (0,0), one of them Except, the count is 1 and the result true.
    uint32_t Count = FChildCorners->CountAt(Corner);
    if (Except && Except->FParent == this && Except->FLeft == Corner.X && Except->FTop == Corner.Y)
        --Count;
    return Count > 0;
}

bool TWinControl::ContainsControl(TControl* Control) const {
    // Walks up the parent chain. A control counts as containing itself.
    while (Control && Control != this)
        Control = Control->Parent();
    return Control == this;
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) {
    auto Hit = [&](TControl* C) {
        return C->ShowsAtDesignTime() && (C->Enabled() || AllowDisabled) &&
               C->BoundsRect().Contains(Pos) && C->Perform(CM_HITTEST, 0, 0) != 0;
    };
    // Windowed children are tried before graphic ones, each list from its end, so the last,
    // topmost match wins.
    if (AllowWinControls)
        for (auto It = FWinControls.rbegin(); It != FWinControls.rend(); ++It)
            if (Hit(*It))
                return *It;
    for (auto It = FGraphicControls.rbegin(); It != FGraphicControls.rend(); ++It)
        if (Hit(*It))
            return *It;
    return nullptr;
}

void TWinControl::ChildrenChanged() {
    FChildrenSerial = NextChildrenSerial();
}

void TWinControl::InsertControl(TControl* AControl) {
    // The parent is set first, so the notifications below see it.
    AControl->FParent = this;
    ChildrenChanged();
    if (FChildCorners)
        FChildCorners->Add({AControl->FLeft, AControl->FTop});
    if (auto* W = dynamic_cast<TWinControl*>(AControl)) {
        FWinControls.push_back(W);
        FTabList.push_back(W);
        // Reapplies a stored tab order now that the control is in FTabList. A negative order means
        // none was set.
        if (W->FTabOrder >= 0)
            W->SetTabOrder(W->FTabOrder);
        // The window waits while the child is being read (csReadingState).
        if (HandleAllocated() && !W->ControlState().Contains(csReadingState))
            W->HandleNeeded();
    } else {
        FGraphicControls.push_back(AControl);
        AControl->Invalidate();
    }
    // The child takes up the parent's colour, font, bidi mode and hint setting.
    for (UINT Msg : {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTBIDIMODECHANGED,
                     CM_PARENTSHOWHINTCHANGED})
        AControl->Perform(Msg);
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), TRUE);
}

void TWinControl::RemoveControl(TControl* AControl) {
    // Sent before the lists change, so handlers still find the child. InsertControl sends TRUE
    // after the change.
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), FALSE);
    if (auto* W = dynamic_cast<TWinControl*>(AControl)) {
        EraseLast(FWinControls, W);
        EraseLast(FTabList, W);
        // A child with a parent window of its own keeps its window.
        if (!W->FParentWindow)
            W->DestroyHandle();
    } else {
        AControl->Invalidate();
        EraseLast(FGraphicControls, AControl);
    }
    if (FChildCorners)
        FChildCorners->Remove({AControl->FLeft, AControl->FTop});
    AControl->FParent = nullptr;
    ChildrenChanged();
}

void TWinControl::ShowControl(TControl*) {
    // Only forwards up the chain, with this control as the child to show.
    if (FParent)
        FParent->ShowControl(this);
}

void TWinControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    inherited::SetParent(AParent);
    // The window is created at once when the new parent already has one, unless this control is
    // being read.
    if (FParent && FParent->HandleAllocated() && !FControlState.Contains(csReadingState))
        HandleNeeded();
}

void TWinControl::SetParentWindow(HWND Value) {
    // A parent control wins: while one is set, the parent window is ignored.
    if (FParent || FParentWindow == Value)
        return;
    FParentWindow = Value;
    // With no window yet, a non-null parent window creates one, and a null one leaves nothing to
    // do.
    if (!HandleAllocated()) {
        if (Value)
            HandleNeeded();
        return;
    }
    if (!Value) {
        // Detached: the window goes with it, so it no longer shows anywhere.
        DestroyHandle();
        return;
    }
    ::SetParent(FHandle, Value);
    // The existing window is moved under the new parent, then placed again at FLeft, FTop in it.
    UpdateWindowPlacement();
}

HWND TWinControl::Handle() {
    // Created on first use. Through CreateParams this also creates every ancestor's window.
    if (!FHandle)
        CreateHandle();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (FControlStyle.Contains(csAcceptsControls))
        Params.Style |= WS_CLIPCHILDREN;
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    // Asking for the parent's Handle can create the parent's window, and that can create this one
    // through CreateChildHandles. CreateWnd checks FHandle after CreateParams for this reason.
    Params.WndParent = FParent ? FParent->Handle() : FParentWindow;
    Params.WindowClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WinClassName = ClassName();
}

void TWinControl::CreateHandle() {
    if (FHandle)
        return;
    CreateWnd();
    // The client area is known now: the children are laid out in it.
    if (ControlCount() > 0)
        Realign();
    // Children are realigned first, so their windows are created at their aligned bounds. Showing
    // comes last.
    CreateChildHandles();
    UpdateShowing();
}

// Set while a window is being created, so its first messages find their control.
static TWinControl* CreationControl = nullptr;

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    // Creating the parent's window may have created ours already.
    if (FHandle)
        return;
    // A child-style window with no parent window cannot be created, and the error names the
    // control.
    if (Params.WndParent == nullptr && (Params.Style & WS_CHILD))
        throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
    CreateWindowHandle(Params);
    if (!FHandle)
        RaiseLastOSError();
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    WNDCLASSEX Class;
    // One window class per ClassName(), registered on first use. Its class style comes from the
    // first control that registers it.
    if (!GetClassInfoEx(nullptr, Params.WinClassName.c_str(), &Class)) {
        Class = WNDCLASSEX();
        Class.style = Params.WindowClassStyle;
        Class.lpfnWndProc = ControlWndProc;
        Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
        Class.lpszClassName = Params.WinClassName.c_str();
        RegisterClassEx(&Class);
    }
    // Saved and restored, also on an exception, so a window created during another's creation puts
    // the outer control back.
    TWinControl* Saved = CreationControl;
    CreationControl = this;
    try {
        // WS_VISIBLE is stripped because UpdateShowing decides visibility once the children exist.
        // this goes in as the creation parameter.
        HWND Wnd =
            CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(),
                           Params.Style & ~WS_VISIBLE, Params.X, Params.Y, Params.Width,
                           Params.Height, Params.WndParent, nullptr, nullptr, this);
        if (Wnd)
            FHandle = Wnd;
    } catch (...) {
        CreationControl = Saved;
        throw;
    }
    CreationControl = Saved;
}

void TWinControl::CreateChildHandles() {
    // A copy is looped over, so changes to FWinControls during window creation do not disturb the
    // loop.
    for (TWinControl* Child : std::vector<TWinControl*>(FWinControls))
        if (!Child->ControlState().Contains(csReadingState))
            Child->HandleNeeded();
}

void TWinControl::DestroyWnd() {
    HWND Wnd = FHandle;
    if (!Wnd)
        return;
    // csDestroyingHandle marks the messages sent while the window is being destroyed.
    FControlState.Include(csDestroyingHandle);
    DestroyWindow(Wnd);
    FControlState.Exclude(csDestroyingHandle);
    FHandle = nullptr;
}

void TWinControl::DestroyHandle() {
    if (!FHandle)
        return;
    // The children's windows go first, depth first, then this one.
    for (TWinControl* Child : FWinControls)
        Child->DestroyHandle();
    DestroyWnd();
}

TWinControl* FindControl(HWND Wnd) {
    // Only a window whose procedure is ControlWndProc is taken as a control. Any other HWND gives
    // nullptr before GWLP_USERDATA is read.
    if (!Wnd || GetWindowLongPtr(Wnd, GWLP_WNDPROC) !=
                    reinterpret_cast<LONG_PTR>(&TWinControl::ControlWndProc))
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
}

bool TWinControl::Showing() {
    if (!ShowsAtDesignTime())
        return false;
    // A child shows when its parent does. Only a top-level control asks Windows.
    if (FParent)
        return FParent->Showing();
    return FHandle != nullptr && IsWindowVisible(FHandle);
}

void TWinControl::UpdateShowing() {
    if (!FHandle)
        return;
    // Children and controls hosted in a foreign window follow ShowsAtDesignTime; a top-level
    // control follows FVisible.
    bool Show = (FParent || FParentWindow) ? ShowsAtDesignTime() : FVisible;
    ApplyShowing(Show);
}

void TWinControl::ApplyShowing(bool Show) {
    // The style bit is checked too, since IsWindowVisible is false under a hidden parent.
    // SW_SHOWNA shows without activating.
    bool Visible = IsWindowVisible(FHandle) || (GetWindowLong(FHandle, GWL_STYLE) & WS_VISIBLE);
    if (Show != Visible)
        ShowWindow(FHandle, Show ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::UpdateControlState() {
    UpdateShowing();
    // Designing windows take input even when the control is disabled.
    if (FHandle)
        EnableWindow(FHandle, Enabled() || ComponentState().Contains(csDesigning));
    // Applied down the whole tree, each child updating its own window.
    for (TWinControl* Child : FWinControls)
        Child->UpdateControlState();
    Invalidate();
}

void TWinControl::UpdateWindowPlacement() {
    if (!FHandle)
        return;
    SetWindowPos(FHandle, nullptr, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    // Size limits apply before the comparison, so a request that equals the current bounds after
    // constraining does nothing.
    ConstrainSize(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Taken before the fields change. Only a change of size realigns the children.
    bool Resized = AWidth != FWidth || AHeight != FHeight;
    SetCorner(ALeft, ATop);
    FWidth = AWidth;
    FHeight = AHeight;
    UpdateWindowPlacement();
    BoundsChanged();
    if (Resized && ControlCount() > 0)
        Realign();
    CheckResized();
}

void TWinControl::WindowPosChanged() {
    RECT R;
    GetWindowRect(FHandle, &R);
    if (HWND ParentWnd = GetParent(FHandle)) {
        // GetWindowRect gives screen coordinates. A child's rectangle is converted to its parent's
        // client coordinates to match FLeft and FTop.
        POINT TopLeft = R.TopLeft();
        ::ScreenToClient(ParentWnd, &TopLeft);
        R = Bounds(TopLeft.X, TopLeft.Y, R.Width(), R.Height());
    }
    bool Resized = R.Width() != FWidth || R.Height() != FHeight;
    UpdateBoundsFields(R);
    // Moved by the window system (a person sized the form): the children follow.
    if (Resized && ControlCount() > 0)
        Realign();
    CheckResized();
}

TRect TWinControl::ClientRect() {
    // Before the window exists, the base class's rectangle.
    if (!FHandle)
        return inherited::ClientRect();
    RECT R;
    GetClientRect(FHandle, &R);
    return R;
}

TPoint TWinControl::ClientOrigin() {
    POINT P{0, 0};
    ::ClientToScreen(Handle(), &P);
    return P;
}

void TWinControl::RestackChildWindow(TWinControl* Child, bool ToTop) {
    // A child with no window keeps only its place in the list.
    if (Child->HandleAllocated())
        SetWindowPos(Child->FHandle, ToTop ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::BringToFront() {
    if (!FParent) {
        if (FHandle)
            SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    // The list order is the z-order, with the last child topmost. Graphic children are not moved
    // here.
    std::erase(FParent->FWinControls, this);
    FParent->FWinControls.push_back(this);
    FParent->ChildrenChanged();
    FParent->RestackChildWindow(this, true);
}

void TWinControl::SendToBack() {
    if (!FParent) {
        if (FHandle)
            SetWindowPos(FHandle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    auto& List = FParent->FWinControls;
    std::erase(List, this);
    // The front of the list is the bottom of the stack.
    List.insert(List.begin(), this);
    FParent->ChildrenChanged();
    FParent->RestackChildWindow(this, false);
}

void TWinControl::SetEnabled(bool Value) {
    inherited::SetEnabled(Value);
    // Designing windows stay enabled so the designer sees their input.
    if (FHandle)
        EnableWindow(FHandle, Value || ComponentState().Contains(csDesigning));
}

void TWinControl::SetText(const std::string& Value) {
    // The window text is set only when it changes, and the field always.
    if (FHandle && Value != FText)
        SetWindowText(FHandle, Value.c_str());
    inherited::SetText(Value);
}

void TWinControl::SetTabStop(bool Value) {
    FTabStop = Value;
}

void TWinControl::Invalidate() {
    if (FHandle)
        InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
    if (FHandle)
        RedrawWindow(FHandle, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool TWinControl::CanFocus() {
    TCustomForm* Form = GetParentForm(this);
    if (!Form)
        return false;
    // Every control from this one up to the form must be visible and enabled, then the form
    // decides.
    for (TControl* C = this; C != Form; C = C->Parent())
        if (!C->Visible() || !C->Enabled())
            return false;
    return Form->CanFocus();
}

void TWinControl::SetFocus() {
    if (TCustomForm* Form = GetParentForm(this)) {
        // Inside a form, focus goes through the form's FocusControl. A control hosted in a foreign
        // window takes focus directly, and any other control throws.
        Form->FocusControl(this);
        return;
    }
    if (FParentWindow) {
        ::SetFocus(Handle());
        return;
    }
    throw EInvalidOperation(Format("Cannot focus a window without a parent form ('%s')", {Name()}));
}

bool TWinControl::Focused() {
    return FHandle && GetFocus() == FHandle;
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        // Only children owned by Root are reported, in Controls order.
        if (C->Owner() == Root)
            Proc(C);
    }
}

void TWinControl::SetChildOrder(TComponent* Child, int Order) {
    auto* C = dynamic_cast<TControl*>(Child);
    if (!C || C->Parent() != this)
        return;
    auto Move = [&](auto& List, auto* Item, int Index) {
        std::erase(List, Item);
        // After the erase, an out-of-range order goes to the nearest end: Order 10 among 3
        // remaining items inserts at 3.
        Index = std::clamp(Index, 0, static_cast<int>(List.size()));
        List.insert(List.begin() + Index, Item);
        ChildrenChanged();
    };
    if (auto* W = dynamic_cast<TWinControl*>(C)) {
        // Order counts the graphic children first, as Controls does, so the windowed index is
        // Order minus their count; a negative one clamps to 0.
        Move(FWinControls, W, Order - static_cast<int>(FGraphicControls.size()));
        // Raising each sibling in list order leaves the last topmost, so the window z-order
        // matches the list.
        for (TWinControl* Sibling : FWinControls)
            RestackChildWindow(Sibling, true);
    } else {
        Move(FGraphicControls, C, Order);
        C->Invalidate();
    }
}
