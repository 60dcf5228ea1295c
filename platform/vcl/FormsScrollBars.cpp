// Scroll bars of forms and frames: a position change scrolls the children.
#include "Forms.h"

// Keeps a form's or frame's children in step with its two scroll bars. A bar's Visible or Position
// setter takes ScrollPos before the change and passes it to the owner's ScrollBarChanged, which
// moves every child by old minus new position along the bar's axis and repaints. Range only stores
// a value and moves nothing. Assign goes through the same setters, so copying a bar scrolls the
// children too.
void TControlScrollBar::Publish(TPublisher<TControlScrollBar>& P) {
    P.Property("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement)
        .Default(8);
    P.Property("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition)
        .Default(0);
    P.Property("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange).Default(0);
    P.Property("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible)
        .Default(true);
    P.Property("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking)
        .Default(false);
    P.Property("Smooth", &TControlScrollBar::Smooth, &TControlScrollBar::SetSmooth).Default(false);
    P.Property("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin).Default(0);
    P.Property("Size", &TControlScrollBar::Size, &TControlScrollBar::SetSize).Default(0);
    P.Property("ButtonSize", &TControlScrollBar::ButtonSize, &TControlScrollBar::SetButtonSize)
        .Default(0);
}

// Visible and Position go through their setters so children move; the remaining fields are copied
// with no notification.
void TControlScrollBar::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TControlScrollBar*>(Source);
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    SetVisible(Other->FVisible);
    SetRange(Other->FRange);
    SetPosition(Other->FPosition);
    FIncrement = Other->FIncrement;
    FTracking = Other->FTracking;
    FSmooth = Other->FSmooth;
    FMargin = Other->FMargin;
    FSize = Other->FSize;
    FButtonSize = Other->FButtonSize;
}

void TControlScrollBar::SetVisible(bool Value) {
    if (FVisible == Value)
        return;
    // Taken before FVisible changes, so the owner compares the old scroll position with the new.
    Integer Old = ScrollPos();
    FVisible = Value;
    FControl->ScrollBarChanged(this, Old);
}

void TControlScrollBar::SetRange(Integer Value) {
    // Negative ranges become 0; nothing is notified.
    FRange = Value < 0 ? 0 : Value;
}

void TControlScrollBar::SetPosition(Integer Value) {
    // Negative values clamp to 0, so -5 when already at 0 is no change.
    if (Value < 0)
        Value = 0;
    if (FPosition == Value)
        return;
    Integer Old = ScrollPos();
    FPosition = Value;
    FControl->ScrollBarChanged(this, Old);
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner) : TWinControl(AOwner) {
    FHorzScrollBar = TControlScrollBar::Create(this, sbHorizontal);
    FVertScrollBar = TControlScrollBar::Create(this, sbVertical);
}

TScrollingWinControl::~TScrollingWinControl() {
    FHorzScrollBar->Free();
    FVertScrollBar->Free();
}

void TScrollingWinControl::ScrollBarChanged(TControlScrollBar* Bar, Integer OldPosition) {
    // Position 0 to 40 gives Delta -40: each child moves 40 pixels left or up.
    Integer Delta = OldPosition - Bar->ScrollPos();
    if (Delta == 0)
        return;
    bool Horizontal = Bar->Kind() == sbHorizontal;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        C->SetBounds(C->Left() + (Horizontal ? Delta : 0), C->Top() + (Horizontal ? 0 : Delta),
                     C->Width(), C->Height());
    }
    Invalidate();
}
