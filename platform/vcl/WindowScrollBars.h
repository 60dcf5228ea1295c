// Controls that scroll with their window's standard scroll bars: showing a bar with its range,
// turning WM_HSCROLL / WM_VSCROLL requests into a new first line, row or column, and changing
// the frame styles (border edge, bars) of a window that exists already.
#pragma once

#include "WinControl.h"

#include "win32/WinUser.h"

// Shows or hides a bar; a shown one scrolls positions Min .. MaxFirst with Page of them in view
// at once and stays (disabled) when there is nothing to scroll.
void SetWindowScrollBar(HWND Wnd, int Bar, bool Show, Integer Min, Integer MaxFirst, Integer Page,
                        Integer Position);
// The position a scroll request (the message's WParam) asks for. Thumb tracking follows the
// thumb while it is dragged; without it only the released thumb's position counts.
Integer ScrollRequestTarget(HWND Wnd, int Bar, WPARAM Request, Integer Position, Integer Page,
                            bool ThumbTracking);
// Sets the window's scroll bar styles (those in ScrollMask) and its sunken client edge, redrawing
// the frame when they change. Does nothing before the window exists (CreateParams sets them then).
void SetWindowFrameStyles(TWinControl* Control, DWORD ScrollStyles, DWORD ScrollMask,
                          bool ClientEdge);
