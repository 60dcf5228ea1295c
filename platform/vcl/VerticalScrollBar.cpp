/*
 * Paints a vertical scroll bar as a filled track with an up button, a down button and a square
 * thumb. It also turns a click's y into a step: one unit on a button, a page of Visible units on
 * the track.
 */
#include "VerticalScrollBar.h"

#include "ClassicLook.h"

#include <algorithm>

void PaintVerticalScrollBar(TCanvas* Canvas, const TRect& Bar, int First, int Count, int Visible,
                            bool Enabled) {
    auto Button = [&](TRect R, TArrowDirection Direction) {
        DrawButtonFace(Canvas, R, false);
        DrawArrow(Canvas, R, Direction, Enabled ? clBtnText : clGrayText);
    };
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clScrollBar);
    Canvas->FillRect(Bar);
    Button({Bar.Left, Bar.Top, Bar.Right, Bar.Top + ScrollBarSize}, adUp);
    Button({Bar.Left, Bar.Bottom - ScrollBarSize, Bar.Right, Bar.Bottom}, adDown);
    // The two buttons and the thumb's own height come off the bar, so the thumb's top runs from
    // just under the up button to just above the down one.
    const int Track = Bar.Height() - 3 * ScrollBarSize;
    if (Track > 0 && Count > Visible) {
        // First is scaled over Count - Visible positions: Track 100, Count 30, Visible 10 and
        // First 10 give an offset of 100 * 10 / 20 = 50.
        const int Y = Bar.Top + ScrollBarSize + Track * First / std::max(1, Count - Visible);
        TRect Thumb{Bar.Left, Y, Bar.Right, Y + ScrollBarSize};
        DrawButtonFace(Canvas, Thumb, false);
    }
}

int VerticalScrollBarStep(const TRect& Bar, int Y, int Visible) {
    if (Y < Bar.Top + ScrollBarSize)
        return -1;
    if (Y >= Bar.Bottom - ScrollBarSize)
        return 1;
    // The side is judged against the bar's middle, not the thumb.
    return (Y < (Bar.Top + Bar.Bottom) / 2 ? -1 : 1) * Visible;
}
