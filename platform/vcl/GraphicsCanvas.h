// TCanvas: drawing with a pen, a brush and a font on a device context. The tools are selected
// into the context before each drawing; a tool that changes is deselected at once so that its old
// GDI object can go.
#pragma once

#include "GraphicsFont.h"
#include "GraphicsPenBrush.h"

#include "rtl/Types.h"

#include <string>

class TGraphic;

class TCanvas : public TPersistent {
    RVX_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    // The device context; CreateHandle is asked for one when drawing needs it and there is
    // none, and drawing without one raises EInvalidOperation.
    HDC Handle();
    // 0 drops the current context (after deselecting the tools) so the next drawing obtains one.
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TPen* Pen() const { return FPen; }
    TBrush* Brush() const { return FBrush; }
    TFont* Font() const { return FFont; }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    // The raster operation of CopyRect and Draw (SRCCOPY by default).
    DWORD CopyMode() const { return FCopyMode; }
    void SetCopyMode(DWORD Value) { FCopyMode = Value; }

    TPoint PenPos();
    void SetPenPos(TPoint Value) { MoveTo(Value.X, Value.Y); }
    void MoveTo(int X, int Y);
    // A line with the pen, end point excluded.
    void LineTo(int X, int Y);
    void Polyline(const TPoint* Points, int Count);
    // Outline with the pen, interior with the brush; right and bottom exclusive.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    // A rectangle whose corners are quarters of a CornerWidth x CornerHeight ellipse.
    void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void FillRect(const TRect& R);
    void FrameRect(const TRect& R);
    void DrawFocusRect(const TRect& R);

    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Color);

    void TextOut(int X, int Y, const std::string& Text);
    // Fills Rect with the brush (unless clear) and draws Text at (X, Y) clipped to Rect.
    void TextRect(const TRect& Rect, int X, int Y, const std::string& Text);
    // DrawText with the canvas font (and the brush's background mode); DT_CALCRECT measures.
    int DrawText(const std::string& Text, TRect& Rect, UINT Format);
    TSize TextExtent(const std::string& Text);
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }

    // Draws a graphic at its own size; a transparent graphic leaves its transparent colour out.
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    void CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect);
    TRect ClipRect();

    TNotifyEvent OnChange;

protected:
    // Obtains a device context when drawing needs one; the default has none to give.
    virtual void CreateHandle() {}
    virtual void Changed() { OnChange(this); }

private:
    enum TToolState { tsPen = 1, tsBrush = 2, tsFont = 4, tsAll = 7 };
    void RequireTools(int Tools);
    void DeselectTools();
    void PenChanged(TObject*);
    void BrushChanged(TObject*);
    void FontChanged(TObject*);

    HDC FHandle = nullptr;
    TPen* FPen;
    TBrush* FBrush;
    TFont* FFont;
    DWORD FCopyMode;
    int FSelected = 0;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    HGDIOBJ FOldFont = nullptr;
};
