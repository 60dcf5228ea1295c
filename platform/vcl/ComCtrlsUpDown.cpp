/*
 * Implements a spin control with two arrow buttons that move an integer position between Min and
 * Max. A mouse press, the repeat timer and the arrow keys all end in Step, which works out the
 * next value and passes it to SetPosition. SetPosition clamps the value, and UpdateAssociate
 * writes it as text into the associated control. PlaceBesideAssociate moves the up-down next to
 * that control. While the component is loading, clamping, text updates and placement are skipped,
 * and Loaded applies them once afterwards.
 */
#include "ComCtrlsUpDown.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "win32/WinUser.h"

#include <algorithm>

namespace {
// The timer id that MouseDown, MouseUp and Dispatch share. The first repeat fires 400 ms after a
// press, and Dispatch then re-arms the timer every 100 ms.
constexpr UINT_PTR RepeatTimer = 1;
constexpr UINT FirstRepeatDelay = 400;
constexpr UINT RepeatInterval = 100;

// Inserts commas every three digits, counting from the right. Working backwards leaves the earlier
// indices valid. Example: -1234567 gives digits "1234567", then a comma at 4 ("1234,567"), then
// one at 1 ("1,234,567"), and finally the "-" prefix. The value is negated as int64_t, so the most
// negative value does not overflow.
std::string WithThousands(Integer Value) {
    std::string Digits = std::to_string(Value < 0 ? -static_cast<int64_t>(Value) : Value);
    for (int I = static_cast<int>(Digits.size()) - 3; I > 0; I -= 3)
        Digits.insert(static_cast<size_t>(I), ",");
    return Value < 0 ? "-" + Digits : Digits;
}
} // namespace

// A press is handled in MouseDown, so the base click and double-click handling is switched off.
TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 17;
    FHeight = 25;
    FParentColor = false;
    FColor = clBtnFace;
    FControlStyle.Exclude(csClickEvents);
    FControlStyle.Exclude(csDoubleClicks);
}

// These defaults match the member initializers in the header.
void TUpDown::Publish(TPublisher<TUpDown>& P) {
    PublishWinControlBasics(P);
    P.Property("AlignButton", &TUpDown::AlignButton, &TUpDown::SetAlignButton).Default(udRight);
    P.Property("ArrowKeys", &TUpDown::ArrowKeys, &TUpDown::SetArrowKeys).Default(true);
    P.Property("Associate", &TUpDown::Associate, &TUpDown::SetAssociate);
    P.Property("Increment", &TUpDown::Increment, &TUpDown::SetIncrement).Default(1);
    P.Property("Max", &TUpDown::Max, &TUpDown::SetMax).Default(100);
    P.Property("Min", &TUpDown::Min, &TUpDown::SetMin).Default(0);
    P.Property("Orientation", &TUpDown::Orientation, &TUpDown::SetOrientation).Default(udVertical);
    P.Property("Position", &TUpDown::Position, &TUpDown::SetPosition).Default(0);
    P.Property("Thousands", &TUpDown::Thousands, &TUpDown::SetThousands).Default(true);
    P.Property("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap).Default(false);
    P.Property("OnChanging", &TUpDown::OnChanging);
    P.Property("OnClick", &TUpDown::OnClick);
}

// Re-sets the position so it is clamped to the new range. Example: Position 80 and SetMin(90) give
// 90.
void TUpDown::SetMin(Integer Value) {
    FMin = Value;
    SetPosition(FPosition);
}

// Example: Position 80 and SetMax(50) give 50.
void TUpDown::SetMax(Integer Value) {
    FMax = Value;
    SetPosition(FPosition);
}

// The bounds are ordered with min and max, as std::clamp needs, so a reversed range also works:
// Min 10, Max 0 clamps to 0..10. The value is not clamped while loading because Min or Max may not
// have been read yet. Loaded clamps it later.
void TUpDown::SetPosition(Integer Value) {
    if (!ComponentState().Contains(csLoading))
        Value = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    FPosition = Value;
    UpdateAssociate();
}

void TUpDown::SetThousands(bool Value) {
    FThousands = Value;
    UpdateAssociate();
}

void TUpDown::SetAlignButton(TUDAlignButton Value) {
    FAlignButton = Value;
    PlaceBesideAssociate();
}

void TUpDown::SetOrientation(TUDOrientation Value) {
    FOrientation = Value;
    Invalidate();
}

// The free notification moves from the old associate to the new one, so Notification clears
// FAssociate if the associate is destroyed.
void TUpDown::SetAssociate(TWinControl* Value) {
    if (Value == this)
        Value = nullptr;
    if (FAssociate)
        FAssociate->RemoveFreeNotification(this);
    FAssociate = Value;
    if (FAssociate)
        FAssociate->FreeNotification(this);
    PlaceBesideAssociate();
    UpdateAssociate();
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FAssociate)
        FAssociate = nullptr;
}

// Runs the clamping, text update and placement that were skipped while reading.
void TUpDown::Loaded() {
    inherited::Loaded();
    SetPosition(FPosition);
    PlaceBesideAssociate();
}

// Takes the associate's parent so that both controls use the same client coordinates. Example: an
// associate at Left 10, Width 100 puts the up-down at X 110 for udRight, or at X -7 for udLeft
// when the width is 17. The height follows the associate.
void TUpDown::PlaceBesideAssociate() {
    if (!FAssociate || ComponentState().Contains(csLoading))
        return;
    if (FAssociate->Parent() && FParent != FAssociate->Parent())
        SetParent(FAssociate->Parent());
    const Integer X = FAlignButton == udRight ? FAssociate->Left() + FAssociate->Width()
                                              : FAssociate->Left() - FWidth;
    SetBounds(X, FAssociate->Top(), FWidth, FAssociate->Height());
}

void TUpDown::UpdateAssociate() {
    if (FAssociate && !ComponentState().Contains(csLoading))
        FAssociate->SetText(FThousands ? WithThousands(FPosition) : std::to_string(FPosition));
}

// Example: Min 0, Max 100, Position 98, Increment 5 gives Next 103. With Wrap this becomes 0;
// without it, SetPosition clamps it to 100. OnChanging runs before the change and OnClick after
// it.
void TUpDown::Step(TUDBtnType Button) {
    Integer Next = FPosition + (Button == btNext ? FIncrement : -FIncrement);
    const Integer Low = std::min(FMin, FMax);
    const Integer High = std::max(FMin, FMax);
    if (FWrap && Next > High)
        Next = Low;
    else if (FWrap && Next < Low)
        Next = High;
    OnChanging(this);
    SetPosition(Next);
    OnClick(this, Button);
}

// Vertical: btNext is the top half. Horizontal: btNext is the right half. Example: height 25 gives
// Half 12, so btNext covers rows 0..12 and btPrev rows 12..25.
TRect TUpDown::ButtonRect(TUDBtnType Button) const {
    if (FOrientation == udVertical) {
        const Integer Half = FHeight / 2;
        return Button == btNext ? TRect{0, 0, FWidth, Half} : TRect{0, Half, FWidth, FHeight};
    }
    const Integer Half = FWidth / 2;
    return Button == btNext ? TRect{Half, 0, FWidth, FHeight} : TRect{0, 0, Half, FHeight};
}

// Any point outside btNext's rect counts as btPrev. Focus goes to the associate before the step,
// and the repeat timer starts with the longer first delay.
void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        const TUDBtnType Which = ButtonRect(btNext).Contains({X, Y}) ? btNext : btPrev;
        FHeldButton = Which;
        if (FAssociate && FAssociate->CanFocus())
            FAssociate->SetFocus();
        Step(Which);
        SetTimer(Handle(), RepeatTimer, FirstRepeatDelay, nullptr);
        Invalidate();
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

// FHeldButton -1 means no button is held. Paint and the timer handler both read it.
void TUpDown::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && FHeldButton >= 0) {
        FHeldButton = -1;
        KillTimer(Handle(), RepeatTimer);
        Invalidate();
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

// Our timer message is consumed here. Calling SetTimer again on the same id switches it to the
// shorter interval. If it fires after release, the stale timer is stopped.
void TUpDown::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_TIMER && Message.WParam == RepeatTimer) {
        if (FHeldButton >= 0) {
            SetTimer(Handle(), RepeatTimer, RepeatInterval, nullptr);
            Step(static_cast<TUDBtnType>(FHeldButton));
        } else {
            KillTimer(Handle(), RepeatTimer);
        }
        return;
    }
    inherited::Dispatch(Message);
}

// Up and Right step forward, Down and Left step back, and only while ArrowKeys is on.
void TUpDown::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    if (!FArrowKeys)
        return;
    if (Key == VK_UP || Key == VK_RIGHT)
        Step(btNext);
    else if (Key == VK_DOWN || Key == VK_LEFT)
        Step(btPrev);
}

// A button is drawn pressed while it is the held one. The arrow direction depends on the
// orientation, and arrows are greyed when the control is disabled.
void TUpDown::Paint() {
    for (TUDBtnType Button : {btNext, btPrev}) {
        TRect R = ButtonRect(Button);
        DrawButtonFace(Canvas(), R, FHeldButton == Button);
        TRect Whole = ButtonRect(Button);
        const TArrowDirection Direction = FOrientation == udVertical
                                              ? (Button == btNext ? adUp : adDown)
                                              : (Button == btNext ? adRight : adLeft);
        DrawArrow(Canvas(), Whole, Direction, Enabled() ? clBtnText : clGrayText);
    }
}
