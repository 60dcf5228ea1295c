/*
 * Draws the classic bevelled look with pen lines. Frame3D draws rings and shrinks the rectangle it
 * is given by one pixel per ring. Callers chain frames this way and then fill what is left, as
 * DrawButtonFace and DrawSunkenEdge do with two rings each. DrawArrow and DrawCheckMark draw small
 * marks inside a box.
 */
#include "ClassicLook.h"

void Frame3D(TCanvas* Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width) {
    // Stops early once the rectangle has no width or height left.
    for (int I = 0; I < Width && R.Width() > 0 && R.Height() > 0; ++I) {
        Canvas->Pen()->SetColor(TopLeft);
        // Right and Bottom are exclusive, so the bottom-right lines run on Right−1 and Bottom−1,
        // and the bottom line reaches Left−1 so that its last pixel at Left is drawn.
        Canvas->MoveTo(R.Left, R.Bottom - 1);
        Canvas->LineTo(R.Left, R.Top);
        Canvas->LineTo(R.Right, R.Top);
        Canvas->Pen()->SetColor(BottomRight);
        Canvas->MoveTo(R.Right - 1, R.Top);
        Canvas->LineTo(R.Right - 1, R.Bottom - 1);
        Canvas->LineTo(R.Left - 1, R.Bottom - 1);
        R = TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
}

void DrawButtonFace(TCanvas* Canvas, TRect& R, bool Pressed, TColor Face) {
    if (Pressed) {
        // A pressed face is dark at the top left and a raised one light. Each ring shrinks R, so a
        // 75×25 face is filled at 71×21.
        Frame3D(Canvas, R, cl3DDkShadow, clBtnHighlight, 1);
        Frame3D(Canvas, R, clBtnShadow, cl3DLight, 1);
    } else {
        Frame3D(Canvas, R, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(Canvas, R, cl3DLight, clBtnShadow, 1);
    }
    Canvas->Brush()->SetColor(Face);
    Canvas->FillRect(R);
}

void DrawSunkenEdge(TCanvas* Canvas, TRect& R) {
    Frame3D(Canvas, R, clBtnShadow, clBtnHighlight, 1);
    Frame3D(Canvas, R, cl3DDkShadow, cl3DLight, 1);
}

void DrawArrow(TCanvas* Canvas, const TRect& R, TArrowDirection Direction, TColor Color) {
    Canvas->Pen()->SetColor(Color);
    // The arrow is a quarter of the shorter side, at least 1. A 16×12 box, for example, gives 3
    // rows.
    const int Size = std::max(1, std::min(R.Width(), R.Height()) / 4);
    const int CX = (R.Left + R.Right) / 2;
    const int CY = (R.Top + R.Bottom) / 2;
    for (int I = 0; I < Size; ++I) {
        switch (Direction) {
        case adUp:
            // Each row grows by one pixel on both sides, so the rows stack into a triangle.
            Canvas->MoveTo(CX - I, CY - Size / 2 + I);
            Canvas->LineTo(CX + I + 1, CY - Size / 2 + I);
            break;
        case adDown:
            Canvas->MoveTo(CX - I, CY + Size / 2 - I);
            Canvas->LineTo(CX + I + 1, CY + Size / 2 - I);
            break;
        case adLeft:
            Canvas->MoveTo(CX - Size / 2 + I, CY - I);
            Canvas->LineTo(CX - Size / 2 + I, CY + I + 1);
            break;
        case adRight:
            Canvas->MoveTo(CX + Size / 2 - I, CY - I);
            Canvas->LineTo(CX + Size / 2 - I, CY + I + 1);
            break;
        }
    }
}

void DrawCheckMark(TCanvas* Canvas, const TRect& Box, TColor Color) {
    Canvas->Pen()->SetColor(Color);
    const int X = Box.Left + 2;
    const int Y = Box.Top + Box.Height() / 2 - 1;
    // Three stacked polylines, each going down 2 and then up 5, make a tick three pixels thick.
    for (int Row = 0; Row < 3; ++Row) {
        Canvas->MoveTo(X, Y + Row);
        Canvas->LineTo(X + 2, Y + 2 + Row);
        Canvas->LineTo(X + 7, Y - 3 + Row);
    }
}
