// How the edit and the memo paint a selected stretch of a line.
#pragma once

#include "GraphicsCanvas.h"

#include <functional>

// Paints Band as selected: the highlight colour behind, and the line over it in the highlight
// text colour. DrawLine draws the whole line as it is drawn unselected; the band clips it, so
// each selected character lands exactly where it stood (tab stops and alignment included).
void PaintSelectedBand(TCanvas* C, const TRect& Band, const std::function<void()>& DrawLine);
