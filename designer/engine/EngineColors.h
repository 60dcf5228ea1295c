// Colours of the design surface: the colour mix of styled surfaces, and whether a custom style
// decides the grid and handle colours.
#pragma once

#include "vcl/GraphicsColors.h"

class TEngine;

// Each of the four bytes of A and B mixed as Round(a * (1 - P/100) + b * P/100), halves to
// even; P is limited to 0..100.
TColor BlendColors(TColor A, TColor B, int P);
// A custom style is active and the designer's StyleElements contain seClient. The platform
// has no custom styles, so the design surface always takes the form's and designer's colours.
bool IsEngineStyled(const TEngine* AEngine);
// The style's window colour and window text colour.
TColor StyleWindowColor();
TColor StyleWindowTextColor();
