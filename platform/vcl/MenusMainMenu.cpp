// TMainMenu as a window system menu: the bar's items and their drop-downs built from the items,
// and the drop-downs shown by the popup menus' code when the bar asks for them.
#include "Forms.h"
#include "Menus.h"
#include "MenusSession.h"
#include "Messages.h"

#include "win32/WinUser.h"

namespace {
// A drop-down entry shows the shortcut after a tab, as window system menus keep it.
std::string EntryText(const TMenuItem* Item) {
    std::string Text = Item->Caption();
    if (std::string Keys = ShortCutToText(Item->ShortCut()); !Keys.empty())
        Text += "\t" + Keys;
    return Text;
}

UINT EntryFlags(const TMenuItem* Item) {
    if (Item->IsLine())
        return MF_SEPARATOR;
    return MF_STRING | (Item->Enabled() ? 0 : MF_GRAYED) | (Item->Checked() ? MF_CHECKED : 0);
}

void ShowDropDown(HWND Owner, HMENU DropDown, const RECT& ItemOnScreen) {
    auto* Form = dynamic_cast<TCustomForm*>(FindControl(Owner));
    TMainMenu* Menu = Form ? Form->Menu() : nullptr;
    TMenuItem* Item =
        Menu ? Menu->FindItem(reinterpret_cast<uintptr_t>(DropDown), TFindItemKind::fkHandle)
             : nullptr;
    if (!Item) {
        EndMenu();
        return;
    }
    OpenMenuSession(Menu, Item, {ItemOnScreen.Left, ItemOnScreen.Bottom}, Owner);
}
} // namespace

// Friend of TMenuItem: records each drop-down's handle on its item.
struct TMainMenuBuilder {
    static void Forget(TMenuItem* Item) {
        Item->FHandle = nullptr;
        for (int I = 0; I < Item->Count(); ++I)
            Forget(Item->Items(I));
    }
    static HMENU Build(TMenuItem* Parent, HMENU Menu) {
        for (int I = 0; I < Parent->Count(); ++I) {
            TMenuItem* Item = Parent->Items(I);
            Forget(Item);
            if (!Item->Visible())
                continue;
            if (Item->Count() > 0 && !Item->IsLine()) {
                Item->FHandle = Build(Item, CreatePopupMenu());
                AppendMenu(Menu, EntryFlags(Item) | MF_POPUP,
                           reinterpret_cast<UINT_PTR>(Item->FHandle), EntryText(Item).c_str());
            } else {
                AppendMenu(Menu, EntryFlags(Item), Item->Command(), EntryText(Item).c_str());
            }
        }
        return Menu;
    }
};

TMainMenu::~TMainMenu() {
    if (FHandle)
        DestroyMenu(FHandle);
}

HMENU TMainMenu::Handle() {
    if (!FHandle)
        FHandle = TMainMenuBuilder::Build(Items(), CreateMenu());
    return FHandle;
}

void TMainMenu::MenuChanged() {
    if (!FHandle || ComponentState().Contains(csDestroying))
        return;
    // The window takes the new handle before the old one goes, so its bar never disappears.
    HMENU Old = FHandle;
    FHandle = nullptr;
    Handle();
    if (FWindowHandle && IsWindow(FWindowHandle))
        SendMessage(FWindowHandle, CM_MENUCHANGED, 0, 0);
    DestroyMenu(Old);
}

void InstallMainMenuDropDowns() {
    SetMenuDropDownProc(ShowDropDown);
}
