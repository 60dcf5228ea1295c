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

void TAlignTargets::Assign(const std::vector<TRect>& Bounds) {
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
        Groups.clear();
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

const TAlignTargets::TGroup* TAlignTargets::Nearest(TAlignEdge Edge, int Value,
                                                    int MaxDistance) const {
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
    return Best;
}

const TAlignTargets::TGroup* TAlignTargets::At(TAlignEdge Edge, int Value) const {
    const auto& Groups = FGroups[size_t(Edge)];
    auto It = std::lower_bound(Groups.begin(), Groups.end(), Value, TByValue{});
    return It != Groups.end() && It->Value == Value ? &*It : nullptr;
}
