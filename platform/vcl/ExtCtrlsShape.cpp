/*
 * Draws one of six figures over the control with its own pen and brush. The constructor creates
 * the pen and brush and points their OnChange at StyleChanged, so changing either one invalidates
 * the control, as a new Shape does, and Paint redraws it. The square kinds are fitted to the
 * shorter side and centred on the longer one.
 */
#include "ExtCtrlsShape.h"

#include "StockPublish.h"

#include "rtl/Method.h"

#include <algorithm>

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), FPen(TPen::Create()), FBrush(TBrush::Create()) {
    FWidth = 65;
    FHeight = 65;
    FPen->OnChange = MakeEvent<&TShape::StyleChanged>(this);
    FBrush->OnChange = MakeEvent<&TShape::StyleChanged>(this);
}

// The constructor always creates the pen and brush and the shape keeps them, so both are freed
// here.
TShape::~TShape() {
    FPen->Free();
    FBrush->Free();
}

void TShape::Publish(TPublisher<TShape>& P) {
    PublishControlLook(P);
    P.Property("Brush", &TShape::Brush, &TShape::SetBrush);
    P.Property("Pen", &TShape::Pen, &TShape::SetPen);
    P.Property("Shape", &TShape::Shape, &TShape::SetShape).Default(stRectangle);
}

void TShape::SetShape(TShapeType Value) {
    FShape = Value;
    Invalidate();
}

void TShape::Paint() {
    TCanvas* C = Canvas();
    C->SetPen(FPen);
    C->SetBrush(FBrush);
    // Pens draw inside the figure's bounds, so the bounds are the control's.
    Integer X = 0, Y = 0, W = Width(), H = Height();
    // Example: a circle in a 100 by 60 control takes the else branch, giving X = 20 and W = 60,
    // which centres a 60 by 60 circle.
    const bool Square = FShape == stSquare || FShape == stRoundSquare || FShape == stCircle;
    if (Square && W < H) {
        Y = (H - W) / 2;
        H = W;
    } else if (Square) {
        X = (W - H) / 2;
        W = H;
    }
    // The corners take a quarter of the shorter side.
    const Integer Corner = std::min(W, H) / 4;
    switch (FShape) {
    case stRectangle:
    case stSquare:
        C->Rectangle(X, Y, X + W, Y + H);
        break;
    case stRoundRect:
    case stRoundSquare:
        C->RoundRect(X, Y, X + W, Y + H, Corner, Corner);
        break;
    case stEllipse:
    case stCircle:
        C->Ellipse(X, Y, X + W, Y + H);
        break;
    }
}
