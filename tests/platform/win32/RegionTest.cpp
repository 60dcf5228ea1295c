// Regions against a brute-force pixel mask: every set operation on random rectangles, the banded
// form every result must keep, and the lookups.
#include "win32/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int Size = 40; // the mask covers [-4, Size) so rectangles may start left of 0
constexpr int Lo = -4;

class TMask {
public:
    TMask() : FBits(size_t((Size - Lo) * (Size - Lo)), false) {}
    explicit TMask(const TRegion& R) : TMask() {
        for (const TRect& Piece : R.Rects())
            Set(Piece, true);
    }
    void Set(const TRect& R, bool On) {
        for (int Y = std::max(R.Top, Lo); Y < std::min(R.Bottom, Size); ++Y)
            for (int X = std::max(R.Left, Lo); X < std::min(R.Right, Size); ++X)
                At(X, Y) = On;
    }
    bool Get(int X, int Y) const { return FBits[Index(X, Y)]; }
    std::vector<bool>::reference At(int X, int Y) { return FBits[Index(X, Y)]; }
    TMask Combined(const TMask& B, bool (*Op)(bool, bool)) const {
        TMask Out;
        for (size_t I = 0; I < FBits.size(); ++I)
            Out.FBits[I] = Op(FBits[I], B.FBits[I]);
        return Out;
    }
    friend bool operator==(const TMask&, const TMask&) = default;

private:
    static size_t Index(int X, int Y) { return size_t((Y - Lo) * (Size - Lo) + (X - Lo)); }
    std::vector<bool> FBits;
};

// The canonical banded form: bands sorted and disjoint, spans sorted and apart, and no two
// touching bands with equal spans.
void ExpectBanded(const TRegion& R) {
    const auto& All = R.Rects();
    std::vector<std::pair<size_t, size_t>> Bands; // [first, last) of each band
    for (size_t I = 0; I < All.size();) {
        size_t E = I;
        while (E < All.size() && All[E].Top == All[I].Top) {
            ASSERT_FALSE(All[E].IsEmpty());
            ASSERT_EQ(All[E].Bottom, All[I].Bottom) << "a band of uneven height";
            if (E > I) {
                ASSERT_GT(All[E].Left, All[E - 1].Right) << "spans of a band touch or overlap";
            }
            ++E;
        }
        if (I > 0) {
            ASSERT_GE(All[I].Top, All[I - 1].Bottom) << "bands overlap";
        }
        Bands.push_back({I, E});
        I = E;
    }
    for (size_t B = 1; B < Bands.size(); ++B) {
        auto [P0, P1] = Bands[B - 1];
        auto [C0, C1] = Bands[B];
        if (All[P0].Bottom != All[C0].Top || P1 - P0 != C1 - C0)
            continue;
        bool Same = true;
        for (size_t K = 0; K < C1 - C0; ++K)
            Same = Same && All[P0 + K].Left == All[C0 + K].Left &&
                   All[P0 + K].Right == All[C0 + K].Right;
        EXPECT_FALSE(Same) << "touching bands with equal spans at y " << All[C0].Top;
    }
}

TRect RandomRect(std::mt19937& Rng) {
    std::uniform_int_distribution<int> Coord(Lo, Size - 1), Extent(0, 16);
    int L = Coord(Rng), T = Coord(Rng);
    return {L, T, std::min(L + Extent(Rng), Size), std::min(T + Extent(Rng), Size)};
}

std::vector<TRect> RandomRects(std::mt19937& Rng, int Count) {
    std::vector<TRect> Out;
    for (int I = 0; I < Count; ++I)
        Out.push_back(RandomRect(Rng));
    return Out;
}

TRegion RegionFrom(const std::vector<TRect>& Rects) {
    TRegion R;
    for (const TRect& Piece : Rects)
        R.Add(Piece);
    return R;
}

TMask MaskFrom(const std::vector<TRect>& Rects) {
    TMask M;
    for (const TRect& Piece : Rects)
        M.Set(Piece, true);
    return M;
}

struct TOpCase {
    const char* Name;
    void (*Apply)(TRegion&, const TRegion&);
    void (*ApplyRect)(TRegion&, const TRect&);
    bool (*Pixel)(bool, bool);
};

const TOpCase OpCases[] = {
    {"union", [](TRegion& A, const TRegion& B) { A.Add(B); },
     [](TRegion& A, const TRect& B) { A.Add(B); },
     [](bool A, bool B) {
         return A || B;
     }},
    {"intersection", [](TRegion& A, const TRegion& B) { A.Intersect(B); },
     [](TRegion& A, const TRect& B) { A.Intersect(B); },
     [](bool A, bool B) {
         return A && B;
     }},
    {"difference", [](TRegion& A, const TRegion& B) { A.Subtract(B); },
     [](TRegion& A, const TRect& B) { A.Subtract(B); },
     [](bool A, bool B) {
         return A && !B;
     }},
};

TEST(Region, SetOperationsMatchAPixelMaskOnRandomRectangles) {
    std::mt19937 Rng(20261213);
    std::uniform_int_distribution<int> Count(0, 12);
    for (const TOpCase& Op : OpCases) {
        SCOPED_TRACE(Op.Name);
        for (int Round = 0; Round < 300; ++Round) {
            auto RectsA = RandomRects(Rng, Count(Rng)), RectsB = RandomRects(Rng, Count(Rng));
            TRegion A = RegionFrom(RectsA), B = RegionFrom(RectsB);
            TMask Want = MaskFrom(RectsA).Combined(MaskFrom(RectsB), Op.Pixel);

            TRegion Got = A;
            Op.Apply(Got, B);
            ASSERT_TRUE(TMask(Got) == Want) << "round " << Round;
            ExpectBanded(Got);
            ASSERT_TRUE(TMask(A) == MaskFrom(RectsA)) << "the copy operated on was shared";

            TRect One = RandomRect(Rng);
            TRegion WithRect = A;
            Op.ApplyRect(WithRect, One);
            ASSERT_TRUE(TMask(WithRect) == MaskFrom(RectsA).Combined(MaskFrom({One}), Op.Pixel))
                << "round " << Round;
            ExpectBanded(WithRect);
        }
    }
}

TEST(Region, UnionOfManyRectanglesEqualsAddingThemOneByOne) {
    std::mt19937 Rng(7);
    for (int Round = 0; Round < 100; ++Round) {
        auto Rects = RandomRects(Rng, 40);
        TRegion Bulk = TRegion::UnionOf(Rects);
        EXPECT_EQ(Bulk, RegionFrom(Rects));
        EXPECT_TRUE(TMask(Bulk) == MaskFrom(Rects));
        ExpectBanded(Bulk);
    }
}

// Tops close together, tops far apart, and many rectangles on one top in every order of their
// left edges: each way of putting them in order gives the same union.
TEST(Region, UnionOfRectanglesInAnyLayoutEqualsAddingThemOneByOne) {
    std::mt19937 Rng(11);
    auto Scaled = [](std::vector<TRect> Rects, int By) {
        for (TRect& R : Rects)
            R = {R.Left * By, R.Top * By, R.Right * By, R.Bottom * By};
        return Rects;
    };
    auto OneTop = [&](bool Reversed) {
        std::vector<TRect> Rects;
        for (int I = 0; I < 60; ++I)
            Rects.push_back({I * 3, 5, I * 3 + 2, 9 + I % 4});
        if (Reversed)
            std::reverse(Rects.begin(), Rects.end());
        else
            std::shuffle(Rects.begin(), Rects.end(), Rng);
        return Rects;
    };
    const std::vector<std::pair<const char*, std::vector<TRect>>> Layouts = {
        {"near", RandomRects(Rng, 200)},
        {"far apart", Scaled(RandomRects(Rng, 30), 1000)},
        {"one top, reversed", OneTop(true)},
        {"one top, shuffled", OneTop(false)},
    };
    for (const auto& [Name, Rects] : Layouts) {
        TRegion Bulk = TRegion::UnionOf(Rects);
        EXPECT_EQ(Bulk, RegionFrom(Rects)) << Name;
        ExpectBanded(Bulk);
    }
}

// Regions cut into horizontal strips and joined again: touching strips whose bands hold the same
// spans become one band, strips with gaps or empty ones stay apart, and strips out of order
// still give the union.
TEST(Region, StackedStripsJoinToTheirUnion) {
    std::mt19937 Rng(23);
    auto Strips = [](const TRegion& Whole, std::vector<int> Cuts) {
        std::vector<TRegion> Out;
        for (size_t I = 0; I + 1 < Cuts.size(); ++I) {
            TRegion Strip = Whole;
            Strip.Intersect(TRect{-1000, Cuts[I], 1000, Cuts[I + 1]});
            Out.push_back(Strip);
        }
        return Out;
    };
    for (int Round = 0; Round < 40; ++Round) {
        auto Rects = RandomRects(Rng, 30);
        const TRegion Whole = TRegion::UnionOf(Rects);
        const std::vector<std::pair<const char*, std::vector<TRegion>>> Cases = {
            {"touching strips", Strips(Whole, {-10, 3, 7, 8, 20, 33, 60})},
            {"one strip", Strips(Whole, {-10, 60})},
            {"strips of one row", Strips(Whole, {-10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 60})},
        };
        for (const auto& [Name, Pieces] : Cases) {
            TRegion Joined = TRegion::Stacked(Pieces);
            EXPECT_EQ(Joined, Whole) << Name;
            ExpectBanded(Joined);
            TRegion Moved = Whole;
            Moved.Offset(3, -2);
            EXPECT_EQ(TRegion::Stacked(Pieces, {3, -2}), Moved) << Name << ", moved";
        }
        std::vector<TRegion> Apart = Strips(Whole, {-10, 5, 9, 14, 60});
        Apart.erase(Apart.begin() + 2);
        TRegion Gapped = Whole;
        Gapped.Subtract(TRect{-1000, 9, 1000, 14});
        EXPECT_EQ(TRegion::Stacked(Apart), Gapped);
        std::vector<TRegion> Reversed = Strips(Whole, {-10, 10, 20, 60});
        std::reverse(Reversed.begin(), Reversed.end());
        EXPECT_EQ(TRegion::Stacked(Reversed), Whole);
        TRegion Moved = Whole;
        Moved.Offset(-1, 4);
        EXPECT_EQ(TRegion::Stacked(Reversed, {-1, 4}), Moved);
    }
    EXPECT_TRUE(TRegion::Stacked({}).IsEmpty());
}

TEST(Region, LookupsAgreeWithTheMask) {
    std::mt19937 Rng(99);
    for (int Round = 0; Round < 60; ++Round) {
        auto Rects = RandomRects(Rng, 10);
        TRegion R = RegionFrom(Rects);
        TMask M = MaskFrom(Rects);
        TRect Box;
        for (int Y = Lo; Y < Size; ++Y)
            for (int X = Lo; X < Size; ++X) {
                ASSERT_EQ(R.Contains({X, Y}), M.Get(X, Y)) << X << "," << Y;
                if (M.Get(X, Y))
                    Box = UnionRects(Box, {X, Y, X + 1, Y + 1});
            }
        EXPECT_EQ(R.Bounds(), Box);

        TRect Probe = RandomRect(Rng);
        TMask Seen;
        int Pieces = 0;
        R.ForEachIn(Probe, [&](const TRect& Piece) {
            EXPECT_FALSE(Piece.IsEmpty());
            Seen.Set(Piece, true);
            ++Pieces;
        });
        EXPECT_TRUE(Seen == M.Combined(MaskFrom({Probe}), [](bool A, bool B) { return A && B; }));
        EXPECT_EQ(R.Intersects(Probe), Pieces > 0);

        // Band by band: the rows inside the probe, the spans cut to its sides, the same pixels.
        TMask SeenByBand;
        R.ForEachBandIn(Probe, [&](int Top, int Bottom, const TRect* First, const TRect* Last) {
            EXPECT_TRUE(Top >= Probe.Top && Bottom <= Probe.Bottom && Top < Bottom);
            for (const TRect* P = First; P != Last; ++P)
                SeenByBand.Set(
                    {std::max(P->Left, Probe.Left), Top, std::min(P->Right, Probe.Right), Bottom},
                    true);
        });
        EXPECT_TRUE(SeenByBand == Seen);
    }
}

TEST(Region, OffsetMovesEveryPixel) {
    TRegion R = TRegion::UnionOf({{0, 0, 4, 4}, {6, 2, 9, 8}});
    TRegion Moved = R;
    Moved.Offset(-3, 5);
    EXPECT_EQ(Moved.Bounds(), (TRect{-3, 5, 6, 13}));
    EXPECT_TRUE(Moved.Contains({-3, 5}));
    EXPECT_FALSE(Moved.Contains({1, 5}));
    EXPECT_TRUE(R.Contains({0, 0})) << "the original stays where it was";
}

// Rectangles that together fill a rectangle collapse into one: this is how callers tell a simple
// region from a complex one.
TEST(Region, PiecesThatFillARectangleBecomeOne) {
    TRegion R;
    R.Add(TRect{0, 0, 10, 5});
    R.Add(TRect{0, 5, 4, 10});
    R.Add(TRect{4, 5, 10, 10});
    ASSERT_EQ(R.Rects().size(), 1u);
    EXPECT_EQ(R.Rects().front(), (TRect{0, 0, 10, 10}));
    R.Subtract(TRect{0, 0, 10, 10});
    EXPECT_TRUE(R.IsEmpty());
    EXPECT_EQ(R.Bounds(), TRect{});
}

// A grid of cells, as a form full of controls makes: the result stays one span per cell per row
// of cells, so clip areas grow with the number of controls and no faster.
TEST(Region, AGridOfCellsKeepsOneRectanglePerCell) {
    std::vector<TRect> Cells;
    for (int Y = 0; Y < 50; ++Y)
        for (int X = 0; X < 50; ++X)
            Cells.push_back({X * 10, Y * 10, X * 10 + 9, Y * 10 + 9});
    TRegion Holes(TRect{0, 0, 500, 500});
    Holes.Subtract(TRegion::UnionOf(Cells));
    // Per row of cells: one band of 51 gaps between the cells, one band for the line below.
    EXPECT_LE(Holes.Rects().size(), 50u * 51u);
    EXPECT_FALSE(Holes.Contains({5, 5}));
    EXPECT_TRUE(Holes.Contains({9, 5}));
    EXPECT_TRUE(Holes.Contains({5, 9}));
}

} // namespace
