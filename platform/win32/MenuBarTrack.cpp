// Pressing the menu bar: the pressed item is drawn pushed in; an item with a drop-down tells the
// window (WM_INITMENU, WM_INITMENUPOPUP) and has its drop-down shown until EndMenu; an item
// without one is held like a button and sends WM_COMMAND when released over it.
#include "Menu.h"

#include <optional>

namespace {
struct TBarTracking {
    HWND Wnd = nullptr;
    int Item = -1;
    bool Held = false; // an item without a drop-down, waiting for the release
    bool Over = true;  // the pointer is still on the held item
};

std::optional<TBarTracking> Tracking;
MENUDROPDOWNPROC DropDownProc = nullptr;

bool IsMouseMessage(UINT Msg) {
    return (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST) ||
           (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCMBUTTONDBLCLK);
}

// The bar item under the screen point of a mouse message (client or non-client).
int ItemUnder(TWnd& W, const MSG& Msg) {
    POINT P{GET_X_LPARAM(Msg.lParam), GET_Y_LPARAM(Msg.lParam)};
    if (Msg.message < WM_NCMOUSEMOVE || Msg.message > WM_NCMBUTTONDBLCLK)
        ClientToScreen(W.Handle, &P);
    TPoint O = WindowScreenOrigin(W);
    return MenuBarItemAt(W, {P.X - O.X, P.Y - O.Y});
}

bool StillTracking(HWND Wnd, int Item) {
    return Tracking && Tracking->Wnd == Wnd && Tracking->Item == Item && FindWnd(Wnd);
}

void OpenDropDown(HWND Wnd, int Item, HMENU DropDown) {
    SendMessage(Wnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(DropDown), MAKELPARAM(Item, 0));
    if (!StillTracking(Wnd, Item))
        return;
    // The window may have rebuilt its menu while it heard of the drop-down.
    HMENU Bar = GetMenu(Wnd);
    DropDown = GetSubMenu(Bar, Item);
    RECT ItemRect;
    if (!DropDownProc || !DropDown || !GetMenuItemRect(Wnd, Bar, UINT(Item), &ItemRect)) {
        EndMenu();
        return;
    }
    DropDownProc(Wnd, DropDown, ItemRect);
}
} // namespace

void StartMenuBarTracking(TWnd& W, TPoint Screen) {
    EndMenu();
    TPoint O = WindowScreenOrigin(W);
    const int Item = MenuBarItemAt(W, {Screen.X - O.X, Screen.Y - O.Y});
    const TMenuObj* Menu = FindMenu(W.Menu);
    if (Item < 0 || !Menu || !Menu->Entries[size_t(Item)].IsEnabled())
        return;
    const HWND Wnd = W.Handle;
    Tracking = TBarTracking{Wnd, Item};
    RedrawMenuBar(W);
    SendMessage(Wnd, WM_INITMENU, reinterpret_cast<WPARAM>(W.Menu), 0);
    if (!StillTracking(Wnd, Item))
        return;
    Menu = FindMenu(GetMenu(Wnd));
    if (!Menu || size_t(Item) >= Menu->Entries.size()) {
        EndMenu();
        return;
    }
    if (HMENU DropDown = Menu->Entries[size_t(Item)].DropDown) {
        OpenDropDown(Wnd, Item, DropDown);
        return;
    }
    Tracking->Held = true;
    SetCapture(Wnd);
}

bool MenuBarTrackingTakes(const MSG& Msg) {
    if (!Tracking || !Tracking->Held || !IsMouseMessage(Msg.message))
        return false;
    TWnd* W = FindWnd(Tracking->Wnd);
    if (!W || GetCapture() != Tracking->Wnd) {
        EndMenu();
        return false;
    }
    const bool Over = ItemUnder(*W, Msg) == Tracking->Item;
    if (Over != Tracking->Over) {
        Tracking->Over = Over;
        RedrawMenuBar(*W);
    }
    if (Msg.message != WM_LBUTTONUP && Msg.message != WM_NCLBUTTONUP)
        return true;
    const HWND Wnd = Tracking->Wnd;
    const UINT Id = GetMenuItemID(GetMenu(Wnd), Tracking->Item);
    EndMenu();
    if (Over && Id != UINT(-1))
        PostMessage(Wnd, WM_COMMAND, MAKEWPARAM(int(Id), 0), 0);
    return true;
}

int SelectedMenuBarItem(const TWnd& W) {
    if (!Tracking || Tracking->Wnd != W.Handle || (Tracking->Held && !Tracking->Over))
        return -1;
    return Tracking->Item;
}

BOOL EndMenu() {
    if (!Tracking)
        return FALSE;
    const TBarTracking Ended = *Tracking;
    Tracking.reset();
    if (Ended.Held && GetCapture() == Ended.Wnd)
        ReleaseCapture();
    if (TWnd* W = FindWnd(Ended.Wnd))
        RedrawMenuBar(*W);
    return TRUE;
}

MENUDROPDOWNPROC SetMenuDropDownProc(MENUDROPDOWNPROC Proc) {
    MENUDROPDOWNPROC Previous = DropDownProc;
    DropDownProc = Proc;
    return Previous;
}
