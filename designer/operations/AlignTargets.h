// The edges a dragged rectangle snaps to, filed once when the drag starts and grouped by position,
// so a mouse step looks only at the few positions near the dragged edges, however many siblings
// there are and however many of them share an edge.
#pragma once

#include "rtl/Types.h"

#include <array>
#include <optional>
#include <vector>

enum class TAlignEdge { Left, Top, Right, Bottom };

class TAlignTargets {
public:
    // The targets with one kind of edge at one position.
    struct TGroup {
        int Value;
        int FirstOrder; // the earliest of them in the list the edges were filed from
        int SpanMin;    // how far they reach along the edge: tops and bottoms of left and right
        int SpanMax;    // edges, lefts and rights of top and bottom edges
    };

    // Files the edges of Bounds; the order of the list breaks ties.
    void Assign(const std::vector<TRect>& Bounds);

    // The position of the kind nearest to Value, no farther than MaxDistance; on equal distances
    // the one with the target first in the list.
    const TGroup* Nearest(TAlignEdge Edge, int Value, int MaxDistance) const;
    // The targets with the kind of edge at exactly Value.
    const TGroup* At(TAlignEdge Edge, int Value) const;

private:
    std::array<std::vector<TGroup>, 4> FGroups; // by value
};
