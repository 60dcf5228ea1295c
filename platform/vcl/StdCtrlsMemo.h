// TMemo: several lines of text (Lines, a string list) with a caret, typing, line breaks and the
// window's scroll bars. In a dialog it keeps Enter (unless WantReturns is off) and, with WantTabs,
// Tab.
#pragma once

#include "Forms.h"
#include "StdCtrlsButtons.h"
#include "TextEditing.h"

#include "classes/Strings.h"

RVX_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

class TMemo : public TCustomControl {
    RVX_CLASS(TMemo, TCustomControl)
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    static void Publish(TPublisher<TMemo>& P);

    TStrings* Lines() const { return FLines; }
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    void Clear() { FLines->Clear(); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    Integer MaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer Value) { FMaxLength = Value; }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }

    // The caret as a line and a byte offset in it.
    TPoint CaretPos() const { return {static_cast<Integer>(FCaretCol), FCaretLine}; }
    void SetCaretPos(TPoint Value);
    // The first line shown; scrolling keeps it within the lines.
    Integer TopLine() const { return FTopLine; }
    void SetTopLine(Integer Value);
    Integer VisibleLineCount();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

private:
    void LinesChanged(TObject* Sender);
    void InsertText(const std::string& Text);
    int LineHeight();
    TRect TextArea();
    void ScrollCaretIntoView();
    DWORD ScrollStyles() const;
    void UpdateScrollBars();
    std::string LineAt(Integer Index) const;

    TStringList* FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FReadOnly = false;
    bool FWantReturns = true;
    bool FWantTabs = false;
    TAlignment FAlignment = taLeftJustify;
    TFormBorderStyle FBorderStyle = bsSingle;
    Integer FMaxLength = 0;
    Integer FCaretLine = 0;
    size_t FCaretCol = 0;
    Integer FTopLine = 0;
    TCharAssembler FChars;
};
