// What the window system offers its backends, and the only part of it they use: the top-level
// windows to show (their state, limits and pixels), cursor pictures, the program's icon, and
// the entry points for input (Input.h). The window system calls a backend through TBackend
// (Backend.h); a backend never calls the Win32-shaped API.
#pragma once

#include "CursorShape.h"
#include "Input.h"
#include "Surface.h"
#include "Win32Types.h"

#include <optional>
#include <string>
#include <vector>

// What a top-level window is to a window manager.
enum class TTopLevelKind { Normal, Dialog, Menu, DropDown, Tooltip };

struct TTopLevelInfo {
    TRect Bounds; // on the screen, frame included
    std::string Title;
    TTopLevelKind Kind = TTopLevelKind::Normal;
    HWND Owner = nullptr; // the top-level window it stays above
    bool Visible = false;
    bool Minimized = false;
    bool Maximized = false;
    bool Active = false;
    bool Sizeable = false; // its border resizes it
};

// The state of a top-level window; nullopt when the handle is not one.
std::optional<TTopLevelInfo> DescribeTopLevel(HWND Top);
// Pixels of a top-level window (window rectangle, non-client area included).
std::optional<TSurface> TopLevelSurface(HWND Top);
// Top-level windows from the top of the z-order down.
std::vector<HWND> TopLevelWindowsInZOrder();

// The smallest and largest sizes a person may give a top-level window, as the window answers
// WM_GETMINMAXINFO.
struct TSizeLimits {
    TSize Min;
    TSize Max;
};
TSizeLimits TopLevelSizeLimits(HWND Top);

// The picture of a cursor; nullptr when the handle is not one.
const TCursorShape* CursorShapeOf(HCURSOR Cursor);
TPoint CursorPosition();

// The program's icon: ApplicationIconSize squared pixels, 0xAARRGGBB, row by row.
inline constexpr int ApplicationIconSize = 32;
std::vector<uint32_t> ApplicationIconPixels();

// For a backend that drives the program itself (the headless one).
// Dispatches every queued message, painting included; false when it met WM_QUIT, which stays
// queued for the program's own loop.
bool DispatchPendingMessages();
// A window's client point on the screen; nullopt when the handle is not a window.
std::optional<TPoint> ClientPointOnScreen(HWND Wnd, TPoint Client);
// The top-level window a window belongs to.
HWND TopLevelWindowOf(HWND Wnd);
UINT DoubleClickTime();
// Milliseconds until the next timer falls due (0: one is due; -1: no timer).
int MsUntilNextTimer();
COLORREF DesktopColor();
