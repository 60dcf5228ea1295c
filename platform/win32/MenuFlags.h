// Menu item flags, positions and metrics of menus as handles.
#pragma once

#include "Win32Types.h"

// Item type and state (AppendMenu, InsertMenu, ModifyMenu, GetMenuState).
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SEPARATOR = 0x0800;
// How an item is named: by its command id (the default) or by its place.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

inline constexpr int SM_CYMENU = 15;
inline constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
inline constexpr DWORD ERROR_MENU_ITEM_NOT_FOUND = 1456;

// Shows the drop-down of a menu bar item: called by the window system after WM_INITMENUPOPUP with
// the item's sub-menu and its rectangle on the screen. The toolkit's popup menus draw and track
// drop-downs, so it installs this; it tells the owner of a chosen item with WM_COMMAND and calls
// EndMenu once the drop-down has closed.
using MENUDROPDOWNPROC = void (*)(HWND Owner, HMENU DropDown, const RECT& ItemOnScreen);
