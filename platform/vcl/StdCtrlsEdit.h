// TEdit: a one-line text field with a caret, a selection, typing, the clipboard keys and a
// sunken border. Positions are byte offsets into the UTF-8 text, always on character starts.
#pragma once

#include "Forms.h"
#include "TextCommands.h"
#include "TextEditing.h"
#include "TextUndo.h"

RVX_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

class TCustomEdit : public TCustomControl, public ITextCommandTarget {
    RVX_CLASS(TCustomEdit, TCustomControl)
public:
    explicit TCustomEdit(TComponent* AOwner);
    TWinControl* AsControl() override { return this; }

    // The selection: SelStart and SelLength in bytes; the caret is at the moving end.
    Integer SelStart() const { return static_cast<Integer>(std::min(FAnchor, FCaret)); }
    void SetSelStart(Integer Value);
    Integer SelLength() const override {
        return static_cast<Integer>(FAnchor > FCaret ? FAnchor - FCaret : FCaret - FAnchor);
    }
    void SetSelLength(Integer Value);
    std::string SelText() const { return Text().substr(SelStart(), SelLength()); }
    // Replaces the selection (typing and pasting go through here).
    void SetSelText(const std::string& Value);
    void SelectAll() override;
    bool AllSelected() const override { return static_cast<size_t>(SelLength()) == Text().size(); }
    void ClearSelection() override { SetSelText(""); }
    // A password is neither copied nor cut.
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    // One step back: the text and selection before the last change (a run of typing is one
    // change); undoing again brings the change back. Setting the text from outside forgets it.
    bool CanUndo() const override { return FUndo.CanUndo(); }
    void Undo() override;
    size_t CaretPos() const { return FCaret; }
    // The menu a right click shows when the edit has no popup menu of its own: Undo, Cut, Copy,
    // Paste, Delete and Select All, each enabled when it can act.
    TPopupMenu* ContextMenu() const { return FContextMenu.Menu(); }

    Integer MaxLength() const { return FMaxLength; }
    void SetMaxLength(Integer Value) { FMaxLength = std::max(0, Value); }
    bool ReadOnly() const override { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    std::string PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(const std::string& Value);
    // Whether a password character masks the text (a NUL one does not).
    bool HidesText() const override;
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value) { FHideSelection = Value; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value) { FCharCase = Value; }
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

private:
    std::string DisplayText() const;
    // The display x of a byte position, and the byte position nearest a client x.
    int XOfPos(size_t Pos);
    size_t PosOfX(int X);
    void MoveCaret(size_t Pos, bool Extend);
    void ScrollCaretIntoView();
    int Inset() const { return FBorderStyle == bsNone ? 1 : 3; }

    struct TUndoState {
        std::string Text;
        size_t Anchor = 0;
        size_t Caret = 0;
    };
    TOneStepUndo<TUndoState> FUndo;
    bool FReplacingText = false; // a change of ours, not a text set from outside
    TTextContextMenu FContextMenu{*this};

    size_t FAnchor = 0;
    size_t FCaret = 0;
    int FScrollX = 0;
    Integer FMaxLength = 0;
    bool FReadOnly = false;
    std::string FPasswordChar;
    bool FAutoSelect = true;
    bool FAutoSize = true;
    bool FHideSelection = true;
    bool FModified = false;
    bool FSelecting = false;
    TFormBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    TCharAssembler FChars;
};

class TEdit : public TCustomEdit {
    RVX_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static void Publish(TPublisher<TEdit>& P);
};
