// Text output and measuring: TextOut, ExtTextOut, DrawText, extents and metrics.
#include "Fonts.h"
#include "Raster.h"

#include "rtl/Unicode.h"

#include <algorithm>
#include <cstring>

namespace {
TFontFace& FaceOf(const TDcObj& D) {
    // A DC without a font object falls back to a LOGFONT built once. ResolveFont turns either one
    // into a face.
    auto* F = GdiCast<TFontObj>(D.St.Font, OBJ_FONT);
    static const LOGFONT Default = [] {
        LOGFONT L;
        L.lfHeight = -11;
        std::strncpy(L.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
        return L;
    }();
    return ResolveFont(F ? F->Log : Default);
}

std::u32string Decode(const char* Text, int Count) {
    std::u32string Out;
    if (!Text)
        return Out;
    // A negative Count means the text ends at its NUL. Otherwise exactly Count bytes are decoded,
    // and each DecodeUtf8 call moves Pos on.
    std::string_view V(Text, Count < 0 ? std::strlen(Text) : size_t(Count));
    size_t Pos = 0;
    while (Pos < V.size())
        Out.push_back(DecodeUtf8(V, Pos));
    return Out;
}

struct TLayout {
    TFontFace& Face;
    bool ExpandTabs;
    int TabWidth() const { return 8 * std::max(Face.AveCharWidth, 1); }
    // Advances of each character from X0 (tabs jump to the next stop).
    int Width(const std::u32string& S) const {
        int X = 0;
        for (char32_t C : S)
            X = Next(X, C);
        return X;
    }
    int Next(int X, char32_t C) const {
        if (C == U'\t' && ExpandTabs)
            return (X / TabWidth() + 1) * TabWidth();
        return X + Face.Glyph(C).Advance;
    }
};

void BlendGlyph(const TSurface& S, const TRegion& Clip, const TGlyph& G, int X, int Y,
                uint32_t Color) {
    TRect Box{X, Y, X + G.Width, Y + G.Height};
    Clip.ForEachIn(Box, [&](const TRect& I) {
        for (int PY = I.Top; PY < I.Bottom; ++PY) {
            // A is shifted left by X, so A[PX] reads column PX - X of glyph row PY - Y. ForEachIn
            // only passes pieces inside Box, so every index stays within the glyph.
            const uint8_t* A = G.Alpha.data() + size_t(PY - Y) * G.Width - X;
            uint32_t* Row = S.Row(PY);
            for (int PX = I.Left; PX < I.Right; ++PX) {
                uint32_t Alpha = A[PX];
                if (!Alpha)
                    continue;
                uint32_t D = Row[PX], Out = 0;
                // The shifts 0, 8 and 16 blend the three channels with rounding and leave the top
                // byte 0. Example: colour 255 over 0 at alpha 128 gives (32640 + 127) / 255 = 128.
                for (int Shift = 0; Shift <= 16; Shift += 8) {
                    uint32_t Dc = (D >> Shift) & 0xFF, Cc = (Color >> Shift) & 0xFF;
                    Out |= ((Cc * Alpha + Dc * (255 - Alpha) + 127) / 255) << Shift;
                }
                Row[PX] = Out;
            }
        }
    });
}

// Draws one line with its top-left at logical (X, Y); returns its width.
int DrawRun(TDcObj& D, const TLayout& L, int X, int Y, const std::u32string& S, const int* Dx,
            bool Opaque) {
    // With Dx the width is the sum of the given advances, one per character. Otherwise the layout
    // measures it, tab stops included.
    int Width = Dx ? 0 : L.Width(S);
    if (Dx)
        for (size_t I = 0; I < S.size(); ++I)
            Width += Dx[I];
    // When PrepareDc fails nothing is drawn, but the width is still returned.
    if (!PrepareDc(D))
        return Width;
    TPoint O = LogicalOrigin(D);
    TRect Cell = OffsetRectBy({X, Y, X + Width, Y + L.Face.Height()}, O);
    if (Opaque) {
        TFill F;
        F.Color = ColorToPixel(D.St.BkColor);
        FillRectClipped(D.Surf, D.Clip, Cell, F, R2_COPYPEN);
    }
    uint32_t Color = ColorToPixel(D.St.TextColor);
    // Baseline is the cell top plus the ascent. Each glyph is placed by its own left bearing and
    // by its height above the baseline.
    int PenX = 0, Baseline = Cell.Top + L.Face.Ascent;
    for (size_t I = 0; I < S.size(); ++I) {
        char32_t C = S[I];
        // Tabs draw nothing; they only move the pen.
        if (C != U'\t') {
            const TGlyph& G = L.Face.Glyph(C);
            BlendGlyph(D.Surf, D.Clip, G, Cell.Left + PenX + G.Left, Baseline - G.Top, Color);
        }
        PenX = Dx ? PenX + Dx[I] : L.Next(PenX, C);
    }
    // The area reported as drawn is the cell widened by two pixels at each side.
    DcDrawn(D, {Cell.Left - 2, Cell.Top, Cell.Right + 2, Cell.Bottom});
    return Width;
}

// Removes "&" prefixes ("&&" stays one "&").
std::u32string StripPrefixes(const std::u32string& S) {
    std::u32string Out;
    for (size_t I = 0; I < S.size(); ++I) {
        // "&x" keeps x, so "&&" keeps one "&", and a lone "&" at the end is dropped. Example:
        // "&File && Edit&" becomes "File & Edit".
        if (S[I] == U'&' && I + 1 < S.size())
            ++I;
        else if (S[I] == U'&')
            continue;
        Out.push_back(S[I]);
    }
    return Out;
}

std::vector<std::u32string> SplitLines(const std::u32string& S, bool Single) {
    std::vector<std::u32string> Lines(1);
    for (size_t I = 0; I < S.size(); ++I) {
        char32_t C = S[I];
        // CR, LF and CRLF each end a line, and CRLF counts once. With Single the breaks are
        // dropped, joining the lines. Example: "a\r\nb\nc" gives a, b, c, or "abc" with Single.
        if (C == U'\r' || C == U'\n') {
            if (!Single)
                Lines.emplace_back();
            if (C == U'\r' && I + 1 < S.size() && S[I + 1] == U'\n')
                ++I;
            continue;
        }
        Lines.back().push_back(C);
    }
    return Lines;
}

// Greedy word wrap inside MaxWidth; a word wider than the line keeps a line of its own.
std::vector<std::u32string> Wrap(const std::u32string& Line, const TLayout& L, int MaxWidth) {
    std::vector<std::u32string> Out;
    std::u32string Current;
    size_t I = 0;
    while (I < Line.size()) {
        // A word is a run of non-spaces plus the spaces after it.
        size_t End = I;
        while (End < Line.size() && Line[End] != U' ')
            ++End;
        while (End < Line.size() && Line[End] == U' ')
            ++End;
        std::u32string Word = Line.substr(I, End - I);
        std::u32string Trimmed = Word;
        while (!Trimmed.empty() && Trimmed.back() == U' ')
            Trimmed.pop_back();
        // The fit is tested without the word's trailing spaces, so spaces alone never force a
        // break. A non-empty Current is needed to break, so an overlong word at a line's start
        // stays there.
        if (!Current.empty() && L.Width(Current + Trimmed) > MaxWidth) {
            while (!Current.empty() && Current.back() == U' ')
                Current.pop_back();
            Out.push_back(Current);
            Current.clear();
        }
        Current += Word;
        I = End;
    }
    while (!Current.empty() && Current.back() == U' ')
        Current.pop_back();
    // The last line is always pushed, so an empty line stays one empty line.
    Out.push_back(Current);
    return Out;
}
} // namespace

BOOL ExtTextOut(HDC DC, int X, int Y, UINT Options, const RECT* Rect, const char* Text, int Count,
                const int* Dx) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    PrepareDc(*D);
    TRegion Saved = D->Clip;
    // The opaque fill happens before the clip is narrowed to Rect, under the DC's own clip. Rect
    // is logical, so it is moved by LogicalOrigin first.
    if (Rect && (Options & ETO_OPAQUE) && D->Surf.Row0) {
        TFill F;
        F.Color = ColorToPixel(D->St.BkColor);
        TRect S = OffsetRectBy(*Rect, LogicalOrigin(*D));
        FillRectClipped(D->Surf, D->Clip, S, F, R2_COPYPEN);
        DcDrawn(*D, S);
    }
    if (Rect && (Options & ETO_CLIPPED))
        D->Clip.Intersect(OffsetRectBy(*Rect, LogicalOrigin(*D)));
    TLayout L{FaceOf(*D), false};
    // The text background is filled only in OPAQUE mode, and not when ETO_OPAQUE has already
    // filled Rect.
    bool Opaque = D->St.BkMode == OPAQUE && !(Rect && (Options & ETO_OPAQUE));
    DrawRun(*D, L, X, Y, Decode(Text, Count), Dx, Opaque);
    D->Clip = Saved;
    return TRUE;
}

BOOL TextOut(HDC DC, int X, int Y, const char* Text, int Count) {
    return ExtTextOut(DC, X, Y, 0, nullptr, Text, Count, nullptr);
}

int DrawText(HDC DC, const char* Text, int Count, RECT* Rect, UINT Format) {
    TDcObj* D = FindDc(DC);
    if (!D || !Rect)
        return 0;
    TLayout L{FaceOf(*D), (Format & DT_EXPANDTABS) != 0};
    std::u32string S = Decode(Text, Count);
    // Prefixes are stripped before splitting, so measuring and drawing both see the stripped text.
    if (!(Format & DT_NOPREFIX))
        S = StripPrefixes(S);
    bool Single = Format & DT_SINGLELINE;
    std::vector<std::u32string> Lines;
    for (auto& Line : SplitLines(S, Single)) {
        if ((Format & DT_WORDBREAK) && !Single) {
            // Each line is wrapped to the rectangle's width.
            auto Wrapped = Wrap(Line, L, Rect->Width());
            Lines.insert(Lines.end(), Wrapped.begin(), Wrapped.end());
        } else {
            Lines.push_back(Line);
        }
    }
    int LineHeight = L.Face.Height();
    int Height = LineHeight * int(Lines.size());
    // DT_CALCRECT only measures: Rect gets the widest line's width and the total height. Example:
    // three lines of height 13 give 39.
    if (Format & DT_CALCRECT) {
        int MaxWidth = 0;
        for (auto& Line : Lines)
            MaxWidth = std::max(MaxWidth, L.Width(Line));
        Rect->Right = Rect->Left + MaxWidth;
        Rect->Bottom = Rect->Top + Height;
        return Height;
    }
    int Y = Rect->Top;
    // Vertical centring and bottom alignment apply only to a single line; other text starts at
    // Top.
    if (Single && (Format & DT_VCENTER))
        Y = Rect->Top + (Rect->Height() - LineHeight) / 2;
    else if (Single && (Format & DT_BOTTOM))
        Y = Rect->Bottom - LineHeight;
    PrepareDc(*D);
    TRegion Saved = D->Clip;
    if (!(Format & DT_NOCLIP))
        D->Clip.Intersect(OffsetRectBy(*Rect, LogicalOrigin(*D)));
    for (auto& Line : Lines) {
        int W = L.Width(Line);
        int X = Rect->Left;
        // A line wider than Rect gets an X left of Rect.Left when centred or right-aligned. The
        // clip cuts it unless DT_NOCLIP is set.
        if (Format & DT_CENTER)
            X = Rect->Left + (Rect->Width() - W) / 2;
        else if (Format & DT_RIGHT)
            X = Rect->Right - W;
        DrawRun(*D, L, X, Y, Line, nullptr, D->St.BkMode == OPAQUE);
        Y += LineHeight;
    }
    D->Clip = Saved;
    // The height of all lines is returned, even of those the clip hid.
    return Height;
}

BOOL GetTextExtentPoint32(HDC DC, const char* Text, int Count, SIZE* Size) {
    TDcObj* D = FindDc(DC);
    if (!D || !Size)
        return FALSE;
    TLayout L{FaceOf(*D), false};
    *Size = {L.Width(Decode(Text, Count)), L.Face.Height()};
    return TRUE;
}

BOOL GetTextMetrics(HDC DC, TEXTMETRIC* Metrics) {
    TDcObj* D = FindDc(DC);
    if (!D || !Metrics)
        return FALSE;
    TFontFace& F = FaceOf(*D);
    Metrics->tmHeight = F.Height();
    Metrics->tmAscent = F.Ascent;
    Metrics->tmDescent = F.Descent;
    Metrics->tmInternalLeading = F.InternalLeading;
    // External leading is always 0; the other metrics come from the resolved face.
    Metrics->tmExternalLeading = 0;
    Metrics->tmAveCharWidth = F.AveCharWidth;
    Metrics->tmMaxCharWidth = F.MaxCharWidth;
    Metrics->tmWeight = F.Weight;
    return TRUE;
}
