// With --trace the program tells when it has handled the input it was given: once the queue is
// empty after a key or mouse button message, with everything drawn on the screen, it prints
// "idle after WM_LBUTTONUP" (for keys with the virtual key: "idle after WM_KEYUP 13").
// End-to-end tests wait for that line after their input in place of sleeping.
#pragma once

#include "win32/WinUser.h"

#include <functional>
#include <string>

class TInputTrace {
public:
    explicit TInputTrace(std::function<void(const std::string&)> Print);
    ~TInputTrace();
    TInputTrace(const TInputTrace&) = delete;
    TInputTrace& operator=(const TInputTrace&) = delete;
    // The application has nothing left to do.
    void Idle();

private:
    static LRESULT Hook(int Code, WPARAM WParam, LPARAM LParam);
    std::function<void(const std::string&)> FPrint;
    HHOOK FHook = nullptr;
    std::string FLastInput; // since the last idle line
};
