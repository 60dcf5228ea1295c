// The open popup menu: its level windows (the menu and its open sub-menus), the selection in
// each, and the mouse and keyboard handling while it is open. One menu is open at a time.
#pragma once

#include "Menus.h"

#include "rtl/Types.h"

// Opens Root's sub-items at a screen point. A menu bar's drop-down names its window: a chosen
// item is sent to it as WM_COMMAND (other menus run the item's Click), and the bar hears EndMenu
// when the drop-down closes.
void OpenMenuSession(TMenu* Menu, TMenuItem* Root, TPoint At, HWND BarWindow = nullptr);
void CloseMenuSession();
// The open menu, or none.
TMenu* OpenMenuOf();
// An item is going or its sub-items change: an open menu that shows it closes.
void MenuItemGoing(TMenuItem* Item);
void MenuChanging(TMenuItem* Item);
// The screen rectangle of an item shown in the open menu (empty when it is not shown).
TRect OpenMenuItemRect(const TMenuItem* Item);
