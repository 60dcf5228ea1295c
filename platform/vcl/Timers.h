// TTimer: calls OnTimer every Interval milliseconds while enabled, from the message loop (a
// Win32 timer of a hidden window of its own).
#pragma once

#include "classes/Component.h"
#include "classes/NotifyEvent.h"
#include "win32/Win32Types.h"

class TTimer : public TComponent {
    RVX_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    static void Publish(TPublisher<TTimer>& P);

    bool Enabled() const { return FEnabled; }
    // Enabling starts a fresh wait of Interval; disabling stops the timer.
    void SetEnabled(bool Value);
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t Value);
    TNotifyEvent OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

    // Whether the Win32 timer runs (enabled, a non-zero interval and a handler).
    bool Running() const { return FRunning; }

protected:
    virtual void Timer() { FOnTimer(this); }

private:
    static LRESULT WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void UpdateTimer();

    bool FEnabled = true;
    uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
    HWND FWindow = nullptr;
    bool FRunning = false;
};
