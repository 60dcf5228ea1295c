/*
 * Keeps one grid axis as a default size plus a sparse map of only the sizes that differ, so Size
 * answers any index. Geometry walks the fixed cells from 0, then the scrollable cells from FFirst,
 * adding each size plus one line width. Start, IndexAt, LastVisible and VisibleCount all share
 * that order. SetCount and SetFixedCount end in SetFirst, which keeps FFirst within FFixed to
 * FCount - 1.
 */
#include "GridsAxis.h"

#include "rtl/Exceptions.h"

#include <algorithm>

namespace {
// Beyond this a grid is refused: every walk over its cells must stay quick.
constexpr Integer MaxCount = 10'000'000;
// Sizes are pixels on a screen.
constexpr Integer MaxSize = 32767;

// Sums run in 64 bits because 10,000,000 cells of 32767 pixels pass the 32-bit range; such a sum
// answers MaxInt.
Integer ClampedPos(int64_t Pos) {
    return static_cast<Integer>(std::min<int64_t>(Pos, MaxInt));
}
} // namespace

void TGridAxis::SetCount(Integer Value) {
    if (Value > MaxCount)
        throw EInvalidGridOperation("Grid too large for operation");
    FCount = std::max(1, Value);
    // Sizes stored at or past the new count are dropped, so growing again brings those cells back
    // at the default size.
    FSizes.erase(FSizes.lower_bound(FCount), FSizes.end());
    // Keeps at least one scrollable cell: with 3 cells, at most 2 are fixed.
    FFixed = std::min(FFixed, FCount - 1);
    SetFirst(FFirst);
}

void TGridAxis::SetFixedCount(Integer Value) {
    FFixed = Value;
    SetFirst(FFirst);
}

void TGridAxis::SetDefaultSize(Integer Value) {
    FDefaultSize = std::clamp(Value, 0, MaxSize);
    FSizes.clear();
}

Integer TGridAxis::Size(Integer Index) const {
    if (Index < 0 || Index >= FCount)
        return 0;
    const auto Found = FSizes.find(Index);
    return Found == FSizes.end() ? FDefaultSize : Found->second;
}

void TGridAxis::SetSize(Integer Index, Integer Value) {
    if (Index < 0 || Index >= FCount)
        return;
    Value = std::clamp(Value, 0, MaxSize);
    // A size equal to the default is erased, which keeps the map to differing sizes only.
    if (Value == FDefaultSize)
        FSizes.erase(Index);
    else
        FSizes[Index] = Value;
}

bool TGridAxis::SetFirst(Integer Value) {
    Value = std::clamp(Value, FFixed, FCount - 1);
    if (Value == FFirst)
        return false;
    FFirst = Value;
    return true;
}

Integer TGridAxis::FixedExtent(Integer LineWidth) const {
    int64_t Extent = 0;
    for (Integer I = 0; I < FFixed; ++I)
        Extent += Size(I) + LineWidth;
    return ClampedPos(Extent);
}

Integer TGridAxis::Start(Integer Index, Integer LineWidth) const {
    if (Index < 0 || Index >= FCount || (Index >= FFixed && Index < FFirst))
        return -1;
    // Fixed cells before Index come first, then FFirst up to Index. With 1 fixed cell, sizes of
    // 24, 1-pixel lines and FFirst 5, cell 7 starts at 25 + 50 = 75.
    int64_t Pos = 0;
    for (Integer I = 0; I < FFixed && I < Index; ++I)
        Pos += Size(I) + LineWidth;
    for (Integer I = FFirst; I < Index; ++I)
        Pos += Size(I) + LineWidth;
    return ClampedPos(Pos);
}

Integer TGridAxis::IndexAt(Integer Pos, Integer LineWidth) const {
    if (Pos < 0)
        return -1;
    int64_t Edge = 0;
    for (Integer I = 0; I < FFixed; ++I) {
        Edge += Size(I) + LineWidth;
        if (Pos < Edge)
            return I;
    }
    for (Integer I = FFirst; I < FCount; ++I) {
        Edge += Size(I) + LineWidth;
        if (Pos < Edge)
            return I;
    }
    return -1;
}

Integer TGridAxis::LastVisible(Integer Extent, Integer LineWidth) const {
    int64_t Edge = FixedExtent(LineWidth);
    Integer Last = FFirst;
    // The cell that crosses Extent counts, so a partly shown cell is answered; if the fixed cells
    // already fill Extent, FFirst is answered.
    for (Integer I = FFirst; I < FCount && Edge < Extent; ++I) {
        Edge += Size(I) + LineWidth;
        Last = I;
    }
    return Last;
}

Integer TGridAxis::VisibleCount(Integer Extent, Integer LineWidth) const {
    int64_t Edge = FixedExtent(LineWidth);
    Integer Count = 0;
    for (Integer I = FFirst; I < FCount; ++I) {
        Edge += Size(I) + LineWidth;
        if (Edge > Extent)
            break;
        ++Count;
    }
    return Count;
}

Integer TGridAxis::FirstShowingWhole(Integer Last, Integer Floor, Integer Extent,
                                     Integer LineWidth) const {
    // Room is what is left after the fixed cells and Last. Extent 100, fixed 25 and cells of 24
    // with 1-pixel lines leave 50, so First becomes Last - 2.
    int64_t Room = int64_t{Extent} - FixedExtent(LineWidth) - (Size(Last) + LineWidth);
    Integer First = Last;
    while (First > Floor && Room >= Size(First - 1) + LineWidth) {
        --First;
        Room -= Size(First) + LineWidth;
    }
    return First;
}

Integer TGridAxis::MaxFirst(Integer Extent, Integer LineWidth) const {
    return std::max(FFixed, FirstShowingWhole(FCount - 1, FFixed, Extent, LineWidth));
}

bool TGridAxis::ScrollIntoView(Integer Index, Integer Extent, Integer LineWidth) {
    if (Index < FFixed || Index >= FCount)
        return false;
    if (Index < FFirst)
        return SetFirst(Index);
    // The floor is FFirst, so a cell already shown wholly leaves First as it is.
    return SetFirst(FirstShowingWhole(Index, FFirst, Extent, LineWidth));
}
