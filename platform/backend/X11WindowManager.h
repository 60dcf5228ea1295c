// What the X11 backend tells a window manager and asks of it, by the desktop conventions (ICCCM
// and EWMH): the program's class, process and icon, each window's type, the window it stays
// above, its size limits and state; moving and sizing with the pointer.
#pragma once

#include "X11Connection.h"

#include "win32/BackendServices.h"

// True when a window manager that follows the conventions runs and offers Hint (an EWMH atom
// name such as "_NET_WM_MOVERESIZE"); with Hint null, when one runs at all.
bool WindowManagerSupports(TX11Connection& X, const char* Hint = nullptr);
// Told once, before the window is first shown: class, process, icon and type.
void DescribeToWindowManager(TX11Connection& X, const TX11Window& W, const TTopLevelInfo& Info);
// Told again whenever they change: the window it stays above, size limits, maximised or not.
void UpdateForWindowManager(TX11Connection& X, HWND Top, TX11Window& W, const TTopLevelInfo& Info);
// Asks the window manager to move (Edge 0) or size (Edge a WMSZ_ value) the window with the
// pointer held at At; false when no window manager offers that.
bool AskWindowManagerToMoveResize(TX11Connection& X, const TX11Window& W, int Edge, TPoint At);
// The state a window manager keeps the window in (WM_STATE: NormalState, IconicState...);
// nullopt while none manages it.
std::optional<long> WindowManagerState(TX11Connection& X, Window Id);

// Maps, minimises (through the window manager where one runs) or unmaps the window as the window
// system shows it.
void ShowAsWanted(TX11Connection& X, TX11Window& W, const TTopLevelInfo& Info);
// The window was mapped or unmapped: when the window manager did that on its own (a person
// minimised the window there or brought it back), the window system hears of it.
void TrackWindowManagerMinimizing(TX11Connection& X, HWND Top, TX11Window& W, bool Mapped);
