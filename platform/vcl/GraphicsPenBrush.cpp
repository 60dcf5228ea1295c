/*
 * Maps pen and brush settings onto Win32 GDI objects. PenModeToRop2 turns a pen mode into a raster
 * operation, and each MakeHandle builds a new GDI pen or brush from the current fields. Setters
 * call Changed only when ChangeField reports a different value, and Assign calls it after copying
 * every field. Publish lists the streamed properties with defaults equal to the field
 * initialisers.
 */
#include "GraphicsPenBrush.h"

#include "GraphicsBitmap.h"

#include "win32/WinGdi.h"

#include <algorithm>

int PenModeToRop2(TPenMode Mode) {
    static constexpr int Rops[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                   R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                   R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                   R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
    // The table follows TPenMode's declaration order, so a mode's ordinal indexes it directly; an
    // ordinal past the end is clamped to the last entry, R2_NOTXORPEN.
    return Rops[std::min<size_t>(Mode, std::size(Rops) - 1)];
}

void TPen::Publish(TPublisher<TPen>& P) {
    P.Property("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
    P.Property("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
    P.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    P.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

void TPen::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPen*>(Source);
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    FColor = Other->FColor;
    FMode = Other->FMode;
    FStyle = Other->FStyle;
    FWidth = Other->FWidth;
    Changed();
}

void TPen::SetColor(TColor Value) {
    if (ChangeField(FColor, Value))
        Changed();
}
void TPen::SetMode(TPenMode Value) {
    if (ChangeField(FMode, Value))
        Changed();
}
void TPen::SetStyle(TPenStyle Value) {
    if (ChangeField(FStyle, Value))
        Changed();
}
void TPen::SetWidth(int32_t Value) {
    // A negative width is ignored and the old width stays; zero is accepted.
    if (Value >= 0 && ChangeField(FWidth, Value))
        Changed();
}

HGDIOBJ TPen::MakeHandle() {
    int Style = PS_SOLID;
    // psAlternate is drawn as plain dots, while psSolid and psUserStyle fall to the default
    // PS_SOLID.
    switch (FStyle) {
    case psDash:
        Style = PS_DASH;
        break;
    case psDot:
    case psAlternate:
        Style = PS_DOT;
        break;
    case psDashDot:
        Style = PS_DASHDOT;
        break;
    case psDashDotDot:
        Style = PS_DASHDOTDOT;
        break;
    case psClear:
        Style = PS_NULL;
        break;
    case psInsideFrame:
        Style = PS_INSIDEFRAME;
        break;
    default:
        break;
    }
    return CreatePen(Style, FWidth, ColorToRGB(FColor));
}

void TBrush::Publish(TPublisher<TBrush>& P) {
    P.Property("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
    P.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TBrush*>(Source);
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    FColor = Other->FColor;
    FStyle = Other->FStyle;
    FBitmap = Other->FBitmap;
    Changed();
}

void TBrush::SetColor(TColor Value) {
    // Unclear is true when a clear brush gets a real colour: it forces the update even if the
    // colour is unchanged, so the style goes back to bsSolid; clNone instead makes the brush
    // clear.
    bool Unclear = FStyle == bsClear && Value != clNone;
    if (Value == FColor && !Unclear)
        return;
    FColor = Value;
    if (FColor == clNone)
        FStyle = bsClear;
    else if (Unclear)
        FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (ChangeField(FStyle, Value))
        Changed();
}

void TBrush::SetBitmap(TBitmap* Value) {
    if (ChangeField(FBitmap, Value))
        Changed();
}

HGDIOBJ TBrush::MakeHandle() {
    // A non-empty pattern bitmap takes precedence over the style, even bsClear.
    if (FBitmap && !FBitmap->Empty())
        return CreatePatternBrush(FBitmap->Handle());
    if (FStyle == bsClear)
        return GetStockObject(NULL_BRUSH);
    LOGBRUSH Log;
    Log.lbColor = ColorToRGB(FColor);
    if (FStyle == bsSolid) {
        Log.lbStyle = BS_SOLID;
    } else {
        Log.lbStyle = BS_HATCHED;
        // The hatch styles follow bsHorizontal in the same order as the Win32 HS_ values, so the
        // offset is the hatch index; e.g. bsCross gives 6 - 2 = 4, HS_CROSS.
        Log.lbHatch = static_cast<uintptr_t>(FStyle - bsHorizontal);
    }
    return CreateBrushIndirect(&Log);
}
