#include "TextSelectionPaint.h"

#include "win32/WinGdi.h"

void PaintSelectedBand(TCanvas* C, const TRect& Band, const std::function<void()>& DrawLine) {
    if (Band.IsEmpty())
        return;
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clHighlight);
    C->FillRect(Band);
    C->Brush()->SetStyle(bsClear);
    C->Font()->SetColor(clHighlightText);
    // The canvas selects its font and brush into the device context before it is saved, so that
    // restoring it below leaves the canvas's record of what it selected true.
    C->TextRect(TRect{}, 0, 0, std::string());
    HDC DC = C->Handle();
    const int Saved = SaveDC(DC);
    IntersectClipRect(DC, Band.Left, Band.Top, Band.Right, Band.Bottom);
    DrawLine();
    RestoreDC(DC, Saved);
}
