/*
 * Lays out and draws a button's image and caption. ImageSize takes the image list entry when
 * Images has an in-range ImageIndex, or else one cell of the glyph strip. Draw measures the
 * caption and places both along the Layout axis from Margin and Spacing. DrawGlyphImage then
 * copies the state's cell pixel by pixel, skipping the transparent colour. The glyph bitmap is
 * created in the constructor and freed in the destructor.
 */
#include "ButtonsGlyph.h"

#include "win32/WinGdi.h"

#include <algorithm>

TButtonGlyph::TButtonGlyph() : FGlyph(TBitmap::Create()) {}

TButtonGlyph::~TButtonGlyph() {
    FGlyph->Free();
}

TSize TButtonGlyph::ImageSize() const {
    if (Images && ImageIndex >= 0 && ImageIndex < Images->Count())
        return {Images->Width(), Images->Height()};
    if (FGlyph->Empty())
        return {0, 0};
    // One cell is the strip's width divided by NumGlyphs. For example, a strip 64 pixels wide with
    // 4 glyphs gives 16.
    return {FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
}

void TButtonGlyph::DrawGlyphImage(TCanvas* Canvas, TPoint At, TButtonState State) const {
    if (Images && ImageIndex >= 0 && ImageIndex < Images->Count()) {
        Images->Draw(Canvas, At.X, At.Y, ImageIndex, State != bsDisabled);
        return;
    }
    const TSize Size = ImageSize();
    if (Size.cx <= 0)
        return;
    // States count bsUp 0, bsDisabled 1, bsDown 2, bsExclusive 3. A state past the strip's cells
    // falls back to cell 0. With NumGlyphs 2, for example, bsDown uses cell 0.
    const Integer Index =
        static_cast<Integer>(State) < FNumGlyphs ? static_cast<Integer>(State) : 0;
    // Only the disabled state without its own image is drawn differently: embossed.
    const bool Emboss = State == bsDisabled && Index == 0;
    // The bottom-left pixel is the transparent colour, as glyph bitmaps are drawn.
    const uint32_t Transparent = FGlyph->ScanLine(FGlyph->Height() - 1)[0];
    for (int Y = 0; Y < Size.cy; ++Y) {
        const uint32_t* Row = FGlyph->ScanLine(Y) + Index * Size.cx;
        for (int X = 0; X < Size.cx; ++X) {
            if (Row[X] == Transparent)
                continue;
            if (!Emboss) {
                const uint32_t P = Row[X];
                // Swaps the low and high bytes into TColor order. For example, 0x00FF0000 becomes
                // 0x000000FF.
                Canvas->SetPixels(
                    At.X + X, At.Y + Y,
                    static_cast<TColor>(((P >> 16) & 0xFF) | (P & 0xFF00) | ((P & 0xFF) << 16)));
                continue;
            }
            // Embossing puts a highlight copy one pixel down and right, then the shadow on top of
            // it.
            Canvas->SetPixels(At.X + X + 1, At.Y + Y + 1, clBtnHighlight);
            Canvas->SetPixels(At.X + X, At.Y + Y, clBtnShadow);
        }
    }
}

void TButtonGlyph::Draw(TCanvas* Canvas, const TRect& Client, const std::string& Caption,
                        TButtonState State, TFont* Font, TPoint Offset) const {
    Canvas->Font()->Assign(Font);
    const TSize Glyph = ImageSize();
    TRect TextSize{0, 0, 0, 0};
    if (!Caption.empty()) {
        TextSize.Right = Client.Width();
        // DT_CALCRECT only measures the single line into TextSize; nothing is drawn.
        Canvas->DrawText(Caption, TextSize, DT_CALCRECT | DT_SINGLELINE);
    }
    const bool Both = Glyph.cx > 0 && !Caption.empty();
    const bool Horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    // Along the layout's axis: the room, the glyph's extent and the caption's.
    const int Room = Horizontal ? Client.Width() : Client.Height();
    const int GlyphExtent = Horizontal ? Glyph.cx : Glyph.cy;
    const int TextExtent = Horizontal ? TextSize.Width() : TextSize.Height();
    int Gap = Both ? Spacing : 0;
    int Lead = Margin;
    if (Lead < 0) {
        // With Margin -1, the glyph, spacing and text are centred as one block. With a room of 75,
        // a glyph of 16, text of 30 and Spacing 4, Lead is (75−50)/2 = 12.
        const int Content = GlyphExtent + TextExtent + (Both && Spacing >= 0 ? Spacing : 0);
        Lead = (Room - Content) / 2;
    }
    if (Gap < 0)
        Gap = std::max(0, (Room - Lead - GlyphExtent - TextExtent) / 2);
    const bool GlyphFirst = Layout == blGlyphLeft || Layout == blGlyphTop;
    // A glyph placed after the caption is measured from the far edge.
    int GlyphPos = GlyphFirst ? Lead : Room - Lead - GlyphExtent;
    int TextPos =
        GlyphFirst ? Lead + GlyphExtent + Gap : Room - Lead - GlyphExtent - Gap - TextExtent;
    if (GlyphExtent == 0)
        TextPos = Margin < 0 ? (Room - TextExtent) / 2 : Lead;
    TPoint GlyphAt, TextAt;
    if (Horizontal) {
        // Across the layout axis, glyph and caption are each centred.
        GlyphAt = {Client.Left + GlyphPos, Client.Top + (Client.Height() - Glyph.cy) / 2};
        TextAt = {Client.Left + TextPos, Client.Top + (Client.Height() - TextSize.Height()) / 2};
    } else {
        GlyphAt = {Client.Left + (Client.Width() - Glyph.cx) / 2, Client.Top + GlyphPos};
        TextAt = {Client.Left + (Client.Width() - TextSize.Width()) / 2, Client.Top + TextPos};
    }
    DrawGlyphImage(Canvas, {GlyphAt.X + Offset.X, GlyphAt.Y + Offset.Y}, State);
    if (Caption.empty())
        return;
    TRect Text{TextAt.X + Offset.X, TextAt.Y + Offset.Y, TextAt.X + Offset.X + TextSize.Width(),
               TextAt.Y + Offset.Y + TextSize.Height()};
    Canvas->Brush()->SetStyle(bsClear);
    // A disabled caption gets a highlight copy one pixel down and right, then shadow-coloured text
    // over it.
    if (State == bsDisabled) {
        Canvas->Font()->SetColor(clBtnHighlight);
        TRect Shade{Text.Left + 1, Text.Top + 1, Text.Right + 1, Text.Bottom + 1};
        Canvas->DrawText(Caption, Shade, DT_SINGLELINE);
        Canvas->Font()->SetColor(clBtnShadow);
    }
    Canvas->DrawText(Caption, Text, DT_SINGLELINE);
}
