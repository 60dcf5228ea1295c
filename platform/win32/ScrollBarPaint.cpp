// The classic look of standard scroll bars: raised arrow buttons, the track, a raised thumb sized
// by the page, grey arrows when there is nothing to scroll and the box where two bars meet.
#include "ScrollBars.h"
#include "WinGdi.h"

#include <algorithm>

namespace {
enum class TDirection { Up, Down, Left, Right };

void Fill(HDC DC, const TRect& R, int SysColor) {
    RECT Copy = R;
    FillRect(DC, &Copy, GetSysColorBrush(SysColor));
}

// A filled triangle centred in R, pointing in Direction, one row per step.
void Glyph(HDC DC, const TRect& R, TDirection Direction, int SysColor) {
    const int Size = std::max(1, std::min(R.Width(), R.Height()) / 4);
    const int CX = (R.Left + R.Right) / 2, CY = (R.Top + R.Bottom) / 2;
    for (int I = 0; I < Size; ++I) {
        switch (Direction) {
        case TDirection::Up:
            // Up: the apex row is at CY - Size / 2, and the rows widen downward.
            Fill(DC, {CX - I, CY - Size / 2 + I, CX + I + 1, CY - Size / 2 + I + 1}, SysColor);
            break;
        case TDirection::Down:
            // Down mirrors Up: the apex is at CY + Size / 2, and the rows widen upward.
            Fill(DC, {CX - I, CY + Size / 2 - I, CX + I + 1, CY + Size / 2 - I + 1}, SysColor);
            break;
        case TDirection::Left:
            // Left and Right draw columns instead of rows, with the apex at CX - Size / 2 or CX +
            // Size / 2.
            Fill(DC, {CX - Size / 2 + I, CY - I, CX - Size / 2 + I + 1, CY + I + 1}, SysColor);
            break;
        case TDirection::Right:
            Fill(DC, {CX + Size / 2 - I, CY - I, CX + Size / 2 - I + 1, CY + I + 1}, SysColor);
            break;
        }
    }
}

void ArrowButton(HDC DC, TRect R, TDirection Direction, bool Enabled, bool Pressed) {
    if (R.IsEmpty())
        return;
    if (Pressed) {
        // Pressed buttons are flat with the glyph pushed down and right.
        RECT Frame = R;
        // The pressed look is a one-pixel shadow frame with the face filled inside it.
        FrameRect(DC, &Frame, GetSysColorBrush(COLOR_BTNSHADOW));
        Fill(DC, {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1}, COLOR_BTNFACE);
        Glyph(DC, {R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1}, Direction, COLOR_BTNTEXT);
        return;
    }
    RECT Face = R;
    // BF_ADJUST shrinks Face to the inside of the bevel, so the fill leaves the edge in place.
    DrawEdge(DC, &Face, EDGE_RAISED, BF_RECT | BF_ADJUST);
    FillRect(DC, &Face, GetSysColorBrush(COLOR_BTNFACE));
    if (Enabled) {
        Glyph(DC, R, Direction, COLOR_BTNTEXT);
        return;
    }
    // Disabled: an etched glyph, grey over a highlight shadow.
    Glyph(DC, {R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1}, Direction, COLOR_BTNHIGHLIGHT);
    Glyph(DC, R, Direction, COLOR_GRAYTEXT);
}

void PaintBar(const TWnd& W, HDC DC, int Bar) {
    const TScrollBarLayout L = LayoutScrollBar(W, Bar);
    if (L.Bar.IsEmpty())
        return;
    // PressedScrollPart gives None once the pointer has left the pressed part, so the part looks
    // released then.
    const TScrollPart Pressed = PressedScrollPart(W, Bar);
    const int Length = L.Length();
    // The track is filled first; the arrows and thumb paint over it.
    Fill(DC, L.Span(L.Arrow, Length - L.Arrow), COLOR_SCROLLBAR);
    ArrowButton(DC, L.Span(0, L.Arrow), L.Vertical ? TDirection::Up : TDirection::Left,
                L.BackEnabled, Pressed == TScrollPart::LineBack);
    ArrowButton(DC, L.Span(Length - L.Arrow, Length),
                L.Vertical ? TDirection::Down : TDirection::Right, L.ForwardEnabled,
                Pressed == TScrollPart::LineForward);
    // With no thumb there is no page area to darken.
    if (L.ThumbLength == 0)
        return;
    const int ThumbEnd = L.ThumbStart + L.ThumbLength;
    // Only the page area between the pressed arrow side and the thumb is darkened.
    if (Pressed == TScrollPart::PageBack)
        Fill(DC, L.Span(L.Arrow, L.ThumbStart), COLOR_3DDKSHADOW);
    if (Pressed == TScrollPart::PageForward)
        Fill(DC, L.Span(ThumbEnd, Length - L.Arrow), COLOR_3DDKSHADOW);
    RECT Thumb = L.Span(L.ThumbStart, ThumbEnd);
    DrawEdge(DC, &Thumb, EDGE_RAISED, BF_RECT | BF_ADJUST);
    FillRect(DC, &Thumb, GetSysColorBrush(COLOR_BTNFACE));
}
} // namespace

void PaintScrollBars(const TWnd& W, HDC WindowDC) {
    PaintBar(W, WindowDC, SB_VERT);
    PaintBar(W, WindowDC, SB_HORZ);
    // The corner box is painted only when both bars show. It is the square below the vertical bar
    // and right of the horizontal one.
    if ((W.Style & WS_VSCROLL) && (W.Style & WS_HSCROLL)) {
        const TRect C = ClientAreaIn(W);
        Fill(WindowDC, {C.Right, C.Bottom, C.Right + ScrollBarBreadth, C.Bottom + ScrollBarBreadth},
             COLOR_BTNFACE);
    }
}
