// Menus as handles: the items a menu holds, and the menu bar a top-level window shows in its
// frame between the caption and the client area.
#pragma once

#include "WindowImpl.h"

#include <string>
#include <vector>

struct TMenuEntry {
    UINT Flags = 0;  // MF_ type and state bits
    UINT_PTR Id = 0; // the command id (items without a drop-down)
    HMENU DropDown = nullptr;
    std::string Text; // with '&' before the accelerator

    bool IsSeparator() const { return Flags & MF_SEPARATOR; }
    bool IsEnabled() const { return !(Flags & (MF_GRAYED | MF_DISABLED)); }
};

// The places of a bar's items, relative to the bar's top-left corner, for one bar width.
struct TMenuBarLayout {
    int Width = -1;
    int Height = 0;
    std::vector<TRect> Items; // empty rectangles for separators
};

struct TMenuObj {
    bool Popup = false;
    std::vector<TMenuEntry> Entries;
    mutable TMenuBarLayout Layout; // laid out again when the items or the width change
};

// The live menu of a handle; sets ERROR_INVALID_MENU_HANDLE when there is none.
TMenuObj* FindMenu(HMENU Menu);
// The index of the item named by command id or by position (MF_BYPOSITION); -1 when none.
int FindMenuEntry(const TMenuObj& Menu, UINT Item, UINT Flags);

// The height of the window's menu bar when it is Width wide (0: the window shows no bar).
int MenuBarHeight(const TWnd& W, int Width);
// The window's menu bar in window coordinates: its whole rectangle (empty without a menu) and
// the rectangle of each item.
TRect MenuBarRect(const TWnd& W);
TRect MenuBarItemRect(const TWnd& W, int Index);
int MenuBarItemAt(const TWnd& W, TPoint WindowPoint);
// Draws the bar on the window's DC, the item Selected (or none: -1) pushed in.
void PaintMenuBar(const TWnd& W, HDC WindowDC);
// Asks for the bar (and so the whole frame) to be drawn again.
void RedrawMenuBar(TWnd& W);
// The bar's items or menu changed: it is laid out again; when that moves the client area, the
// frame is redrawn and the window hears its new client size.
void MenuBarChanged(TWnd& W, const TRect& ClientBefore);

// A press on the bar at a screen point starts tracking it.
void StartMenuBarTracking(TWnd& W, TPoint Screen);
// While an item without a drop-down is held, the mouse input goes to the bar's tracking.
bool MenuBarTrackingTakes(const MSG& Msg);
// The bar item shown pushed in (the open or held one), or -1.
int SelectedMenuBarItem(const TWnd& W);
