// Menus as handles: creating and destroying them, and adding, changing and taking out items.
#include "Menu.h"
#include "WinBase.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace {
// Owns every menu object, keyed by its handle value; Next is the key the next menu gets, raised by
// one each time, so keys are not reused while the table lives, even after DestroyMenu.
struct TMenuTable {
    std::unordered_map<uintptr_t, std::unique_ptr<TMenuObj>> Menus;
    uintptr_t Next = 0x20000;
};

TMenuTable& Table() {
    static TMenuTable T;
    return T;
}

// The handle handed out is the table key itself cast to HMENU; FindMenu casts it back, so any
// HMENU not made here fails the lookup.
HMENU NewMenu(bool Popup) {
    TMenuTable& T = Table();
    uintptr_t Key = T.Next++;
    auto Menu = std::make_unique<TMenuObj>();
    Menu->Popup = Popup;
    T.Menus.emplace(Key, std::move(Menu));
    return reinterpret_cast<HMENU>(Key);
}

// The bars showing a menu are laid out and drawn again.
void MenuChanged(HMENU Changed) {
    // Windows already marked Destroyed are skipped, so no bar is drawn for them.
    for (auto& W : WinState().Windows)
        if (W && W->Menu == Changed && !W->Destroyed)
            DrawMenuBar(W->Handle);
}

// Builds an entry from the arguments AppendMenu, InsertMenu and ModifyMenu take.
bool MakeEntry(UINT Flags, UINT_PTR IdOrDropDown, const char* Text, TMenuEntry& Entry) {
    // MF_BYPOSITION only says how the caller named the item, so it is not kept in the stored
    // flags.
    Entry.Flags = Flags & ~MF_BYPOSITION;
    // Id and DropDown both start cleared so the entry ends up holding one of them, never both.
    Entry.Id = 0;
    Entry.DropDown = nullptr;
    if (Flags & MF_POPUP) {
        Entry.DropDown = reinterpret_cast<HMENU>(IdOrDropDown);
        // A drop-down handle must name a live menu; otherwise the call fails with
        // ERROR_INVALID_MENU_HANDLE set by FindMenu.
        if (!FindMenu(Entry.DropDown))
            return false;
    } else {
        Entry.Id = IdOrDropDown;
    }
    // Separators and a null Text both get an empty string, so the stored text never depends on a
    // null pointer.
    Entry.Text = (Flags & MF_SEPARATOR) || !Text ? "" : Text;
    return true;
}

// Found is set even when the item is missing; -1 comes back for an unknown menu or an unknown
// item, and the last error tells them apart.
int EntryIndex(HMENU Menu, UINT Item, UINT Flags, TMenuObj** Found) {
    *Found = FindMenu(Menu);
    if (!*Found)
        return -1;
    int Index = FindMenuEntry(**Found, Item, Flags);
    if (Index < 0)
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return Index;
}

// With DestroyDropDown false the item's drop-down is only detached and stays a live menu;
// DeleteMenu passes true and destroys it together with its own drop-downs.
BOOL TakeOut(HMENU Menu, UINT Position, UINT Flags, bool DestroyDropDown) {
    TMenuObj* M = nullptr;
    int Index = EntryIndex(Menu, Position, Flags, &M);
    if (Index < 0)
        return FALSE;
    // The drop-down handle is read before erase, since the entry is gone afterwards.
    HMENU DropDown = M->Entries[size_t(Index)].DropDown;
    M->Entries.erase(M->Entries.begin() + Index);
    if (DestroyDropDown && DropDown)
        DestroyMenu(DropDown);
    MenuChanged(Menu);
    return TRUE;
}
} // namespace

TMenuObj* FindMenu(HMENU Menu) {
    auto& Menus = Table().Menus;
    auto It = Menus.find(reinterpret_cast<uintptr_t>(Menu));
    if (It == Menus.end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return It->second.get();
}

// By position the index is Item itself when in range; by command, drop-downs and separators are
// skipped and the first item with that id wins, so of two items sharing an id only the earlier is
// found.
int FindMenuEntry(const TMenuObj& Menu, UINT Item, UINT Flags) {
    if (Flags & MF_BYPOSITION)
        return Item < Menu.Entries.size() ? int(Item) : -1;
    for (size_t I = 0; I < Menu.Entries.size(); ++I)
        if (!Menu.Entries[I].DropDown && !Menu.Entries[I].IsSeparator() &&
            Menu.Entries[I].Id == Item)
            return int(I);
    return -1;
}

HMENU CreateMenu() {
    return NewMenu(false);
}

HMENU CreatePopupMenu() {
    return NewMenu(true);
}

// Windows showing the destroyed menu lose it without a redraw, and each drop-down is destroyed
// recursively after the menu has left the table.
BOOL DestroyMenu(HMENU Menu) {
    auto& Menus = Table().Menus;
    auto It = Menus.find(reinterpret_cast<uintptr_t>(Menu));
    if (It == Menus.end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // Ownership moves out before erase so the entries can still be walked once the table no longer
    // holds the menu.
    std::unique_ptr<TMenuObj> Gone = std::move(It->second);
    Menus.erase(It);
    for (auto& W : WinState().Windows)
        if (W && W->Menu == Menu)
            W->Menu = nullptr;
    for (const TMenuEntry& E : Gone->Entries)
        if (E.DropDown)
            DestroyMenu(E.DropDown);
    return TRUE;
}

BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR IdOrDropDown, const char* Text) {
    TMenuObj* M = FindMenu(Menu);
    if (!M)
        return FALSE;
    // A position equal to the item count is past the end, which InsertMenu turns into an append.
    return InsertMenu(Menu, UINT(M->Entries.size()), Flags | MF_BYPOSITION, IdOrDropDown, Text);
}

BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrDropDown, const char* Text) {
    TMenuObj* M = FindMenu(Menu);
    if (!M)
        return FALSE;
    TMenuEntry Entry;
    if (!MakeEntry(Flags, IdOrDropDown, Text, Entry))
        return FALSE;
    // A position past the end, or a command not found, appends.
    int At = FindMenuEntry(*M, Position, Flags);
    if (At < 0)
        At = int(M->Entries.size());
    M->Entries.insert(M->Entries.begin() + At, std::move(Entry));
    MenuChanged(Menu);
    return TRUE;
}

BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrDropDown, const char* Text) {
    TMenuObj* M = nullptr;
    int Index = EntryIndex(Menu, Position, Flags, &M);
    if (Index < 0)
        return FALSE;
    TMenuEntry Entry;
    if (!MakeEntry(Flags, IdOrDropDown, Text, Entry))
        return FALSE;
    M->Entries[size_t(Index)] = std::move(Entry);
    MenuChanged(Menu);
    return TRUE;
}

BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags) {
    return TakeOut(Menu, Position, Flags, false);
}

BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags) {
    return TakeOut(Menu, Position, Flags, true);
}

int GetMenuItemCount(HMENU Menu) {
    TMenuObj* M = FindMenu(Menu);
    return M ? int(M->Entries.size()) : -1;
}

UINT GetMenuItemID(HMENU Menu, int Position) {
    TMenuObj* M = FindMenu(Menu);
    if (!M || Position < 0 || size_t(Position) >= M->Entries.size())
        return UINT(-1);
    const TMenuEntry& E = M->Entries[size_t(Position)];
    // An item with a drop-down reports no command id, the same value as a bad position.
    return E.DropDown ? UINT(-1) : UINT(E.Id);
}

HMENU GetSubMenu(HMENU Menu, int Position) {
    TMenuObj* M = FindMenu(Menu);
    if (!M || Position < 0 || size_t(Position) >= M->Entries.size())
        return nullptr;
    return M->Entries[size_t(Position)].DropDown;
}

UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags) {
    TMenuObj* M = nullptr;
    int Index = EntryIndex(Menu, Item, Flags, &M);
    if (Index < 0)
        return UINT(-1);
    const TMenuEntry& E = M->Entries[size_t(Index)];
    if (!E.DropDown)
        return E.Flags;
    // A drop-down's item count sits in the high byte, as Win32 reports it.
    TMenuObj* Sub = FindMenu(E.DropDown);
    // Example: a drop-down entry stored with MF_POPUP (0x10) whose sub-menu has 3 items reports
    // 0x0310; more than 255 items still report 255.
    UINT Count = Sub ? UINT(std::min<size_t>(Sub->Entries.size(), 0xFF)) : 0;
    return (E.Flags & 0xFF) | (Count << 8);
}

int GetMenuString(HMENU Menu, UINT Item, char* Buffer, int Size, UINT Flags) {
    TMenuObj* M = nullptr;
    int Index = EntryIndex(Menu, Item, Flags, &M);
    if (Index < 0)
        return 0;
    const std::string& Text = M->Entries[size_t(Index)].Text;
    // With no buffer the full text length is returned; otherwise at most Size - 1 bytes are copied
    // and terminated, so "Open file" into Size 4 gives "Ope" and returns 3.
    if (!Buffer || Size <= 0)
        return int(Text.size());
    size_t N = std::min(Text.size(), size_t(Size - 1));
    std::memcpy(Buffer, Text.data(), N);
    Buffer[N] = 0;
    return int(N);
}

HMENU GetMenu(HWND Wnd) {
    TWnd* W = CheckWnd(Wnd);
    return W ? W->Menu : nullptr;
}

// Child windows cannot take a menu bar; a null Menu removes the bar, and any other handle must be
// live.
BOOL SetMenu(HWND Wnd, HMENU Menu) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    if (W->Style & WS_CHILD) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (Menu && !FindMenu(Menu))
        return FALSE;
    // The client area is taken before the menu changes so MenuBarChanged can compare the old
    // layout with the new.
    const TRect Before = ClientAreaIn(*W);
    W->Menu = Menu;
    MenuBarChanged(*W, Before);
    return TRUE;
}
