/*
 * Paints the 32-pixel message box icons from canvas primitives: Paint picks by FKind among a
 * yellow triangle with "!", a red disc with a white cross, or a white disc with "i" or "?", and
 * mtCustom paints nothing. SetKind repaints through Invalidate.
 */
#include "DialogsMessageIcon.h"

#include "win32/WinGdi.h"

namespace {
constexpr int IconSize = 32;

// A glyph ("!", "i", "?") in bold, centred in R.
void DrawGlyph(TCanvas* C, TRect R, const char* Glyph, TColor Color) {
    C->Font()->SetName("Arial");
    // A negative height sets the character height without internal leading, so the glyph is 22
    // pixels tall whatever the font's spacing.
    C->Font()->SetHeight(-22);
    C->Font()->SetStyle(TFontStyles{fsBold});
    C->Font()->SetColor(Color);
    C->Brush()->SetStyle(bsClear);
    C->DrawText(Glyph, R, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawDisc(TCanvas* C, TColor Fill, TColor Outline) {
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Fill);
    C->Pen()->SetColor(Outline);
    C->Pen()->SetWidth(1);
    C->Ellipse(0, 0, IconSize, IconSize);
}

void DrawWarningTriangle(TCanvas* C) {
    // Filled row by row between the two slanted sides, then outlined.
    const int Apex = IconSize / 2;
    const int Bottom = IconSize - 2;
    C->Pen()->SetWidth(1);
    C->Pen()->SetColor(clYellow);
    for (int Y = 1; Y < Bottom; ++Y) {
        // Half grows with Y: with Apex 16 and Bottom 30, row 15 gets 14 * 16 / 29 = 7 and covers x
        // 9 to 23, LineTo leaving out its end point.
        const int Half = (Y - 1) * Apex / (Bottom - 1);
        C->MoveTo(Apex - Half, Y);
        C->LineTo(Apex + Half + 1, Y);
    }
    C->Pen()->SetColor(clBlack);
    const TPoint Outline[] = {{Apex, 0}, {0, Bottom}, {IconSize - 1, Bottom}, {Apex, 0}};
    // The apex is repeated as the last point so the outline closes.
    C->Polyline(Outline, 4);
}

void DrawCross(TCanvas* C) {
    C->Pen()->SetColor(clWhite);
    C->Pen()->SetWidth(3);
    C->MoveTo(10, 10);
    C->LineTo(22, 22);
    C->MoveTo(22, 10);
    C->LineTo(10, 22);
    // The pen goes back to width 1 so later drawing on this canvas does not inherit the thick
    // cross pen.
    C->Pen()->SetWidth(1);
}

} // namespace

TMessageIcon::TMessageIcon(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = IconSize;
    FHeight = IconSize;
}

void TMessageIcon::SetKind(TMsgDlgType Value) {
    FKind = Value;
    Invalidate();
}

void TMessageIcon::Paint() {
    TCanvas* C = Canvas();
    const TRect Box{0, 0, IconSize, IconSize};
    switch (FKind) {
    case mtWarning:
        DrawWarningTriangle(C);
        // The glyph box starts 6 pixels down so "!" sits in the wider lower part of the triangle.
        DrawGlyph(C, {0, 6, IconSize, IconSize}, "!", clBlack);
        break;
    case mtError:
        DrawDisc(C, clRed, clBlack);
        DrawCross(C);
        break;
    case mtInformation:
        DrawDisc(C, clWhite, clNavy);
        DrawGlyph(C, Box, "i", clBlue);
        break;
    case mtConfirmation:
        DrawDisc(C, clWhite, clNavy);
        DrawGlyph(C, Box, "?", clBlue);
        break;
    case mtCustom:
        break;
    }
}
