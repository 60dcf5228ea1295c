// One dimension of a grid (its columns or its rows): how many there are, how many are fixed at
// the start, their sizes, and which scrollable one comes first on the screen. Positions are in the
// grid's client coordinates; each cell is followed by a grid line of LineWidth pixels.
#pragma once

#include "rtl/Exceptions.h"
#include "rtl/Types.h"

#include <map>

RVX_EXCEPTION(EInvalidGridOperation, Exception);

class TGridAxis {
public:
    Integer Count() const { return FCount; }
    // Keeps at least one cell, and fewer fixed ones than cells; EInvalidGridOperation for more
    // cells than a grid can walk quickly.
    void SetCount(Integer Value);
    Integer FixedCount() const { return FFixed; }
    // The caller checks 0 <= Value < Count.
    void SetFixedCount(Integer Value);
    Integer DefaultSize() const { return FDefaultSize; }
    // Every cell takes the new default size.
    void SetDefaultSize(Integer Value);
    Integer Size(Integer Index) const;
    void SetSize(Integer Index, Integer Value);
    // Whether a cell differs from the default size (form files store the sizes then).
    bool HasCustomSizes() const { return !FSizes.empty(); }

    // The first scrollable cell shown after the fixed ones.
    Integer First() const { return FFirst; }
    // Clamped to the scrollable cells; answers whether it changed.
    bool SetFirst(Integer Value);

    // Width of the fixed cells with their lines.
    Integer FixedExtent(Integer LineWidth) const;
    // Left or top edge of a cell on the screen; -1 when it is scrolled out of view.
    Integer Start(Integer Index, Integer LineWidth) const;
    // The cell at a position; -1 past the last cell or before the first.
    Integer IndexAt(Integer Pos, Integer LineWidth) const;
    // The last cell that shows, wholly or partly, in Extent pixels.
    Integer LastVisible(Integer Extent, Integer LineWidth) const;
    // Scrollable cells from First on that show wholly, each with its line, in Extent pixels.
    Integer VisibleCount(Integer Extent, Integer LineWidth) const;
    // The largest First that still fills Extent: the last cell then shows wholly.
    Integer MaxFirst(Integer Extent, Integer LineWidth) const;
    // Scrolls the least amount that shows cell Index wholly; answers whether First changed.
    bool ScrollIntoView(Integer Index, Integer Extent, Integer LineWidth);

private:
    // Walking back from Last (not below Floor): the first cell from which Last still shows whole.
    Integer FirstShowingWhole(Integer Last, Integer Floor, Integer Extent, Integer LineWidth) const;

    Integer FCount = 5;
    Integer FFixed = 1;
    Integer FDefaultSize = 24;
    Integer FFirst = 1;
    // Only the cells whose size differs from the default.
    std::map<Integer, Integer> FSizes;
};
