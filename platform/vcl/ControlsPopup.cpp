// The context menu of a control: its PopupMenu (or its parent's) pops up at the request's point.
#include "Controls.h"

#include "Menus.h"
#include "WinControl.h"

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (FPopupMenu == Value)
        return;
    FPopupMenu = Value;
    FPopupMenuComponent = Value;
    if (Value)
        Value->FreeNotification(this);
}

bool TControl::DoContextPopup(TPoint ScreenPos) {
    TPopupMenu* Menu = GetPopupMenu();
    if (!Menu || !Menu->AutoPopup())
        return false;
    if (ScreenPos.X == -1 && ScreenPos.Y == -1) // from the keyboard: the control's corner
        ScreenPos = ClientToScreen({0, 0});
    Menu->SetPopupComponent(this);
    Menu->Popup(ScreenPos.X, ScreenPos.Y);
    return true;
}
