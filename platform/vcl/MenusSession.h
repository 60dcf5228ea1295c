// The open popup menu: its level windows (the menu and its open sub-menus), the selection in
// each, and the mouse and keyboard handling while it is open. One menu is open at a time.
#pragma once

#include "Menus.h"

#include "rtl/Types.h"

void OpenMenuSession(TPopupMenu* Menu, TPoint At);
void CloseMenuSession();
// The open menu, or none.
TPopupMenu* OpenMenuOf();
// An item is going or its sub-items change: an open menu that shows it closes.
void MenuItemGoing(TMenuItem* Item);
void MenuChanging(TMenuItem* Item);
// The screen rectangle of an item shown in the open menu (empty when it is not shown).
TRect OpenMenuItemRect(const TMenuItem* Item);
