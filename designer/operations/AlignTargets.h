// The edges a dragged rectangle snaps to: those of the container's other children that are
// designed. Filed (grouped by position), a mouse step looks only at the few positions near the
// dragged edges, however many siblings there are and however many of them share an edge. The
// targets are kept from one drag to the next while the children stay as they were (the engine
// keeps them); what a drag moves itself is left out by each question, not by taking the targets
// again. Filing is left to when the targets are asked again: a click that never moves asks
// once, by a walk over the edges, and files nothing.
#pragma once

#include "rtl/Types.h"

#include <array>
#include <optional>
#include <vector>

class TControl;

enum class TAlignEdge { Left, Top, Right, Bottom };

// A control with its bounds: a target, or a control a drag moves.
struct TAlignTarget {
    const TControl* Control;
    TRect Bounds;
};

// The controls a drag moves, with their bounds: no target for the drag's own edges.
class TAlignExclusion {
public:
    TAlignExclusion() = default;
    explicit TAlignExclusion(const std::vector<TAlignTarget>& Moving);

    bool Contains(const TControl* Control) const;
    // Whether one of them has the kind of edge at Value: only then a group needs a second look.
    bool HasEdgeAt(TAlignEdge Edge, int Value) const;

private:
    std::vector<const TControl*> FControls;        // sorted
    std::array<std::vector<int>, 4> FEdgeValues{}; // sorted, by kind of edge
};

class TAlignTargets {
public:
    // The targets with one kind of edge at one position.
    struct TGroup {
        int Value;
        int FirstOrder; // the earliest of them in the list the edges were filed from
        int SpanMin;    // how far they reach along the edge: tops and bottoms of left and right
        int SpanMax;    // edges, lefts and rights of top and bottom edges
    };

    // Takes the targets, not filed yet; the order of the list breaks ties.
    void Assign(std::vector<TAlignTarget> Targets);
    // Groups the edges by position; the answers stay the same, only quicker.
    void File();
    bool IsFiled() const { return FFiled; }

    // The position of the kind nearest to Value, no farther than MaxDistance; on equal distances
    // the one with the target first in the list. Targets in Except count as absent.
    std::optional<TGroup> Nearest(TAlignEdge Edge, int Value, int MaxDistance,
                                  const TAlignExclusion& Except = {}) const;
    // The targets with the kind of edge at exactly Value.
    std::optional<TGroup> At(TAlignEdge Edge, int Value, const TAlignExclusion& Except = {}) const;

private:
    // A filed group, with its members: the targets at its position, in the order of the list.
    struct TFiledGroup {
        TGroup Group;
        size_t FirstMember, EndMember;
        // The members with the two smallest starts and the two largest ends of span (EndMember
        // when there is no second): a drag that leaves one of them out needs no walk.
        size_t MinAt, MinNext, MaxAt, MaxNext;
    };
    // One target's edge of one kind, as filed.
    struct TMember {
        int Order, SpanMin, SpanMax;
    };

    static int ValueOf(const TFiledGroup& G) { return G.Group.Value; }
    // The group of the members [First, End), all at Value.
    static TFiledGroup GroupOf(const std::vector<TMember>& Members, int Value, size_t First,
                               size_t End);
    // The group as it is without the targets in Except; none when they were all of it.
    std::optional<TGroup> Without(TAlignEdge Edge, const TFiledGroup& G,
                                  const TAlignExclusion& Except) const;
    // Before filing: one walk over the targets.
    std::optional<TGroup> WalkAt(TAlignEdge Edge, int Value, const TAlignExclusion& Except) const;
    std::optional<TGroup> WalkNearest(TAlignEdge Edge, int Value, int MaxDistance,
                                      const TAlignExclusion& Except) const;

    std::vector<TAlignTarget> FTargets;
    bool FFiled = false;
    std::array<std::vector<TFiledGroup>, 4> FGroups; // by value, once filed
    std::array<std::vector<TMember>, 4> FMembers;    // by value, then by order
};
