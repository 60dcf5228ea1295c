// Fonts: family names matched through fontconfig, glyphs rasterised by FreeType and cached.
#pragma once

#include "Win32Types.h"

#include <string>
#include <unordered_map>
#include <vector>

struct TGlyph {
    int Left = 0; // from the pen position to the bitmap's left edge
    int Top = 0;  // from the baseline up to the bitmap's top row
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    std::vector<uint8_t> Alpha; // Width x Height coverage, top row first
};

class TFontFace {
public:
    virtual ~TFontFace() = default;
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0;
    int AveCharWidth = 0;
    int MaxCharWidth = 0;
    int Weight = 400;
    std::string Family; // the installed family that was chosen
    int Height() const { return Ascent + Descent; }
    const TGlyph& Glyph(char32_t C);
    int TextWidth(const std::u32string& Text);

protected:
    virtual TGlyph Render(char32_t C) = 0;

private:
    std::unordered_map<char32_t, TGlyph> FGlyphs;
};

// The face for a logical font (the same object for equal fonts).
TFontFace& ResolveFont(const LOGFONT& Font);
