// The window system's side of the contract with its backends.
#include "BackendServices.h"
#include "CursorImpl.h"
#include "OwedErase.h"
#include "WinGdi.h"
#include "WinUser.h"
#include "WindowImpl.h"

#include <strings.h>

namespace {
bool ClassIs(const TWnd& W, const char* Name) {
    return strcasecmp(W.Class->Name.c_str(), Name) == 0;
}

// Win32's own class names tell menus, tooltips and combo box lists apart.
TTopLevelKind KindOf(const TWnd& W) {
    // The class names are tested before the dialog frame, so a menu window with
    // WS_EX_DLGMODALFRAME still reports Menu.
    if (ClassIs(W, MenuClassName))
        return TTopLevelKind::Menu;
    if (ClassIs(W, TooltipClassName))
        return TTopLevelKind::Tooltip;
    if (ClassIs(W, ComboListClassName))
        return TTopLevelKind::DropDown;
    if (W.ExStyle & WS_EX_DLGMODALFRAME)
        return TTopLevelKind::Dialog;
    return TTopLevelKind::Normal;
}
} // namespace

std::optional<TTopLevelInfo> DescribeTopLevel(HWND Top) {
    TWnd* W = FindWnd(Top);
    // Unknown handles and windows with a parent give nullopt.
    if (!W || W->Parent)
        return std::nullopt;
    TTopLevelInfo I;
    I.Bounds = W->Rect;
    I.Title = W->Text;
    I.Kind = KindOf(*W);
    I.Owner = W->Owner ? W->Owner->Handle : nullptr;
    I.Visible = W->Style & WS_VISIBLE;
    I.Minimized = W->Style & WS_MINIMIZE;
    I.Maximized = W->Style & WS_MAXIMIZE;
    I.Active = WinState().Active == Top;
    I.Sizeable = W->Style & WS_THICKFRAME;
    return I;
}

std::optional<TSurface> TopLevelSurface(HWND Top) {
    // PayOwedErase runs before the buffer is handed out, so whatever it settles is in the pixels
    // the backend presents.
    PayOwedErase();
    TWnd* W = FindWnd(Top);
    // A window without top-level data (Top) has no buffer of its own.
    if (!W || !W->Top)
        return std::nullopt;
    return W->Top->Buffer.Surface();
}

std::vector<HWND> TopLevelWindowsInZOrder() {
    std::vector<HWND> Out;
    // The handles come out in the order WinState().TopLevels keeps them.
    for (TWnd* W : WinState().TopLevels)
        Out.push_back(W->Handle);
    return Out;
}

const TCursorShape* CursorShapeOf(HCURSOR Cursor) {
    return FindCursor(Cursor);
}

TPoint CursorPosition() {
    return WinState().CursorPos;
}

bool DispatchPendingMessages() {
    MSG M;
    while (PeekMessage(&M, nullptr, 0, 0, PM_REMOVE)) {
        if (M.message == WM_QUIT) {
            // PeekMessage with PM_REMOVE has already taken WM_QUIT off the queue; posting it again
            // puts it back with the same exit code, so the program's own loop still ends.
            PostQuitMessage(int(M.wParam)); // keep it for the program's own loop
            return false;
        }
        TranslateMessage(&M);
        DispatchMessage(&M);
    }
    return true;
}

std::optional<TPoint> ClientPointOnScreen(HWND Wnd, TPoint Client) {
    if (!ClientToScreen(Wnd, &Client))
        return std::nullopt;
    return Client;
}

HWND TopLevelWindowOf(HWND Wnd) {
    return GetAncestor(Wnd, GA_ROOT);
}

UINT DoubleClickTime() {
    return GetDoubleClickTime();
}

COLORREF DesktopColor() {
    return GetSysColor(COLOR_BACKGROUND);
}
