// TControl: bounds, parent, visibility, look with parent inheritance, streaming structure.
#include "Controls.h"

#include "ChildCorners.h"
#include "Forms.h"
#include "WinControl.h"

#include "win32/WinUser.h"

// The font, margins and constraints belong to the control and are freed in the destructor. Their
// change events lead to FontChanged and LayoutChanged.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Controls follow what they refer to (popup menu, associate, pages) through
    // FreeNotification, so a form of thousands of controls need not call each one per insertion.
    SetHearsOwnerBroadcasts(false);
    FFont = TFont::Create();
    FFont->OnChange = MakeEvent<&TControl::FontChanged>(this);
    FMargins = TMargins::Create();
    FMargins->OnChange = MakeEvent<&TControl::LayoutChanged>(this);
    FConstraints = TSizeConstraints::Create();
    FConstraints->OnChange = MakeEvent<&TControl::LayoutChanged>(this);
}

TControl::~TControl() {
    FConstraints->Free();
    FMargins->Free();
    FFont->Free();
}

// Destroying runs first, so InvalidateControl sees csDestroying and does not paint. The mouse
// capture is released, and the control is detached so the parent no longer lists it.
void TControl::BeforeDestruction() {
    Destroying();
    if (GetCaptureControl() == this)
        SetCaptureControl(nullptr);
    SetParent(nullptr);
    inherited::BeforeDestruction();
}

// The bounds have no default, so they are always written. Anchors are written only when they
// differ from left and top.
void TControl::Publish(TPublisher<TControl>& P) {
    RegisterCursorIdents();
    P.Property("Left", &TControl::Left, &TControl::SetLeft);
    P.Property("Top", &TControl::Top, &TControl::SetTop);
    P.Property("Width", &TControl::Width, &TControl::SetWidth);
    P.Property("Height", &TControl::Height, &TControl::SetHeight);
    P.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
    P.Property("Hint", &TControl::Hint, &TControl::SetHint);
    P.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    P.Property("Anchors", &TControl::Anchors, &TControl::SetAnchors)
        .Stored(&TControl::IsAnchorsStored);
    P.Property("AlignWithMargins", &TControl::AlignWithMargins, &TControl::SetAlignWithMargins)
        .Default(false);
    P.Property("Margins", &TControl::Margins, &TControl::SetMargins);
    P.Property("Constraints", &TControl::Constraints, &TControl::SetConstraints);
}

// Constraints are applied before the comparison, so a size that clamps to the current one changes
// nothing. Both the old area and the new area are invalidated.
void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    ConstrainSize(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    InvalidateControl(ShowsAtDesignTime(), false);
    SetCorner(ALeft, ATop);
    FWidth = AWidth;
    FHeight = AHeight;
    InvalidateControl(ShowsAtDesignTime(), false);
    BoundsChanged();
    CheckResized();
}

// Only moves made from outside the layout update the explicit bounds and anchor distances.
void TControl::BoundsChanged() {
    if (!FAnchorMove) {
        FExplicitLeft = FLeft;
        FExplicitTop = FTop;
        FExplicitWidth = FWidth;
        FExplicitHeight = FHeight;
        UpdateAnchorRules();
    }
    RequestAlign();
}

// Every change of bounds passes here, the size written right after.
void TControl::SetCorner(Integer ALeft, Integer ATop) {
    // The index of corners is keyed by position, so the old corner is kept before it is
    // overwritten.
    const TPoint Old{FLeft, FTop};
    FLeft = ALeft;
    FTop = ATop;
    if (!FParent)
        return;
    FParent->ChildrenChanged();
    if (FParent->FChildCorners)
        FParent->FChildCorners->Move(Old, {ALeft, ATop});
}

// Only updates the fields to match a window that already moved. There is no invalidation and no
// layout.
void TControl::UpdateBoundsFields(const TRect& R) {
    if (R == BoundsRect())
        return;
    SetCorner(R.Left, R.Top);
    FWidth = R.Width();
    FHeight = R.Height();
}

TRect TControl::ClientRect() {
    return {0, 0, FWidth, FHeight};
}

// The non-client part is kept. Example: Width 100, ClientWidth 96, Value 200 gives Width 204.
void TControl::SetClientWidth(Integer Value) {
    SetWidth(FWidth - ClientWidth() + Value);
}

void TControl::SetClientHeight(Integer Value) {
    SetHeight(FHeight - ClientHeight() + Value);
}

// Adds up the offsets along the parent chain. A control without a parent throws.
TPoint TControl::ClientOrigin() {
    if (!FParent)
        throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
    TPoint O = FParent->ClientOrigin();
    return {O.X + FLeft, O.Y + FTop};
}

// The control leaves the old parent before it joins the new one. The anchor distances are then
// measured against the new parent.
void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    if (AParent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
    UpdateAnchorRules();
    RequestAlign();
}

// Decided before the rename, because Name() changes. Example: Name and text "Button1" renamed to
// "OK" set the text to "OK".
void TControl::SetName(const std::string& NewName) {
    bool FollowName = FControlStyle.Contains(csSetCaption) &&
                      ComponentState().Contains(csDesigning) &&
                      !ComponentState().Contains(csLoading) && Name() == FText;
    inherited::SetName(NewName);
    if (FollowName)
        SetText(NewName);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

// A value that is not a windowed control is ignored.
void TControl::SetParentComponent(TComponent* Value) {
    if (auto* W = dynamic_cast<TWinControl*>(Value))
        SetParent(W);
}

// Only the parent's graphic-control list is reordered. The end of the list is the front and the
// start is the back.
void TControl::BringToFront() {
    if (!FParent)
        return;
    auto& List = FParent->FGraphicControls;
    std::erase(List, this);
    List.push_back(this);
    FParent->ChildrenChanged();
    InvalidateControl(ShowsAtDesignTime(), false);
}

void TControl::SendToBack() {
    if (!FParent)
        return;
    auto& List = FParent->FGraphicControls;
    std::erase(List, this);
    List.insert(List.begin(), this);
    FParent->ChildrenChanged();
    InvalidateControl(ShowsAtDesignTime(), false);
}

bool TControl::ShowsAtDesignTime() const {
    if (FVisible)
        return true;
    return ComponentState().Contains(csDesigning) && !FControlStyle.Contains(csNoDesignVisible);
}

// True only when every parent up the chain is showing too.
bool TControl::Showing() {
    return ShowsAtDesignTime() && FParent && FParent->Showing();
}

// Invalidates only when the effective visibility changes, for example while designing, when a
// hidden control is still drawn.
void TControl::SetVisible(bool Value) {
    if (FVisible == Value)
        return;
    VisibleChanging();
    bool WasShown = ShowsAtDesignTime();
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value);
    if (WasShown != ShowsAtDesignTime())
        InvalidateControl(true, false);
}

void TControl::Show() {
    if (FParent)
        FParent->ShowControl(this);
    // While designing, Visible is left alone unless the style is csNoDesignVisible.
    if (!ComponentState().Contains(csDesigning) || FControlStyle.Contains(csNoDesignVisible))
        SetVisible(true);
}

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& Value) {
    if (FText == Value)
        return;
    FText = Value;
    Perform(CM_TEXTCHANGED);
}

// An explicit set ends colour inheritance even when the value is unchanged. Copies from the parent
// are made under FTakingParentLook and keep it.
void TControl::SetColor(TColor Value) {
    if (!FTakingParentLook)
        FParentColor = false;
    if (FColor == Value)
        return;
    FColor = Value;
    Perform(CM_COLORCHANGED);
}

// Turning inheritance on, with a parent, fetches the parent's colour again. Turning it off keeps
// the current colour.
void TControl::SetParentColor(bool Value) {
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    if (FParent && Value)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::FontChanged(TObject*) {
    if (!FTakingParentLook)
        FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value)
        return;
    FParentFont = Value;
    if (FParent && Value)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode Value) {
    if (!FTakingParentLook)
        FParentBiDiMode = false;
    if (FBiDiMode == Value)
        return;
    FBiDiMode = Value;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value) {
    if (FParentBiDiMode == Value)
        return;
    FParentBiDiMode = Value;
    if (FParent && Value)
        Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::SetShowHint(bool Value) {
    if (!FTakingParentLook)
        FParentShowHint = false;
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    if (FParent && Value)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value)
        return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetStyleElements(TStyleElements Value) {
    if (FStyleElements == Value)
        return;
    FStyleElements = Value;
    UpdateStyleElements();
}

// Both pointers refer to the same menu, so both are cleared.
void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FPopupMenuComponent) {
        FPopupMenu = nullptr;
        FPopupMenuComponent = nullptr;
    }
}

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
    (void)IsOpaque;
    // Graphic controls paint in the parent's window, so that area of the parent is invalidated
    // with erase.
    if (!IsVisible || !FParent || !FParent->HandleAllocated() ||
        ComponentState().Contains(csDestroying))
        return;
    RECT R = BoundsRect();
    InvalidateRect(FParent->Handle(), &R, TRUE);
}

void TControl::Invalidate() {
    InvalidateControl(ShowsAtDesignTime(), false);
}

void TControl::Update() {
    if (FParent)
        FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

// Climbs to the topmost parent. The result is nullptr when that parent is not a form.
TCustomForm* GetParentForm(TControl* Control) {
    while (Control && Control->Parent())
        Control = Control->Parent();
    return dynamic_cast<TCustomForm*>(Control);
}

IDesignerHook* DesignerHookOf(TControl* Control) {
    // Only designing controls have a designer hook.
    if (!Control->ComponentState().Contains(csDesigning))
        return nullptr;
    TCustomForm* Form = GetParentForm(Control);
    return Form ? Form->Designer() : nullptr;
}
