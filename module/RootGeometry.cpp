#include "RootGeometry.h"

TPoint RootClientToScreen(TComponent*, const TPoint& APoint) {
    return APoint;
}

TPoint RootScreenToClient(TComponent*, const TPoint& APoint) {
    return APoint;
}
