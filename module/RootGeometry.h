// Point conversions of a designed root. Until the controls layer exists a root is a plain
// component without a window: its client origin is the screen origin.
#pragma once

#include "classes/Component.h"
#include "rtl/Types.h"

TPoint RootClientToScreen(TComponent* ARoot, const TPoint& APoint);
TPoint RootScreenToClient(TComponent* ARoot, const TPoint& APoint);
