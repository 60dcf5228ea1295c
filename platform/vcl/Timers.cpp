/*
 * Drives OnTimer from a Win32 timer on a hidden popup window that each TTimer creates the first
 * time it must run. UpdateTimer is the one place that stops and starts it, and every call kills a
 * running timer first, so each change restarts the wait from zero. The window's WM_TIMER finds its
 * TTimer through GWLP_USERDATA.
 */
#include "Timers.h"

#include "win32/WinUser.h"

namespace {
constexpr UINT_PTR TimerId = 1;
constexpr const char* TimerWindowClass = "RvxTimerWindow";
} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    // With FEnabled cleared first, UpdateTimer only kills the timer and never starts it again.
    FEnabled = false;
    UpdateTimer();
    if (FWindow)
        DestroyWindow(FWindow);
}

void TTimer::Publish(TPublisher<TTimer>& P) {
    P.Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    P.Property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000u);
    P.Property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(uint32_t Value) {
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    FOnTimer = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (FRunning) {
        KillTimer(FWindow, TimerId);
        FRunning = false;
    }
    if (!FEnabled || FInterval == 0 || !FOnTimer.Assigned())
        return;
    if (!FWindow) {
        // A static local, so the window class is registered once per process, by the first timer
        // that starts.
        static const ATOM Registered = [] {
            WNDCLASSEX Class;
            Class.lpfnWndProc = &TTimer::WindowProc;
            Class.lpszClassName = TimerWindowClass;
            return RegisterClassEx(&Class);
        }();
        (void)Registered;
        FWindow = CreateWindowEx(0, TimerWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 nullptr, nullptr);
        SetWindowLongPtr(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    FRunning = SetTimer(FWindow, TimerId, FInterval, nullptr) != 0;
}

LRESULT TTimer::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_TIMER && WParam == TimerId) {
        auto* Self = reinterpret_cast<TTimer*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
        // A WM_TIMER still queued after KillTimer finds FRunning false and is ignored.
        if (Self && Self->FRunning)
            Self->Timer();
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
