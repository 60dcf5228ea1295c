// TListenerList: an ordered, non-owning list of listeners, each at most once, that may be changed
// by the listeners themselves while it is being walked. A walk visits the entries present when it
// started, in order; an entry removed meanwhile is skipped (it may already be freed), an entry
// added meanwhile waits for the next walk. Removal during a walk leaves a hole that is closed when
// the outermost walk ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class TListenerList {
public:
    int Count() const { return FLive; }
    bool Contains(const T* Item) const { return IndexOf(Item) >= 0; }

    // Appends the listener unless it is already listed; false when it was.
    bool Add(T* Item) {
        if (!Item || Contains(Item))
            return false;
        FItems.push_back(Item);
        ++FLive;
        return true;
    }

    // Removes the listener if listed; false when it was not.
    bool Remove(const T* Item) {
        const std::ptrdiff_t Index = IndexOf(Item);
        if (Index < 0)
            return false;
        if (FWalks > 0)
            FItems[static_cast<size_t>(Index)] = nullptr;
        else
            FItems.erase(FItems.begin() + Index);
        --FLive;
        return true;
    }

    void Clear() {
        if (FWalks > 0)
            std::fill(FItems.begin(), FItems.end(), nullptr);
        else
            FItems.clear();
        FLive = 0;
    }

    // The live entries, in order.
    std::vector<T*> Items() const {
        std::vector<T*> Result;
        Result.reserve(static_cast<size_t>(FLive));
        for (T* Item : FItems)
            if (Item)
                Result.push_back(Item);
        return Result;
    }

    // Calls Visit(T*) on each entry, first to last.
    template <class F>
    void ForEach(F&& Visit) {
        TWalk Walk(*this);
        const size_t N = FItems.size();
        for (size_t I = 0; I < N; ++I)
            if (T* Item = FItems[I])
                Visit(Item);
    }

    // Calls Visit(T*) on each entry, last to first.
    template <class F>
    void ForEachReverse(F&& Visit) {
        TWalk Walk(*this);
        for (size_t I = FItems.size(); I-- > 0;)
            if (T* Item = FItems[I])
                Visit(Item);
    }

private:
    // Counts the running walks and closes the holes when the outermost one ends, also when a
    // listener raised.
    class TWalk {
    public:
        explicit TWalk(TListenerList& List) : FList(List) { ++FList.FWalks; }
        TWalk(const TWalk&) = delete;
        TWalk& operator=(const TWalk&) = delete;
        ~TWalk() {
            if (--FList.FWalks == 0)
                std::erase(FList.FItems, nullptr);
        }

    private:
        TListenerList& FList;
    };

    std::ptrdiff_t IndexOf(const T* Item) const {
        if (!Item)
            return -1;
        auto It = std::find(FItems.begin(), FItems.end(), Item);
        return It == FItems.end() ? -1 : It - FItems.begin();
    }

    std::vector<T*> FItems;
    int FLive = 0;
    int FWalks = 0;
};
