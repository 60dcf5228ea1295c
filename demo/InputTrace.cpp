/*
 * A GetMessage hook on the creating thread records the name of each key or button message as it
 * leaves the queue. Idle, called once the application has no work left, flushes pending drawing,
 * prints one line for the most recent recorded input and then forgets it, so further idles print
 * nothing until new input arrives.
 */
#include "InputTrace.h"

#include "win32/WinBase.h"
#include "win32/WinGdi.h"

namespace {
// The static Hook reaches the live trace and its hook handle only through these, so one trace may
// exist at a time.
TInputTrace* Current = nullptr;
HHOOK CurrentHook = nullptr;

// The input messages a test waits for, by name; moves are left out (the pointer may keep moving).
std::string InputName(const MSG& Msg) {
    switch (Msg.message) {
    case WM_KEYDOWN:
        return "WM_KEYDOWN " + std::to_string(Msg.wParam);
    case WM_KEYUP:
        return "WM_KEYUP " + std::to_string(Msg.wParam);
    case WM_SYSKEYDOWN:
        return "WM_SYSKEYDOWN " + std::to_string(Msg.wParam);
    case WM_SYSKEYUP:
        return "WM_SYSKEYUP " + std::to_string(Msg.wParam);
    case WM_LBUTTONDOWN:
        return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
        return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
        return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
        return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
        return "WM_RBUTTONUP";
    case WM_MBUTTONDOWN:
        return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP:
        return "WM_MBUTTONUP";
    default:
        return {};
    }
}
} // namespace

TInputTrace::TInputTrace(std::function<void(const std::string&)> Print) : FPrint(std::move(Print)) {
    Current = this;
    FHook = SetWindowsHookEx(WH_GETMESSAGE, Hook, nullptr, GetCurrentThreadId());
    CurrentHook = FHook;
}

TInputTrace::~TInputTrace() {
    if (FHook)
        UnhookWindowsHookEx(FHook);
    Current = nullptr;
    CurrentHook = nullptr;
}

LRESULT TInputTrace::Hook(int Code, WPARAM WParam, LPARAM LParam) {
    // Only messages being removed from the queue count, not ones that are merely peeked at.
    if (Code == HC_ACTION && WParam == PM_REMOVE && LParam && Current) {
        std::string Name = InputName(*reinterpret_cast<const MSG*>(LParam));
        if (!Name.empty())
            Current->FLastInput = std::move(Name);
    }
    return CallNextHookEx(CurrentHook, Code, WParam, LParam);
}

void TInputTrace::Idle() {
    if (FLastInput.empty())
        return;
    // Flushing first means the screen already shows everything by the time a test reads the line.
    GdiFlush();
    FPrint("idle after " + FLastInput);
    FLastInput.clear();
}
