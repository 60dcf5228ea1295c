// Copying pixels between contexts: BitBlt, StretchBlt and TransparentBlt.
#include "Raster.h"

#include <algorithm>

namespace {
uint32_t BltPixel(DWORD Rop, uint32_t Src, uint32_t Dst, uint32_t Pat) {
    switch (Rop) {
    case SRCCOPY:
        return Src;
    case SRCPAINT:
        return Src | Dst;
    case SRCAND:
        return Src & Dst;
    case SRCINVERT:
        // Inverting results are cut to the low 24 bits, so the flipped top byte never lands in the
        // pixel.
        return (Src ^ Dst) & 0xFFFFFF;
    case NOTSRCCOPY:
        return ~Src & 0xFFFFFF;
    case DSTINVERT:
        return ~Dst & 0xFFFFFF;
    case PATCOPY:
        return Pat;
    case PATINVERT:
        return (Pat ^ Dst) & 0xFFFFFF;
    case BLACKNESS:
        return 0;
    case WHITENESS:
        return 0xFFFFFF;
    default:
        // Any raster code not listed leaves the destination as it was.
        return Dst;
    }
}

// Copies a Width x Height area (destination size) sampled from a SrcW x SrcH source area.
bool Transfer(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, int SrcW,
              int SrcH, DWORD Rop, const uint32_t* Transparent) {
    TDcObj* D = FindDc(Dest);
    // An unknown destination fails; an empty destination area succeeds without drawing.
    if (!D || Width <= 0 || Height <= 0)
        return D != nullptr;
    // If PrepareDc refuses the destination, the call still reports success and draws nothing.
    if (!PrepareDc(*D))
        return true;
    // These five operations read only the pattern or the destination, so Src may be null for them.
    bool NeedsSource = Rop != PATCOPY && Rop != PATINVERT && Rop != DSTINVERT && Rop != BLACKNESS &&
                       Rop != WHITENESS;
    TDcObj* S = Src ? FindDc(Src) : nullptr;
    if (NeedsSource && (!S || !PrepareDc(*S) || SrcW <= 0 || SrcH <= 0))
        return false;
    TFill Pat;
    bool HasPat = BrushFill(*D, D->St.Brush, Pat);
    // Read the source area first: source and destination may be the same pixels.
    std::vector<uint32_t> Copy;
    TPoint SO;
    if (NeedsSource) {
        SO = LogicalOrigin(*S);
        // Source pixels outside the source surface stay 0 in the copy.
        Copy.assign(size_t(SrcW) * SrcH, 0);
        TRect SB = S->Surf.Bounds();
        for (int J = 0; J < SrcH; ++J)
            for (int I = 0; I < SrcW; ++I) {
                TPoint P{SrcX + I + SO.X, SrcY + J + SO.Y};
                if (SB.Contains(P))
                    Copy[size_t(J) * SrcW + I] = S->Surf.At(P.X, P.Y) & 0xFFFFFF;
            }
    }
    TPoint O = LogicalOrigin(*D);
    // Target is in device pixels: the logical rectangle plus the context's origin, so X = 10 with
    // origin (5, 0) starts at column 15.
    TRect Target = OffsetRectBy({X, Y, X + Width, Y + Height}, O);
    // Only pixels inside the destination's clip region are written.
    D->Clip.ForEachIn(Target, [&](const TRect& I) {
        for (int PY = I.Top; PY < I.Bottom; ++PY)
            for (int PX = I.Left; PX < I.Right; ++PX) {
                uint32_t SrcPixel = 0;
                if (NeedsSource) {
                    // Nearest-neighbour sampling by truncating division: with Width 200 and SrcW
                    // 100, column 51 of the target reads source column 25, so each source pixel
                    // fills two.
                    int SI = (PX - Target.Left) * SrcW / Width,
                        SJ = (PY - Target.Top) * SrcH / Height;
                    SrcPixel = Copy[size_t(SJ) * SrcW + SI];
                    // Source pixels equal to the TransparentBlt key are skipped, leaving the
                    // destination pixel untouched.
                    if (Transparent && SrcPixel == *Transparent)
                        continue;
                }
                uint32_t PatPixel = Pat.Color;
                if (HasPat && Pat.Pattern) {
                    const TBrushObj& B = *Pat.Pattern;
                    // The double modulo keeps the tile index in range left of or above the pattern
                    // origin: an offset of -3 on an 8-wide pattern gives (-3 % 8 + 8) % 8 = 5.
                    int TX = ((PX - Pat.PatternOrigin.X) % B.PatternWidth + B.PatternWidth) %
                             B.PatternWidth;
                    int TY = ((PY - Pat.PatternOrigin.Y) % B.PatternHeight + B.PatternHeight) %
                             B.PatternHeight;
                    PatPixel = B.Pattern[size_t(TY) * B.PatternWidth + TX];
                }
                uint32_t& Dst = D->Surf.At(PX, PY);
                Dst = BltPixel(Rop, SrcPixel, Dst, PatPixel);
            }
    });
    // DcDrawn is told the whole target rectangle, not only the clipped parts that changed.
    DcDrawn(*D, Target);
    return true;
}
} // namespace

BOOL BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, DWORD Rop) {
    // The source area is the destination size, so sampling maps pixel for pixel.
    return Transfer(Dest, X, Y, Width, Height, Src, SrcX, SrcY, Width, Height, Rop, nullptr);
}

BOOL StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                int SrcWidth, int SrcHeight, DWORD Rop) {
    return Transfer(Dest, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, Rop, nullptr);
}

BOOL TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                    int SrcWidth, int SrcHeight, UINT Transparent) {
    // The key colour is resolved once and compared with every sampled source pixel.
    uint32_t Key = ColorToPixel(ResolveColor(Transparent));
    return Transfer(Dest, X, Y, Width, Height, Src, SrcX, SrcY, SrcWidth, SrcHeight, SRCCOPY, &Key);
}
