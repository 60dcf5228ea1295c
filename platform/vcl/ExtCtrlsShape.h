// TShape: a rectangle, square, rounded rectangle or square, ellipse or circle drawn with its own
// pen and brush (squares and circles centred in the bounds).
#pragma once

#include "ControlsCustom.h"
#include "GraphicsPenBrush.h"

RVX_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle)

class TShape : public TGraphicControl {
    RVX_CLASS(TShape, TGraphicControl)
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;
    static void Publish(TPublisher<TShape>& P);

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value);
    TPen* Pen() const { return FPen; }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* Brush() const { return FBrush; }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }

protected:
    void Paint() override;

private:
    void StyleChanged(TObject*) { Invalidate(); }

    TShapeType FShape = stRectangle;
    TPen* FPen;
    TBrush* FBrush;
};
