// The edges a drag snaps to: the nearest position within reach, ties to the target first in the
// list, and one group per position however many targets share it. The answers are the same
// before filing (a walk over the targets) and after it (a search among the groups), and the
// targets a drag moves itself count as absent either way.
#include "designer/operations/AlignTargets.h"

#include "vcl/Controls.h"

#include <gtest/gtest.h>

namespace {
// Four targets, orders 0..3; 1 and 3 share their left edge (40), 0 and 2 their top (10).
struct TFourTargets {
    TOwnedPtr<TComponent> Owner{TComponent::Create(nullptr)};
    TControl* Controls[4];
    const TRect Bounds[4] = {
        {20, 10, 30, 20}, {40, 50, 60, 70}, {100, 10, 120, 15}, {40, 5, 45, 90}};
    TAlignTargets Targets;

    explicit TFourTargets(bool Filed) {
        std::vector<TAlignTarget> List;
        for (int I = 0; I < 4; ++I) {
            Controls[I] = TControl::Create(Owner.get());
            List.push_back({Controls[I], Bounds[I]});
        }
        Targets.Assign(std::move(List));
        if (Filed)
            Targets.File();
        EXPECT_EQ(Targets.IsFiled(), Filed);
    }
    TAlignExclusion Moving(std::initializer_list<int> Orders) const {
        std::vector<TAlignTarget> List;
        for (int I : Orders)
            List.push_back({Controls[I], Bounds[I]});
        return TAlignExclusion(List);
    }
};

class AlignTargets : public testing::TestWithParam<bool> {};
} // namespace

TEST_P(AlignTargets, NearestPicksTheClosestPositionWithinReach) {
    const TFourTargets Four(GetParam());
    const TAlignTargets& T = Four.Targets;
    struct TCase {
        TAlignEdge Edge;
        int Value;
        int MaxDistance;
        int ExpectedValue; // -1: none
        int ExpectedOrder;
    };
    const TCase Cases[] = {
        {TAlignEdge::Left, 42, 5, 40, 1},   // two targets at 40: the first in the list
        {TAlignEdge::Left, 35, 5, 40, 1},   // at the edge of reach
        {TAlignEdge::Left, 34, 5, -1, 0},   // out of reach
        {TAlignEdge::Left, 30, 10, 20, 0},  // 20 and 40 equally near: target 0 comes first
        {TAlignEdge::Top, 12, 5, 10, 0},    // a shared top: the earliest of its targets
        {TAlignEdge::Right, 58, 5, 60, 1},  //
        {TAlignEdge::Bottom, 18, 5, 20, 0}, // 15 and 20 are 3 and 2 away: the nearer wins
    };
    for (const TCase& C : Cases) {
        const auto G = T.Nearest(C.Edge, C.Value, C.MaxDistance);
        if (C.ExpectedValue < 0) {
            EXPECT_FALSE(G) << C.Value;
            continue;
        }
        ASSERT_TRUE(G) << C.Value;
        EXPECT_EQ(G->Value, C.ExpectedValue) << C.Value;
        EXPECT_EQ(G->FirstOrder, C.ExpectedOrder) << C.Value;
    }
}

TEST_P(AlignTargets, AGroupSpansEveryTargetAtItsPosition) {
    const TFourTargets Four(GetParam());
    const TAlignTargets& T = Four.Targets;
    const auto Left = T.At(TAlignEdge::Left, 40);
    ASSERT_TRUE(Left);
    EXPECT_EQ(Left->FirstOrder, 1);
    EXPECT_EQ(Left->SpanMin, 5) << "from target 3's top";
    EXPECT_EQ(Left->SpanMax, 90) << "to target 3's bottom";
    const auto Top = T.At(TAlignEdge::Top, 10);
    ASSERT_TRUE(Top);
    EXPECT_EQ(Top->SpanMin, 20);
    EXPECT_EQ(Top->SpanMax, 120);
    EXPECT_FALSE(T.At(TAlignEdge::Left, 41));
    EXPECT_FALSE(TAlignTargets().Nearest(TAlignEdge::Left, 0, 5));
}

// Edges millions of pixels apart are filed the same way as near ones: by position, targets that
// share one in the order of the list.
TEST(AlignTargetsFiled, EdgesFarApartGroupAsNearOnes) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    TAlignTargets T;
    T.Assign({{TControl::Create(Owner.get()), {0, 0, 10, 10}},
              {TControl::Create(Owner.get()), {3000000, 0, 3000010, 10}},
              {TControl::Create(Owner.get()), {-2000000, 40, -1999990, 50}},
              {TControl::Create(Owner.get()), {0, 5, 10, 20}}});
    T.File();
    const auto Zero = T.At(TAlignEdge::Left, 0);
    ASSERT_TRUE(Zero);
    EXPECT_EQ(Zero->FirstOrder, 0);
    EXPECT_EQ(Zero->SpanMax, 20);
    const auto Far = T.Nearest(TAlignEdge::Left, 2999998, 5);
    ASSERT_TRUE(Far);
    EXPECT_EQ(Far->FirstOrder, 1);
    const auto Below = T.At(TAlignEdge::Right, -1999990);
    ASSERT_TRUE(Below);
    EXPECT_EQ(Below->FirstOrder, 2);
}

// What the drag moves is no target: a group without it spans only the others, and a position
// that only it had is no longer one.
TEST_P(AlignTargets, TheMovedTargetsCountAsAbsent) {
    const TFourTargets Four(GetParam());
    const TAlignTargets& T = Four.Targets;
    const TAlignExclusion WithoutFirstOfLeft40 = Four.Moving({1});
    const auto Left = T.At(TAlignEdge::Left, 40, WithoutFirstOfLeft40);
    ASSERT_TRUE(Left);
    EXPECT_EQ(Left->FirstOrder, 3);
    EXPECT_EQ(Left->SpanMin, 5);
    EXPECT_EQ(Left->SpanMax, 90);
    EXPECT_FALSE(T.At(TAlignEdge::Right, 60, WithoutFirstOfLeft40)) << "only target 1 had it";
    EXPECT_FALSE(T.At(TAlignEdge::Left, 40, Four.Moving({1, 3})));

    // 20 and 40 are equally near 30: without target 0, 40 wins; without 1 as well, still 40
    // (from target 3); without 0, 1 and 3, nothing is in reach.
    const auto Nearest = T.Nearest(TAlignEdge::Left, 30, 10, Four.Moving({0}));
    ASSERT_TRUE(Nearest);
    EXPECT_EQ(Nearest->Value, 40);
    EXPECT_EQ(Nearest->FirstOrder, 1);
    const auto From3 = T.Nearest(TAlignEdge::Left, 30, 10, Four.Moving({0, 1}));
    ASSERT_TRUE(From3);
    EXPECT_EQ(From3->FirstOrder, 3);
    EXPECT_FALSE(T.Nearest(TAlignEdge::Left, 30, 10, Four.Moving({0, 1, 3})));
    // Moving a target that shares no edge with the question changes nothing.
    const auto Top = T.At(TAlignEdge::Top, 10, Four.Moving({1}));
    ASSERT_TRUE(Top);
    EXPECT_EQ(Top->SpanMax, 120);
}

// Four targets on one left edge: leaving out the ones with the widest reach narrows the group
// to what the others reach, whichever of them are left out.
TEST_P(AlignTargets, AGroupWithoutItsExtremesSpansWhatIsLeft) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    TControl* C[4];
    const TRect Bounds[4] = {{0, 10, 5, 20}, {0, 0, 5, 30}, {0, 5, 5, 40}, {0, 15, 5, 25}};
    std::vector<TAlignTarget> List;
    for (int I = 0; I < 4; ++I) {
        C[I] = TControl::Create(Owner.get());
        List.push_back({C[I], Bounds[I]});
    }
    TAlignTargets T;
    T.Assign(std::move(List));
    if (GetParam())
        T.File();
    struct TCase {
        std::vector<int> Moving;
        int First, Min, Max; // First -1: no group left
    };
    const TCase Cases[] = {
        {{1}, 0, 5, 40},     // the top-most start goes: the next one counts
        {{1, 2}, 0, 10, 25}, // both widest go
        {{0}, 1, 0, 40},     // the first goes: the next in the list leads
        {{2, 3}, 0, 0, 30},  //
        {{0, 1, 2, 3}, -1, 0, 0},
    };
    for (const TCase& K : Cases) {
        std::vector<TAlignTarget> Moving;
        for (int I : K.Moving)
            Moving.push_back({C[I], Bounds[I]});
        const auto G = T.At(TAlignEdge::Left, 0, TAlignExclusion(Moving));
        const std::string Name = testing::PrintToString(K.Moving);
        if (K.First < 0) {
            EXPECT_FALSE(G) << Name;
            continue;
        }
        ASSERT_TRUE(G) << Name;
        EXPECT_EQ(G->FirstOrder, K.First) << Name;
        EXPECT_EQ(G->SpanMin, K.Min) << Name;
        EXPECT_EQ(G->SpanMax, K.Max) << Name;
    }
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterFiling, AlignTargets, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& Info) {
                             return Info.param ? "Filed" : "Walked";
                         });
