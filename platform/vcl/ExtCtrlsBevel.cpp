/*
 * Paints a bevel as a box, an etched frame or a single two-tone edge line, in shadow and highlight
 * colours whose order Style picks. Changing Shape or Style only stores the value and repaints, and
 * bsSpacer draws nothing.
 */
#include "ExtCtrlsBevel.h"

#include "ClassicLook.h"
#include "StockPublish.h"

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 50;
    FHeight = 50;
}

void TBevel::Publish(TPublisher<TBevel>& P) {
    P.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true);
    P.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    P.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    P.Property("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
    P.Property("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
}

void TBevel::SetShape(TBevelShape Value) {
    FShape = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
    FStyle = Value;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas* C = Canvas();
    // Lowered: shadow above and left of the highlight; raised the other way round.
    const TColor First = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor Second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    const Integer W = Width(), H = Height();
    auto Line = [C](TColor Color, Integer X1, Integer Y1, Integer X2, Integer Y2) {
        C->Pen()->SetColor(Color);
        C->MoveTo(X1, Y1);
        C->LineTo(X2, Y2);
    };
    TRect R = ClientRect();
    switch (FShape) {
    case bsBox:
        Frame3D(C, R, First, Second, 1);
        break;
    case bsFrame: {
        // Two one-pixel rectangles offset by a pixel: the inner one in Second is drawn first and
        // the outer one in First over it, so the two colours alternate into a groove or ridge.
        TRect Outer{R.Left, R.Top, R.Right - 1, R.Bottom - 1};
        TRect Inner{R.Left + 1, R.Top + 1, R.Right, R.Bottom};
        Frame3D(C, Inner, Second, Second, 1);
        Frame3D(C, Outer, First, First, 1);
        break;
    }
    case bsTopLine:
        Line(First, 0, 0, W, 0);
        Line(Second, 0, 1, W, 1);
        break;
    case bsBottomLine:
        // The two lines take the last two pixel rows, for example rows 48 and 49 at a height of
        // 50; bsRightLine uses the last two columns the same way.
        Line(First, 0, H - 2, W, H - 2);
        Line(Second, 0, H - 1, W, H - 1);
        break;
    case bsLeftLine:
        Line(First, 0, 0, 0, H);
        Line(Second, 1, 0, 1, H);
        break;
    case bsRightLine:
        Line(First, W - 2, 0, W - 2, H);
        Line(Second, W - 1, 0, W - 1, H);
        break;
    case bsSpacer:
        break;
    }
}
