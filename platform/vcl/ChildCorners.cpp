/*
 * Updates TChildCorners' per-point counts, erasing a point once its count reaches zero so that
 * only occupied corners stay in the map.
 */
#include "ChildCorners.h"

void TChildCorners::Remove(TPoint Corner) {
    auto It = FCount.find(Key(Corner));
    // Removing a point that has no count does nothing.
    if (It != FCount.end() && --It->second == 0)
        FCount.erase(It);
}

void TChildCorners::Move(TPoint From, TPoint To) {
    if (From == To)
        return;
    Remove(From);
    Add(To);
}

uint32_t TChildCorners::CountAt(TPoint Corner) const {
    auto It = FCount.find(Key(Corner));
    return It == FCount.end() ? 0 : It->second;
}
