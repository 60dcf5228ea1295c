// The edit's own context menu and its one step of undo.
#include "StdCtrlsEdit.h"

#include "win32/WinUser.h"

namespace {
// The values double as the menu items' tags and as indexes into the Enabled array in
// ShowContextMenu, so their order must match that array's order.
enum TEditCommand : int32_t { ecUndo, ecCut, ecCopy, ecPaste, ecDelete, ecSelectAll };

// One popup entry; Command is copied into the menu item's Tag, which is how a click and the
// enabling step find the command.
struct TEditMenuEntry {
    const char* Caption;
    int32_t Command; // -1: a line
};
// A "&" marks the caption's accelerator letter; "-" with command -1 makes a separator line.
constexpr TEditMenuEntry EditMenu[] = {{"&Undo", ecUndo},   {"-", -1},
                                       {"Cu&t", ecCut},     {"&Copy", ecCopy},
                                       {"&Paste", ecPaste}, {"&Delete", ecDelete},
                                       {"-", -1},           {"Select &All", ecSelectAll}};
} // namespace

// Swaps the current text and selection with the saved state, so a second Undo puts back what the
// first one removed; with nothing saved it returns at once.
void TCustomEdit::Undo() {
    if (!FUndo)
        return;
    TUndoState Now{Text(), FAnchor, FCaret};
    TUndoState Back = std::move(*FUndo);
    FUndo = std::move(Now);
    FTypingRun = false;
    FModified = true;
    FReplacingText = true;
    SetText(Back.Text);
    FReplacingText = false;
    // Saved positions are clamped to the restored text, e.g. a caret saved at 10 on a text that is
    // now 6 long lands at 6.
    FAnchor = std::min(Back.Anchor, Text().size());
    FCaret = std::min(Back.Caret, Text().size());
    ScrollCaretIntoView();
    Invalidate();
}

// Builds the popup once, then on every call enables each command for the current state and shows
// it at Screen.
void TCustomEdit::ShowContextMenu(TPoint Screen) {
    if (CanFocus() && !Focused())
        SetFocus();
    if (!FContextMenu) {
        FContextMenu.reset(TPopupMenu::Create(nullptr));
        for (const TEditMenuEntry& Entry : EditMenu) {
            auto* Item = TMenuItem::Create(FContextMenu.get());
            Item->SetCaption(Entry.Caption);
            Item->SetTag(Entry.Command);
            // Separators get no OnClick, so ContextMenuCommand only ever sees command tags.
            if (Entry.Command >= 0)
                Item->OnClick = MakeEvent<&TCustomEdit::ContextMenuCommand>(this);
            FContextMenu->Items()->Add(Item);
        }
    }
    const bool Selected = SelLength() > 0;
    const bool Hidden = !DisplayText().empty() && DisplayText() != Text(); // a password
    // In TEditCommand order; Cut and Copy stay off while the shown text is masked, so it cannot
    // reach the clipboard; Select All is off when everything is selected, e.g. all 5 characters of
    // a 5-character text.
    const bool Enabled[] = {
        CanUndo() && !FReadOnly, Selected && !FReadOnly && !Hidden,
        Selected && !Hidden,     !FReadOnly && IsClipboardFormatAvailable(CF_TEXT),
        Selected && !FReadOnly,  static_cast<size_t>(SelLength()) < Text().size()};
    for (Integer I = 0; I < FContextMenu->Items()->Count(); ++I) {
        TMenuItem* Item = FContextMenu->Items()->Items(I);
        // Separator items carry tag -1 and are left as they are.
        if (Item->Tag() >= 0)
            Item->SetEnabled(Enabled[Item->Tag()]);
    }
    if (Screen.X == -1 && Screen.Y == -1) // from the keyboard: at the caret
        Screen = ClientToScreen({XOfPos(FCaret), Height() / 2});
    FContextMenu->SetPopupComponent(this);
    FContextMenu->Popup(Screen.X, Screen.Y);
}

void TCustomEdit::ContextMenuCommand(TObject* Sender) {
    // The clicked item's tag picks the command; any other value does nothing.
    switch (static_cast<TMenuItem*>(Sender)->Tag()) {
    case ecUndo:
        Undo();
        break;
    case ecCut:
        CutToClipboard();
        break;
    case ecCopy:
        CopyToClipboard();
        break;
    case ecPaste:
        PasteFromClipboard();
        break;
    case ecDelete:
        // Checked again here although the menu item is already disabled for a read-only edit.
        if (!FReadOnly)
            ClearSelection();
        break;
    case ecSelectAll:
        SelectAll();
        break;
    default:
        break;
    }
}
