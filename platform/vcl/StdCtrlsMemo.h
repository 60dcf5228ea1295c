// TMemo: several lines of text (Lines, a string list) with a caret, a selection, typing, line
// breaks, the clipboard, one step of undo, a context menu and the window's scroll bars. In a
// dialog it keeps Enter (unless WantReturns is off) and, with WantTabs, Tab.
#pragma once

#include "Forms.h"
#include "StdCtrlsButtons.h"
#include "TextCommands.h"
#include "TextEditing.h"
#include "TextUndo.h"

#include "classes/Strings.h"

#include <optional>
#include <vector>

RVX_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

class TMemo : public TCustomControl, public ITextCommandTarget {
    RVX_CLASS(TMemo, TCustomControl)
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    static void Publish(TPublisher<TMemo>& P);
    TWinControl* AsControl() override { return this; }

    TStrings* Lines() const { return FLines; }
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    void Clear() { FLines->Clear(); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ReadOnly() const override { return FReadOnly; }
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
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);

    // The caret as a line and a byte offset in it; setting it drops the selection.
    TPoint CaretPos() const { return {static_cast<Integer>(FCaret.Col), FCaret.Line}; }
    void SetCaretPos(TPoint Value);

    // The selection, in bytes of the whole text (the lines joined by line breaks, each break
    // counting as its bytes); the caret is at the moving end.
    Integer SelStart() const;
    void SetSelStart(Integer Value);
    Integer SelLength() const override;
    void SetSelLength(Integer Value);
    std::string SelText() const;
    // Replaces the selection (typing, Enter and pasting go through here); CR LF, LF and CR in
    // Value break lines. MaxLength, when set, bounds the characters of the whole text.
    void SetSelText(const std::string& Value);
    void SelectAll() override;
    bool AllSelected() const override;
    void ClearSelection() override { SetSelText(""); }
    bool HidesText() const override { return false; }
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    // One step back: the lines and selection before the last change (a run of typing is one
    // change); undoing again brings the change back. Setting Lines from outside forgets it.
    bool CanUndo() const override { return FUndo.CanUndo(); }
    void Undo() override;
    // The menu a right click shows when the memo has no popup menu of its own: Undo, Cut, Copy,
    // Paste, Delete and Select All, each enabled when it can act.
    TPopupMenu* ContextMenu() const { return FContextMenu.Menu(); }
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
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

private:
    // A place in the text: a line and a byte offset in it, on a character start.
    struct TPlace {
        Integer Line = 0;
        size_t Col = 0;
        auto operator<=>(const TPlace&) const = default;
    };
    struct TUndoState {
        std::vector<std::string> Lines;
        TPlace Anchor;
        TPlace Caret;
    };

    void LinesChanged(TObject* Sender);
    int LineHeight();
    TRect TextArea();
    void ScrollCaretIntoView();
    DWORD ScrollStyles() const;
    void UpdateScrollBars();
    std::string LineAt(Integer Index) const;
    Integer LastLine() const;

    // Places and positions in the whole text.
    TPlace Clamped(TPlace P) const;
    TPlace EndPlace() const;
    TPlace NextPlace(TPlace P) const;
    TPlace PrevPlace(TPlace P) const;
    size_t PosOf(TPlace P) const;
    // The place of a byte position; one inside a character or a line break goes back to the
    // start of it, or forward past it.
    TPlace PlaceOf(size_t Pos, bool Forward) const;
    TPlace SelFirst() const { return std::min(FAnchor, FCaret); }
    TPlace SelLast() const { return std::max(FAnchor, FCaret); }
    std::string TextBetween(TPlace First, TPlace Last) const;

    // Geometry: the x of a place (alignment and tab stops included), the place nearest a client
    // point, and the caret's client point.
    int TextWidth(const std::string& Text);
    int LineLeft(Integer Line);
    int XOf(TPlace P);
    TPlace PlaceOnLine(Integer Line, int X);
    TPlace PlaceAt(TPoint Client);
    TPoint CaretPoint();

    // Moves the caret, and the anchor with it unless the selection is extended.
    void MoveCaret(TPlace To, bool Extend);
    void MoveLines(Integer Delta, bool Extend);
    // Backspace and Delete: the selection, else the character or line break before or after
    // the caret.
    void DeleteAtCaret(bool Back);
    void Select(TPlace Anchor, TPlace Caret);
    void DragSelect(TPoint Client);
    void DragScrollTick();
    // Puts With in place of Count lines from First as one change of ours.
    void ReplaceLines(Integer First, Integer Count, const std::vector<std::string>& With,
                      TPlace Anchor, TPlace Caret);
    TUndoState State() const;
    void PaintLine(Integer Line, const TRect& Row);

    static constexpr UINT_PTR DragScrollTimer = 1;

    TStringList* FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FReadOnly = false;
    bool FWantReturns = true;
    bool FWantTabs = false;
    TAlignment FAlignment = taLeftJustify;
    TFormBorderStyle FBorderStyle = bsSingle;
    bool FHideSelection = true;
    Integer FMaxLength = 0;
    TPlace FAnchor;
    TPlace FCaret;
    std::optional<int> FGoalX; // where up and down keep the caret while they repeat
    TPoint FDragPoint;         // the mouse while a drag selects
    Integer FTopLine = 0;
    TCharAssembler FChars;
    TOneStepUndo<TUndoState> FUndo;
    bool FReplacingLines = false; // a change of ours, not lines set from outside
    TTextContextMenu FContextMenu{*this};
};
