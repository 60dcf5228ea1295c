// The dot grid: one pattern tile drawn for the current colours and scroll position, turned into
// a pattern brush, and one FillRect per paint of the design form.
#include "Engine.h"

#include "EngineColors.h"

void TEngine::PaintGrid() {
    if (!FGrid->Visible())
        return;
    if (!FGridBrush || GetGridBackColor() != FGridBkColor || GetGridDotColor() != FGridFgColor ||
        FForm->HorzScrollBar()->ScrollPos() != FGridHScrollPos ||
        FForm->VertScrollBar()->ScrollPos() != FGridVScrollPos)
        RebuildGridPattern();
    HDC DC = FForm->Canvas()->Handle();
    if (WindowFromDC(DC) != FForm->Handle())
        return;
    RECT R;
    GetClientRect(FForm->Handle(), &R);
    FillRect(DC, &R, FGridBrush);
}

// The dots fall on content positions that are multiples of the steps, whatever the scroll
// position; the tile is a whole number of steps and at least 9 pixels wide and high.
void TEngine::RebuildGridPattern() {
    FGridBkColor = GetGridBackColor();
    FGridFgColor = GetGridDotColor();
    FGridHScrollPos = FForm->HorzScrollBar()->ScrollPos();
    FGridVScrollPos = FForm->VertScrollBar()->ScrollPos();
    const int XStep = FGrid->XStep();
    const int YStep = FGrid->YStep();
    const int Dx = FGridHScrollPos % XStep;
    const int Dy = FGridVScrollPos % YStep;
    const int Width = (8 / XStep + 1) * XStep;
    const int Height = (8 / YStep + 1) * YStep;
    FGridBitmap->SetSize(Width, Height);
    TCanvas* C = FGridBitmap->Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(FGridBkColor);
    C->FillRect(TRect{0, 0, Width, Height});
    for (int X = -Dx; X < Width; X += XStep)
        for (int Y = -Dy; Y < Height; Y += YStep)
            if (X >= 0 && Y >= 0)
                C->SetPixels(X, Y, FGridFgColor);
    if (FGridBrush)
        DeleteObject(FGridBrush);
    FGridBrush = CreatePatternBrush(FGridBitmap->Handle());
}

void TEngine::GridChanged() {
    RebuildGridPattern();
    FForm->Refresh();
}

TColor TEngine::GetGridBackColor() {
    if (IsEngineStyled(this))
        return StyleWindowColor();
    return FForm->Color();
}

TColor TEngine::GetGridDotColor() {
    if (IsEngineStyled(this))
        return BlendColors(StyleWindowTextColor(), GetGridBackColor(), 70);
    return FGrid->Color();
}
