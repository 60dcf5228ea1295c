// TSpinEdit: an edit for whole numbers with up and down buttons on its right. The buttons, the
// arrow keys and Page Up/Down step Value by Increment; MinValue and MaxValue bound it unless both
// are equal. Typing keeps only what can make a number; leaving the field shows the value it holds.
#pragma once

#include "StdCtrlsEdit.h"

class TSpinEdit : public TCustomEdit {
    RVX_CLASS(TSpinEdit, TCustomEdit)
public:
    explicit TSpinEdit(TComponent* AOwner);
    static void Publish(TPublisher<TSpinEdit>& P);

    // The number the text shows, kept in range; MinValue when the text is none.
    Integer Value() const;
    void SetValue(Integer NewValue);
    Integer MinValue() const { return FMinValue; }
    void SetMinValue(Integer Value);
    Integer MaxValue() const { return FMaxValue; }
    void SetMaxValue(Integer Value);
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = Value; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    // The up and down buttons' places in client coordinates.
    TRect UpButtonRect();
    TRect DownButtonRect();
    void Loaded() override;

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

private:
    Integer CheckValue(Integer NewValue) const;
    bool Bounded() const { return FMinValue != FMaxValue; }
    void Step(Integer Steps);

    Integer FMinValue = 0;
    Integer FMaxValue = 0;
    Integer FIncrement = 1;
    bool FEditorEnabled = true;
    Integer FPressedButton = 0; // +1 up, -1 down, 0 none
};
