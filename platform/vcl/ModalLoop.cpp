#include "ModalLoop.h"

#include "Application.h"

#include "win32/Backend.h"
#include "win32/WinUser.h"

TModalWindowScope::TModalWindowScope(HWND Modal) : FActiveWindow(GetActiveWindow()) {
    for (HWND Wnd : TopLevelWindowsInZOrder())
        if (Wnd != Modal && IsWindowVisible(Wnd) && IsWindowEnabled(Wnd)) {
            EnableWindow(Wnd, FALSE);
            FDisabled.push_back(Wnd);
        }
}

TModalWindowScope::~TModalWindowScope() {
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
