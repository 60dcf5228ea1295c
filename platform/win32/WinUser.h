// Windows, messages, timers, hooks, focus, capture, cursors, painting and the clipboard.
#pragma once

#include "MenuFlags.h"
#include "Win32Messages.h"
#include "Win32Styles.h"

#include <string>

// Classes and windows. Class and window names are UTF-8.
ATOM RegisterClassEx(const WNDCLASSEX* Class);
inline ATOM RegisterClass(const WNDCLASS* Class) {
    return RegisterClassEx(Class);
}
BOOL UnregisterClass(const char* ClassName, HINSTANCE Instance);
BOOL GetClassInfoEx(HINSTANCE Instance, const char* ClassName, WNDCLASSEX* Class);
HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style,
                    int X, int Y, int Width, int Height, HWND Parent, HMENU Menu,
                    HINSTANCE Instance, void* Param);
inline HWND CreateWindow(const char* ClassName, const char* WindowName, DWORD Style, int X, int Y,
                         int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance,
                         void* Param) {
    return CreateWindowEx(0, ClassName, WindowName, Style, X, Y, Width, Height, Parent, Menu,
                          Instance, Param);
}
BOOL DestroyWindow(HWND Wnd);
BOOL IsWindow(HWND Wnd);
BOOL IsChild(HWND Parent, HWND Wnd);
HWND GetParent(HWND Wnd);
HWND SetParent(HWND Wnd, HWND NewParent);
HWND GetAncestor(HWND Wnd, UINT Kind);
HWND GetWindow(HWND Wnd, UINT Relation);
HWND GetTopWindow(HWND Wnd);
HWND GetDesktopWindow();
LONG_PTR GetWindowLongPtr(HWND Wnd, int Index);
LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value);
inline LONG GetWindowLong(HWND Wnd, int Index) {
    return static_cast<LONG>(GetWindowLongPtr(Wnd, Index));
}
inline LONG SetWindowLong(HWND Wnd, int Index, LONG Value) {
    return static_cast<LONG>(SetWindowLongPtr(Wnd, Index, Value));
}
int GetClassName(HWND Wnd, char* Buffer, int Size);
BOOL SetWindowText(HWND Wnd, const char* Text);
std::string GetWindowTextString(HWND Wnd);
int GetWindowText(HWND Wnd, char* Buffer, int Size);

// Geometry. Window rectangles are in screen coordinates; client rectangles start at (0, 0).
BOOL GetWindowRect(HWND Wnd, RECT* Rect);
BOOL GetClientRect(HWND Wnd, RECT* Rect);
BOOL ClientToScreen(HWND Wnd, POINT* Point);
BOOL ScreenToClient(HWND Wnd, POINT* Point);
int MapWindowPoints(HWND From, HWND To, POINT* Points, UINT Count);
BOOL AdjustWindowRectEx(RECT* Rect, DWORD Style, BOOL Menu, DWORD ExStyle);
HWND WindowFromPoint(POINT Point);
HWND ChildWindowFromPointEx(HWND Parent, POINT Point, UINT Flags);

// Positioning, z-order, visibility, enabled state.
BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags);
BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint);
BOOL BringWindowToTop(HWND Wnd);
BOOL ShowWindow(HWND Wnd, int Cmd);
BOOL IsWindowVisible(HWND Wnd);
BOOL IsIconic(HWND Wnd);
BOOL IsZoomed(HWND Wnd);
BOOL EnableWindow(HWND Wnd, BOOL Enable);
BOOL IsWindowEnabled(HWND Wnd);
HDWP BeginDeferWindowPos(int NumWindows);
HDWP DeferWindowPos(HDWP Batch, HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height,
                    UINT Flags);
BOOL EndDeferWindowPos(HDWP Batch);

// Window procedures and messages.
LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
void PostQuitMessage(int ExitCode);
BOOL GetMessage(MSG* Msg, HWND Wnd, UINT FilterMin, UINT FilterMax);
BOOL PeekMessage(MSG* Msg, HWND Wnd, UINT FilterMin, UINT FilterMax, UINT RemoveFlags);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* Msg);
LRESULT DispatchMessage(const MSG* Msg);
UINT RegisterWindowMessage(const char* Name);
DWORD GetMessageTime();
DWORD GetTickCount();

// Timers.
UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc);
BOOL KillTimer(HWND Wnd, UINT_PTR Id);

// Hooks (WH_GETMESSAGE for the current thread).
HHOOK SetWindowsHookEx(int Kind, HOOKPROC Proc, HINSTANCE Module, DWORD ThreadId);
BOOL UnhookWindowsHookEx(HHOOK Hook);
LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam);

// Focus, activation, capture.
HWND SetFocus(HWND Wnd);
HWND GetFocus();
HWND SetActiveWindow(HWND Wnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND Wnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND Wnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Mouse tracking: TME_LEAVE posts WM_MOUSELEAVE once the pointer leaves the window's client area
// (onto a child, the frame or another window; while the mouse is captured, when the capture ends
// outside); TME_CANCEL stops it; TME_QUERY fills the structure with the current tracking.
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
inline constexpr DWORD TME_LEAVE = 0x00000002;
inline constexpr DWORD TME_QUERY = 0x40000000;
inline constexpr DWORD TME_CANCEL = 0x80000000;
BOOL TrackMouseEvent(TRACKMOUSEEVENT* Event);

// Keyboard and cursor.
SHORT GetKeyState(int VirtualKey);
SHORT GetAsyncKeyState(int VirtualKey);
BOOL GetCursorPos(POINT* Point);
BOOL SetCursorPos(int X, int Y);
BOOL ClipCursor(const RECT* Rect);
BOOL GetClipCursor(RECT* Rect);
HCURSOR LoadCursor(HINSTANCE Instance, const char* Name);
HCURSOR CreateCursor(HINSTANCE Instance, int HotX, int HotY, int Width, int Height,
                     const void* AndMask, const void* XorMask);
BOOL DestroyCursor(HCURSOR Cursor);
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();
BOOL GetIconInfo(HICON Icon, ICONINFO* Info);
int ShowCursor(BOOL Show);
int GetSystemMetrics(int Index);
UINT GetDoubleClickTime();

// Painting.
BOOL InvalidateRect(HWND Wnd, const RECT* Rect, BOOL Erase);
BOOL ValidateRect(HWND Wnd, const RECT* Rect);
BOOL GetUpdateRect(HWND Wnd, RECT* Rect, BOOL Erase);
BOOL RedrawWindow(HWND Wnd, const RECT* Rect, HRGN Region, UINT Flags);
BOOL UpdateWindow(HWND Wnd);
HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint);
BOOL EndPaint(HWND Wnd, const PAINTSTRUCT* Paint);
BOOL ScrollWindow(HWND Wnd, int DX, int DY, const RECT* Rect, const RECT* Clip);

// Standard scroll bars of a window (WS_HSCROLL / WS_VSCROLL): drawn in the non-client area and
// driven by the mouse, they send WM_HSCROLL / WM_VSCROLL to the window.
int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw);
BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info);
int GetScrollPos(HWND Wnd, int Bar);
int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw);
BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show);
BOOL EnableScrollBar(HWND Wnd, int Bar, UINT Arrows);

// Menus. A top-level window's menu shows as a bar in its frame; pressing a bar item sends
// WM_INITMENUPOPUP and opens its drop-down, releasing on an item without one sends WM_COMMAND.
// Item texts are UTF-8 with '&' before the accelerator.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and the drop-downs of its items.
BOOL DestroyMenu(HMENU Menu);
BOOL AppendMenu(HMENU Menu, UINT Flags, UINT_PTR IdOrDropDown, const char* Text);
BOOL InsertMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrDropDown, const char* Text);
BOOL ModifyMenu(HMENU Menu, UINT Position, UINT Flags, UINT_PTR IdOrDropDown, const char* Text);
// Takes an item out; its drop-down is kept (RemoveMenu) or destroyed (DeleteMenu).
BOOL RemoveMenu(HMENU Menu, UINT Position, UINT Flags);
BOOL DeleteMenu(HMENU Menu, UINT Position, UINT Flags);
int GetMenuItemCount(HMENU Menu);
UINT GetMenuItemID(HMENU Menu, int Position);
HMENU GetSubMenu(HMENU Menu, int Position);
UINT GetMenuState(HMENU Menu, UINT Item, UINT Flags);
int GetMenuString(HMENU Menu, UINT Item, char* Buffer, int Size, UINT Flags);
HMENU GetMenu(HWND Wnd);
// Gives a top-level window its menu bar (none: nullptr); the client area makes room for it.
BOOL SetMenu(HWND Wnd, HMENU Menu);
// Lays out and draws the bar again after its items changed.
BOOL DrawMenuBar(HWND Wnd);
// The screen rectangle of a bar item, and the bar item under a screen point (-1: none).
BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Position, RECT* Rect);
int MenuItemFromPoint(HWND Wnd, HMENU Menu, POINT Screen);
// Ends the menu bar's tracking: the open item is drawn normal again.
BOOL EndMenu();
MENUDROPDOWNPROC SetMenuDropDownProc(MENUDROPDOWNPROC Proc);

// Clipboard. Format names are UTF-8 (W: UTF-16).
UINT RegisterClipboardFormat(const char* Name);
UINT RegisterClipboardFormatW(const char16_t* Name);
int GetClipboardFormatName(UINT Format, char* Buffer, int Size);
BOOL OpenClipboard(HWND Owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HGLOBAL SetClipboardData(UINT Format, HGLOBAL Data);
HGLOBAL GetClipboardData(UINT Format);
BOOL IsClipboardFormatAvailable(UINT Format);
UINT EnumClipboardFormats(UINT Format);
HWND GetClipboardOwner();
