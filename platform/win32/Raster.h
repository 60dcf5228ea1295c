// Pixel primitives under a clip region: spans with a raster operation, pattern fills, points.
#pragma once

#include "GdiImpl.h"

// What a fill puts into the pixels: one colour or a brush pattern tiled from an origin.
struct TFill {
    uint32_t Color = 0;
    const TBrushObj* Pattern = nullptr;
    TPoint PatternOrigin; // surface coordinates of the tile's top-left
};

uint32_t ApplyRop2(int Rop, uint32_t Pen, uint32_t Dst);
void FillRectClipped(const TSurface& S, const TRegion& Clip, const TRect& R, const TFill& F,
                     int Rop);
void PlotPoints(const TSurface& S, const TRegion& Clip, const std::vector<TPoint>& Points,
                uint32_t Color, int Rop);
// The brush of a context as a fill; false for a hollow or missing brush.
bool BrushFill(TDcObj& D, HBRUSH Brush, TFill& Out);
