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
    // The pen's width stays inside the bounds.
    const Integer PenWidth = std::max(1, FPen->Width());
    Integer X = PenWidth / 2, Y = X;
    Integer W = Width() - PenWidth + 1, H = Height() - PenWidth + 1;
    if (W < H && (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle)) {
        Y += (H - W) / 2;
        H = W;
    } else if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
        X += (W - H) / 2;
        W = H;
    }
    switch (FShape) {
    case stRectangle:
    case stSquare:
    // The canvas has no rounded rectangles yet: the rounded kinds draw square corners.
    case stRoundRect:
    case stRoundSquare:
        C->Rectangle(X, Y, X + W, Y + H);
        break;
    case stEllipse:
    case stCircle:
        C->Ellipse(X, Y, X + W, Y + H);
        break;
    }
}
