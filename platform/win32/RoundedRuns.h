// Rounded figures as one run of pixels per row: a rectangle whose corners are quarters of an
// ellipse (a whole ellipse when the corners are as large as the rectangle), and the same figure
// worn away from its edge, which is what a pen of some width leaves for the brush.
#pragma once

#include "Win32Types.h"

#include <vector>

// The pixels First..Last of one row; empty when First > Last.
struct TPixelRun {
    int First = 0;
    int Last = -1;
    bool Empty() const { return First > Last; }
};

// The runs of rows FromRow..ToRow - 1 of the rectangle R (right and bottom exclusive) with its
// corners rounded as quarters of a CornerWidth x CornerHeight ellipse; rows outside R are empty.
// Corners larger than R are cut to its size; empty corners give a plain rectangle.
std::vector<TPixelRun> RoundedRectRuns(const TRect& R, int CornerWidth, int CornerHeight,
                                       int FromRow, int ToRow);
// Takes away every pixel that has a pixel outside the figure left, right, above or below it:
// the result has one row fewer at each end, since the end rows lack a neighbour.
std::vector<TPixelRun> WornRuns(const std::vector<TPixelRun>& Runs);
