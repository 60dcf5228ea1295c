/*
 * Lays out and paints a scroll bar along one axis. It has an arrow button of Thickness pixels at
 * each end and a track between them holding a thumb sized by Page against the range. ThumbRect,
 * PartAt and PositionAtThumb all derive from TrackLength and ThumbLength, so the thumb drawn, the
 * part hit and the position a drag gives agree. A thumb length of 0 means no thumb.
 */
#include "GridsScrollBar.h"

#include "ClassicLook.h"

#include <algorithm>

namespace {
constexpr Integer MinThumb = 8;
}

TRect TGridScrollBar::Span(Integer From, Integer To) const {
    return Vertical ? TRect{Bounds.Left, From, Bounds.Right, To}
                    : TRect{From, Bounds.Top, To, Bounds.Bottom};
}

Integer TGridScrollBar::TrackLength() const {
    return std::max(0, Length() - 2 * Thickness);
}

Integer TGridScrollBar::ThumbLength() const {
    // The range counts the page: Min 0, Max 90 and Page 10 give 100, so a 200-pixel track has a
    // 20-pixel thumb. The thumb never drops below MinThumb.
    const int64_t Range = int64_t{Max} - Min + std::max(1, Page);
    const Integer Track = TrackLength();
    if (Track < MinThumb || Max <= Min)
        return 0;
    const auto Proportional = static_cast<Integer>(int64_t{Track} * std::max(1, Page) / Range);
    return std::clamp(Proportional, MinThumb, Track);
}

TRect TGridScrollBar::ThumbRect() const {
    const Integer Thumb = ThumbLength();
    if (Thumb == 0)
        return {};
    const Integer Free = TrackLength() - Thumb;
    const auto Offset =
        static_cast<Integer>(int64_t{Free} * (std::clamp(Position, Min, Max) - Min) / (Max - Min));
    const Integer Start = Origin() + Thickness + Offset;
    return Span(Start, Start + Thumb);
}

TScrollBarPart TGridScrollBar::PartAt(TPoint P) const {
    if (!Bounds.Contains(P))
        return sbpNone;
    const Integer Along = (Vertical ? P.Y : P.X) - Origin();
    if (Along < Thickness)
        return sbpLineBack;
    if (Along >= Length() - Thickness)
        return sbpLineForward;
    const TRect Thumb = ThumbRect();
    if (Thumb.IsEmpty())
        return sbpNone;
    if (Thumb.Contains(P))
        return sbpThumb;
    const Integer ThumbStart = Vertical ? Thumb.Top : Thumb.Left;
    // Along + Origin() is back in the bar's coordinates, as ThumbStart is.
    return Along + Origin() < ThumbStart ? sbpPageBack : sbpPageForward;
}

Integer TGridScrollBar::PositionAtThumb(Integer Pixel) const {
    const Integer Free = TrackLength() - ThumbLength();
    if (Free <= 0 || Max <= Min)
        return Min;
    const Integer Offset = std::clamp(Pixel - Origin() - Thickness, 0, Free);
    // Adding half of Free rounds to the nearest position: Free 180 and range 90 map 1 pixel to
    // position 1.
    return Min + static_cast<Integer>((int64_t{Offset} * (Max - Min) + Free / 2) / Free);
}

void TGridScrollBar::Paint(TCanvas* Canvas) const {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clScrollBar);
    Canvas->FillRect(Bounds);
    const Integer Start = Origin();
    const Integer End = Start + Length();
    auto Button = [&](TRect R, TArrowDirection Direction) {
        const TRect Whole = R;
        DrawButtonFace(Canvas, R, false);
        // Arrows are grayed when there is nothing to scroll.
        DrawArrow(Canvas, Whole, Direction, Max > Min ? clBtnText : clGrayText);
    };
    // min and max keep both buttons inside a bar shorter than two thicknesses.
    Button(Span(Start, std::min(End, Start + Thickness)), Vertical ? adUp : adLeft);
    Button(Span(std::max(Start, End - Thickness), End), Vertical ? adDown : adRight);
    TRect Thumb = ThumbRect();
    if (!Thumb.IsEmpty())
        DrawButtonFace(Canvas, Thumb, false);
}
