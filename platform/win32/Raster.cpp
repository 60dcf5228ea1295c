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

struct TSpan {
    Integer Left, Right;
};

// Calls Visit(Y, Row, Spans) for every row of R that the clip meets, with the spans of that row
// cut to R: they are cut once per band, and the rows of a band share them.
template <class F>
void ForEachClippedRow(const TSurface& S, const TRegion& Clip, const TRect& R, F&& Visit) {
    static thread_local std::vector<TSpan> Cut;
    Clip.ForEachBandIn(R, [&](Integer Top, Integer Bottom, const TRect* First, const TRect* Last) {
        Cut.clear();
        for (const TRect* P = First; P != Last; ++P)
            Cut.push_back({std::max(P->Left, R.Left), std::min(P->Right, R.Right)});
        for (Integer Y = Top; Y < Bottom; ++Y)
            Visit(Y, S.Row(Y), std::as_const(Cut));
    });
}

void FillSolid(const TSurface& S, const TRegion& Clip, const TRect& R, uint32_t Color, int Rop) {
    if (Rop != R2_COPYPEN) {
        ForEachClippedRow(S, Clip, R, [&](Integer, uint32_t* Row, const std::vector<TSpan>& Spans) {
            for (const TSpan& Span : Spans)
                SolidSpan(Row + Span.Left, Span.Right - Span.Left, Color, Rop);
        });
        return;
    }
    // Most spans between controls are a pixel or two wide: those go without a call.
    ForEachClippedRow(S, Clip, R, [&](Integer, uint32_t* Row, const std::vector<TSpan>& Spans) {
        for (const TSpan& Span : Spans) {
            if (Span.Right - Span.Left <= 2) {
                Row[Span.Left] = Color;
                Row[Span.Right - 1] = Color;
            } else {
                std::fill(Row + Span.Left, Row + Span.Right, Color);
            }
        }
    });
}

void FillPattern(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F, int Rop) {
    const TWideTile Tile(*F.Pattern, F.PatternOrigin, R);
    // Bands come in order but may skip rows: the tile row follows Y. No row is ever the one
    // after RowY's first value.
    Integer TileRow = 0, RowY = R.Top - 2;
    auto SourceOf = [&](Integer Y) {
        TileRow = Y == RowY + 1 ? Tile.NextRow(TileRow) : Tile.RowOf(Y);
        RowY = Y;
        return Tile.At(TileRow, R.Left);
    };
    if (Rop != R2_COPYPEN) {
        ForEachClippedRow(S, Clip, R,
                          [&](Integer Y, uint32_t* Row, const std::vector<TSpan>& Spans) {
                              const uint32_t* Src = SourceOf(Y);
                              for (const TSpan& Span : Spans)
                                  for (Integer X = Span.Left; X < Span.Right; ++X)
                                      Row[X] = ApplyRop2(Rop, Src[X - R.Left], Row[X]);
                          });
        return;
    }
    ForEachClippedRow(S, Clip, R, [&](Integer Y, uint32_t* Row, const std::vector<TSpan>& Spans) {
        const uint32_t* Src = SourceOf(Y);
        for (const TSpan& Span : Spans) {
            const uint32_t* From = Src + (Span.Left - R.Left);
            if (Span.Right - Span.Left <= 2) {
                Row[Span.Left] = From[0];
                Row[Span.Right - 1] = From[Span.Right - 1 - Span.Left];
            } else {
                std::copy(From, From + (Span.Right - Span.Left), Row + Span.Left);
            }
        }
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
