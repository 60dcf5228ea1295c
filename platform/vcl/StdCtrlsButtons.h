// Push button, check box and radio button: windowed controls that paint themselves in the classic
// look and act on a left click inside them or on the space bar.
#pragma once

#include "ControlsCustom.h"
#include "ModalResult.h"

#include "win32/WinGdi.h"

RVX_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)
RVX_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

// What the three share: focus on a press, the pressed look while the left button is held inside,
// and the action (Activate) on a release inside or on the space bar.
class TButtonControl : public TCustomControl {
    RVX_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* AOwner);
    bool Pressed() const { return FPressed; }

protected:
    // The control's own action: click, toggle or check.
    virtual void Activate() = 0;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void WndProc(TMessage& Message) override;
    // Caption with the accelerator mark; the focus rectangle around it when focused.
    void PaintCaption(const TRect& Area, UINT Format);
    // The caption broken into lines at word boundaries, the block centred vertically in Area.
    void PaintWrappedCaption(TRect Area, UINT Align);
    // The square or round mark and the caption beside it (check boxes and radio buttons).
    void PaintCheckControl(bool Round, TCheckBoxState State, TAlignment Alignment, bool WordWrap);

    bool FPressed = false;
    bool FHeld = false;         // the left button went down on us and is not released yet
    bool FFocusByClick = false; // the focus comes from a press of the left button
};

class TButton : public TButtonControl {
    RVX_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* AOwner);
    static void Publish(TPublisher<TButton>& P);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    void Click() override; // also gives the parent form the button's ModalResult
    void Dispatch(TMessage& Message) override;

protected:
    void Activate() override { Click(); }
    void Paint() override;
    // The face and its frame cover every pixel of the client area: filling it first is wasted.
    void EraseBackground(HDC) override {}

private:
    bool FDefault = false;
    bool FCancel = false;
    bool FWordWrap = false;
    TModalResult FModalResult = mrNone;
};

class TCheckBox : public TButtonControl {
    RVX_CLASS(TCheckBox, TButtonControl)
public:
    explicit TCheckBox(TComponent* AOwner);
    static void Publish(TPublisher<TCheckBox>& P);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    // A change runs OnClick, except while the control is read from a stream.
    void SetState(TCheckBoxState Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

protected:
    void Activate() override;
    void Paint() override;

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
    bool FWordWrap = false;
};

// Checking a radio button unchecks the other radio buttons of the same parent.
class TRadioButton : public TButtonControl {
    RVX_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* AOwner);
    static void Publish(TPublisher<TRadioButton>& P);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

protected:
    void Activate() override { SetChecked(true); }
    void Paint() override;
    void WndProc(TMessage& Message) override;

private:
    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
    bool FWordWrap = false;
};
