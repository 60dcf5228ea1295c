/*
 * Commands shared by text controls. A key or a context-menu item becomes a TTextCommand,
 * CanRunTextCommand decides from the target's state whether it may act, and RunTextCommand checks
 * that again before calling the target. The context menu is built on its first popup and keeps
 * each command in its item's Tag. It enables or disables its command items on every popup, so keys
 * and menu obey the same conditions.
 */
#include "TextCommands.h"

#include "win32/WinUser.h"

namespace {
struct TMenuEntry {
    const char* Caption;
    int32_t Command; // -1: a line
};
// Items appear in this order; a "-" caption with command -1 is a separator that gets no click
// handler and is never enabled or disabled.
constexpr TMenuEntry MenuEntries[] = {
    {"&Undo", static_cast<int32_t>(TTextCommand::Undo)},
    {"-", -1},
    {"Cu&t", static_cast<int32_t>(TTextCommand::Cut)},
    {"&Copy", static_cast<int32_t>(TTextCommand::Copy)},
    {"&Paste", static_cast<int32_t>(TTextCommand::Paste)},
    {"&Delete", static_cast<int32_t>(TTextCommand::Delete)},
    {"-", -1},
    {"Select &All", static_cast<int32_t>(TTextCommand::SelectAll)}};
} // namespace

bool CanRunTextCommand(const ITextCommandTarget& Target, TTextCommand Command) {
    const bool Selected = Target.SelLength() > 0;
    switch (Command) {
    case TTextCommand::Undo:
        // Undo is refused on a read-only target even when a step is stored.
        return Target.CanUndo() && !Target.ReadOnly();
    case TTextCommand::Cut:
        return Selected && !Target.ReadOnly() && !Target.HidesText();
    case TTextCommand::Copy:
        return Selected && !Target.HidesText();
    case TTextCommand::Paste:
        // Paste depends only on text being on the clipboard, not on a selection.
        return !Target.ReadOnly() && IsClipboardFormatAvailable(CF_TEXT);
    case TTextCommand::Delete:
        return Selected && !Target.ReadOnly();
    case TTextCommand::SelectAll:
        return !Target.AllSelected();
    }
    // Only a value outside the named commands gets here.
    return false;
}

void RunTextCommand(ITextCommandTarget& Target, TTextCommand Command) {
    // A key for a command that cannot act does nothing, such as Ctrl+C with nothing selected.
    if (!CanRunTextCommand(Target, Command))
        return;
    switch (Command) {
    case TTextCommand::Undo:
        Target.Undo();
        break;
    case TTextCommand::Cut:
        Target.CutToClipboard();
        break;
    case TTextCommand::Copy:
        Target.CopyToClipboard();
        break;
    case TTextCommand::Paste:
        Target.PasteFromClipboard();
        break;
    case TTextCommand::Delete:
        Target.ClearSelection();
        break;
    case TTextCommand::SelectAll:
        Target.SelectAll();
        break;
    }
}

std::optional<TTextCommand> TextCommandOfKey(Word Key, TShiftState Shift) {
    const bool Ctrl = Shift.Contains(ssCtrl);
    const bool ShiftDown = Shift.Contains(ssShift);
    if (Shift.Contains(ssAlt)) // AltGr is Ctrl+Alt: it types, it runs nothing
        return std::nullopt;
    if (Key == VK_INSERT && Ctrl)
        return TTextCommand::Copy;
    if (Key == VK_INSERT && ShiftDown)
        return TTextCommand::Paste;
    // Ctrl+Shift+Delete is not Cut: it reaches the switch below, finds no command and is left to
    // the control's own keys.
    if (Key == VK_DELETE && ShiftDown && !Ctrl)
        return TTextCommand::Cut;
    if (!Ctrl)
        return std::nullopt;
    // Shift is not looked at here, so Ctrl+Shift+Z still undoes.
    switch (Key) {
    case 'Z':
        return TTextCommand::Undo;
    case 'X':
        return TTextCommand::Cut;
    case 'C':
        return TTextCommand::Copy;
    case 'V':
        return TTextCommand::Paste;
    case 'A':
        return TTextCommand::SelectAll;
    default:
        return std::nullopt;
    }
}

void TTextContextMenu::Popup(TPoint Screen, TPoint Caret) {
    TWinControl* Control = FTarget.AsControl();
    if (Control->CanFocus() && !Control->Focused())
        Control->SetFocus();
    if (!FMenu) {
        FMenu.reset(TPopupMenu::Create(nullptr));
        for (const TMenuEntry& Entry : MenuEntries) {
            auto* Item = TMenuItem::Create(FMenu.get());
            Item->SetCaption(Entry.Caption);
            Item->SetTag(Entry.Command);
            if (Entry.Command >= 0)
                Item->OnClick = MakeEvent<&TTextContextMenu::ItemClick>(this);
            FMenu->Items()->Add(Item);
        }
    }
    for (Integer I = 0; I < FMenu->Items()->Count(); ++I) {
        TMenuItem* Item = FMenu->Items()->Items(I);
        if (Item->Tag() >= 0)
            Item->SetEnabled(CanRunTextCommand(FTarget, static_cast<TTextCommand>(Item->Tag())));
    }
    // A point of (-1, -1), which Windows sends for a context menu opened from the keyboard, puts
    // the menu at the caret instead.
    if (Screen.X == -1 && Screen.Y == -1)
        Screen = Control->ClientToScreen(Caret);
    FMenu->SetPopupComponent(Control);
    FMenu->Popup(Screen.X, Screen.Y);
}

void TTextContextMenu::ItemClick(TObject* Sender) {
    // The Tag holds the command, and RunTextCommand checks it again before acting.
    RunTextCommand(FTarget, static_cast<TTextCommand>(static_cast<TMenuItem*>(Sender)->Tag()));
}
