#include "AlignTargets.h"

#include <algorithm>
#include <cstdlib>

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

struct TByValue {
    bool operator()(const TAlignTargets::TGroup& G, int V) const { return G.Value < V; }
    bool operator()(int V, const TAlignTargets::TGroup& G) const { return V < G.Value; }
};
} // namespace

void TAlignTargets::Assign(std::vector<TRect> Bounds) {
    FBounds = std::move(Bounds);
    FFiled = false;
    for (auto& Groups : FGroups)
        Groups.clear();
}

void TAlignTargets::File() {
    if (FFiled)
        return;
    FFiled = true;
    const std::vector<TRect>& Bounds = FBounds;
    for (size_t Kind = 0; Kind < FGroups.size(); ++Kind) {
        const auto Edge = TAlignEdge(Kind);
        std::vector<TGroup> Edges;
        Edges.reserve(Bounds.size());
        for (size_t I = 0; I < Bounds.size(); ++I) {
            const TRect& R = Bounds[I];
            Edges.push_back({EdgeOf(R, Edge), int(I), IsVertical(Edge) ? R.Top : R.Left,
                             IsVertical(Edge) ? R.Bottom : R.Right});
        }
        std::sort(Edges.begin(), Edges.end(),
                  [](const TGroup& A, const TGroup& B) { return A.Value < B.Value; });
        auto& Groups = FGroups[Kind];
        for (const TGroup& E : Edges) {
            if (Groups.empty() || Groups.back().Value != E.Value) {
                Groups.push_back(E);
                continue;
            }
            TGroup& G = Groups.back();
            G.FirstOrder = std::min(G.FirstOrder, E.FirstOrder);
            G.SpanMin = std::min(G.SpanMin, E.SpanMin);
            G.SpanMax = std::max(G.SpanMax, E.SpanMax);
        }
    }
}

std::optional<TAlignTargets::TGroup> TAlignTargets::Nearest(TAlignEdge Edge, int Value,
                                                            int MaxDistance) const {
    if (!FFiled)
        return WalkNearest(Edge, Value, MaxDistance);
    const auto& Groups = FGroups[size_t(Edge)];
    const TGroup* Best = nullptr;
    for (auto It = std::lower_bound(Groups.begin(), Groups.end(), Value - MaxDistance, TByValue{});
         It != Groups.end() && It->Value <= Value + MaxDistance; ++It) {
        const int Distance = std::abs(It->Value - Value);
        const int BestDistance = Best ? std::abs(Best->Value - Value) : 0;
        if (!Best || Distance < BestDistance ||
            (Distance == BestDistance && It->FirstOrder < Best->FirstOrder))
            Best = &*It;
    }
    return Best ? std::optional(*Best) : std::nullopt;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::At(TAlignEdge Edge, int Value) const {
    if (!FFiled)
        return WalkAt(Edge, Value);
    const auto& Groups = FGroups[size_t(Edge)];
    auto It = std::lower_bound(Groups.begin(), Groups.end(), Value, TByValue{});
    return It != Groups.end() && It->Value == Value ? std::optional(*It) : std::nullopt;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::WalkAt(TAlignEdge Edge, int Value) const {
    std::optional<TGroup> Group;
    for (size_t I = 0; I < FBounds.size(); ++I) {
        const TRect& R = FBounds[I];
        if (EdgeOf(R, Edge) != Value)
            continue;
        const int Min = IsVertical(Edge) ? R.Top : R.Left;
        const int Max = IsVertical(Edge) ? R.Bottom : R.Right;
        if (!Group) {
            Group = TGroup{Value, int(I), Min, Max};
            continue;
        }
        Group->SpanMin = std::min(Group->SpanMin, Min);
        Group->SpanMax = std::max(Group->SpanMax, Max);
    }
    return Group;
}

std::optional<TAlignTargets::TGroup> TAlignTargets::WalkNearest(TAlignEdge Edge, int Value,
                                                                int MaxDistance) const {
    // The first target at the smallest distance decides the position.
    std::optional<int> Best;
    for (const TRect& R : FBounds) {
        const int Distance = std::abs(EdgeOf(R, Edge) - Value);
        if (Distance <= MaxDistance && (!Best || Distance < std::abs(*Best - Value)))
            Best = EdgeOf(R, Edge);
    }
    return Best ? WalkAt(Edge, *Best) : std::nullopt;
}
