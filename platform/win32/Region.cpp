#include "Region.h"

#include <algorithm>

TRect IntersectRects(const TRect& A, const TRect& B) {
    TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
    return R.IsEmpty() ? TRect{} : R;
}

TRect UnionRects(const TRect& A, const TRect& B) {
    if (A.IsEmpty())
        return B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}

TRect OffsetRectBy(const TRect& R, TPoint By) {
    return {R.Left + By.X, R.Top + By.Y, R.Right + By.X, R.Bottom + By.Y};
}

TRect TRegion::Bounds() const {
    TRect B;
    for (const TRect& R : FRects)
        B = UnionRects(B, R);
    return B;
}

bool TRegion::Contains(TPoint P) const {
    return std::any_of(FRects.begin(), FRects.end(), [&](const TRect& R) { return R.Contains(P); });
}

bool TRegion::Intersects(const TRect& R) const {
    return std::any_of(FRects.begin(), FRects.end(),
                       [&](const TRect& Own) { return !IntersectRects(Own, R).IsEmpty(); });
}

// Appends the parts of A outside B (at most four rectangles).
static void AppendDifference(std::vector<TRect>& Out, const TRect& A, const TRect& B) {
    TRect I = IntersectRects(A, B);
    if (I.IsEmpty()) {
        Out.push_back(A);
        return;
    }
    if (A.Top < I.Top)
        Out.push_back({A.Left, A.Top, A.Right, I.Top});
    if (I.Bottom < A.Bottom)
        Out.push_back({A.Left, I.Bottom, A.Right, A.Bottom});
    if (A.Left < I.Left)
        Out.push_back({A.Left, I.Top, I.Left, I.Bottom});
    if (I.Right < A.Right)
        Out.push_back({I.Right, I.Top, A.Right, I.Bottom});
}

void TRegion::Add(const TRect& R) {
    if (R.IsEmpty())
        return;
    std::vector<TRect> Pieces{R};
    for (const TRect& Own : FRects) {
        if (Pieces.empty())
            return;
        std::vector<TRect> Next;
        for (const TRect& P : Pieces)
            AppendDifference(Next, P, Own);
        Pieces.swap(Next);
    }
    FRects.insert(FRects.end(), Pieces.begin(), Pieces.end());
}

void TRegion::Add(const TRegion& Other) {
    for (const TRect& R : Other.FRects)
        Add(R);
}

void TRegion::Subtract(const TRect& R) {
    if (R.IsEmpty() || !Intersects(R))
        return;
    std::vector<TRect> Out;
    Out.reserve(FRects.size() + 4);
    for (const TRect& Own : FRects)
        AppendDifference(Out, Own, R);
    FRects.swap(Out);
}

void TRegion::Subtract(const TRegion& Other) {
    for (const TRect& R : Other.FRects)
        Subtract(R);
}

void TRegion::Intersect(const TRect& R) {
    std::vector<TRect> Out;
    for (const TRect& Own : FRects) {
        TRect I = IntersectRects(Own, R);
        if (!I.IsEmpty())
            Out.push_back(I);
    }
    FRects.swap(Out);
}

void TRegion::Intersect(const TRegion& Other) {
    std::vector<TRect> Out;
    for (const TRect& Own : FRects)
        for (const TRect& R : Other.FRects) {
            TRect I = IntersectRects(Own, R);
            if (!I.IsEmpty())
                Out.push_back(I);
        }
    FRects.swap(Out);
}

void TRegion::Offset(Integer DX, Integer DY) {
    for (TRect& R : FRects)
        R = OffsetRectBy(R, {DX, DY});
}
