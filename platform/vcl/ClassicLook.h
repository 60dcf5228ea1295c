// The classic 3-D look shared by the stock controls: raised and sunken edges drawn with the
// button-face, highlight and shadow colours, arrows and check marks.
#pragma once

#include "GraphicsCanvas.h"

#include "win32/WinGdi.h"

// Draws a one-pixel frame (top-left in TopLeft, bottom-right in BottomRight) Width times,
// shrinking R inward each time.
void Frame3D(TCanvas* Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width);
// A push button's face with its two-pixel edge, raised or pressed; R shrinks to the face.
void DrawButtonFace(TCanvas* Canvas, TRect& R, bool Pressed, TColor Face = clBtnFace);
// The two-pixel sunken edge of an edit field or a check box; R shrinks to the inside.
void DrawSunkenEdge(TCanvas* Canvas, TRect& R);
RVX_ENUM(TArrowDirection, adUp, adDown, adLeft, adRight)
// A small filled arrow centred in R.
void DrawArrow(TCanvas* Canvas, const TRect& R, TArrowDirection Direction, TColor Color);
// A check mark inside a check box's inner square.
void DrawCheckMark(TCanvas* Canvas, const TRect& Box, TColor Color);
