#include "Raster.h"

uint32_t ApplyRop2(int Rop, uint32_t P, uint32_t D) {
    uint32_t R;
    switch (Rop) {
    case R2_BLACK:
        R = 0;
        break;
    case R2_NOTMERGEPEN:
        R = ~(P | D);
        break;
    case R2_MASKNOTPEN:
        R = ~P & D;
        break;
    case R2_NOTCOPYPEN:
        R = ~P;
        break;
    case R2_MASKPENNOT:
        R = P & ~D;
        break;
    case R2_NOT:
        R = ~D;
        break;
    case R2_XORPEN:
        R = P ^ D;
        break;
    case R2_NOTMASKPEN:
        R = ~(P & D);
        break;
    case R2_MASKPEN:
        R = P & D;
        break;
    case R2_NOTXORPEN:
        R = ~(P ^ D);
        break;
    case R2_NOP:
        R = D;
        break;
    case R2_MERGENOTPEN:
        R = ~P | D;
        break;
    case R2_MERGEPENNOT:
        R = P | ~D;
        break;
    case R2_MERGEPEN:
        R = P | D;
        break;
    case R2_WHITE:
        R = 0xFFFFFF;
        break;
    default: // R2_COPYPEN
        R = P;
        break;
    }
    return R & 0xFFFFFF;
}

// The common operations get their own loops; the rest go pixel by pixel.
static void SolidSpan(uint32_t* Dst, Integer Count, uint32_t Color, int Rop) {
    switch (Rop) {
    case R2_COPYPEN:
        std::fill(Dst, Dst + Count, Color);
        return;
    case R2_XORPEN:
        for (Integer I = 0; I < Count; ++I)
            Dst[I] ^= Color;
        return;
    case R2_NOT:
        for (Integer I = 0; I < Count; ++I)
            Dst[I] ^= 0xFFFFFF;
        return;
    case R2_NOP:
        return;
    default:
        for (Integer I = 0; I < Count; ++I)
            Dst[I] = ApplyRop2(Rop, Color, Dst[I]);
    }
}

static Integer Wrap(Integer V, Integer M) {
    Integer R = V % M;
    return R < 0 ? R + M : R;
}

// The first tile width is copied pixel by pixel from column Col on (most spans between controls
// are a few pixels wide); the rest repeats what is already written, doubling each time: copies
// stay a whole number of tile widths apart, so every pixel keeps its own column of the tile.
static void CopyPatternSpan(uint32_t* Dst, Integer Count, const uint32_t* TileRow, Integer Width,
                            Integer Col) {
    const Integer Period = std::min(Count, Width);
    for (Integer I = 0; I < Period; ++I) {
        Dst[I] = TileRow[Col];
        if (++Col == Width)
            Col = 0;
    }
    for (Integer Done = Period; Done < Count;) {
        const Integer Chunk = std::min(Done, Count - Done);
        std::copy(Dst, Dst + Chunk, Dst + Done);
        Done += Chunk;
    }
}

static void RopPatternSpan(uint32_t* Dst, Integer Count, const uint32_t* TileRow, Integer Width,
                           Integer Col, int Rop) {
    for (Integer I = 0; I < Count; ++I) {
        Dst[I] = ApplyRop2(Rop, TileRow[Col], Dst[I]);
        if (++Col == Width)
            Col = 0;
    }
}

// The tile's column and row are found once per rectangle and stepped from there.
static void FillPatternRect(const TSurface& S, const TRect& I, const TFill& F, int Rop) {
    const TBrushObj& B = *F.Pattern;
    const Integer Col = Wrap(I.Left - F.PatternOrigin.X, B.PatternWidth);
    Integer TileY = Wrap(I.Top - F.PatternOrigin.Y, B.PatternHeight);
    for (Integer Y = I.Top; Y < I.Bottom; ++Y) {
        const uint32_t* TileRow = B.Pattern.data() + size_t(TileY) * B.PatternWidth;
        uint32_t* Dst = S.Row(Y) + I.Left;
        if (Rop == R2_COPYPEN)
            CopyPatternSpan(Dst, I.Width(), TileRow, B.PatternWidth, Col);
        else
            RopPatternSpan(Dst, I.Width(), TileRow, B.PatternWidth, Col, Rop);
        if (++TileY == B.PatternHeight)
            TileY = 0;
    }
}

void FillRectClipped(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F,
                     int Rop) {
    if (R.IsEmpty() || !S.Row0)
        return;
    Clip.ForEachIn(R, [&](const TRect& I) {
        if (F.Pattern) {
            FillPatternRect(S, I, F, Rop);
            return;
        }
        for (Integer Y = I.Top; Y < I.Bottom; ++Y)
            SolidSpan(S.Row(Y) + I.Left, I.Width(), F.Color, Rop);
    });
}

void PlotPoints(const TSurface& S, const TRegion& Clip, const std::vector<TPoint>& Points,
                uint32_t Color, int Rop) {
    if (!S.Row0)
        return;
    for (const TPoint& P : Points) {
        if (!Clip.Contains(P))
            continue;
        uint32_t& D = S.At(P.X, P.Y);
        D = ApplyRop2(Rop, Color, D);
    }
}

bool BrushFill(TDcObj& D, HBRUSH Brush, TFill& Out) {
    PrepareDc(D); // the tile's origin depends on where the context is
    auto* B = GdiCast<TBrushObj>(Brush, OBJ_BRUSH);
    if (!B || B->Style == BS_NULL)
        return false;
    Out = {};
    if (B->Style == BS_PATTERN && !B->Pattern.empty()) {
        // The tile is aligned to the context's origin, moved by the brush origin.
        Out.Pattern = B;
        Out.PatternOrigin = {D.DeviceOrigin.X + D.St.BrushOrg.X,
                             D.DeviceOrigin.Y + D.St.BrushOrg.Y};
    } else {
        Out.Color = ColorToPixel(B->Color);
    }
    return true;
}
