/*
 * Converts points between a designed root's client coordinates and the screen; a root that is not
 * a control returns the point unchanged.
 */
#include "RootGeometry.h"

#include "vcl/Controls.h"

TPoint RootClientToScreen(TComponent* ARoot, const TPoint& APoint) {
    if (auto* Control = dynamic_cast<TControl*>(ARoot))
        return Control->ClientToScreen(APoint);
    return APoint;
}

TPoint RootScreenToClient(TComponent* ARoot, const TPoint& APoint) {
    if (auto* Control = dynamic_cast<TControl*>(ARoot))
        return Control->ScreenToClient(APoint);
    return APoint;
}
