/*
 * Implements the icon of a non-visual component and the caption under it. The icon keeps its place
 * in the component's DesignInfo, with left in the low 16 bits and top in the high 16, and takes
 * its size from the designer's settings. Each SetBounds re-measures and re-places the caption.
 * Both controls hand messages to the engine's IsDesignMsg before their own handling, and the icon
 * frees itself when its component is removed.
 */
#include "NonvisualControl.h"

#include "designer/engine/Engine.h"

TNonvisualControlLabel::TNonvisualControlLabel(TComponent* AOwner, TNonvisualControl* AControl)
    : TCustomControl(AOwner), FControl(AControl) {
    SetBounds(0, 0, 30, 12);
}

void TNonvisualControlLabel::Update(const TRVXString& AText) {
    TRVXCustomDesigner* Designer = FControl->Engine()->Designer();
    Canvas()->SetFont(Designer->ComponentCaptionsFont());
    RECT R{0, 0, 0, 0};
    // The text is measured on a screen DC with DT_CALCRECT, which only fills R with the text's
    // extent. The DC's previous font is restored before the DC is released.
    HDC ScreenDC = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(ScreenDC, Canvas()->Font()->Handle());
    DrawText(ScreenDC, AText.c_str(), -1, &R, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(ScreenDC, Old);
    ReleaseDC(nullptr, ScreenDC);
    const int W = R.Right - R.Left;
    const int H = R.Bottom - R.Top;
    // Centres the caption under the icon. For an icon at left 100 and 28 wide, with text 40 wide,
    // the caption starts at 100 - (40 - 28) / 2 = 94.
    SetBounds(FControl->Left() - (W - FControl->Width()) / 2,
              FControl->Top() + Designer->NonvisualComponentHeight(), W, H);
}

void TNonvisualControlLabel::Paint() {
    Canvas()->Brush()->SetColor(clBtnFace);
    const TRect R = ClientRect();
    Canvas()->TextRect(R, 0, 0, FControl->Component()->Name());
}

void TNonvisualControlLabel::WndProc(TMessage& Message) {
    TEngine* Engine = FControl->Engine();
    if (Engine && Engine->IsDesignMsg(this, Message))
        return;
    TCustomControl::WndProc(Message);
}

TNonvisualControl::TNonvisualControl(TEngine* ADEng, TComponent* AComponent)
    : TCustomControl(nullptr), FComponent(AComponent) {
    SetColor(clBtnFace);
    SetControlStyle(ControlStyle() - csAcceptsControls);
    // The caption has no component owner. The icon's destructor frees it.
    FLabel = TNonvisualControlLabel::Create(nullptr, this);
    // FreeNotification makes the component's destruction call Notification, which frees the icon.
    FComponent->FreeNotification(this);
    ADEng->RegisterIcon(this);
    // Update reads DesignInfo and goes through SetBounds, which needs FDEng, so the icon is
    // registered first.
    Update();
}

TNonvisualControl::~TNonvisualControl() {
    if (FComponent)
        FComponent->RemoveFreeNotification(this);
    if (FDEng)
        FDEng->UnregisterIcon(this);
    FreeAndNil(FLabel);
}

void TNonvisualControl::SetParentHandle(HWND AHandle) {
    SetParentWindow(AHandle);
    BringToFront();
    ShowCaption();
}

void TNonvisualControl::ShowCaption() {
    if (!FLabel || !FDEng)
        return;
    if (FDEng->Designer()->ShowComponentCaptions()) {
        FLabel->SetParentWindow(ParentWindow());
        FLabel->BringToFront();
    } else {
        FLabel->SetParentWindow(nullptr);
    }
}

void TNonvisualControl::Update() {
    if (ParentWindow())
        BringToFront();
    ShowCaption();
    const uint32_t Info = static_cast<uint32_t>(FComponent->DesignInfo());
    // Splits DesignInfo into left and top: 0x00500020 gives left 0x20 = 32 and top 0x50 = 80.
    // SetBounds ignores the width and height passed here.
    SetBounds(Info & 0xFFFF, Info >> 16, Width(), Height());
    TCustomControl::Update();
}

void TNonvisualControl::SetBounds(Integer ALeft, Integer ATop, Integer, Integer) {
    // A negative coordinate becomes 0 and any other is masked to 16 bits, so each fits its half of
    // DesignInfo.
    const Integer Left = ALeft < 0 ? 0 : (ALeft & 0xFFFF);
    const Integer Top = ATop < 0 ? 0 : (ATop & 0xFFFF);
    // Without an engine the size stays as it is, and nothing is written back to the component.
    if (!FDEng) {
        TCustomControl::SetBounds(Left, Top, Width(), Height());
        return;
    }
    TRVXCustomDesigner* Designer = FDEng->Designer();
    TCustomControl::SetBounds(Left, Top, Designer->NonvisualComponentWidth(),
                              Designer->NonvisualComponentHeight());
    FLabel->Update(FComponent->Name());
    // Writes the place back with top in the high half and left in the low half, matching what
    // Update reads.
    FComponent->SetDesignInfo(
        static_cast<int32_t>((static_cast<uint32_t>(Top) << 16) | static_cast<uint32_t>(Left)));
    FDEng->Root()->Update();
}

void TNonvisualControl::Renaming(const TRVXString& ANewName) {
    FLabel->Update(ANewName);
}

void TNonvisualControl::Paint() {
    TCustomControl::Paint();
    TCanvas* C = Canvas();
    TImageList* Images = nullptr;
    Integer Index = -1;
    FDEng->Designer()->DoGetImageIndex(FComponent->ClassType(), Images, Index);
    if (Images && Index >= 0 && Index < Images->Count()) {
        Images->Draw(C, (Width() - Images->Width()) / 2, (Height() - Images->Height()) / 2, Index,
                     dsTransparent, itImage, true);
    } else {
        // When the designer gives no valid image index, the engine's 24 x 24 default bitmap is
        // drawn, centred.
        C->Draw((Width() - 24) / 2, (Height() - 24) / 2, FDEng->GetDefaultIconBitmap());
    }
    // A raised edge: highlight on the left and top, shadow on the right and bottom.
    C->Pen()->SetColor(clBtnHighlight);
    C->MoveTo(0, Height());
    C->LineTo(0, 0);
    C->LineTo(Width(), 0);
    C->Pen()->SetColor(clBtnShadow);
    C->MoveTo(0, Height() - 1);
    C->LineTo(Width() - 1, Height() - 1);
    C->LineTo(Width() - 1, 0);
}

void TNonvisualControl::WndProc(TMessage& Message) {
    if (FDEng && FDEng->IsDesignMsg(this, Message))
        return;
    TCustomControl::WndProc(Message);
}

void TNonvisualControl::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FComponent) {
        // The pointer is cleared before Free, so the destructor does not call
        // RemoveFreeNotification on the component being removed.
        FComponent = nullptr;
        Free();
    }
}
