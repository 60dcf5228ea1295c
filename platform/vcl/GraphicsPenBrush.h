// TPen (colour, width, style, mode) and TBrush (colour, style, pattern bitmap).
#pragma once

#include "GraphicsObject.h"

RVX_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame,
         psUserStyle, psAlternate)
RVX_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
         pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
RVX_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
         bsDiagCross)

// The binary raster operation (SetROP2) of a pen mode.
int PenModeToRop2(TPenMode Mode);

class TBitmap;

class TPen : public TGraphicsObject {
    RVX_CLASS(TPen, TGraphicsObject)
public:
    TPen() = default;
    static void Publish(TPublisher<TPen>& P);
    void Assign(TPersistent* Source) override;

    HPEN Handle() { return CurrentHandle(); }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value);

protected:
    HGDIOBJ MakeHandle() override;

private:
    TColor FColor = clBlack;
    TPenMode FMode = pmCopy;
    TPenStyle FStyle = psSolid;
    int32_t FWidth = 1;
};

class TBrush : public TGraphicsObject {
    RVX_CLASS(TBrush, TGraphicsObject)
public:
    TBrush() = default;
    static void Publish(TPublisher<TBrush>& P);
    void Assign(TPersistent* Source) override;

    HBRUSH Handle() { return CurrentHandle(); }

    TColor Color() const { return FColor; }
    // A colour other than clNone makes a clear brush solid again, as the platform does.
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);
    // A pattern that tiles the brush (not owned; the caller keeps it alive while in use).
    TBitmap* Bitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* Value);

protected:
    HGDIOBJ MakeHandle() override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    TBitmap* FBitmap = nullptr;
};
