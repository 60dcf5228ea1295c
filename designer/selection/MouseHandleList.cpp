/*
 * Keeps the handle slots sorted by serial. A handle that leaves only empties its slot, and the
 * empty slots are closed in one pass once they make up more than half of the vector.
 */
#include "MouseHandleList.h"

#include "MouseHandles.h"

#include <algorithm>

std::vector<TMouseHandleList::TSlot>::iterator TMouseHandleList::After(uint64_t Serial) {
    // Example: with serials 3, 5 and 9, Serial 5 gives the slot that holds 9, so the slot for 5 is
    // the one just before it.
    return std::upper_bound(FSlots.begin(), FSlots.end(), Serial,
                            [](uint64_t S, const TSlot& Slot) { return S < Slot.Serial; });
}

void TMouseHandleList::Insert(TMouseHandleBase* AHandle) {
    const uint64_t Serial = AHandle->Serial();
    auto At = After(Serial);
    // Inserting at the upper bound keeps the slots in serial order even when the serial is not the
    // highest.
    FSlots.insert(At, TSlot{Serial, AHandle});
}

void TMouseHandleList::Erase(TMouseHandleBase* AHandle) {
    const uint64_t Serial = AHandle->Serial();
    auto It = After(Serial);
    // A handle is found only if the slot just before the bound holds this very handle. A handle
    // that was never listed, or has already left, changes nothing.
    if (It == FSlots.begin() || std::prev(It)->Handle != AHandle)
        return;
    std::prev(It)->Handle = nullptr;
    // Closing the holes when they are half the list keeps each leave constant on average.
    if (++FHoles * 2 > FSlots.size()) {
        std::erase_if(FSlots, [](const TSlot& S) { return !S.Handle; });
        FHoles = 0;
    }
}

std::vector<TMouseHandleBase*> TMouseHandleList::Snapshot() const {
    std::vector<TMouseHandleBase*> Out;
    Out.reserve(size());
    for (TMouseHandleBase* Handle : *this)
        Out.push_back(Handle);
    return Out;
}
