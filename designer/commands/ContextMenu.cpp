// The designer's context menu: the application's popup menu or a temporary one, with the
// designer's default items (Cut, Copy, Paste, Select all) and the object-edit service's items.
#include "designer/RVXDsgDesigner.h"

#include "designer/engine/Engine.h"
#include "designer/selection/SelCtrls.h"

namespace {
// miaNone marks the "-" separator items; Click and UpdateEnabled do nothing for it, so a separator
// keeps its default enabled state and does nothing when clicked.
enum TDesignerMenuItemAction { miaNone, miaCut, miaCopy, miaPaste, miaSelectAll };

// An item the designer adds: a click runs its command, never an OnClick of the item.
class TDesignerMenuItem : public TMenuItem {
    RVX_CLASS(TDesignerMenuItem, TMenuItem)
public:
    TDesignerMenuItem(TComponent* AOwner, TRVXCustomDesigner* ADesigner, const TRVXString& ACaption,
                      TDesignerMenuItemAction AAction)
        : TMenuItem(AOwner), Designer(ADesigner), Action(AAction) {
        SetCaption(ACaption);
        // The enabled state is set once, at creation. AddDefaultItems makes new items for each
        // popup, so the Can… queries report the clipboard and selection as they are when the menu
        // opens.
        UpdateEnabled();
    }

    // Runs the designer command that matches Action.
    void Click() override {
        switch (Action) {
        case miaCut:
            Designer->CutToClipboard();
            break;
        case miaCopy:
            Designer->CopyToClipboard();
            break;
        case miaPaste:
            Designer->PasteFromClipboard();
            break;
        case miaSelectAll:
            Designer->SelectAll();
            break;
        case miaNone:
            break;
        }
    }

    // Select all is always enabled; the clipboard items ask the designer.
    void UpdateEnabled() {
        switch (Action) {
        case miaCut:
            SetEnabled(Designer->CanCutToClipboard());
            break;
        case miaCopy:
            SetEnabled(Designer->CanCopyToClipboard());
            break;
        case miaPaste:
            SetEnabled(Designer->CanPasteFromClipboard());
            break;
        case miaSelectAll:
            SetEnabled(true);
            break;
        case miaNone:
            break;
        }
    }

    TRVXCustomDesigner* Designer;
    TDesignerMenuItemAction Action;
};

// Frees the designer's items found anywhere in the tree; the application's own items stay.
void RemoveDesignerItems(TMenuItem* Item) {
    // Counts down so that items still to be visited keep their indices when an item is freed. Only
    // non-designer items are searched further, because a freed item takes its subtree with it.
    for (int I = Item->Count() - 1; I >= 0; --I) {
        TMenuItem* Sub = Item->Items(I);
        if (dynamic_cast<TDesignerMenuItem*>(Sub))
            Sub->Free();
        else
            RemoveDesignerItems(Sub);
    }
}

void AddDefaultItems(TRVXCustomDesigner* Designer, TPopupMenu* Menu) {
    // Removes the items added by an earlier popup, so they are never added twice.
    RemoveDesignerItems(Menu->Items());
    // With 3 own items, the five defaults (one of them a separator) and one more separator are
    // appended, giving 9 items. An empty menu gets only the five defaults.
    const int OwnItems = Menu->Items()->Count();
    const std::pair<const char*, TDesignerMenuItemAction> Defaults[] = {
        {"Cut", miaCut},
        {"Copy", miaCopy},
        {"Paste", miaPaste},
        {"-", miaNone},
        {"Select all", miaSelectAll}};
    for (const auto& [Caption, Action] : Defaults)
        Menu->Items()->Add(TDesignerMenuItem::Create(Designer, Designer, Caption, Action));
    if (OwnItems > 0)
        Menu->Items()->Add(TDesignerMenuItem::Create(Designer, Designer, "-", miaNone));
}
} // namespace

void TRVXCustomDesigner::PopupContextMenu(TPoint P) {
    // The temporary menu from the previous popup lives until this point, and is freed before
    // anything else happens.
    FTempMenu.reset();
    bool Handled = false;
    // If a handler sets Handled, no menu appears at all.
    DoContextPopup(P, Handled);
    if (Handled)
        return;
    TPopupMenu* Menu = GetPopupMenu();
    if (!Menu) {
        // With no application menu, a temporary one is made; it holds only the designer's items.
        FTempMenu.reset(TPopupMenu::Create(nullptr));
        Menu = FTempMenu.get();
    }
    // A menu with AutoPopup off is never shown.
    if (!Menu->AutoPopup())
        return;
    // (-1, -1) stands for a popup with no mouse point. If exactly one non-root control is selected
    // and FComponentContextPopup is set, the menu opens at that control's top-right corner; for a
    // control 80 wide that is client point (80, 0) converted to screen coordinates. Otherwise it
    // opens at the form's client origin.
    if (P.X == -1 && P.Y == -1 && FEng) {
        TSelCtrls* Sel = FEng->SelCtrls();
        TControl* Only = Sel->GetCount() == 1 ? Sel->GetItems(0) : nullptr;
        if (FComponentContextPopup && Only && Sel->GetComp(0) != FEng->Root())
            P = Only->ClientToScreen({Only->Width(), 0});
        else
            P = FEng->Form()->ClientToScreen({0, 0});
    }
    // The temporary menu always gets the default items, because otherwise it would be empty.
    if (Menu == FTempMenu.get() || FMenuOptions.Contains(dmoAddDefaultItems))
        AddDefaultItems(this, Menu);
    else
        RemoveDesignerItems(Menu->Items());
    // The service's items need both options. The service receives the default selected component,
    // or null when there is no engine.
    if (FMenuOptions.Contains(dmoAddCompEditorItems) &&
        FServiceOptions.Contains(dsoUseObjEditService)) {
        TObject* Service = nullptr;
        if (FindProviderService(FServiceProvider, IRVXObjEditService::StaticClass(), Service)) {
            TComponent* Selected = FEng ? FEng->SelCtrls()->GetDefComp() : nullptr;
            static_cast<IRVXObjEditService*>(Service)->AdjustMenu(this, Selected, Menu);
        }
    }
    Menu->SetPopupComponent(this);
    Menu->Popup(P.X, P.Y);
}
