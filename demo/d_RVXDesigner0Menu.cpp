// Form1's context menu for the designed form: what an application builds on the designer's
// public methods (delete, align, properties of the selection, locks, clipboard).
#include "d_RVXDesigner0.h"

// Pairs each lock menu item with the lock flag it toggles. PopupMenu1Popup and LockItemClick both
// walk this one table, so an item added here gets enabling, checking and toggling together.
std::vector<std::pair<TMenuItem*, TRVXDesignerLockModeItem>> TForm1::LockItems() const {
    return {{Nodelete1, lmNoDelete},     {NoMove1, lmNoMove}, {Noresize1, lmNoResize},
            {Noinsertin1, lmNoInsertIn}, {Nocopy1, lmNoCopy}, {lmCustom11, lmCustom1},
            {lmCustom21, lmCustom2}};
}

void TForm1::PopupMenu1Popup(TObject*) {
    // The lock items are enabled only for exactly one selected object. With none or several
    // selected, or a first item that is not a TComponent, Mode is never read from the designer.
    const bool OneSelected = Selection->Count() == 1;
    TRVXDesignerLockMode Mode;
    if (OneSelected)
        if (auto* Component = dynamic_cast<TComponent*>(Selection->Item(0)))
            Mode = RVXDesigner1->GetLockMode(Component);
    for (const auto& [Item, Lock] : LockItems()) {
        Item->SetEnabled(OneSelected);
        Item->SetChecked(Mode.Contains(Lock));
    }
    // Each time the menu opens, the clipboard items follow the designer's own checks.
    Copy1->SetEnabled(RVXDesigner1->CanCopyToClipboard());
    Cut1->SetEnabled(RVXDesigner1->CanCutToClipboard());
    Paste1->SetEnabled(RVXDesigner1->CanPasteFromClipboard());
}

void TForm1::Delete1Click(TObject*) {
    RVXDesigner1->DeleteSelectedComponents();
}

void TForm1::Aligntogrid1Click(TObject*) {
    RVXDesigner1->AlignSelectedToGrid();
}

void TForm1::LockItemClick(TObject* Sender) {
    // Only Selection->Item(0) is used. The lock items can only be clicked with one object
    // selected, because the popup disables them otherwise. A first item that is not a TComponent
    // leaves the locks unchanged.
    auto* Component = dynamic_cast<TComponent*>(Selection->Item(0));
    if (!Component)
        return;
    // Reads the whole mode, flips only the flag of the item that sent the click, and writes the
    // set back, so the other locks survive. For example, {lmNoDelete, lmNoMove} with NoMove1
    // clicked becomes {lmNoDelete}.
    TRVXDesignerLockMode Mode = RVXDesigner1->GetLockMode(Component);
    for (const auto& [Item, Lock] : LockItems())
        if (Item == Sender) {
            if (Mode.Contains(Lock))
                Mode.Exclude(Lock);
            else
                Mode.Include(Lock);
        }
    RVXDesigner1->LockComponent(Component, Mode);
}

void TForm1::ForSelectedControls(const std::function<void(TControl*)>& Action) {
    // Applies Action to each selected item that is a TControl. Non-visual components in the
    // selection are skipped without notice.
    for (int I = 0; I < Selection->Count(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(Selection->Item(I)))
            Action(Control);
}

void TForm1::SetVisibletoTrue1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetVisible(true); });
}

void TForm1::SetVisibletoFalse1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetVisible(false); });
}

void TForm1::SetEnabledtoTrue1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetEnabled(true); });
}

void TForm1::SetEnabledtoFalse1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetEnabled(false); });
}

void TForm1::Copy1Click(TObject*) {
    RVXDesigner1->CopyToClipboard();
}

void TForm1::Cut1Click(TObject*) {
    RVXDesigner1->CutToClipboard();
}

void TForm1::Paste1Click(TObject*) {
    RVXDesigner1->PasteFromClipboard();
}
