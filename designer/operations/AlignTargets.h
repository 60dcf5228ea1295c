// The edges a dragged rectangle snaps to, taken once when the drag starts. Filed (grouped by
// position), a mouse step looks only at the few positions near the dragged edges, however many
// siblings there are and however many of them share an edge. Filing is left to the first step
// of the drag: a click that never moves asks once, by a walk over the edges, and costs no sort.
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

    // Takes the edges of Bounds, not filed yet; the order of the list breaks ties.
    void Assign(std::vector<TRect> Bounds);
    // Groups the edges by position; the answers stay the same, only quicker.
    void File();
    bool IsFiled() const { return FFiled; }

    // The position of the kind nearest to Value, no farther than MaxDistance; on equal distances
    // the one with the target first in the list.
    std::optional<TGroup> Nearest(TAlignEdge Edge, int Value, int MaxDistance) const;
    // The targets with the kind of edge at exactly Value.
    std::optional<TGroup> At(TAlignEdge Edge, int Value) const;

private:
    // Before filing: one walk over the targets.
    std::optional<TGroup> WalkAt(TAlignEdge Edge, int Value) const;
    std::optional<TGroup> WalkNearest(TAlignEdge Edge, int Value, int MaxDistance) const;

    std::vector<TRect> FBounds;
    bool FFiled = false;
    std::array<std::vector<TGroup>, 4> FGroups; // by value, once filed
};
