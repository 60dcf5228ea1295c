// What every modal window of the program shares (modal forms, the exception dialog): the other
// top-level windows take no input while it runs, and the loop that waits for its end.
#pragma once

#include "win32/Win32Types.h"

#include <functional>
#include <vector>

// Disables every visible, enabled top-level window except the modal one for its lifetime; then
// enables them again and gives the activation back to the window that had it. Meanwhile the
// modal window is owned by the window that was active, so it stays above that one.
class TModalWindowScope {
public:
    explicit TModalWindowScope(HWND Modal);
    ~TModalWindowScope();
    TModalWindowScope(const TModalWindowScope&) = delete;
    TModalWindowScope& operator=(const TModalWindowScope&) = delete;

private:
    std::vector<HWND> FDisabled;
    HWND FActiveWindow;
    HWND FModal;
    bool FOwnerGiven = false;
};

// Handles messages until Done answers true. False when it stopped early: the application was
// terminated, or no input can ever arrive (a headless run whose script is over).
bool RunModalLoop(const std::function<bool()>& Done);
