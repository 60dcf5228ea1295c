#include "ChildIndex.h"

#include "WindowImpl.h"

#include <algorithm>
#include <cmath>

namespace {
// A child over more cells than this is checked on every query instead of filed in each cell.
constexpr Integer MaxCellsPerChild = 16;
} // namespace

void TChildIndex::Refresh(const TWnd& Parent, uint64_t Generation) {
    if (FGeneration == Generation && !FCells.empty())
        return;
    FGeneration = Generation;
    const auto& Children = Parent.Children;
    FRects.assign(Children.size(), TRect{});
    FZ.clear();
    FZ.reserve(Children.size());
    FSeen.assign(Children.size(), 0);
    FStamp = 0;
    size_t Visible = 0;
    for (uint32_t Z = 0; Z < Children.size(); ++Z) {
        FZ[Children[Z]] = Z;
        if (Children[Z]->Style & WS_VISIBLE && !Children[Z]->Rect.IsEmpty()) {
            FRects[Z] = Children[Z]->Rect;
            ++Visible;
        }
    }
    // About one cell per child, shaped like the client area.
    FArea = ClientRectOf(Parent);
    double Aspect = FArea.Height() > 0 ? double(std::max(FArea.Width(), 1)) / FArea.Height() : 1;
    FColumns = std::clamp(Integer(std::sqrt(double(Visible) * Aspect)), Integer(1), Integer(1024));
    FRows = std::clamp(Integer(double(Visible) / FColumns), Integer(1), Integer(1024));
    FCellWidth = std::max<Integer>(1, (FArea.Width() + FColumns - 1) / FColumns);
    FCellHeight = std::max<Integer>(1, (FArea.Height() + FRows - 1) / FRows);
    FCells.assign(size_t(FColumns * FRows), {});
    FLarge.clear();
    for (uint32_t Z = 0; Z < FRects.size(); ++Z) {
        TRect In = IntersectRects(FRects[Z], FArea);
        if (FRects[Z].IsEmpty())
            continue;
        Integer X0 = In.Left / FCellWidth, X1 = (In.Right - 1) / FCellWidth;
        Integer Y0 = In.Top / FCellHeight, Y1 = (In.Bottom - 1) / FCellHeight;
        if (In != FRects[Z] || (X1 - X0 + 1) * (Y1 - Y0 + 1) > MaxCellsPerChild) {
            FLarge.push_back(Z);
            continue;
        }
        for (Integer Y = Y0; Y <= Y1; ++Y)
            for (Integer X = X0; X <= X1; ++X)
                FCells[size_t(Y * FColumns + X)].push_back(Z);
    }
}

void TChildIndex::Consider(uint32_t Z, uint32_t Limit, const TRect& Near,
                           std::vector<TRect>& Out) const {
    if (Z >= Limit || FSeen[Z] == FStamp)
        return;
    FSeen[Z] = FStamp;
    TRect Piece = IntersectRects(FRects[Z], Near);
    if (!Piece.IsEmpty())
        Out.push_back(Piece);
}

void TChildIndex::CollectOver(const TRect& Near, const TWnd* Stop, std::vector<TRect>& Out) const {
    auto It = Stop ? FZ.find(Stop) : FZ.end();
    uint32_t Limit = It == FZ.end() ? uint32_t(FRects.size()) : It->second;
    if (++FStamp == 0) {
        std::fill(FSeen.begin(), FSeen.end(), 0);
        FStamp = 1;
    }
    for (uint32_t Z : FLarge)
        Consider(Z, Limit, Near, Out);
    TRect In = IntersectRects(Near, FArea);
    if (In.IsEmpty())
        return;
    Integer X0 = In.Left / FCellWidth, X1 = std::min((In.Right - 1) / FCellWidth, FColumns - 1);
    Integer Y0 = In.Top / FCellHeight, Y1 = std::min((In.Bottom - 1) / FCellHeight, FRows - 1);
    for (Integer Y = Y0; Y <= Y1; ++Y)
        for (Integer X = X0; X <= X1; ++X)
            for (uint32_t Z : FCells[size_t(Y * FColumns + X)]) {
                if (Z >= Limit)
                    break; // ascending: the rest are below Stop
                Consider(Z, Limit, Near, Out);
            }
}
