// Point conversions of a designed root: between the root's client coordinates and the screen.
// A root that is not a control has no window; its client origin is the screen origin.
#pragma once

#include "classes/Component.h"
#include "rtl/Types.h"

TPoint RootClientToScreen(TComponent* ARoot, const TPoint& APoint);
TPoint RootScreenToClient(TComponent* ARoot, const TPoint& APoint);
