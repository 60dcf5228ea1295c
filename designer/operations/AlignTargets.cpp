/*
 * Finds alignment targets: the group of candidate rectangles whose given edge lies at, or nearest
 * to, a value, leaving out the controls being moved. TAlignTargets answers either by walking every
 * target or, once File has run, from per-edge lists sorted by edge value and split into groups of
 * equal value. Each group remembers its two smallest span starts and two largest span ends, so an
 * excluded member can usually be dropped without a walk. TAlignExclusion keeps the moved controls
 * and their edge values in sorted vectors for binary search. Assign drops the filed lists until
 * File is called again.
 */
#include "AlignTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {
// What a kind of edge reads of a rectangle: the edge's position, and how far the rectangle
// reaches along it (tops and bottoms of left and right edges, lefts and rights of the others).
struct TEdgeFields {
    // Pointers to TRect members, so one code path serves all four kinds of edge.
    Integer TRect::*Value;
    Integer TRect::*SpanMin;
    Integer TRect::*SpanMax;
};
// Indexed by size_t(Edge), so the order of the entries follows TAlignEdge's values.
constexpr TEdgeFields FieldsOf[] = {
    {&TRect::Left, &TRect::Top, &TRect::Bottom},
    {&TRect::Top, &TRect::Left, &TRect::Right},
    {&TRect::Right, &TRect::Top, &TRect::Bottom},
    {&TRect::Bottom, &TRect::Left, &TRect::Right},
};

int EdgeOf(const TRect& R, TAlignEdge Edge) {
    return R.*FieldsOf[size_t(Edge)].Value;
}

std::pair<int, int> SpanOf(const TRect& R, TAlignEdge Edge) {
    const TEdgeFields& F = FieldsOf[size_t(Edge)];
    return {R.*F.SpanMin, R.*F.SpanMax};
}

// The places of Values sorted by value, equal values in the order they come. Coordinates mostly
// lie in a range not much wider than the list is long: counted, that takes a pass or two.
std::vector<uint32_t> StableOrderByValue(const std::vector<int>& Values) {
    std::vector<uint32_t> Order(Values.size());
    if (Values.empty())
        return Order;
    const auto [Low, High] = std::minmax_element(Values.begin(), Values.end());
    // Computed in 64 bits because High - Low of two ints can overflow int.
    const int64_t Range = int64_t(*High) - *Low + 1;
    // Counting needs one counter per value in the range, so wide ranges take a stable sort
    // instead. For 100 values spanning 0..399, the range 400 is within 4 * 100 + 4096, so they are
    // counted.
    if (Range > 4 * int64_t(Values.size()) + 4096) {
        std::iota(Order.begin(), Order.end(), 0u);
        std::stable_sort(Order.begin(), Order.end(),
                         [&](uint32_t A, uint32_t B) { return Values[A] < Values[B]; });
        return Order;
    }
    // Start[v - Low + 1] counts each value, and the prefix sum turns Start[k] into the first slot
    // for Low + k. Placing in input order keeps ties stable. For values {5, 3, 5} with Low 3, the
    // counts {0, 1, 0, 2} sum to {0, 1, 1, 3}, giving the order {1, 0, 2}.
    std::vector<uint32_t> Start(size_t(Range) + 1, 0);
    for (int V : Values)
        ++Start[size_t(int64_t(V) - *Low) + 1];
    std::partial_sum(Start.begin(), Start.end(), Start.begin());
    for (uint32_t I = 0; I < Values.size(); ++I)
        Order[Start[size_t(int64_t(Values[I]) - *Low)]++] = I;
    return Order;
}

// Adds a target's span to a group, or starts the group with it.
void Widen(std::optional<TAlignTargets::TGroup>& Group, int Value, int Order, int Min, int Max) {
    // The first target sets Value and Order. Later targets only widen the span, so Order stays
    // that of the first one added.
    if (!Group) {
        Group = TAlignTargets::TGroup{Value, Order, Min, Max};
        return;
    }
    Group->SpanMin = std::min(Group->SpanMin, Min);
    Group->SpanMax = std::max(Group->SpanMax, Max);
}
} // namespace

// The controls and each kind of edge value are sorted, so Contains and HasEdgeAt are binary
// searches.
TAlignExclusion::TAlignExclusion(const std::vector<TAlignTarget>& Moving) {
    for (const auto& [Control, Bounds] : Moving) {
        FControls.push_back(Control);
        for (size_t Kind = 0; Kind < FEdgeValues.size(); ++Kind)
            FEdgeValues[Kind].push_back(EdgeOf(Bounds, TAlignEdge(Kind)));
    }
    std::sort(FControls.begin(), FControls.end());
    for (auto& Values : FEdgeValues)
        std::sort(Values.begin(), Values.end());
}

bool TAlignExclusion::Contains(const TControl* Control) const {
    return std::binary_search(FControls.begin(), FControls.end(), Control);
}

// Tells Without whether any moved control has this edge at the group's value. When none does, the
// filed group is returned unchanged.
bool TAlignExclusion::HasEdgeAt(TAlignEdge Edge, int Value) const {
    const auto& Values = FEdgeValues[size_t(Edge)];
    return std::binary_search(Values.begin(), Values.end(), Value);
}

// Replacing the targets discards the filed lists, so queries walk until File runs again.
void TAlignTargets::Assign(std::vector<TAlignTarget> Targets) {
    FTargets = std::move(Targets);
    FFiled = false;
    for (auto& Groups : FGroups)
        Groups.clear();
    for (auto& Members : FMembers)
        Members.clear();
}

// For each edge kind, builds the members sorted by edge value, ties in target order, and one group
// per run of equal values. A repeated call does nothing until Assign.
void TAlignTargets::File() {
    if (FFiled)
        return;
    FFiled = true;
    std::vector<int> Values(FTargets.size());
    for (size_t Kind = 0; Kind < FGroups.size(); ++Kind) {
        const TEdgeFields& F = FieldsOf[Kind];
        for (size_t I = 0; I < FTargets.size(); ++I)
            Values[I] = FTargets[I].Bounds.*F.Value;
        auto& Members = FMembers[Kind];
        Members.reserve(FTargets.size());
        for (const uint32_t I : StableOrderByValue(Values)) {
            const TRect& R = FTargets[I].Bounds;
            // Each member stores the target's index as Order, together with its span along the
            // edge.
            Members.push_back({int(I), R.*F.SpanMin, R.*F.SpanMax});
        }
        auto& Groups = FGroups[Kind];
        // Splits the sorted members into runs of equal value: values 10, 10, 25 give the member
        // ranges [0, 2) and [2, 3).
        for (size_t First = 0, End; First < Members.size(); First = End) {
            const int Value = Values[size_t(Members[First].Order)];
            End = First + 1;
            while (End < Members.size() && Values[size_t(Members[End].Order)] == Value)
                ++End;
            Groups.push_back(GroupOf(Members, Value, First, End));
        }
    }
}

// Ties keep the earlier member first; a second of none is the end.
TAlignTargets::TFiledGroup TAlignTargets::GroupOf(const std::vector<TMember>& Members, int Value,
                                                  size_t First, size_t End) {
    // The first member starts as both minimum and maximum, and End marks that no second one is
    // known yet.
    TFiledGroup G{{Value, Members[First].Order, 0, 0}, First, End, First, End, First, End};
    for (size_t I = First + 1; I < End; ++I) {
        const TMember& M = Members[I];
        // A new smallest start moves the old one to second place, and strict comparisons keep the
        // earlier member on ties. Starts of 5, 3, 3 leave MinAt at the second member and MinNext
        // at the third.
        if (M.SpanMin < Members[G.MinAt].SpanMin)
            G.MinNext = std::exchange(G.MinAt, I);
        else if (G.MinNext == End || M.SpanMin < Members[G.MinNext].SpanMin)
            G.MinNext = I;
        if (M.SpanMax > Members[G.MaxAt].SpanMax)
            G.MaxNext = std::exchange(G.MaxAt, I);
        else if (G.MaxNext == End || M.SpanMax > Members[G.MaxNext].SpanMax)
            G.MaxNext = I;
    }
    G.Group.SpanMin = Members[G.MinAt].SpanMin;
    G.Group.SpanMax = Members[G.MaxAt].SpanMax;
    return G;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::Without(TAlignEdge Edge, const TFiledGroup& G,
                                                            const TAlignExclusion& Except) const {
    if (!Except.HasEdgeAt(Edge, G.Group.Value))
        return G.Group;
    const auto& Members = FMembers[size_t(Edge)];
    auto Left = [&](size_t I) {
        return I < G.EndMember && !Except.Contains(FTargets[size_t(Members[I].Order)].Control);
    };
    // Members of a group are in target order, so the first one left has the smallest Order left.
    size_t First = G.FirstMember;
    while (First < G.EndMember && !Left(First))
        ++First;
    if (First == G.EndMember)
        return std::nullopt;
    // Mostly one control is dragged: one of the two extremes is left, and nothing is walked.
    const size_t Min = Left(G.MinAt) ? G.MinAt : G.MinNext;
    const size_t Max = Left(G.MaxAt) ? G.MaxAt : G.MaxNext;
    if (Left(Min) && Left(Max))
        return TGroup{G.Group.Value, Members[First].Order, Members[Min].SpanMin,
                      Members[Max].SpanMax};
    // Fallback: widens over every member that remains.
    std::optional<TGroup> Group;
    for (size_t I = First; I < G.EndMember; ++I)
        if (Left(I))
            Widen(Group, G.Group.Value, Members[I].Order, Members[I].SpanMin, Members[I].SpanMax);
    return Group;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::Nearest(TAlignEdge Edge, int Value,
                                                            int MaxDistance,
                                                            const TAlignExclusion& Except) const {
    // Unfiled targets are answered by a linear walk.
    if (!FFiled)
        return WalkNearest(Edge, Value, MaxDistance, Except);
    const auto& Groups = FGroups[size_t(Edge)];
    std::optional<TGroup> Best;
    // Groups are sorted by value, so a binary search starts at Value - MaxDistance and the loop
    // stops past Value + MaxDistance.
    for (auto It = std::ranges::lower_bound(Groups, Value - MaxDistance, {}, &ValueOf);
         It != Groups.end() && It->Group.Value <= Value + MaxDistance; ++It) {
        const std::optional<TGroup> G = Without(Edge, *It, Except);
        if (!G)
            continue;
        const int Distance = std::abs(G->Value - Value);
        const int BestDistance = Best ? std::abs(Best->Value - Value) : 0;
        // The closest group wins, and at equal distance the one whose first target comes earlier.
        // For Value 50, groups at 47 and 53 are both 3 away, and the smaller FirstOrder is kept.
        if (!Best || Distance < BestDistance ||
            (Distance == BestDistance && G->FirstOrder < Best->FirstOrder))
            Best = G;
    }
    return Best;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::At(TAlignEdge Edge, int Value,
                                                       const TAlignExclusion& Except) const {
    if (!FFiled)
        return WalkAt(Edge, Value, Except);
    const auto& Groups = FGroups[size_t(Edge)];
    // Binary search for the one group whose value is exactly Value.
    auto It = std::ranges::lower_bound(Groups, Value, {}, &ValueOf);
    if (It == Groups.end() || It->Group.Value != Value)
        return std::nullopt;
    return Without(Edge, *It, Except);
}

std::optional<TAlignTargets::TGroup> TAlignTargets::WalkAt(TAlignEdge Edge, int Value,
                                                           const TAlignExclusion& Except) const {
    std::optional<TGroup> Group;
    for (size_t I = 0; I < FTargets.size(); ++I) {
        const TAlignTarget& T = FTargets[I];
        // Joins every target left whose edge equals Value. Order becomes the index of the first
        // target joined.
        if (EdgeOf(T.Bounds, Edge) != Value || Except.Contains(T.Control))
            continue;
        const auto [Min, Max] = SpanOf(T.Bounds, Edge);
        Widen(Group, Value, int(I), Min, Max);
    }
    return Group;
}

std::optional<TAlignTargets::TGroup>
TAlignTargets::WalkNearest(TAlignEdge Edge, int Value, int MaxDistance,
                           const TAlignExclusion& Except) const {
    // The first target at the smallest distance decides the position.
    std::optional<int> Best;
    for (const TAlignTarget& T : FTargets) {
        const int Distance = std::abs(EdgeOf(T.Bounds, Edge) - Value);
        // Only a strictly smaller distance replaces Best, so among targets at equal distance the
        // earliest one's edge value is kept.
        if (Distance <= MaxDistance && (!Best || Distance < std::abs(*Best - Value)) &&
            !Except.Contains(T.Control))
            Best = EdgeOf(T.Bounds, Edge);
    }
    // WalkAt then gathers every remaining target at that value into one group's span.
    return Best ? WalkAt(Edge, *Best, Except) : std::nullopt;
}
