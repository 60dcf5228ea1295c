// The buttons of a caption: the system menu's icon at the left; minimise, maximise (or restore)
// and close at the right. A press on a button holds it like a push button; releasing over it
// sends the window its WM_SYSCOMMAND.
#pragma once

#include "WindowImpl.h"

struct TCaptionButtons {
    TRect SysMenu, Minimize, Maximize, Close; // window coordinates; empty when not shown
    bool CanMinimize = false;                 // a shown button may be greyed out
    bool CanMaximize = false;
};

TCaptionButtons CaptionButtonsOf(const TWnd& W);
// The hit-test code of the caption button at a window point, or HTNOWHERE.
LRESULT CaptionButtonAt(const TWnd& W, TPoint WindowPoint);
// Draws the buttons on the window's DC; the held one (if over it) pushed in.
void PaintCaptionButtons(const TWnd& W, HDC WindowDC);

// A press on a caption button (HTMINBUTTON, HTMAXBUTTON, HTCLOSE) holds it.
void StartCaptionButtonTracking(TWnd& W, LRESULT Hit);
// While a caption button is held, the mouse input goes to it.
bool CaptionButtonTrackingTakes(const MSG& Msg);
