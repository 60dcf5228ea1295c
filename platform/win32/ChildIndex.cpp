/*
 * Implements TChildIndex as a uniform grid of cells over the parent's client area. Each child gets
 * a slot holding a z-order key, where a smaller key is nearer the top. File lists a slot in every
 * cell its rectangle touches, keeping each cell sorted by key, or puts it in FLarge when it
 * reaches outside the area or spans more than 16 cells. Added, Removed, Moved and Raised unfile
 * and refile a single slot, while Invalidate makes the next Refresh call Rebuild, which sizes the
 * grid to the visible children and files them all. Queries stamp slots so a child in several cells
 * is seen once, and cache each row's union and gaps until a change touches that row.
 */
#include "ChildIndex.h"

#include "WindowImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A child over more cells than this is checked on every query instead of filed in each cell.
constexpr Integer MaxCellsPerChild = 16;
} // namespace

void TChildIndex::Refresh(const TWnd& Parent) {
    // Cells made for far fewer children are rebuilt; fewer children than the cells were made for
    // only leave cells empty, so showing and hiding many windows in turn does not rebuild.
    if (!FStale && FFiled <= 4 * FBuiltFor + 256 && ClientRectOf(Parent) == FArea)
        return;
    // Cells built for 100 visible children tolerate up to 4 * 100 + 256 = 656 filed children
    // before a rebuild.
    Rebuild(Parent);
}

void TChildIndex::Rebuild(const TWnd& Parent) {
    FStale = false;
    const auto& Children = Parent.Children;
    FSlots.clear();
    FFree.clear();
    FSeen.assign(Children.size(), 0);
    // Stamp 0 together with every FSeen entry at 0 is a fresh start; NextStamp moves to 1 before
    // any query.
    FStamp = 0;
    size_t Visible = 0;
    for (const TWnd* C : Children)
        if (C->Style & WS_VISIBLE && !C->Rect.IsEmpty())
            ++Visible;
    // About one cell per child, shaped like the client area.
    FArea = ClientRectOf(Parent);
    double Aspect = FArea.Height() > 0 ? double(std::max(FArea.Width(), 1)) / FArea.Height() : 1;
    // Columns are about sqrt(children times aspect) and rows about children per column, both kept
    // within 1 to 1024. For example, 400 children in an 800 by 400 area give aspect 2, 28 columns
    // and 14 rows.
    FColumns = std::clamp(Integer(std::sqrt(double(Visible) * Aspect)), Integer(1), Integer(1024));
    FRows = std::clamp(Integer(double(Visible) / FColumns), Integer(1), Integer(1024));
    // Sizes are rounded up so the cells cover the whole area, and are at least 1 so CellsOf never
    // divides by zero: 800 across 28 columns gives 29-pixel cells.
    FCellWidth = std::max<Integer>(1, (FArea.Width() + FColumns - 1) / FColumns);
    FCellHeight = std::max<Integer>(1, (FArea.Height() + FRows - 1) / FRows);
    FCells.assign(size_t(FColumns * FRows), {});
    FRowUnions.assign(size_t(FRows), {});
    FRowGaps.assign(size_t(FRows), {});
    FRowKnown.assign(size_t(FRows), 0);
    FLarge.clear();
    FFiled = 0;
    FBuiltFor = Visible;
    // Rebuilt keys are z positions 0, 1, 2 and so on; keys handed out later count down from -1, so
    // each new one is above all others.
    FTopKey = 0;
    for (size_t Z = 0; Z < Children.size(); ++Z)
        File(NewSlot(*Children[Z], int64_t(Z)));
}

uint32_t TChildIndex::NewSlot(TWnd& Child, int64_t Key) {
    uint32_t Slot;
    if (FFree.empty()) {
        // With no free slot the table grows, and FSeen with it, so every slot has a stamp entry.
        Slot = uint32_t(FSlots.size());
        FSlots.emplace_back();
        FSeen.resize(FSlots.size(), 0);
    } else {
        Slot = FFree.back();
        FFree.pop_back();
    }
    FSlots[Slot] = TSlot{&Child, Key, TRect{}, false};
    // The slot number is stored on the child; SlotOf checks the back-pointer, so a stale or
    // foreign number is rejected.
    Child.IndexSlot = Slot;
    return Slot;
}

const uint32_t* TChildIndex::SlotOf(const TWnd& Child) const {
    const uint32_t& Slot = Child.IndexSlot;
    return Slot < FSlots.size() && FSlots[Slot].Wnd == &Child ? &Slot : nullptr;
}

TChildIndex::TCellSpan TChildIndex::CellsOf(const TRect& R) const {
    // Right - 1 and Bottom - 1 are the last pixels inside, and the last cell is clamped to the
    // grid: with 29-pixel cells, columns 50 to 80 touch cells 1 and 2.
    return {R.Left / FCellWidth, R.Top / FCellHeight,
            std::min((R.Right - 1) / FCellWidth, FColumns - 1),
            std::min((R.Bottom - 1) / FCellHeight, FRows - 1)};
}

void TChildIndex::File(uint32_t Slot) {
    TSlot& S = FSlots[Slot];
    const TWnd& W = *S.Wnd;
    // Hidden or empty children get an empty rectangle, are not counted in FFiled and sit in no
    // cell.
    S.Rect = W.Style & WS_VISIBLE && !W.Rect.IsEmpty() ? W.Rect : TRect{};
    S.Large = false;
    if (S.Rect.IsEmpty())
        return;
    ++FFiled;
    const TCellSpan C = CellsOf(S.Rect);
    // A rectangle 5 cells wide and 4 high touches 20 cells, more than 16, so it goes to FLarge, as
    // does any rectangle not wholly inside the area.
    if (IntersectRects(S.Rect, FArea) != S.Rect ||
        (C.X1 - C.X0 + 1) * (C.Y1 - C.Y0 + 1) > MaxCellsPerChild) {
        S.Large = true;
        FLarge.push_back(Slot);
        return;
    }
    // The cached unions and gaps of the rows it touches become stale.
    RowsChanged(C);
    auto ByKey = [this](uint32_t A, int64_t Key) {
        return FSlots[A].Key < Key;
    };
    for (Integer Y = C.Y0; Y <= C.Y1; ++Y)
        for (Integer X = C.X0; X <= C.X1; ++X) {
            auto& Cell = FCells[size_t(Y * FColumns + X)];
            // Inserting by key keeps each cell topmost first, which the early stop in
            // ForEachFiledOver relies on.
            Cell.insert(std::lower_bound(Cell.begin(), Cell.end(), S.Key, ByKey), Slot);
        }
}

void TChildIndex::Unfile(uint32_t Slot) {
    TSlot& S = FSlots[Slot];
    // A slot with an empty rectangle was never filed, so there is nothing to take out.
    if (S.Rect.IsEmpty())
        return;
    --FFiled;
    if (S.Large) {
        // Searched from the end: the large ones filed last are the likeliest to change again.
        auto It = std::find(FLarge.rbegin(), FLarge.rend(), Slot);
        if (It != FLarge.rend())
            FLarge.erase(std::next(It).base());
    } else {
        // Uses the rectangle as filed, not the window's current one, so the cells it was put in
        // are the ones cleared after it moves.
        const TCellSpan C = CellsOf(S.Rect);
        RowsChanged(C);
        for (Integer Y = C.Y0; Y <= C.Y1; ++Y)
            for (Integer X = C.X0; X <= C.X1; ++X)
                std::erase(FCells[size_t(Y * FColumns + X)], Slot);
    }
    S.Rect = TRect{};
    S.Large = false;
}

void TChildIndex::Added(TWnd& Child) {
    if (FStale)
        return;
    // A child that is already filed is only raised.
    if (SlotOf(Child)) {
        Raised(Child);
        return;
    }
    File(NewSlot(Child, --FTopKey));
}

void TChildIndex::Removed(TWnd& Child) {
    // While stale, changes are ignored; the next Refresh files everything anyway.
    if (FStale)
        return;
    const uint32_t* Found = SlotOf(Child);
    if (!Found)
        return;
    const uint32_t Slot = *Found;
    Unfile(Slot);
    // Clearing Wnd makes SlotOf stop matching the child, and the slot becomes reusable by NewSlot.
    FSlots[Slot].Wnd = nullptr;
    FFree.push_back(Slot);
}

void TChildIndex::Moved(TWnd& Child) {
    if (FStale)
        return;
    if (const uint32_t* Slot = SlotOf(Child)) {
        Unfile(*Slot);
        // Unfile clears the cells of the old rectangle, and File reads the window's new rectangle
        // and visibility.
        File(*Slot);
    }
}

void TChildIndex::Raised(TWnd& Child) {
    if (FStale)
        return;
    if (const uint32_t* Slot = SlotOf(Child)) {
        Unfile(*Slot);
        FSlots[*Slot].Key = --FTopKey;
        File(*Slot);
    }
}

bool TChildIndex::FirstVisit(uint32_t Slot) const {
    if (FSeen[Slot] == FStamp)
        return false;
    FSeen[Slot] = FStamp;
    return true;
}

void TChildIndex::NextStamp() const {
    // When the stamp wraps to 0, every entry is cleared and stamping restarts at 1, so an old
    // entry never matches by accident.
    if (++FStamp == 0) {
        std::fill(FSeen.begin(), FSeen.end(), 0);
        FStamp = 1;
    }
}

void TChildIndex::RowsChanged(const TCellSpan& C) {
    for (Integer Y = C.Y0; Y <= C.Y1; ++Y)
        FRowKnown[size_t(Y)] = 0;
}

template <class F>
void TChildIndex::ForEachFiledOver(const TRect& Near, F&& Visit) const {
    NextStamp();
    // Large slots are checked first, one by one; the visitor's answer cannot skip any of them.
    for (uint32_t Slot : FLarge)
        if (FirstVisit(Slot))
            Visit(Slot);
    // Cells cover only the area, so the part of Near outside it has no cells to walk.
    TRect In = IntersectRects(Near, FArea);
    if (In.IsEmpty())
        return;
    const TCellSpan C = CellsOf(In);
    for (Integer Y = C.Y0; Y <= C.Y1; ++Y)
        for (Integer X = C.X0; X <= C.X1; ++X)
            for (uint32_t Slot : FCells[size_t(Y * FColumns + X)])
                if (FirstVisit(Slot) && !Visit(Slot))
                    break; // by key: the rest of this cell is below what the visitor wants
}

void TChildIndex::CollectOver(const TRect& Near, const TWnd& Stop, std::vector<TRect>& Out) const {
    // If Stop is not filed here, the limit is the largest key and every filed child counts.
    int64_t Limit = std::numeric_limits<int64_t>::max();
    if (const uint32_t* Slot = SlotOf(Stop))
        Limit = FSlots[*Slot].Key;
    ForEachFiledOver(Near, [&](uint32_t Slot) {
        const TSlot& S = FSlots[Slot];
        // Keys at or past Stop's are Stop itself or below it; the false answer skips the rest of
        // the cell.
        if (S.Key >= Limit)
            return false;
        TRect Piece = IntersectRects(S.Rect, Near);
        if (!Piece.IsEmpty())
            Out.push_back(Piece);
        return true;
    });
}

void TChildIndex::ChildrenMeeting(const TRect& Near, std::vector<TWnd*>& Out) const {
    ForEachFiledOver(Near, [&](uint32_t Slot) {
        const TSlot& S = FSlots[Slot];
        if (!IntersectRects(S.Rect, Near).IsEmpty())
            Out.push_back(S.Wnd);
        return true;
    });
}

const TRegion& TChildIndex::RowUnion(Integer Row) const {
    TRegion& Union = FRowUnions[size_t(Row)];
    if (FRowKnown[size_t(Row)])
        return Union;
    // Each row's strip spans the area's width and the row's band of cell height.
    const TRect Strip{FArea.Left, Row * FCellHeight, FArea.Right, (Row + 1) * FCellHeight};
    NextStamp();
    FRowPieces.clear();
    for (Integer X = 0; X < FColumns; ++X)
        for (uint32_t Slot : FCells[size_t(Row * FColumns + X)])
            if (FirstVisit(Slot))
                FRowPieces.push_back(IntersectRects(FSlots[Slot].Rect, Strip));
    Union = TRegion::UnionOf(FRowPieces);
    TRegion& Gaps = FRowGaps[size_t(Row)];
    // The gaps are the strip cut to the area, less the union.
    Gaps = TRegion(IntersectRects(Strip, FArea));
    Gaps.Subtract(Union);
    FRowKnown[size_t(Row)] = 1;
    return Union;
}

const TRegion& TChildIndex::RowGaps(Integer Row) const {
    (void)RowUnion(Row); // brings both up to date
    return FRowGaps[size_t(Row)];
}

template <class F>
TRegion TChildIndex::StackedRowsOver(const TRect& Near, TPoint By, F&& Part) const {
    // The rows lie one below another, so they join without a merge.
    std::vector<TRegion> Rows;
    const TRect In = IntersectRects(Near, FArea);
    if (!In.IsEmpty()) {
        const TCellSpan C = CellsOf(In);
        for (Integer Y = C.Y0; Y <= C.Y1; ++Y) {
            TRegion Row = Part(Y);
            // A row is cut to Near only when its bounds reach out of Near, which saves the
            // intersection for rows wholly inside.
            if (!Row.IsEmpty() && IntersectRects(Row.Bounds(), Near) != Row.Bounds())
                Row.Intersect(Near);
            Rows.push_back(std::move(Row));
        }
    }
    return TRegion::Stacked(Rows, By);
}

std::optional<TRegion> TChildIndex::GapsOver(const TRect& Near, TPoint By) const {
    // Large children are in no row, and rows cover nothing outside the area, so the row gaps would
    // be wrong in either case.
    if (!FLarge.empty() || IntersectRects(Near, FArea) != Near)
        return std::nullopt;
    return StackedRowsOver(Near, By, [&](Integer Y) { return RowGaps(Y); });
}

TRegion TChildIndex::UnionOver(const TRect& Near, TPoint By) const {
    // The few children not filed in cells are added to the rows' union.
    TRegion Union = StackedRowsOver(Near, By, [&](Integer Y) { return RowUnion(Y); });
    std::vector<TRect> Large;
    for (uint32_t Slot : FLarge)
        Large.push_back(OffsetRectBy(IntersectRects(FSlots[Slot].Rect, Near), By));
    if (!Large.empty())
        Union.Add(TRegion::UnionOf(std::move(Large)));
    return Union;
}
