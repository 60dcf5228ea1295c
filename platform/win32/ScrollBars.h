// The window system's standard scroll bars: where their parts lie in the non-client area, how they
// look, and the mouse tracking that turns presses on them into WM_HSCROLL / WM_VSCROLL.
#pragma once

#include "WindowImpl.h"

enum class TScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

// One bar's parts in window coordinates, measured along the bar.
struct TScrollBarLayout {
    TRect Bar; // empty when the window has no such bar
    bool Vertical = true;
    int Arrow = 0;      // length of each arrow button
    int ThumbStart = 0; // offset from the bar's start; ThumbLength 0: no thumb
    int ThumbLength = 0;
    bool BackEnabled = false;
    bool ForwardEnabled = false;

    int Length() const { return Vertical ? Bar.Height() : Bar.Width(); }
    int Along(TPoint WindowPoint) const {
        return Vertical ? WindowPoint.Y - Bar.Top : WindowPoint.X - Bar.Left;
    }
    // The rectangle of the span [From, To) along the bar.
    TRect Span(int From, int To) const;
};

inline constexpr int ScrollBarBreadth = 16;

// The last position the thumb can reach: the range less a page.
int ScrollMaxPos(const SCROLLINFO& Info);
TScrollBarLayout LayoutScrollBar(const TWnd& W, int Bar);
TScrollPart ScrollPartAt(const TScrollBarLayout& L, TPoint WindowPoint);
// The scroll position that puts the thumb's start at Offset along the bar.
int ScrollPosForThumb(const TWnd& W, int Bar, int Offset);
// Asks for the window's frame (and so its bars) to be painted again.
void RedrawScrollBars(TWnd& W);

// Draws the window's bars (and the corner box between them) on its window DC.
void PaintScrollBars(const TWnd& W, HDC WindowDC);

// A press on a bar (Hit: HTVSCROLL or HTHSCROLL) at a screen point starts tracking.
void StartScrollBarTracking(TWnd& W, LRESULT Hit, TPoint Screen);
// While tracking, the mouse input and the repeat timer go to the tracker instead of windows.
bool ScrollBarTrackingTakes(const MSG& Msg);
// The tracked window lost the mouse: the press ends there.
void ScrollBarCaptureLost(HWND Wnd);
// The part shown pressed, and the thumb's position while the user holds it.
TScrollPart PressedScrollPart(const TWnd& W, int Bar);
bool ScrollThumbDragged(const TWnd& W, int Bar, int* Pos);
