/*
 * Keeps an edit and the TBoundLabel it owns linked by pointers to each other, which each
 * destructor clears on the other. Moving, resizing, reparenting, loading or changing the position
 * settings all end in PlaceLabel, which sets the label's bounds next to the edit. Because the
 * label's own SetBounds calls PlaceLabel again, FPlacing stops that recursion. Visibility and
 * enabled state are copied to the label after the edit has handled its messages.
 */
#include "ExtCtrlsLabeledEdit.h"

TBoundLabel::TBoundLabel(TComponent* AOwner) : TLabel(AOwner) {
    SetSubComponent(true);
}

TBoundLabel::~TBoundLabel() {
    // The edit frees its owned label before its own destructor runs: it must not reach it after.
    if (FEdit)
        FEdit->FEditLabel = nullptr;
}

void TBoundLabel::Publish(TPublisher<TBoundLabel>& P) {
    // The edit decides where its label is.
    P.Property("Left", &TControl::Left, &TControl::SetLeft).Stored(false);
    P.Property("Top", &TControl::Top, &TControl::SetTop).Stored(false);
}

void TBoundLabel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    // A new size (a longer caption) moves the label away from the edit as needed.
    if (FEdit)
        FEdit->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(TComponent* AOwner) : TEdit(AOwner) {
    FEditLabel = TBoundLabel::Create(this);
    FEditLabel->FEdit = this;
}

TLabeledEdit::~TLabeledEdit() {
    if (FEditLabel)
        FEditLabel->FEdit = nullptr;
}

void TLabeledEdit::Publish(TPublisher<TLabeledEdit>& P) {
    P.ReadOnly("EditLabel", &TLabeledEdit::EditLabel);
    P.Property("LabelPosition", &TLabeledEdit::LabelPosition, &TLabeledEdit::SetLabelPosition)
        .Default(lpAbove);
    P.Property("LabelSpacing", &TLabeledEdit::LabelSpacing, &TLabeledEdit::SetLabelSpacing)
        .Default(3);
}

void TLabeledEdit::SetLabelPosition(TLabelPosition Value) {
    FLabelPosition = Value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(Integer Value) {
    FLabelSpacing = Value;
    PlaceLabel();
}

void TLabeledEdit::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* AParent) {
    inherited::SetParent(AParent);
    if (!FEditLabel)
        return;
    // The label's place is given in parent coordinates, so it must share the edit's parent.
    FEditLabel->SetParent(AParent);
    FEditLabel->SetVisible(Visible());
    PlaceLabel();
}

void TLabeledEdit::SetName(const std::string& Value) {
    // A label still showing the old name takes the new one, as a fresh edit's label does.
    const bool Follow =
        FEditLabel && (FEditLabel->Caption().empty() || FEditLabel->Caption() == Name());
    inherited::SetName(Value);
    if (Follow && !ComponentState().Contains(csLoading))
        FEditLabel->SetCaption(Value);
}

void TLabeledEdit::Loaded() {
    inherited::Loaded();
    // Placed once every property, including the label's stored size, has been read.
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
    if (FPlacing || !FEditLabel)
        return;
    FPlacing = true;
    const Integer W = FEditLabel->Width(), H = FEditLabel->Height();
    // Above is the default: an edit at top 40 with a 13-pixel label and spacing 3 puts the label's
    // top at 24.
    TPoint At{Left(), Top() - H - FLabelSpacing};
    switch (FLabelPosition) {
    case lpAbove:
        break;
    case lpBelow:
        At.Y = Top() + Height() + FLabelSpacing;
        break;
    case lpLeft:
        // Left and right centre the label vertically: an edit 21 high at top 40 gives (21-13)/2 =
        // 4, so top 44. On the left, a 50-wide label beside an edit at left 80 starts at 80-50-3 =
        // 27.
        At = {Left() - W - FLabelSpacing, Top() + (Height() - H) / 2};
        break;
    case lpRight:
        At = {Left() + Width() + FLabelSpacing, Top() + (Height() - H) / 2};
        break;
    }
    // Keeps the label's size. This call re-enters PlaceLabel, which FPlacing turns away.
    FEditLabel->SetBounds(At.X, At.Y, W, H);
    FPlacing = false;
}

void TLabeledEdit::Dispatch(TMessage& Message) {
    inherited::Dispatch(Message);
    if (!FEditLabel)
        return;
    if (Message.Msg == CM_VISIBLECHANGED)
        FEditLabel->SetVisible(Visible());
    else if (Message.Msg == CM_ENABLEDCHANGED)
        FEditLabel->SetEnabled(Enabled());
}
