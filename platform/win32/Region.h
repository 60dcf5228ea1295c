// A set of pixels kept as non-overlapping rectangles: clip areas, update areas and damage.
#pragma once

#include "rtl/Types.h"

#include <vector>

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& R) { Add(R); }

    bool IsEmpty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    TRect Bounds() const;
    bool Contains(TPoint P) const;
    bool Intersects(const TRect& R) const;

    void Clear() { FRects.clear(); }
    void Add(const TRect& R);
    void Add(const TRegion& Other);
    void Subtract(const TRect& R);
    void Subtract(const TRegion& Other);
    void Intersect(const TRect& R);
    void Intersect(const TRegion& Other);
    void Offset(Integer DX, Integer DY);

private:
    std::vector<TRect> FRects;
};

TRect IntersectRects(const TRect& A, const TRect& B);
TRect UnionRects(const TRect& A, const TRect& B);
TRect OffsetRectBy(const TRect& R, TPoint By);
