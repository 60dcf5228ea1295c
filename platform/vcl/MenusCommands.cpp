// Command ids of menu items, and finding an item by its id or its drop-down's handle.
#include "MenusCommands.h"
#include "Menus.h"

#include "rtl/Exceptions.h"

#include <functional>
#include <unordered_set>

namespace {
// Holds the ids in use and the next candidate; 0 is never handed out, so 0 can mean no id.
struct TCommandPool {
    std::unordered_set<uint16_t> Used;
    uint16_t Next = 1;
};

TCommandPool& Pool() {
    static TCommandPool P;
    return P;
}

TMenuItem* FindIn(TMenuItem* Parent, const std::function<bool(const TMenuItem*)>& Wanted) {
    for (int I = 0; I < Parent->Count(); ++I) {
        TMenuItem* Item = Parent->Items(I);
        if (Wanted(Item))
            return Item;
        if (TMenuItem* Found = FindIn(Item, Wanted))
            return Found;
    }
    return nullptr;
}
} // namespace

uint16_t AllocateMenuCommand() {
    TCommandPool& P = Pool();
    // Tries each of the 65535 non-zero ids at most once. It starts after the last id handed out
    // and wraps from 0xFFFF to 1, so it throws only when every id is taken.
    for (int Tries = 0; Tries < 0xFFFF; ++Tries) {
        uint16_t Command = P.Next;
        P.Next = P.Next == 0xFFFF ? 1 : uint16_t(P.Next + 1);
        if (P.Used.insert(Command).second)
            return Command;
    }
    throw EInvalidOperation("Too many menu items");
}

void ReleaseMenuCommand(uint16_t Command) {
    if (Command)
        Pool().Used.erase(Command);
}

uint16_t TMenuItem::Command() const {
    // The id is allocated on first request; FCommand is mutable so this const getter can cache it.
    if (!FCommand)
        FCommand = AllocateMenuCommand();
    return FCommand;
}

TMenuItem* TMenu::FindItem(uintptr_t Value, TFindItemKind Kind) const {
    // A zero value matches nothing.
    if (!Value)
        return nullptr;
    return FindIn(Items(), [&](const TMenuItem* Item) {
        if (Kind == TFindItemKind::fkHandle)
            return reinterpret_cast<uintptr_t>(Item->Handle()) == Value;
        // Only leaf items match a command id, and reading FCommand directly means a search never
        // allocates ids.
        return Item->Count() == 0 && Item->FCommand == Value;
    });
}

bool TMenu::DispatchCommand(uint16_t Command) {
    TMenuItem* Item = FindItem(Command, TFindItemKind::fkCommand);
    if (!Item)
        return false;
    Item->Click();
    return true;
}

bool TMenu::DispatchPopup(HMENU DropDown) {
    TMenuItem* Item = FindItem(reinterpret_cast<uintptr_t>(DropDown), TFindItemKind::fkHandle);
    if (!Item)
        return false;
    Item->Click();
    return true;
}
