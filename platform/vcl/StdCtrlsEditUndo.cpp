// The edit's one step of undo.
#include "StdCtrlsEdit.h"

void TCustomEdit::Undo() {
    // TakeBack is given the current state and returns the saved one; empty means there is nothing
    // to undo.
    std::optional<TUndoState> Back = FUndo.TakeBack({Text(), FAnchor, FCaret});
    if (!Back)
        return;
    FModified = true;
    FReplacingText = true;
    SetText(Back->Text);
    FReplacingText = false;
    FAnchor = std::min(Back->Anchor, Text().size());
    FCaret = std::min(Back->Caret, Text().size());
    ScrollCaretIntoView();
    Invalidate();
}
