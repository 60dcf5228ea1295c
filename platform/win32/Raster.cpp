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

static void PatternSpan(uint32_t* Dst, Integer X, Integer Y, Integer Count, const TFill& F,
                        int Rop) {
    const TBrushObj& B = *F.Pattern;
    const uint32_t* TileRow =
        B.Pattern.data() + size_t(Wrap(Y - F.PatternOrigin.Y, B.PatternHeight)) * B.PatternWidth;
    Integer Col = Wrap(X - F.PatternOrigin.X, B.PatternWidth);
    for (Integer I = 0; I < Count; ++I) {
        Dst[I] = Rop == R2_COPYPEN ? TileRow[Col] : ApplyRop2(Rop, TileRow[Col], Dst[I]);
        if (++Col == B.PatternWidth)
            Col = 0;
    }
}

void FillRectClipped(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F,
                     int Rop) {
    if (R.IsEmpty() || !S.Row0)
        return;
    Clip.ForEachIn(R, [&](const TRect& I) {
        for (Integer Y = I.Top; Y < I.Bottom; ++Y) {
            uint32_t* Dst = S.Row(Y) + I.Left;
            if (F.Pattern)
                PatternSpan(Dst, I.Left, Y, I.Width(), F, Rop);
            else
                SolidSpan(Dst, I.Width(), F.Color, Rop);
        }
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
