/*
 * An edit that holds a whole number and paints two stepping buttons at its right edge. The text is
 * the only store of the number: Value parses it on every read and clamps it through CheckValue,
 * and SetValue writes the clamped number back as text. Presses on the buttons and the up and down
 * arrow keys go through Step, which adds Increment times the step count. While the control is read
 * from a stream, value and bounds are stored unchecked, and Loaded reconciles them afterwards.
 */
#include "SpinEdit.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "win32/WinUser.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {
constexpr Integer SpinButtonWidth = 15;
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    FControlStyle.Exclude(csSetCaption); // its text is its value, never its name
    SetText("0");
}

void TSpinEdit::Publish(TPublisher<TSpinEdit>& P) {
    PublishWinControlBasics(P);
    P.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    P.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
    P.Property("EditorEnabled", &TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled)
        .Default(true);
    P.Property("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement).Default(1);
    P.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    P.Property("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue);
    P.Property("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue);
    P.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    P.Property("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
    P.Property("OnChange", &TCustomEdit::OnChange);
}

// When MinValue equals MaxValue the value is unbounded. Bounds given in reverse order still clamp:
// with MinValue 10 and MaxValue 0, the value 15 becomes 10.
Integer TSpinEdit::CheckValue(Integer NewValue) const {
    if (!Bounded())
        return NewValue;
    return std::clamp(NewValue, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

Integer TSpinEdit::Value() const {
    const std::string& T = Text();
    Integer Parsed = 0;
    const char* Begin = T.data();
    const char* End = T.data() + T.size();
    // from_chars accepts neither spaces nor a plus sign, so leading spaces and one plus are
    // skipped first; "  +42" reads as 42.
    while (Begin < End && *Begin == ' ')
        ++Begin;
    if (Begin < End && *Begin == '+')
        ++Begin;
    const auto [Ptr, Error] = std::from_chars(Begin, End, Parsed);
    // Text that does not start with a number, or that overflows Integer, gives FMinValue rather
    // than zero. Characters after the digits are ignored, so "12ab" reads as 12.
    if (Error != std::errc() || Ptr == Begin)
        return FMinValue;
    return CheckValue(Parsed);
}

void TSpinEdit::SetValue(Integer NewValue) {
    if (ComponentState().Contains(csLoading)) {
        // The bounds may come later in the file: Loaded checks the value.
        SetText(std::to_string(NewValue));
        return;
    }
    const std::string Shown = std::to_string(CheckValue(NewValue));
    // Setting the text only on a difference leaves "7" alone. Text such as "007", or an
    // out-of-range number, is rewritten.
    if (Shown != Text())
        SetText(Shown);
}

void TSpinEdit::SetMinValue(Integer Value) {
    FMinValue = Value;
    // Re-reading and re-setting the value clamps the current text into the new bounds; while
    // loading, Loaded does this instead.
    if (!ComponentState().Contains(csLoading))
        SetValue(this->Value());
}

void TSpinEdit::SetMaxValue(Integer Value) {
    FMaxValue = Value;
    if (!ComponentState().Contains(csLoading))
        SetValue(this->Value());
}

void TSpinEdit::Loaded() {
    inherited::Loaded();
    SetValue(Value());
}

TRect TSpinEdit::UpButtonRect() {
    const TRect R = ClientRect();
    const Integer Middle = R.Top + R.Height() / 2;
    // The buttons form a SpinButtonWidth-wide column inside a 2-pixel margin, never starting left
    // of the client area. For a client area 100 wide and 21 high, the up button is {83, 2, 98, 10}
    // and the down button spans 10 to 19.
    return {std::max(R.Left, R.Right - 2 - SpinButtonWidth), R.Top + 2, R.Right - 2, Middle};
}

TRect TSpinEdit::DownButtonRect() {
    const TRect Up = UpButtonRect();
    return {Up.Left, Up.Bottom, Up.Right, ClientRect().Bottom - 2};
}

void TSpinEdit::Step(Integer Steps) {
    if (ReadOnly())
        return;
    // Computed wide: a step past the integer range stops at its end.
    const int64_t Next = static_cast<int64_t>(Value()) + static_cast<int64_t>(Steps) * FIncrement;
    // The clamp to Integer's range only keeps the narrowing cast exact; SetValue then applies
    // MinValue and MaxValue.
    SetValue(static_cast<Integer>(std::clamp<int64_t>(Next, std::numeric_limits<Integer>::min(),
                                                      std::numeric_limits<Integer>::max())));
    SelectAll();
}

void TSpinEdit::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // This asks the dialog manager to hand arrow keys and characters to the control instead of
        // using them for navigation.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    // Leaving the field shows the number it stands for.
    if (Message.Msg == WM_KILLFOCUS && !ComponentState().Contains(csDestroying))
        SetValue(Value());
    inherited::Dispatch(Message);
}

void TSpinEdit::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    const bool Up = UpButtonRect().Contains({X, Y});
    if (Button == mbLeft && (Up || DownButtonRect().Contains({X, Y}))) {
        if (CanFocus() && !Focused())
            SetFocus();
        FPressedButton = Up ? 1 : -1;
        Step(FPressedButton);
        Invalidate();
        // A press on a button goes to TCustomControl's handler, bypassing TCustomEdit's handling
        // of the press.
        TCustomControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TSpinEdit::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (FPressedButton != 0) {
        FPressedButton = 0;
        Invalidate();
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

void TSpinEdit::KeyDown(Word& Key, TShiftState Shift) {
    const Integer Steps = Key == VK_UP ? 1 : Key == VK_DOWN ? -1 : 0;
    if (Steps == 0) {
        inherited::KeyDown(Key, Shift);
        return;
    }
    // TCustomControl's handler runs first and skips the edit's. If it sets Key to 0, the step is
    // cancelled.
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    Step(Steps);
    Key = 0;
}

void TSpinEdit::KeyPress(char16_t& Key) {
    // Digits, a leading minus and editing keys only; nothing at all without EditorEnabled.
    const bool Digit = Key >= u'0' && Key <= u'9';
    const bool Minus = Key == u'-' && SelStart() == 0 && (FMinValue < 0 || !Bounded());
    // Keys below 32, such as Backspace, are never zeroed here. From 32 up, only a digit or an
    // allowed minus survives, and only with EditorEnabled.
    if (Key >= 32 && (!FEditorEnabled || (!Digit && !Minus)))
        Key = 0;
    if (Key == 0) {
        TCustomControl::KeyPress(Key);
        return;
    }
    inherited::KeyPress(Key);
}

void TSpinEdit::Paint() {
    inherited::Paint();
    TCanvas* C = Canvas();
    TRect Up = UpButtonRect(), Down = DownButtonRect();
    const TColor Arrow = Enabled() ? clBtnText : clGrayText;
    DrawButtonFace(C, Up, FPressedButton > 0);
    DrawArrow(C, Up, adUp, Arrow);
    DrawButtonFace(C, Down, FPressedButton < 0);
    DrawArrow(C, Down, adDown, Arrow);
}
