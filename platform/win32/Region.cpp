/*
 * Regions are kept as a banded list of rectangles: sorted by top then left, each band a run of
 * rectangles sharing one top and bottom, with disjoint spans in left order inside it. Set
 * operations sweep two such lists band by band through Combine and MergeSpans, writing through
 * TBandWriter, which keeps that form as it goes by joining touching spans and equal touching
 * bands. UnionOf builds a region from loose rectangles, and Stacked concatenates pieces that are
 * already in top-to-bottom order. The list sits behind a shared pointer to const, so every change
 * builds a new list and replaces the old one, with FBounds set beside it.
 */
#include "Region.h"

#include <algorithm>
#include <cstdint>
#include <limits>

TRect IntersectRects(const TRect& A, const TRect& B) {
    TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
    // Any empty overlap comes back as the default rectangle, whatever edges the max and min
    // produced.
    return R.IsEmpty() ? TRect{} : R;
}

TRect UnionRects(const TRect& A, const TRect& B) {
    // Empty operands are ignored, so a default rectangle at the origin does not stretch a union
    // toward (0,0).
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

TRect OffsetRectBy(const TRect& R, TPoint By) {
    return {R.Left + By.X, R.Top + By.Y, R.Right + By.X, R.Bottom + By.Y};
}

namespace {

using TRects = std::vector<TRect>;

// Appends spans and bands in order and keeps the banded form: touching spans of a band join,
// and a band equal to the one just above it extends that one.
class TBandWriter {
public:
    void Span(Integer Top, Integer Bottom, Integer Left, Integer Right) {
        // Empty or inverted spans, such as a missed intersection, are dropped here, so callers
        // need not check them.
        if (Left >= Right)
            return;
        // Spans must arrive in left order within a band. One starting at or before the last span's
        // right edge, touching included, widens it: [0,4) then [4,9) become [0,9).
        if (FOut.size() > FBand && FOut.back().Right >= Left) {
            FOut.back().Right = std::max(FOut.back().Right, Right);
            return;
        }
        FOut.push_back({Left, Top, Right, Bottom});
    }

    void EndBand() {
        // A count of zero means nothing was written, and the band indices stay put. The next band
        // is then compared with the last band actually kept, and the Bottom == Top test stops it
        // joining across the gap.
        size_t Count = FOut.size() - FBand;
        // A join needs the same number of spans, the band above ending exactly where this one
        // starts, and equal edges span by span. The band above then grows down and this one is
        // dropped.
        bool Joins = Count > 0 && FBand - FPrevBand == Count && FBand > 0 &&
                     FOut[FPrevBand].Bottom == FOut[FBand].Top;
        for (size_t I = 0; Joins && I < Count; ++I)
            Joins = FOut[FPrevBand + I].Left == FOut[FBand + I].Left &&
                    FOut[FPrevBand + I].Right == FOut[FBand + I].Right;
        if (Joins) {
            for (size_t I = 0; I < Count; ++I)
                FOut[FPrevBand + I].Bottom = FOut[FBand].Bottom;
            FOut.resize(FBand);
            return;
        }
        if (Count > 0) {
            FPrevBand = FBand;
            FBand = FOut.size();
        }
    }

    void Reserve(size_t Count) { FOut.reserve(Count); }
    TRects Take() { return std::move(FOut); }

private:
    TRects FOut;
    size_t FBand = 0;     // where the band being written starts
    size_t FPrevBand = 0; // where the band above it starts
};

enum class TSetOp { Union, Intersect, Subtract };

struct TSpans {
    const TRect* Begin = nullptr;
    const TRect* End = nullptr;
};

// Writes the spans of A op B for the rows [Top, Bottom).
void MergeSpans(TBandWriter& Out, Integer Top, Integer Bottom, TSpans A, TSpans B, TSetOp Op) {
    const TRect *I = A.Begin, *J = B.Begin;
    switch (Op) {
    case TSetOp::Union:
        while (I != A.End || J != B.End) {
            // Ties take A first. Overlaps between A and B spans are merged by the writer's Span.
            bool TakeA = J == B.End || (I != A.End && I->Left <= J->Left);
            const TRect& S = TakeA ? *I++ : *J++;
            Out.Span(Top, Bottom, S.Left, S.Right);
        }
        break;
    case TSetOp::Intersect:
        while (I != A.End && J != B.End) {
            Out.Span(Top, Bottom, std::max(I->Left, J->Left), std::min(I->Right, J->Right));
            // Whichever span ends first can meet nothing further on the other side, so it is the
            // one advanced.
            if (I->Right < J->Right)
                ++I;
            else
                ++J;
        }
        break;
    case TSetOp::Subtract:
        for (; I != A.End; ++I) {
            Integer Left = I->Left;
            // J only skips spans wholly left of Left. Spans still reaching past Left may meet the
            // next span of A too.
            while (J != B.End && J->Right <= Left)
                ++J;
            for (const TRect* K = J; K != B.End && K->Left < I->Right; ++K) {
                Out.Span(Top, Bottom, Left, K->Left);
                Left = std::max(Left, K->Right);
            }
            Out.Span(Top, Bottom, Left, I->Right);
        }
        break;
    }
    // Called even when nothing was written; the writer treats that as no band.
    Out.EndBand();
}

// A cursor over the bands of a banded list.
struct TBandCursor {
    const TRects& List;
    size_t Band = 0;
    size_t End = 0;

    explicit TBandCursor(const TRects& L) : List(L) { FindEnd(); }
    bool Done() const { return Band >= List.size(); }
    Integer Top() const { return List[Band].Top; }
    Integer Bottom() const { return List[Band].Bottom; }
    TSpans Spans() const { return {List.data() + Band, List.data() + End}; }
    void Next() {
        Band = End;
        FindEnd();
    }
    // Skips to the first band reaching below Y.
    void SkipAbove(Integer Y) {
        // The binary search holds because bottoms never decrease along a banded list. All
        // rectangles of a band share a bottom, so the result is always a band's first rectangle.
        auto It = std::partition_point(List.begin() + std::ptrdiff_t(Band), List.end(),
                                       [&](const TRect& R) { return R.Bottom <= Y; });
        Band = size_t(It - List.begin());
        FindEnd();
    }

private:
    void FindEnd() {
        End = Band;
        while (End < List.size() && List[End].Top == List[Band].Top)
            ++End;
    }
};

// Sweeps both lists from top to bottom, one row range at a time where neither changes.
TRects Combine(const TRects& A, const TRects& B, TSetOp Op) {
    constexpr Integer Far = std::numeric_limits<Integer>::max();
    TBandWriter Out;
    if (Op != TSetOp::Intersect) // about what a union or a difference holds
        Out.Reserve(A.size() + B.size());
    TBandCursor CA(A), CB(B);
    // Y is the first row not yet written. A band that began above it is used only from Y down.
    Integer Y = std::numeric_limits<Integer>::min();
    for (;;) {
        if (Op == TSetOp::Intersect && !CA.Done() && !CB.Done()) {
            // Bands of one side wholly above the other side's next band add nothing.
            CA.SkipAbove(std::max(Y, CB.Top()));
            CB.SkipAbove(std::max(Y, CA.Done() ? Far : CA.Top()));
        }
        while (!CA.Done() && CA.Bottom() <= Y)
            CA.Next();
        while (!CB.Done() && CB.Bottom() <= Y)
            CB.Next();
        // Once A runs out, a difference has nothing left and an intersection can meet nothing;
        // only a union carries on with B's bands.
        if (CA.Done() && (CB.Done() || Op != TSetOp::Union))
            break;
        if (CB.Done() && Op == TSetOp::Intersect)
            break;
        Integer TopA = CA.Done() ? Far : std::max(CA.Top(), Y);
        Integer TopB = CB.Done() ? Far : std::max(CB.Top(), Y);
        Integer Top = std::min(TopA, TopB);
        bool InA = TopA == Top, InB = TopB == Top;
        // Take A's band [0,10) and B's band [5,20). The first pass has Top 0 and only A, with
        // Bottom = min(10, 5) = 5. The next has Top 5 and both, with Bottom 10. After that A's
        // next band is taken.
        Integer Bottom = std::min(InA ? CA.Bottom() : TopA, InB ? CB.Bottom() : TopB);
        MergeSpans(Out, Top, Bottom, InA ? CA.Spans() : TSpans{}, InB ? CB.Spans() : TSpans{}, Op);
        Y = Bottom;
    }
    return Out.Take();
}

TRect BoundsOf(const TRects& List) {
    if (List.empty())
        return {};
    // Top and bottom come from the first and last rectangles by band order; left and right need
    // the scan.
    TRect B{List.front().Left, List.front().Top, List.front().Right, List.back().Bottom};
    for (const TRect& R : List) {
        B.Left = std::min(B.Left, R.Left);
        B.Right = std::max(B.Right, R.Right);
    }
    return B;
}

} // namespace

TRegion::TRegion(const TRect& R) {
    if (!R.IsEmpty())
        *this = TRegion(TRects{R});
}

// The list must already be banded. Empty input leaves the region empty, with no list.
TRegion::TRegion(std::vector<TRect>&& Banded) {
    if (Banded.empty())
        return;
    FBounds = BoundsOf(Banded);
    FRects = std::make_shared<const TRects>(std::move(Banded));
}

TRegion::TRegion(std::vector<TRect>&& Banded, const TRect& Bounds) {
    if (Banded.empty())
        return;
    // The bounds are taken as given, not worked out from the list.
    FBounds = Bounds;
    FRects = std::make_shared<const TRects>(std::move(Banded));
}

const std::vector<TRect>& TRegion::Rects() const {
    static const TRects None;
    // A region with no list reads as an empty list.
    return FRects ? *FRects : None;
}

size_t TRegion::FirstBandBelow(Integer Y) const {
    const TRects& All = Rects();
    // The result is the first rectangle with its bottom below Y, which by band order starts the
    // first band reaching below Y. It is the list size when there is none.
    return size_t(std::partition_point(All.begin(), All.end(),
                                       [&](const TRect& R) { return R.Bottom <= Y; }) -
                  All.begin());
}

size_t TRegion::BandEnd(size_t Band) const {
    // Needs a list and Band at the start of a band. It returns where the rectangles stop sharing
    // that band's top.
    const TRects& All = *FRects;
    Integer Top = All[Band].Top;
    return size_t(std::partition_point(All.begin() + std::ptrdiff_t(Band), All.end(),
                                       [&](const TRect& R) { return R.Top == Top; }) -
                  All.begin());
}

size_t TRegion::FirstSpanReaching(size_t Band, size_t End, Integer X) const {
    const TRects& All = *FRects;
    // A band's spans are disjoint and in left order, so their right edges rise. This finds the
    // first span reaching past X, or End.
    return size_t(std::partition_point(All.begin() + std::ptrdiff_t(Band),
                                       All.begin() + std::ptrdiff_t(End),
                                       [&](const TRect& R) { return R.Right <= X; }) -
                  All.begin());
}

static bool ByLeft(const TRect& A, const TRect& B) {
    return A.Left < B.Left;
}

// Children come from the index cell by cell, so their rectangles share few tops, and those with
// one top are almost in order of their left edges: counting by top, then putting each run of one
// top in order by insertion, is linear there. Tops spread too far apart, or a run far out of
// order, take the general sort.
static void SortByTopThenLeft(TRects& Rects) {
    // Rects must not be empty; UnionOf only calls this with at least two.
    const auto [Lowest, Highest] = std::minmax_element(
        Rects.begin(), Rects.end(), [](const TRect& A, const TRect& B) { return A.Top < B.Top; });
    const int64_t Range = int64_t(Highest->Top) - int64_t(Lowest->Top) + 1;
    // Counting costs time and memory in proportion to the range of tops. 100 rectangles with tops
    // spread over 300 rows are counted; spread over 1000 rows they are sorted.
    if (Range > int64_t(Rects.size()) * 4 + 64) {
        std::sort(Rects.begin(), Rects.end(), [](const TRect& A, const TRect& B) {
            return A.Top != B.Top ? A.Top < B.Top : A.Left < B.Left;
        });
        return;
    }
    const Integer Base = Lowest->Top;
    // After the prefix sums, Start[k] counts the rectangles with tops below Base + k, which is the
    // slot of the first one with that top. Incrementing it keeps equal tops in input order.
    std::vector<uint32_t> Start(size_t(Range) + 1, 0);
    for (const TRect& R : Rects)
        ++Start[size_t(R.Top - Base) + 1];
    for (size_t I = 1; I < Start.size(); ++I)
        Start[I] += Start[I - 1];
    TRects Sorted(Rects.size());
    for (const TRect& R : Rects)
        Sorted[Start[size_t(R.Top - Base)]++] = R;
    for (auto Run = Sorted.begin(); Run != Sorted.end();) {
        auto End =
            std::find_if(Run, Sorted.end(), [&](const TRect& R) { return R.Top != Run->Top; });
        size_t Moves = 0;
        // Once the run's moves pass eight per rectangle, the insertion sort stops and the run is
        // sorted outright.
        const size_t Allowed = 8 * size_t(End - Run);
        for (auto I = Run + 1; I != End && Moves <= Allowed; ++I)
            for (auto J = I; J != Run && J->Left < (J - 1)->Left; --J, ++Moves)
                std::iter_swap(J, J - 1);
        if (Moves > Allowed)
            std::sort(Run, End, ByLeft);
        Run = End;
    }
    Rects.swap(Sorted);
}

// One sweep from top to bottom. The rectangles crossing the current rows are kept by left edge,
// so each band's spans come out from left to right; a band ends where one of them ends or the
// next one starts. One sort, then work in proportion to what each band crosses.
TRegion TRegion::UnionOf(std::vector<TRect> Rects) {
    std::erase_if(Rects, [](const TRect& R) { return R.IsEmpty(); });
    if (Rects.size() <= 1)
        return Rects.empty() ? TRegion() : TRegion(Rects.front());
    SortByTopThenLeft(Rects);
    TBandWriter Out;
    TRects Crossing;
    size_t Next = 0;
    Integer Top = Rects.front().Top;
    while (Next < Rects.size() || !Crossing.empty()) {
        // With nothing crossing, the sweep jumps the gap to the next top, so no band is written
        // for empty rows.
        if (Crossing.empty())
            Top = Rects[Next].Top;
        const size_t Kept = Crossing.size();
        // Rects[Next].Top is never above Top, because each band's bottom stops at the next top.
        // The rectangles added are already in left order and are merged with those kept.
        for (; Next < Rects.size() && Rects[Next].Top <= Top; ++Next)
            Crossing.push_back(Rects[Next]);
        std::inplace_merge(Crossing.begin(), Crossing.begin() + std::ptrdiff_t(Kept),
                           Crossing.end(), ByLeft);
        // The band ends at the next rectangle's top or at the lowest bottom among those crossing,
        // so nothing starts or ends inside it. For [0,0,10,10] and [5,5,15,15], this gives bands
        // at 0–5, 5–10 and 10–15.
        Integer Bottom = Next < Rects.size() ? Rects[Next].Top : Crossing.front().Bottom;
        for (const TRect& R : Crossing)
            Bottom = std::min(Bottom, R.Bottom);
        for (const TRect& R : Crossing)
            Out.Span(Top, Bottom, R.Left, R.Right);
        Out.EndBand();
        Top = Bottom;
        // Rectangles ending at the new top leave the crossing set; the others keep their left
        // order.
        std::erase_if(Crossing, [&](const TRect& R) { return R.Bottom <= Top; });
    }
    return TRegion(Out.Take());
}

TRegion TRegion::Stacked(const std::vector<TRegion>& Pieces, TPoint By) {
    size_t Total = 0;
    TRect Bounds;
    Integer Below = std::numeric_limits<Integer>::min();
    for (const TRegion& Piece : Pieces) {
        if (Piece.IsEmpty())
            continue;
        // A piece starting above the previous non-empty piece's bottom breaks the stacking, and
        // the whole set is built by repeated Add instead.
        if (Piece.FBounds.Top < Below) { // not stacked after all: the general union
            TRegion Union;
            for (const TRegion& P : Pieces)
                Union.Add(P);
            Union.Offset(By.X, By.Y);
            return Union;
        }
        Below = Piece.FBounds.Bottom;
        Total += Piece.FRects->size();
        Bounds = Bounds.IsEmpty() ? Piece.FBounds : UnionRects(Bounds, Piece.FBounds);
    }
    TRects Out;
    Out.reserve(Total);
    size_t LastBand = 0; // where the last band written starts
    for (const TRegion& Piece : Pieces) {
        if (Piece.IsEmpty())
            continue;
        const TRects& All = *Piece.FRects;
        // The piece's first band carries on the last one written when it touches it with the
        // same spans; every other band of the piece is already in its place in the form.
        size_t From = 0;
        const size_t FirstEnd = Piece.BandEnd(0);
        // Out already holds offset edges, so the piece's own edges get By added before comparing.
        // The first band must touch the last band written and have as many spans.
        if (!Out.empty() && Out.back().Bottom == All.front().Top + By.Y &&
            Out.size() - LastBand == FirstEnd) {
            bool Same = true;
            for (size_t I = 0; Same && I < FirstEnd; ++I)
                Same = Out[LastBand + I].Left == All[I].Left + By.X &&
                       Out[LastBand + I].Right == All[I].Right + By.X;
            if (Same) {
                for (size_t I = LastBand; I < Out.size(); ++I)
                    Out[I].Bottom = All.front().Bottom + By.Y;
                From = FirstEnd;
            }
        }
        const size_t At = Out.size();
        Out.resize(At + (All.size() - From));
        std::transform(All.begin() + ptrdiff_t(From), All.end(), Out.begin() + ptrdiff_t(At),
                       [&](const TRect& R) { return OffsetRectBy(R, By); });
        // When the whole piece went into the band above, LastBand stays on that band.
        if (From < All.size()) {
            size_t Last = All.size() - 1;
            // This walks back to the first rectangle of the piece's last band, never before From.
            while (Last > From && All[Last - 1].Top == All.back().Top)
                --Last;
            LastBand = Out.size() - (All.size() - Last);
        }
    }
    return TRegion(std::move(Out), OffsetRectBy(Bounds, By));
}

bool TRegion::Contains(TPoint P) const {
    bool Found = false;
    // Found is set when ForEachIn reports any rectangle for the one-pixel square at P.
    ForEachIn({P.X, P.Y, P.X + 1, P.Y + 1}, [&](const TRect&) { Found = true; });
    return Found;
}

bool TRegion::Intersects(const TRect& R) const {
    bool Found = false;
    ForEachIn(R, [&](const TRect&) { Found = true; });
    return Found;
}

void TRegion::Add(const TRect& R) {
    if (!R.IsEmpty())
        Add(TRegion(R));
}

void TRegion::Add(const TRegion& Other) {
    if (Other.IsEmpty())
        return;
    // An empty region simply takes the other one.
    if (IsEmpty()) {
        *this = Other;
        return;
    }
    *this = TRegion(Combine(*FRects, *Other.FRects, TSetOp::Union));
}

void TRegion::Subtract(const TRect& R) {
    // A rectangle missing the bounds cannot remove anything.
    if (!IntersectRects(R, FBounds).IsEmpty())
        Subtract(TRegion(R));
}

void TRegion::Subtract(const TRegion& Other) {
    if (IsEmpty() || IntersectRects(Other.FBounds, FBounds).IsEmpty())
        return;
    *this = TRegion(Combine(*FRects, *Other.FRects, TSetOp::Subtract));
}

void TRegion::Intersect(const TRect& R) {
    if (IsEmpty() || R.IsEmpty()) {
        Clear();
        return;
    }
    // A rectangle covering the bounds leaves the region as it is.
    if (R.Left <= FBounds.Left && R.Top <= FBounds.Top && R.Right >= FBounds.Right &&
        R.Bottom >= FBounds.Bottom)
        return;
    TBandWriter Out;
    const TRects& All = *FRects;
    // Bands run from the first one reaching below R.Top while their tops are above R.Bottom, with
    // their rows cut to R.
    for (size_t Band = FirstBandBelow(R.Top); Band < All.size() && All[Band].Top < R.Bottom;) {
        size_t End = BandEnd(Band);
        Integer Top = std::max(All[Band].Top, R.Top), Bottom = std::min(All[Band].Bottom, R.Bottom);
        // Spans run from the first one reaching past R.Left while they start before R.Right, each
        // cut to R.
        for (size_t I = FirstSpanReaching(Band, End, R.Left); I < End && All[I].Left < R.Right; ++I)
            Out.Span(Top, Bottom, std::max(All[I].Left, R.Left), std::min(All[I].Right, R.Right));
        // Cutting can make neighbouring bands equal, such as bands differing only outside R; the
        // writer joins them.
        Out.EndBand();
        Band = End;
    }
    *this = TRegion(Out.Take());
}

void TRegion::Intersect(const TRegion& Other) {
    if (IsEmpty() || Other.IsEmpty() || IntersectRects(Other.FBounds, FBounds).IsEmpty()) {
        Clear();
        return;
    }
    // A single-rectangle region takes the direct clip instead of the sweep.
    if (Other.FRects->size() == 1) {
        Intersect(Other.FRects->front());
        return;
    }
    *this = TRegion(Combine(*FRects, *Other.FRects, TSetOp::Intersect));
}

void TRegion::Offset(Integer DX, Integer DY) {
    if (IsEmpty() || (DX == 0 && DY == 0))
        return;
    // The shifted list is new, and its bounds are worked out again by the constructor.
    TRects Moved = *FRects;
    for (TRect& R : Moved)
        R = OffsetRectBy(R, {DX, DY});
    *this = TRegion(std::move(Moved));
}
