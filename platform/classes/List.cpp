/*
 * Implements TList over a std::vector of raw pointers; each indexed read, write, delete and
 * exchange goes through CheckIndex, which throws EListError carrying the bad index. The list never
 * frees the pointers it holds, and Remove and Extract build on IndexOf, so they act on the first
 * match only.
 */
#include "List.h"

#include "rtl/Exceptions.h"

#include <algorithm>

void ListIndexError(int Index) {
    throw EListError("List index out of bounds (%d)", {Index});
}

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        ListIndexError(Index);
}

void* TList::Items(int Index) const {
    CheckIndex(Index);
    return FItems[static_cast<size_t>(Index)];
}

void TList::SetItems(int Index, void* Item) {
    CheckIndex(Index);
    FItems[static_cast<size_t>(Index)] = Item;
}

int TList::Add(void* Item) {
    FItems.push_back(Item);
    return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
    // Index may equal Count here, which appends; CheckIndex would refuse it.
    if (Index < 0 || Index > Count())
        ListIndexError(Index);
    FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
}

int TList::Remove(void* Item) {
    int Index = IndexOf(Item);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

void* TList::Extract(void* Item) {
    // Returns Item when an occurrence was removed, otherwise null.
    return Remove(Item) >= 0 ? Item : nullptr;
}

int TList::IndexOf(const void* Item) const {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

void TList::Move(int CurIndex, int NewIndex) {
    // Equal indexes return before any check, so Move(5, 5) on a shorter list raises nothing.
    if (CurIndex == NewIndex)
        return;
    // NewIndex can be checked against the current count because erasing and reinserting leaves the
    // count the same; CurIndex is checked by Items.
    CheckIndex(NewIndex);
    void* Item = Items(CurIndex);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, Item);
}

void TList::Pack() {
    // Removes every null, keeping the order of the rest.
    std::erase(FItems, nullptr);
}

void TList::Sort(const std::function<int(void*, void*)>& Compare) {
    // The three-way result of Compare becomes the less-than test std::sort needs.
    std::sort(FItems.begin(), FItems.end(), [&](void* A, void* B) { return Compare(A, B) < 0; });
}
