// A vertical scroll bar that a control draws and drives itself (lists and memos): arrow buttons
// at both ends, a thumb placed by the first visible row, and what a click on it asks for.
#pragma once

#include "GraphicsCanvas.h"

inline constexpr int ScrollBarSize = 16;

// Draws the bar in Bar for rows First .. First + Visible - 1 out of Count.
void PaintVerticalScrollBar(TCanvas* Canvas, const TRect& Bar, int First, int Count, int Visible,
                            bool Enabled);
// The rows to scroll for a click at height Y of Bar: one for an arrow button, a page of Visible
// rows on the track (negative: up).
int VerticalScrollBarStep(const TRect& Bar, int Y, int Visible);
