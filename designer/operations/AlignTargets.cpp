#include "AlignTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace {
bool IsVertical(TAlignEdge Edge) {
    return Edge == TAlignEdge::Left || Edge == TAlignEdge::Right;
}

int EdgeOf(const TRect& R, TAlignEdge Edge) {
    switch (Edge) {
    case TAlignEdge::Left:
        return R.Left;
    case TAlignEdge::Top:
        return R.Top;
    case TAlignEdge::Right:
        return R.Right;
    case TAlignEdge::Bottom:
        return R.Bottom;
    }
    return 0;
}

// How far a target reaches along its edge of the kind.
std::pair<int, int> SpanOf(const TRect& R, TAlignEdge Edge) {
    return IsVertical(Edge) ? std::pair(R.Top, R.Bottom) : std::pair(R.Left, R.Right);
}

// The places of Values sorted by value, equal values in the order they come. Coordinates mostly
// lie in a range not much wider than the list is long: counted, that takes a pass or two.
std::vector<uint32_t> StableOrderByValue(const std::vector<int>& Values) {
    std::vector<uint32_t> Order(Values.size());
    if (Values.empty())
        return Order;
    const auto [Low, High] = std::minmax_element(Values.begin(), Values.end());
    const int64_t Range = int64_t(*High) - *Low + 1;
    if (Range > 4 * int64_t(Values.size()) + 4096) {
        std::iota(Order.begin(), Order.end(), 0u);
        std::stable_sort(Order.begin(), Order.end(),
                         [&](uint32_t A, uint32_t B) { return Values[A] < Values[B]; });
        return Order;
    }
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
    if (!Group) {
        Group = TAlignTargets::TGroup{Value, Order, Min, Max};
        return;
    }
    Group->SpanMin = std::min(Group->SpanMin, Min);
    Group->SpanMax = std::max(Group->SpanMax, Max);
}
} // namespace

TAlignExclusion::TAlignExclusion(const std::vector<std::pair<const TControl*, TRect>>& Moving) {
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

bool TAlignExclusion::HasEdgeAt(TAlignEdge Edge, int Value) const {
    const auto& Values = FEdgeValues[size_t(Edge)];
    return std::binary_search(Values.begin(), Values.end(), Value);
}

void TAlignTargets::Assign(std::vector<TTarget> Targets) {
    FTargets = std::move(Targets);
    FFiled = false;
    for (auto& Groups : FGroups)
        Groups.clear();
    for (auto& Members : FMembers)
        Members.clear();
}

void TAlignTargets::File() {
    if (FFiled)
        return;
    FFiled = true;
    for (size_t Kind = 0; Kind < FGroups.size(); ++Kind) {
        const auto Edge = TAlignEdge(Kind);
        std::vector<int> Values;
        Values.reserve(FTargets.size());
        for (const TTarget& T : FTargets)
            Values.push_back(EdgeOf(T.Bounds, Edge));
        auto& Groups = FGroups[Kind];
        auto& Members = FMembers[Kind];
        Members.reserve(FTargets.size());
        for (const uint32_t I : StableOrderByValue(Values)) {
            const int Value = Values[I];
            const auto [Min, Max] = SpanOf(FTargets[I].Bounds, Edge);
            const TMember M{int(I), Min, Max};
            const size_t At = Members.size();
            Members.push_back(M);
            if (Groups.empty() || Groups.back().Group.Value != Value) {
                Groups.push_back(
                    {{Value, M.Order, M.SpanMin, M.SpanMax}, At, At + 1, At, At + 1, At, At + 1});
                continue;
            }
            TFiledGroup& G = Groups.back();
            G.EndMember = At + 1;
            // Ties keep the earlier member first; a second of none is the end.
            auto Rank = [&](size_t& Best, size_t& Next, auto Better) {
                if (Better(Members[At], Members[Best]))
                    Next = std::exchange(Best, At);
                else if (Next == At || Better(Members[At], Members[Next]))
                    Next = At;
            };
            Rank(G.MinAt, G.MinNext,
                 [](const TMember& A, const TMember& B) { return A.SpanMin < B.SpanMin; });
            Rank(G.MaxAt, G.MaxNext,
                 [](const TMember& A, const TMember& B) { return A.SpanMax > B.SpanMax; });
            G.Group.SpanMin = Members[G.MinAt].SpanMin;
            G.Group.SpanMax = Members[G.MaxAt].SpanMax;
        }
    }
}

std::optional<TAlignTargets::TGroup> TAlignTargets::Without(TAlignEdge Edge, const TFiledGroup& G,
                                                            const TAlignExclusion& Except) const {
    if (!Except.HasEdgeAt(Edge, G.Group.Value))
        return G.Group;
    const auto& Members = FMembers[size_t(Edge)];
    auto Left = [&](size_t I) {
        return I < G.EndMember && !Except.Contains(FTargets[size_t(Members[I].Order)].Control);
    };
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
    std::optional<TGroup> Group;
    for (size_t I = First; I < G.EndMember; ++I)
        if (Left(I))
            Widen(Group, G.Group.Value, Members[I].Order, Members[I].SpanMin, Members[I].SpanMax);
    return Group;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::Nearest(TAlignEdge Edge, int Value,
                                                            int MaxDistance,
                                                            const TAlignExclusion& Except) const {
    if (!FFiled)
        return WalkNearest(Edge, Value, MaxDistance, Except);
    const auto& Groups = FGroups[size_t(Edge)];
    std::optional<TGroup> Best;
    for (auto It = std::ranges::lower_bound(Groups, Value - MaxDistance, {}, &ValueOf);
         It != Groups.end() && It->Group.Value <= Value + MaxDistance; ++It) {
        const std::optional<TGroup> G = Without(Edge, *It, Except);
        if (!G)
            continue;
        const int Distance = std::abs(G->Value - Value);
        const int BestDistance = Best ? std::abs(Best->Value - Value) : 0;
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
    auto It = std::ranges::lower_bound(Groups, Value, {}, &ValueOf);
    if (It == Groups.end() || It->Group.Value != Value)
        return std::nullopt;
    return Without(Edge, *It, Except);
}

std::optional<TAlignTargets::TGroup> TAlignTargets::WalkAt(TAlignEdge Edge, int Value,
                                                           const TAlignExclusion& Except) const {
    std::optional<TGroup> Group;
    for (size_t I = 0; I < FTargets.size(); ++I) {
        const TTarget& T = FTargets[I];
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
    for (const TTarget& T : FTargets) {
        const int Distance = std::abs(EdgeOf(T.Bounds, Edge) - Value);
        if (Distance <= MaxDistance && (!Best || Distance < std::abs(*Best - Value)) &&
            !Except.Contains(T.Control))
            Best = EdgeOf(T.Bounds, Edge);
    }
    return Best ? WalkAt(Edge, *Best, Except) : std::nullopt;
}
