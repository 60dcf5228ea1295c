/*
 * Keeps at most one deferred erase, in a function-local static optional. OweErase records the
 * context, a copy of its surface and clip, the rectangle and the colour, paying any earlier debt
 * first. PayOwedErase takes the debt out and fills it. ForgiveOwedEraseCoveredBy drops the debt
 * when a coming fill covers it.
 */
#include "OwedErase.h"

#include "Raster.h"

#include <optional>

namespace {
struct TOwedErase {
    const TDcObj* Dc = nullptr;
    TSurface Surf;
    TRegion Clip;
    TRect Rect;
    uint32_t Color = 0;
};

std::optional<TOwedErase>& Owed() {
    static std::optional<TOwedErase> Debt;
    return Debt;
}

// An empty inner rectangle counts as contained by anything.
bool Contains(const TRect& Outer, const TRect& Inner) {
    return Inner.IsEmpty() || (Outer.Left <= Inner.Left && Outer.Top <= Inner.Top &&
                               Outer.Right >= Inner.Right && Outer.Bottom >= Inner.Bottom);
}
} // namespace

void OweErase(const TDcObj& D, const TRect& Rect, uint32_t Color) {
    PayOwedErase();
    Owed() = TOwedErase{&D, D.Surf, D.Clip, Rect, Color};
}

void PayOwedErase() {
    if (!Owed())
        return;
    // The debt is taken out and cleared before the fill runs.
    const TOwedErase Debt = std::move(*Owed());
    Owed().reset();
    FillRectClipped(Debt.Surf, Debt.Clip, Debt.Rect, TFill{Debt.Color}, R2_COPYPEN);
}

bool ForgiveOwedEraseCoveredBy(const TDcObj& D, const TRect& Rect) {
    const std::optional<TOwedErase>& Debt = Owed();
    // Only the owed rectangle cut to the clip bounds needs covering. For example, owed 0,0-100,100
    // with clip bounds 10,10-50,50 is forgiven by a fill of 10,10-50,50.
    if (!Debt || Debt->Dc != &D || Debt->Surf.Row0 != D.Surf.Row0 || !(Debt->Clip == D.Clip) ||
        !Contains(Rect, IntersectRects(Debt->Rect, Debt->Clip.Bounds())))
        return false;
    Owed().reset();
    return true;
}
