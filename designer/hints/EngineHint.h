// The engine's hints: the name and class of the component under the mouse (after a pause, hidden
// again after a while, ended by keys and clicks), and the position or size an operation shows
// while the mouse drags. One hint window and one timer per engine.
#pragma once

#include "vcl/HintWindow.h"
#include "vcl/Timers.h"

#include <string>

class TEngine;
class TControl;

RVX_ENUM(TEngHintTimerMode, tmShow, tmHide)

class TEngHint : public TObject {
    RVX_CLASS(TEngHint, TObject)
public:
    explicit TEngHint(TEngine* AEng);
    ~TEngHint() override;

    bool Active() const { return FActive; }
    const std::string& Text() const { return FStr; }
    THintWindow* HintWindow() const { return FHintWindow; }
    // Shows AStr below the cursor, at once or after the hint pause; with a check control, only
    // while that design control is still under the cursor.
    void ActivateHint(bool APauseBeforeShow, bool AHideAfterPause, bool AUseHooks,
                      TControl* ACheckControl, const std::string& AStr);
    void CancelHint();
    // Key presses, clicks, activation changes and commands end a hint that uses the hooks.
    void IsHintMsg(const MSG& AMsg);

private:
    void TimerFired(TObject* Sender);
    void ShowNow();
    static void HookCallback(void* AData, const MSG& AMsg);

    TTimer* FTimer;
    TEngHintTimerMode FTimerMode = tmShow;
    bool FNeedStartHideTimer = false;
    std::string FStr;
    bool FActive = false;
    TControl* FCheckControl = nullptr;
    bool FUseHooks = false;
    TEngine* FEng;
    THintWindow* FHintWindow;
    bool FHooked = false;
};

// How far below the cursor's hot spot its shape ends, so a hint placed that far down starts just
// below the cursor.
int CursorHeightMargin();
