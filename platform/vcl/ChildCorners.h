// Where the children of a windowed control have their top-left corners, counted per point, so
// "is a child placed exactly here" is answered at once among thousands of children. The parent
// makes it on the first such question and keeps it up to date as children come, go and move.
#pragma once

#include "rtl/Types.h"

#include <cstdint>
#include <unordered_map>

class TChildCorners {
public:
    void Add(TPoint Corner) { ++FCount[Key(Corner)]; }
    void Remove(TPoint Corner);
    void Move(TPoint From, TPoint To);
    // How many children have their corner at Corner.
    uint32_t CountAt(TPoint Corner) const;

private:
    static uint64_t Key(TPoint P) { return uint64_t(uint32_t(P.X)) << 32 | uint32_t(P.Y); }

    std::unordered_map<uint64_t, uint32_t> FCount;
};
