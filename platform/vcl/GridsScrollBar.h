// A scroll bar the grid draws and drives itself (the window system keeps scroll state only): an
// arrow button at each end, the track between them and a thumb whose place shows the position.
#pragma once

#include "GraphicsCanvas.h"

RVX_ENUM(TScrollBarPart, sbpNone, sbpLineBack, sbpLineForward, sbpPageBack, sbpPageForward,
         sbpThumb)

struct TGridScrollBar {
    static constexpr Integer Thickness = 16;

    TRect Bounds;
    bool Vertical = true;
    // Positions run from Min to Max; Page is how much of the range shows at once.
    Integer Min = 0;
    Integer Max = 0;
    Integer Position = 0;
    Integer Page = 1;

    TRect ThumbRect() const;
    TScrollBarPart PartAt(TPoint P) const;
    // The position that puts the thumb's leading edge at Pixel (along the bar).
    Integer PositionAtThumb(Integer Pixel) const;
    void Paint(TCanvas* Canvas) const;

private:
    Integer Length() const { return Vertical ? Bounds.Height() : Bounds.Width(); }
    Integer Origin() const { return Vertical ? Bounds.Top : Bounds.Left; }
    Integer TrackLength() const;
    Integer ThumbLength() const;
    TRect Span(Integer From, Integer To) const;
};
