// Lines, rectangles, rounded rectangles, ellipses, pixels and rectangle fills.
//
// Coverage rules: a line leaves out its end point; a rectangle with a pen of width W draws its
// outline as W-pixel strips inside (Left, Top, Right, Bottom), right and bottom exclusive, with
// every outline pixel drawn exactly once so an XOR figure drawn twice restores every pixel.
// A dotted pen (width 1) alternates one pixel on and one off along the figure's path, starting
// with "on" at the first point; wider dotted pens draw solid. Rounded rectangles and ellipses
// are worked out row by row: a pen of width W takes the pixels within W steps (left, right, up or
// down) of the outside, the brush the rest, so a one-pixel outline is unbroken and a
// square-cornered one is the rectangle's; their pens always draw solid.
#include "OwedErase.h"
#include "Raster.h"
#include "RoundedRuns.h"
#include "Win32Styles.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {
struct TPenInfo {
    bool Null = false;
    int Width = 1;
    bool Dotted = false;
    uint32_t Color = 0;
};

TPenInfo PenOf(const TDcObj& D) {
    TPenInfo P;
    auto* Pen = GdiCast<TPenObj>(D.St.Pen, OBJ_PEN);
    if (!Pen)
        return P;
    P.Null = Pen->Style == PS_NULL;
    P.Width = std::max(Pen->Width, 1);
    P.Dotted = P.Width == 1 && Pen->Style >= PS_DASH && Pen->Style <= PS_DASHDOTDOT;
    P.Color = ColorToPixel(Pen->Color);
    return P;
}

// The points of a line from A towards B, B left out (Bresenham).
void LinePoints(TPoint A, TPoint B, std::vector<TPoint>& Out) {
    int DX = std::abs(B.X - A.X), DY = -std::abs(B.Y - A.Y);
    int SX = A.X < B.X ? 1 : -1, SY = A.Y < B.Y ? 1 : -1;
    int Err = DX + DY;
    TPoint P = A;
    while (P != B) {
        Out.push_back(P);
        int E2 = 2 * Err;
        if (E2 >= DY) {
            Err += DY;
            P.X += SX;
        }
        if (E2 <= DX) {
            Err += DX;
            P.Y += SY;
        }
    }
}

// Thick lines stamp a square per point; the union is drawn once.
std::vector<TPoint> Thicken(const std::vector<TPoint>& Points, int Width) {
    std::set<std::pair<int, int>> Seen;
    int Lo = -(Width - 1) / 2;
    for (const TPoint& P : Points)
        for (int DY = Lo; DY < Lo + Width; ++DY)
            for (int DX = Lo; DX < Lo + Width; ++DX)
                Seen.insert({P.Y + DY, P.X + DX});
    std::vector<TPoint> Out;
    Out.reserve(Seen.size());
    for (auto& [Y, X] : Seen)
        Out.push_back({X, Y});
    return Out;
}

TRect PointsBounds(const std::vector<TPoint>& Points) {
    TRect B;
    for (const TPoint& P : Points)
        B = UnionRects(B, {P.X, P.Y, P.X + 1, P.Y + 1});
    return B;
}

void DrawPath(TDcObj& D, const std::vector<TPoint>& Logical, const TPenInfo& Pen) {
    if (Pen.Null || Logical.empty() || !PrepareDc(D))
        return;
    TPoint O = LogicalOrigin(D);
    std::vector<TPoint> Points;
    Points.reserve(Logical.size());
    for (size_t I = 0; I < Logical.size(); ++I)
        if (!Pen.Dotted || I % 2 == 0)
            Points.push_back({Logical[I].X + O.X, Logical[I].Y + O.Y});
    if (Pen.Width > 1)
        Points = Thicken(Points, Pen.Width);
    PlotPoints(D.Surf, D.Clip, Points, Pen.Color, D.St.Rop2);
    DcDrawn(D, PointsBounds(Points));
}

void FillLogical(TDcObj& D, const TRect& R, const TFill& F, int Rop) {
    if (R.IsEmpty() || !PrepareDc(D, false))
        return;
    TRect S = OffsetRectBy(R, LogicalOrigin(D));
    DcDrawn(D, S);
    if (D.Erasing && !F.Pattern && Rop == R2_COPYPEN) {
        OweErase(D, S, F.Color);
        return;
    }
    // Every fill here is opaque: copied, it may make an owed erase needless.
    if (Rop != R2_COPYPEN || !ForgiveOwedEraseCoveredBy(D, S))
        PayOwedErase();
    FillRectClipped(D.Surf, D.Clip, S, F, Rop);
}

TRect Normalized(int L, int T, int R, int B) {
    return {std::min(L, R), std::min(T, B), std::max(L, R), std::max(T, B)};
}

// The outline path of a one-pixel rectangle, clockwise from the top-left corner.
std::vector<TPoint> RectanglePath(const TRect& R) {
    std::vector<TPoint> P;
    int L = R.Left, T = R.Top, Ri = R.Right - 1, B = R.Bottom - 1;
    for (int X = L; X <= Ri; ++X)
        P.push_back({X, T});
    for (int Y = T + 1; Y <= B; ++Y)
        P.push_back({Ri, Y});
    if (B > T)
        for (int X = Ri - 1; X >= L; --X)
            P.push_back({X, B});
    if (Ri > L)
        for (int Y = B - 1; Y > T; --Y)
            P.push_back({L, Y});
    return P;
}
} // namespace

COLORREF SetPixel(HDC DC, int X, int Y, COLORREF Color) {
    TDcObj* D = FindDc(DC);
    if (!D || !PrepareDc(*D))
        return CLR_INVALID;
    TPoint O = LogicalOrigin(*D);
    TPoint P{X + O.X, Y + O.Y};
    if (!D->Clip.Contains(P))
        return CLR_INVALID;
    D->Surf.At(P.X, P.Y) = ColorToPixel(ResolveColor(Color));
    DcDrawn(*D, {P.X, P.Y, P.X + 1, P.Y + 1});
    return ResolveColor(Color);
}

COLORREF GetPixel(HDC DC, int X, int Y) {
    TDcObj* D = FindDc(DC);
    if (!D || !PrepareDc(*D))
        return CLR_INVALID;
    TPoint O = LogicalOrigin(*D);
    TPoint P{X + O.X, Y + O.Y};
    if (!D->Clip.Contains(P))
        return CLR_INVALID;
    return PixelToColor(D->Surf.At(P.X, P.Y));
}

BOOL MoveToEx(HDC DC, int X, int Y, POINT* Old) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    if (Old)
        *Old = D->St.CurPos;
    D->St.CurPos = {X, Y};
    return TRUE;
}

// The pixels of a horizontal or vertical line from From to To, end point excluded, as a
// rectangle one pixel thick; false for any other line.
static bool AxisLineRect(TPoint From, TPoint To, TRect& Out) {
    if (From.Y == To.Y && From.X != To.X) {
        Out = From.X < To.X ? TRect{From.X, From.Y, To.X, From.Y + 1}
                            : TRect{To.X + 1, From.Y, From.X + 1, From.Y + 1};
        return true;
    }
    if (From.X == To.X && From.Y != To.Y) {
        Out = From.Y < To.Y ? TRect{From.X, From.Y, From.X + 1, To.Y}
                            : TRect{From.X, To.Y + 1, From.X + 1, From.Y + 1};
        return true;
    }
    return false;
}

BOOL LineTo(HDC DC, int X, int Y) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    const TPenInfo Pen = PenOf(*D);
    TRect Axis;
    // Frames and bevels are drawn this way all the time: filled by spans, not point by point.
    if (!Pen.Null && !Pen.Dotted && Pen.Width <= 1 && AxisLineRect(D->St.CurPos, {X, Y}, Axis)) {
        TFill F;
        F.Color = Pen.Color;
        FillLogical(*D, Axis, F, D->St.Rop2);
    } else {
        std::vector<TPoint> Points;
        LinePoints(D->St.CurPos, {X, Y}, Points);
        DrawPath(*D, Points, Pen);
    }
    D->St.CurPos = {X, Y};
    return TRUE;
}

BOOL Polyline(HDC DC, const POINT* Points, int Count) {
    TDcObj* D = FindDc(DC);
    if (!D || !Points || Count < 2)
        return FALSE;
    std::vector<TPoint> Path;
    for (int I = 1; I < Count; ++I)
        LinePoints(Points[I - 1], Points[I], Path);
    DrawPath(*D, Path, PenOf(*D));
    return TRUE;
}

BOOL Rectangle(HDC DC, int Left, int Top, int Right, int Bottom) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    TRect R = Normalized(Left, Top, Right, Bottom);
    TPenInfo Pen = PenOf(*D);
    if (Pen.Null) {
        // Without a pen the interior is one pixel smaller, as the outline would have been.
        R = {R.Left, R.Top, R.Right - 1, R.Bottom - 1};
        TFill F;
        if (BrushFill(*D, D->St.Brush, F))
            FillLogical(*D, R, F, D->St.Rop2);
        return TRUE;
    }
    int W = Pen.Width;
    TFill F;
    if (BrushFill(*D, D->St.Brush, F))
        FillLogical(*D, {R.Left + W, R.Top + W, R.Right - W, R.Bottom - W}, F, D->St.Rop2);
    if (Pen.Dotted) {
        DrawPath(*D, RectanglePath(R), Pen);
        return TRUE;
    }
    TFill PenFill;
    PenFill.Color = Pen.Color;
    int TopEnd = std::min(R.Top + W, R.Bottom);
    int BottomStart = std::max(R.Bottom - W, TopEnd);
    FillLogical(*D, {R.Left, R.Top, R.Right, TopEnd}, PenFill, D->St.Rop2);
    FillLogical(*D, {R.Left, BottomStart, R.Right, R.Bottom}, PenFill, D->St.Rop2);
    int LeftEnd = std::min(R.Left + W, R.Right);
    int RightStart = std::max(R.Right - W, LeftEnd);
    FillLogical(*D, {R.Left, TopEnd, LeftEnd, BottomStart}, PenFill, D->St.Rop2);
    FillLogical(*D, {RightStart, TopEnd, R.Right, BottomStart}, PenFill, D->St.Rop2);
    return TRUE;
}

constexpr int64_t MaxRoundedPen = 1024;

BOOL RoundRect(HDC DC, int Left, int Top, int Right, int Bottom, int CornerWidth,
               int CornerHeight) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    TRect R = Normalized(Left, Top, Right, Bottom);
    const TPenInfo Pen = PenOf(*D);
    // Without a pen the interior is one pixel smaller, as the outline would have been.
    if (Pen.Null)
        R = {R.Left, R.Top, R.Right - 1, R.Bottom - 1};
    if (R.IsEmpty() || !PrepareDc(*D))
        return TRUE;
    // Only the rows that can show are worked out; the pen wears the figure away row by row, so
    // as many rows again above and below are needed. A pen wider than half the figure leaves
    // nothing for the brush, and one wider than MaxRoundedPen draws as that wide, which bounds
    // the work.
    const TPoint Origin = LogicalOrigin(*D);
    const TRect Shown = OffsetRectBy(D->Clip.Bounds(), {-Origin.X, -Origin.Y});
    const int FromRow = std::max(R.Top, Shown.Top), ToRow = std::min(R.Bottom, Shown.Bottom);
    if (FromRow >= ToRow)
        return TRUE;
    const int64_t Smaller = std::min(int64_t(R.Right) - R.Left, int64_t(R.Bottom) - R.Top);
    const int PenWidth =
        Pen.Null ? 0
                 : static_cast<int>(std::min<int64_t>({Pen.Width, Smaller / 2 + 1, MaxRoundedPen}));
    const std::vector<TPixelRun> Outer =
        RoundedRectRuns(R, CornerWidth, CornerHeight, FromRow, ToRow);
    std::vector<TPixelRun> Inner =
        RoundedRectRuns(R, CornerWidth, CornerHeight, FromRow - PenWidth, ToRow + PenWidth);
    for (int I = 0; I < PenWidth; ++I)
        Inner = WornRuns(Inner);
    TFill Fill, PenFill;
    const bool HasFill = BrushFill(*D, D->St.Brush, Fill);
    PenFill.Color = Pen.Color;
    for (size_t I = 0; I < Outer.size(); ++I) {
        const int Y = FromRow + static_cast<int>(I);
        const TPixelRun Out = Outer[I], In = Inner[I];
        if (Out.Empty())
            continue;
        if (In.Empty()) {
            FillLogical(*D, {Out.First, Y, Out.Last + 1, Y + 1}, PenFill, D->St.Rop2);
            continue;
        }
        if (HasFill)
            FillLogical(*D, {In.First, Y, In.Last + 1, Y + 1}, Fill, D->St.Rop2);
        if (PenWidth > 0) {
            FillLogical(*D, {Out.First, Y, In.First, Y + 1}, PenFill, D->St.Rop2);
            FillLogical(*D, {In.Last + 1, Y, Out.Last + 1, Y + 1}, PenFill, D->St.Rop2);
        }
    }
    return TRUE;
}

// The corners are cut to the figure's size, so it is all corner.
BOOL Ellipse(HDC DC, int Left, int Top, int Right, int Bottom) {
    return RoundRect(DC, Left, Top, Right, Bottom, INT_MAX, INT_MAX);
}

int FillRect(HDC DC, const RECT* Rect, HBRUSH Brush) {
    TDcObj* D = FindDc(DC);
    TFill F;
    if (!D || !Rect || !BrushFill(*D, Brush, F))
        return 0;
    FillLogical(*D, *Rect, F, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC DC, const RECT* Rect, HBRUSH Brush) {
    TDcObj* D = FindDc(DC);
    TFill F;
    if (!D || !Rect || !BrushFill(*D, Brush, F))
        return 0;
    TRect R = *Rect;
    if (R.IsEmpty())
        return 1;
    FillLogical(*D, {R.Left, R.Top, R.Right, R.Top + 1}, F, R2_COPYPEN);
    if (R.Height() > 1)
        FillLogical(*D, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, F, R2_COPYPEN);
    FillLogical(*D, {R.Left, R.Top + 1, R.Left + 1, R.Bottom - 1}, F, R2_COPYPEN);
    if (R.Width() > 1)
        FillLogical(*D, {R.Right - 1, R.Top + 1, R.Right, R.Bottom - 1}, F, R2_COPYPEN);
    return 1;
}

BOOL InvertRect(HDC DC, const RECT* Rect) {
    TDcObj* D = FindDc(DC);
    if (!D || !Rect)
        return FALSE;
    FillLogical(*D, *Rect, TFill{}, R2_NOT);
    return TRUE;
}

BOOL DrawFocusRect(HDC DC, const RECT* Rect) {
    TDcObj* D = FindDc(DC);
    if (!D || !Rect)
        return FALSE;
    int OldRop = D->St.Rop2;
    HPEN Old = D->St.Pen;
    HPEN Dot = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
    D->St.Pen = Dot;
    D->St.Rop2 = R2_XORPEN;
    DrawPath(*D, RectanglePath(*Rect), PenOf(*D));
    D->St.Pen = Old;
    D->St.Rop2 = OldRop;
    DeleteObject(Dot);
    return TRUE;
}

BOOL PatBlt(HDC DC, int X, int Y, int Width, int Height, DWORD Rop) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    TRect R = Normalized(X, Y, X + Width, Y + Height);
    TFill F;
    switch (Rop) {
    case PATCOPY:
    case PATINVERT:
        if (!BrushFill(*D, D->St.Brush, F))
            return TRUE;
        FillLogical(*D, R, F, Rop == PATCOPY ? R2_COPYPEN : R2_XORPEN);
        return TRUE;
    case DSTINVERT:
        FillLogical(*D, R, F, R2_NOT);
        return TRUE;
    case BLACKNESS:
        FillLogical(*D, R, F, R2_BLACK);
        return TRUE;
    case WHITENESS:
        FillLogical(*D, R, F, R2_WHITE);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL DrawEdge(HDC DC, RECT* Rect, UINT Edge, UINT Flags) {
    TDcObj* D = FindDc(DC);
    if (!D || !Rect)
        return FALSE;
    TRect R = *Rect;
    auto Frame = [&](int TopLeft, int BottomRight) {
        TFill A, B;
        A.Color = ColorToPixel(GetSysColor(TopLeft));
        B.Color = ColorToPixel(GetSysColor(BottomRight));
        if (R.Width() < 2 || R.Height() < 2)
            return;
        FillLogical(*D, {R.Left, R.Top, R.Right - 1, R.Top + 1}, A, R2_COPYPEN);
        FillLogical(*D, {R.Left, R.Top + 1, R.Left + 1, R.Bottom - 1}, A, R2_COPYPEN);
        FillLogical(*D, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, B, R2_COPYPEN);
        FillLogical(*D, {R.Right - 1, R.Top, R.Right, R.Bottom - 1}, B, R2_COPYPEN);
        R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    };
    if (Edge & BDR_RAISEDOUTER)
        Frame(COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    else if (Edge & BDR_SUNKENOUTER)
        Frame(COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    if (Edge & BDR_RAISEDINNER)
        Frame(COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    else if (Edge & BDR_SUNKENINNER)
        Frame(COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    if (Flags & BF_ADJUST)
        *Rect = R;
    return TRUE;
}
