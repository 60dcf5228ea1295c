// TList: an ordered, non-owning list of pointers; duplicates and nulls allowed. An index outside
// 0..Count-1 raises EListError "List index out of bounds (%d)".
#pragma once

#include "rtl/Object.h"

#include <functional>
#include <vector>

class TList : public TObject {
    RVX_CLASS(TList, TObject)
public:
    TList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    void* Items(int Index) const;
    void* operator[](int Index) const { return Items(Index); }
    void SetItems(int Index, void* Item);

    int Add(void* Item);
    void Insert(int Index, void* Item);
    void Delete(int Index);
    int Remove(void* Item); // the first occurrence; its former index or -1
    void* Extract(void* Item);
    int IndexOf(const void* Item) const;
    void Clear() { FItems.clear(); }
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void Pack(); // removes the nulls
    // Not stable: equal items keep no particular order.
    void Sort(const std::function<int(void*, void*)>& Compare);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void CheckIndex(int Index) const;
    std::vector<void*> FItems;
};

[[noreturn]] void ListIndexError(int Index);
