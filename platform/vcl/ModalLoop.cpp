/*
 * Makes a window modal by disabling every other visible, enabled top-level window for the lifetime
 * of a scope, and pumps messages until a condition holds.
 */
#include "ModalLoop.h"

#include "Application.h"

#include "win32/Backend.h"
#include "win32/WinUser.h"

TModalWindowScope::TModalWindowScope(HWND Modal) : FActiveWindow(GetActiveWindow()), FModal(Modal) {
    // Only an ownerless modal window is given the active window as owner, and only then is that
    // owner taken away again on destruction.
    if (FActiveWindow && FActiveWindow != Modal && !GetWindow(Modal, GW_OWNER)) {
        SetWindowLongPtr(Modal, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(FActiveWindow));
        FOwnerGiven = true;
    }
    for (HWND Wnd : TopLevelWindowsInZOrder())
        if (Wnd != Modal && IsWindowVisible(Wnd) && IsWindowEnabled(Wnd)) {
            EnableWindow(Wnd, FALSE);
            FDisabled.push_back(Wnd);
        }
}

TModalWindowScope::~TModalWindowScope() {
    if (FOwnerGiven && IsWindow(FModal))
        SetWindowLongPtr(FModal, GWLP_HWNDPARENT, 0);
    // Only windows this scope disabled are enabled again, so windows that were disabled before
    // stay disabled; destroyed ones are skipped.
    for (HWND Wnd : FDisabled)
        if (IsWindow(Wnd))
            EnableWindow(Wnd, TRUE);
    if (FActiveWindow && IsWindow(FActiveWindow) && IsWindowVisible(FActiveWindow))
        SetActiveWindow(FActiveWindow);
}

bool RunModalLoop(const std::function<bool()>& Done) {
    while (!Done()) {
        if (Application->Terminated())
            return false;
        // Nothing more can arrive: what the last messages did decides.
        if (!Application->HandleMessageOrWait())
            return Done();
    }
    return true;
}
