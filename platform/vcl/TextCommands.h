// What the edit and the memo offer alike on their selection: Undo, Cut, Copy, Paste, Delete and
// Select All, each enabled when it can act, the keys that run them and the context menu that a
// right click shows when the control has no popup menu of its own.
#pragma once

#include "Menus.h"
#include "WinControl.h"

#include <optional>

enum class TTextCommand : int32_t { Undo, Cut, Copy, Paste, Delete, SelectAll };

// A text control with a selection, as the shared commands see it.
class ITextCommandTarget {
public:
    virtual TWinControl* AsControl() = 0;
    virtual bool ReadOnly() const = 0;
    // A password: its text is shown masked and never leaves through the clipboard.
    virtual bool HidesText() const = 0;
    virtual Integer SelLength() const = 0;
    virtual bool AllSelected() const = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    virtual void ClearSelection() = 0;
    virtual void SelectAll() = 0;

protected:
    ~ITextCommandTarget() = default;
};

bool CanRunTextCommand(const ITextCommandTarget& Target, TTextCommand Command);
// Runs the command when it can act; a command that cannot does nothing.
void RunTextCommand(ITextCommandTarget& Target, TTextCommand Command);
// The command of a key: Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, Shift+Delete, Ctrl+Insert and
// Shift+Insert.
std::optional<TTextCommand> TextCommandOfKey(Word Key, TShiftState Shift);

// The context menu of one text control, built when it first opens.
class TTextContextMenu : public TObject {
public:
    explicit TTextContextMenu(ITextCommandTarget& Target) : FTarget(Target) {}
    TPopupMenu* Menu() const { return FMenu.get(); }
    // Focuses the control and opens the menu at the screen point, or at Caret (a client point)
    // when the keyboard asked for it (the point is -1, -1).
    void Popup(TPoint Screen, TPoint Caret);

private:
    void ItemClick(TObject* Sender);

    ITextCommandTarget& FTarget;
    TOwnedPtr<TPopupMenu> FMenu;
};
