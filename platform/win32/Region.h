// A set of pixels: clip areas, update areas and damage.
//
// The rectangles are kept in bands: sorted by top, then left; the rectangles of a band share their
// top and bottom, bands do not overlap, spans inside a band neither overlap nor touch, and two
// touching bands never hold the same spans. Every set has exactly one such form, so set operations
// are linear merges and lookups are binary searches. Copies share the rectangle list until one of
// them changes.
#pragma once

#include "rtl/Types.h"

#include <algorithm>
#include <memory>
#include <vector>

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& R);
    // The union of any rectangles, empty ones ignored.
    static TRegion UnionOf(std::vector<TRect> Rects);
    // The union of regions that lie one below another, in order (each starts where the one before
    // ends or lower), moved by By. Joining them is a copy of their rectangles; pieces out of that
    // order still give the right union, the slow way.
    static TRegion Stacked(const std::vector<TRegion>& Pieces, TPoint By = {0, 0});

    bool IsEmpty() const { return !FRects; }
    const std::vector<TRect>& Rects() const;
    TRect Bounds() const { return FBounds; }
    bool Contains(TPoint P) const;
    bool Intersects(const TRect& R) const;
    // Calls Visit with each non-empty piece of the region inside R, in band order.
    template <class F>
    void ForEachIn(const TRect& R, F&& Visit) const;
    // Calls Visit(Top, Bottom, First, Last) for each band meeting R, in order: the band's rows
    // inside R and its spans reaching into R, which the visitor still cuts to R's sides. Painting
    // goes span by span down a band's rows, so narrow spans cost no more than their pixels.
    template <class F>
    void ForEachBandIn(const TRect& R, F&& Visit) const;

    void Clear() { *this = TRegion(); }
    void Add(const TRect& R);
    void Add(const TRegion& Other);
    void Subtract(const TRect& R);
    void Subtract(const TRegion& Other);
    void Intersect(const TRect& R);
    void Intersect(const TRegion& Other);
    void Offset(Integer DX, Integer DY);

    friend bool operator==(const TRegion& A, const TRegion& B) {
        return A.FRects == B.FRects || A.Rects() == B.Rects();
    }

private:
    explicit TRegion(std::vector<TRect>&& Banded);
    // When the bounds are known already.
    TRegion(std::vector<TRect>&& Banded, const TRect& Bounds);
    // Index of the first rectangle of the first band reaching below Y.
    size_t FirstBandBelow(Integer Y) const;
    // Index just past the band starting at Band.
    size_t BandEnd(size_t Band) const;
    // Index of the first span of [Band, End) reaching right of X.
    size_t FirstSpanReaching(size_t Band, size_t End, Integer X) const;

    std::shared_ptr<const std::vector<TRect>> FRects; // null when empty
    TRect FBounds;
};

TRect IntersectRects(const TRect& A, const TRect& B);
TRect UnionRects(const TRect& A, const TRect& B);
TRect OffsetRectBy(const TRect& R, TPoint By);

template <class F>
void TRegion::ForEachIn(const TRect& R, F&& Visit) const {
    ForEachBandIn(R, [&](Integer Top, Integer Bottom, const TRect* First, const TRect* Last) {
        for (const TRect* P = First; P != Last; ++P)
            Visit(TRect{std::max(P->Left, R.Left), Top, std::min(P->Right, R.Right), Bottom});
    });
}

template <class F>
void TRegion::ForEachBandIn(const TRect& R, F&& Visit) const {
    if (R.IsEmpty() || IntersectRects(R, FBounds).IsEmpty())
        return;
    const std::vector<TRect>& All = *FRects;
    for (size_t Band = FirstBandBelow(R.Top); Band < All.size() && All[Band].Top < R.Bottom;) {
        size_t End = BandEnd(Band);
        size_t First = FirstSpanReaching(Band, End, R.Left);
        size_t Last = First;
        while (Last < End && All[Last].Left < R.Right)
            ++Last;
        if (First < Last)
            Visit(std::max(All[Band].Top, R.Top), std::min(All[Band].Bottom, R.Bottom),
                  All.data() + First, All.data() + Last);
        Band = End;
    }
}
