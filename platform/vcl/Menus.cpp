/*
 * Maintains menu trees. Each TMenuItem holds its sub-items in an ordered vector and keeps a link
 * to its parent. Each TMenu creates a hidden root item whose FMenu points back at the menu.
 * Structural edits go through Insert and Remove, which call MenuChanging before the edit and
 * Changed after it; Changed climbs to the root to notify the menu. The streaming hooks let form
 * files rebuild the tree by parenting items. TPopupMenu opens its root's sub-items in a menu
 * session and uses free notifications to track the component it was opened for.
 */
#include "Menus.h"

#include "ComponentReference.h"
#include "GraphicsImageList.h"
#include "MenusCommands.h"
#include "MenusSession.h"

#include "rtl/Exceptions.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    MenuItemGoing(this);
    ReleaseMenuCommand(FCommand);
    // Each child's destructor removes it from this vector through its parent's Remove, so FItems
    // shrinks until the loop ends; freeing from the back avoids shifting the remaining items.
    while (!FItems.empty())
        FItems.back()->Free();
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::Publish(TPublisher<TMenuItem>& P) {
    P.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    P.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    P.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    P.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    P.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    P.Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Default(-1);
    P.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    P.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
    P.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    P.Property("OnClick", &TMenuItem::OnClick);
}

void TMenuItem::Click() {
    OnClick(this);
}

void TMenuItem::Changed() {
    if (TMenu* Menu = GetParentMenu())
        Menu->MenuChanged();
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (%d)", {Index});
    return FItems[size_t(Index)];
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (!Item)
        return;
    // An item has at most one parent, so it must be removed before it is inserted elsewhere.
    if (Item->FParent)
        throw EInvalidOperation("Menu inserted twice");
    // An Index equal to Count is allowed and appends the item.
    if (Index < 0 || Index > Count())
        throw EListError("List index out of bounds (%d)", {Index});
    // Walks from this item up through its parents, because an item found there would become its
    // own ancestor; for example, inserting A into its grandchild C finds A two steps up from C.
    for (const TMenuItem* Up = this; Up; Up = Up->FParent)
        if (Up == Item)
            throw EInvalidOperation("A menu item cannot hold itself");
    MenuChanging(this);
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* Item) {
    int Index = IndexOf(Item);
    // Remove throws for an item that is not a direct child of this one.
    if (Index < 0)
        throw EInvalidOperation("Sub-menu is not in menu");
    MenuChanging(this);
    FItems.erase(FItems.begin() + Index);
    Item->FParent = nullptr;
    Changed();
}

void TMenuItem::Clear() {
    while (!FItems.empty())
        FItems.back()->Free();
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* Top = this;
    // Only a menu's root has FMenu set, so a tree that no menu holds yields null.
    while (Top->FParent)
        Top = Top->FParent;
    return Top->FMenu;
}

void TMenuItem::GetChildren(TGetChildProc Proc, TComponent* Root) {
    for (TMenuItem* Item : FItems)
        if (Item->Owner() == Root)
            Proc(Item);
}

TComponent* TMenuItem::GetParentComponent() const {
    // Children of a menu's root report the menu itself as their parent, so form files nest
    // top-level items under the menu rather than under the hidden root.
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    // Detaching first means Add's inserted-twice check passes when an item is re-parented.
    if (FParent)
        FParent->Remove(this);
    if (auto* Item = dynamic_cast<TMenuItem*>(Value))
        Item->Add(this);
    else if (auto* Menu = dynamic_cast<TMenu*>(Value))
        Menu->Items()->Add(this);
}

void TMenuItem::SetChildOrder(TComponent* Child, int Order) {
    auto* Item = dynamic_cast<TMenuItem*>(Child);
    if (!Item || IndexOf(Item) < 0)
        return;
    Remove(Item);
    // After Remove, Count is one less, and clamping keeps Order in range; for example, with 4
    // items left, an Order of 10 becomes 4, the end.
    Insert(std::clamp(Order, 0, Count()), Item);
}

// The root item is created without an owner, so only this menu frees it, in its destructor.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(TMenuItem::Create(nullptr)) {
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    FItems->Free();
}

void TMenu::Publish(TPublisher<TMenu>& P) {
    P.Property("AutoHotkeys", &TMenu::AutoHotkeys, &TMenu::SetAutoHotkeys).Default(maAutomatic);
    P.Property("AutoLineReduction", &TMenu::AutoLineReduction, &TMenu::SetAutoLineReduction)
        .Default(maAutomatic);
    P.Property("Images", &TMenu::Images, &TMenu::SetImages);
}

void TMenu::SetImages(TCustomImageList* Value) {
    ReplaceReference(this, FImages, Value);
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Forgets the image list when that list is freed.
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TMainMenu::Publish(TPublisher<TMainMenu>& P) {
    P.Property("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge).Default(false);
}

void TMenu::GetChildren(TGetChildProc Proc, TComponent* Root) {
    FItems->GetChildren(Proc, Root);
}

void TMenu::SetChildOrder(TComponent* Child, int Order) {
    FItems->SetChildOrder(Child, Order);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() {
    // Closes any open session for this menu and drops the free notification on the popup component
    // before the menu goes away.
    CloseMenu();
    SetPopupComponent(nullptr);
}

void TPopupMenu::Publish(TPublisher<TPopupMenu>& P) {
    P.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    P.Property("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupComponent)
        FPopupComponent = nullptr;
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
    // Moves the free notification from the old component to the new one, so Notification clears
    // the field if that component is freed.
    if (Value == FPopupComponent)
        return;
    if (FPopupComponent)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::Popup(int X, int Y) {
    // A session already open for this menu is closed first; OnPopup runs before the new session
    // starts, so its handlers can still change the items.
    CloseMenu();
    FPopupPoint = {X, Y};
    DoPopup(this);
    OpenMenuSession(this, Items(), FPopupPoint);
}

bool TPopupMenu::IsOpen() const {
    return OpenMenuOf() == this;
}

void TPopupMenu::CloseMenu() {
    if (IsOpen())
        CloseMenuSession();
}
