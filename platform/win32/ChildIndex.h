// The visible children of a window filed by area, so the ones over a rectangle are found without
// visiting every child: a window among thousands of siblings finds the few above it at once.
#pragma once

#include "rtl/Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct TWnd;

class TChildIndex {
public:
    // Brought up to date with Parent's children when the window tree changed since the last use.
    void Refresh(const TWnd& Parent, uint64_t Generation);
    // Appends the parts inside Near (parent client coordinates) of the visible children above
    // Stop, or of every visible child without Stop.
    void CollectOver(const TRect& Near, const TWnd* Stop, std::vector<TRect>& Out) const;

private:
    void Consider(uint32_t Z, uint32_t Limit, const TRect& Near, std::vector<TRect>& Out) const;

    uint64_t FGeneration = 0;
    std::vector<TRect> FRects; // by z position, top first; empty for hidden children
    std::unordered_map<const TWnd*, uint32_t> FZ;
    TRect FArea; // what the cells cover: the parent's client rectangle
    Integer FCellWidth = 1, FCellHeight = 1, FColumns = 0, FRows = 0;
    std::vector<std::vector<uint32_t>> FCells; // z positions touching each cell, ascending
    std::vector<uint32_t> FLarge;              // children too big or too far out to file per cell
    mutable std::vector<uint32_t> FSeen;       // query stamp per child, so none is visited twice
    mutable uint32_t FStamp = 0;
};
