// The background erase of a paint is owed, not done, until something touches the window's
// pixels: when the paint's first drawing fills all of it again (a design form's dot grid does,
// over every gap between thousands of controls), the erase never costs a pass over the pixels.
#pragma once

#include "GdiImpl.h"

// Owes a solid fill of Rect (surface coordinates) through the context's current clip, paying any
// other debt first.
void OweErase(const TDcObj& D, const TRect& Rect, uint32_t Color);
// Does the owed fill now. Whatever reads or writes a window's pixels, or may move them, calls it
// first.
void PayOwedErase();
// Forgives the debt when an opaque fill of Rect on D, through the clip the erase had, will cover
// every pixel the erase owed; true then.
bool ForgiveOwedEraseCoveredBy(const TDcObj& D, const TRect& Rect);
