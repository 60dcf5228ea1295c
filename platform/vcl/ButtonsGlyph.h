// What speed buttons and bit buttons share: a glyph bitmap holding up to four images side by side
// (up, disabled, down, stuck down), or an image of an image list, placed with the caption by
// Layout, Margin and Spacing.
#pragma once

#include "GraphicsBitmap.h"
#include "GraphicsImageList.h"

#include <string>

RVX_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
RVX_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive)

class TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    TBitmap* Glyph() const { return FGlyph; }
    void SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }
    Integer NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(Integer Value) { FNumGlyphs = std::clamp(Value, 1, 4); }
    TButtonLayout Layout = blGlyphLeft;
    // -1 centres glyph and caption together; otherwise the glyph's distance from its edge.
    Integer Margin = -1;
    // Between glyph and caption; -1 centres the caption in the room left.
    Integer Spacing = 4;
    TCustomImageList* Images = nullptr;
    Integer ImageIndex = -1;
    std::string ImageName;

    // The size of one image (nothing without a glyph or an image).
    TSize ImageSize() const;
    // Draws the image for State and the caption inside Client, shifted by Offset when pressed.
    void Draw(TCanvas* Canvas, const TRect& Client, const std::string& Caption, TButtonState State,
              TFont* Font, TPoint Offset) const;

private:
    void DrawGlyphImage(TCanvas* Canvas, TPoint At, TButtonState State) const;

    TBitmap* FGlyph;
    Integer FNumGlyphs = 1;
};
