#include "Raster.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// The first tile width is copied pixel by pixel from column Col on; the rest repeats what is
// already written, doubling each time: copies stay a whole number of tile widths apart, so every
// pixel keeps its own column of the tile.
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

namespace {
// The brush's tile laid out over the columns of one rectangle, one row per tile row the
// rectangle's rows meet: the pixels of any span are then one copy from the row they fall on,
// with no tile arithmetic per span. Built once per fill, in a buffer kept between fills.
class TWideTile {
public:
    TWideTile(const TBrushObj& B, TPoint Origin, const TRect& R)
        : FLeft(R.Left), FTop(R.Top), FWidth(R.Width()),
          FRows(std::min<Integer>(B.PatternHeight, R.Height())) {
        static thread_local std::vector<uint32_t> Buffer;
        Buffer.resize(size_t(FWidth) * size_t(FRows));
        FPixels = Buffer.data();
        const Integer Col = Wrap(R.Left - Origin.X, B.PatternWidth);
        Integer TileY = Wrap(R.Top - Origin.Y, B.PatternHeight);
        for (Integer Row = 0; Row < FRows; ++Row) {
            CopyPatternSpan(FPixels + size_t(Row) * size_t(FWidth), FWidth,
                            B.Pattern.data() + size_t(TileY) * size_t(B.PatternWidth),
                            B.PatternWidth, Col);
            if (++TileY == B.PatternHeight)
                TileY = 0;
        }
    }
    // The row the surface row Y takes; the next surface row takes NextRow of it.
    Integer RowOf(Integer Y) const { return (Y - FTop) % FRows; }
    Integer NextRow(Integer Row) const { return Row + 1 == FRows ? 0 : Row + 1; }
    const uint32_t* At(Integer Row, Integer X) const {
        return FPixels + size_t(Row) * size_t(FWidth) + size_t(X - FLeft);
    }

private:
    Integer FLeft, FTop, FWidth, FRows;
    uint32_t* FPixels = nullptr;
};

// For every band of the clip that meets R: Band(Top, Bottom) once, then Span(Left, Right) for each
// of its spans cut to R. A fill goes span by span, each down the band's rows, with the rows'
// addresses worked out once per band: most spans between controls are a pixel or two wide, and
// a column of them then costs a store or two per row.
template <class FBand, class FSpan>
void ForEachBandSpan(const TRegion& Clip, const TRect& R, FBand&& Band, FSpan&& Span) {
    Clip.ForEachBandIn(R, [&](Integer Top, Integer Bottom, const TRect* First, const TRect* Last) {
        Band(Top, Bottom);
        for (const TRect* P = First; P != Last; ++P)
            Span(std::max(P->Left, R.Left), std::min(P->Right, R.Right));
    });
}

void FillSolid(const TSurface& S, const TRegion& Clip, const TRect& R, uint32_t Color, int Rop) {
    static thread_local std::vector<uint32_t*> RowsBuffer;
    std::vector<uint32_t*>& Rows = RowsBuffer;
    auto Band = [&](Integer Top, Integer Bottom) {
        Rows.clear();
        for (Integer Y = Top; Y < Bottom; ++Y)
            Rows.push_back(S.Row(Y));
    };
    if (Rop != R2_COPYPEN) {
        ForEachBandSpan(Clip, R, Band, [&](Integer Left, Integer Right) {
            for (uint32_t* Row : Rows)
                SolidSpan(Row + Left, Right - Left, Color, Rop);
        });
        return;
    }
    ForEachBandSpan(Clip, R, Band, [&](Integer Left, Integer Right) {
        if (Right - Left <= 2) {
            for (uint32_t* Row : Rows) {
                Row[Left] = Color;
                Row[Right - 1] = Color;
            }
            return;
        }
        for (uint32_t* Row : Rows)
            std::fill(Row + Left, Row + Right, Color);
    });
}

void FillPattern(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F, int Rop) {
    const TWideTile Tile(*F.Pattern, F.PatternOrigin, R);
    // For each row of a band: where it is written, and the tile's row (from R's left) it takes.
    struct TRowPair {
        uint32_t* Dst;
        const uint32_t* Src;
    };
    static thread_local std::vector<TRowPair> RowsBuffer;
    std::vector<TRowPair>& Rows = RowsBuffer;
    auto Band = [&](Integer Top, Integer Bottom) {
        Rows.clear();
        Integer TileRow = Tile.RowOf(Top);
        for (Integer Y = Top; Y < Bottom; ++Y, TileRow = Tile.NextRow(TileRow))
            Rows.push_back({S.Row(Y), Tile.At(TileRow, R.Left)});
    };
    if (Rop != R2_COPYPEN) {
        ForEachBandSpan(Clip, R, Band, [&](Integer Left, Integer Right) {
            for (const TRowPair& Row : Rows)
                for (Integer X = Left; X < Right; ++X)
                    Row.Dst[X] = ApplyRop2(Rop, Row.Src[X - R.Left], Row.Dst[X]);
        });
        return;
    }
    ForEachBandSpan(Clip, R, Band, [&](Integer Left, Integer Right) {
        const Integer From = Left - R.Left, Last = Right - 1;
        if (Right - Left <= 2) {
            for (const TRowPair& Row : Rows) {
                Row.Dst[Left] = Row.Src[From];
                Row.Dst[Last] = Row.Src[From + (Last - Left)];
            }
            return;
        }
        for (const TRowPair& Row : Rows)
            std::copy(Row.Src + From, Row.Src + From + (Right - Left), Row.Dst + Left);
    });
}
} // namespace

void FillRectClipped(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F,
                     int Rop) {
    if (R.IsEmpty() || !S.Row0)
        return;
    if (F.Pattern)
        FillPattern(S, Clip, R, F, Rop);
    else
        FillSolid(S, Clip, R, F.Color, Rop);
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
    PrepareDc(D, false); // the tile's origin depends on where the context is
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
