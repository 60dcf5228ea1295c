// The visible children of a window filed by area, so the ones over a rectangle are found without
// visiting every child: a window among thousands of siblings finds the few above it at once.
// The window layer tells the index of each child that comes, goes, moves or is raised, so one
// change costs the cells the child touches, not a pass over its siblings; other changes of the
// order make it file everything again at its next use.
#pragma once

#include "Region.h"

#include "rtl/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TWnd;

class TChildIndex {
public:
    // Files everything again when told to, when the parent's client area changed, or when the
    // children grew so many that the cells are crowded.
    void Refresh(const TWnd& Parent);
    // Appends the parts inside Near (parent client coordinates) of the visible children above
    // Stop.
    void CollectOver(const TRect& Near, const TWnd& Stop, std::vector<TRect>& Out) const;
    // The union of the visible children's parts inside Near: what a parent that clips its
    // children leaves out of its own drawing. It is kept row of cells by row between questions,
    // so a repaint after a change works out again only the rows the change touched.
    // The result is moved by By.
    TRegion UnionOver(const TRect& Near, TPoint By) const;
    // Near less the visible children, moved by By: what a parent that clips its children draws
    // in, kept row by row as the union is. None when Near reaches out of the parent's client
    // area or a child is too large to be filed in cells; the union is taken out then.
    std::optional<TRegion> GapsOver(const TRect& Near, TPoint By) const;
    // Appends the visible children whose rectangle meets Near, in no particular order.
    void ChildrenMeeting(const TRect& Near, std::vector<TWnd*>& Out) const;

    // A child put on top of its siblings.
    void Added(TWnd& Child);
    void Removed(TWnd& Child);
    // A child whose rectangle or visibility changed.
    void Moved(TWnd& Child);
    // A child brought to the top.
    void Raised(TWnd& Child);
    // Any other change of the order: everything is filed again at the next use.
    void Invalidate() { FStale = true; }

private:
    struct TSlot {
        TWnd* Wnd = nullptr;
        int64_t Key = 0; // smaller is nearer the top
        TRect Rect;      // as filed; empty when the child is hidden or empty
        bool Large = false;
    };
    struct TCellSpan {
        Integer X0, Y0, X1, Y1;
    };

    void Rebuild(const TWnd& Parent);
    void File(uint32_t Slot);
    void Unfile(uint32_t Slot);
    uint32_t NewSlot(TWnd& Child, int64_t Key);
    // The slot of Child, or none when it is not filed here.
    const uint32_t* SlotOf(const TWnd& Child) const;
    TCellSpan CellsOf(const TRect& R) const;
    // Calls Visit once for each slot filed over Near (stamped, so none twice); within a cell, a
    // false answer skips the slots below.
    template <class F>
    void ForEachFiledOver(const TRect& Near, F&& Visit) const;
    bool FirstVisit(uint32_t Slot) const;
    void NextStamp() const;
    // The union of the children filed in a row of cells, cut to the row, and what the children
    // leave of the row within the client area: both worked out again after a change in the row.
    const TRegion& RowUnion(Integer Row) const;
    const TRegion& RowGaps(Integer Row) const;
    // The rows of cells Near meets, each as Part gives it, cut to Near, stacked and moved by By.
    template <class F>
    TRegion StackedRowsOver(const TRect& Near, TPoint By, F&& Part) const;
    void RowsChanged(const TCellSpan& C);

    bool FStale = true;
    std::vector<TSlot> FSlots;
    std::vector<uint32_t> FFree;
    int64_t FTopKey = 0;
    size_t FFiled = 0;    // slots with a visible rectangle
    size_t FBuiltFor = 0; // what the cells were sized for
    TRect FArea;          // what the cells cover: the parent's client rectangle
    Integer FCellWidth = 1, FCellHeight = 1, FColumns = 0, FRows = 0;
    std::vector<std::vector<uint32_t>> FCells; // slots touching each cell, by key
    std::vector<uint32_t> FLarge;              // slots too big or too far out to file per cell
    mutable std::vector<uint32_t> FSeen;       // query stamp per slot, so none is visited twice
    mutable uint32_t FStamp = 0;
    mutable std::vector<TRegion> FRowUnions; // per row of cells, when known
    mutable std::vector<TRegion> FRowGaps;   // per row of cells, when known
    mutable std::vector<uint8_t> FRowKnown;  // whether the row's union is up to date
    mutable std::vector<TRect> FRowPieces;   // scratch for working a row's union out
};
