// Timers: WM_TIMER comes when the queue has nothing else, in the order the timers fall due.
#include "Backend.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include <algorithm>

static constexpr UINT MinimumElapse = 10;
static constexpr UINT_PTR FirstThreadTimerId = 0x7FFF0000;

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc) {
    auto& S = WinState();
    if (Wnd && !CheckWnd(Wnd))
        return 0;
    Elapse = std::max(Elapse, MinimumElapse);
    if (!Wnd) {
        // Timers without a window get an identifier of their own.
        static UINT_PTR NextId = FirstThreadTimerId;
        Id = NextId++;
    }
    uint64_t Due = NowMs() + Elapse;
    for (TTimer& T : S.Timers)
        if (T.Wnd == Wnd && T.Id == Id) {
            T = {Wnd, Id, Elapse, Proc, Due, ++S.TimerOrder};
            return Wnd ? 1 : Id;
        }
    S.Timers.push_back({Wnd, Id, Elapse, Proc, Due, ++S.TimerOrder});
    return Wnd ? 1 : Id;
}

BOOL KillTimer(HWND Wnd, UINT_PTR Id) {
    auto& Timers = WinState().Timers;
    auto Before = Timers.size();
    std::erase_if(Timers, [&](const TTimer& T) { return T.Wnd == Wnd && T.Id == Id; });
    return Timers.size() != Before ? TRUE : FALSE;
}

static TTimer* EarliestTimer(HWND Filter) {
    TTimer* Best = nullptr;
    for (TTimer& T : WinState().Timers) {
        if (Filter && T.Wnd != Filter && !IsChild(Filter, T.Wnd))
            continue;
        if (!Best || T.Due < Best->Due || (T.Due == Best->Due && T.Order < Best->Order))
            Best = &T;
    }
    return Best;
}

std::optional<MSG> DueTimerMessage(HWND Filter, bool Remove) {
    TTimer* T = EarliestTimer(Filter);
    if (!T)
        return std::nullopt;
    uint64_t Now = NowMs();
    if (T->Due > Now)
        return std::nullopt;
    MSG M{T->Wnd,     WM_TIMER,
          T->Id,      reinterpret_cast<LPARAM>(T->Proc),
          DWORD(Now), WinState().CursorPos};
    if (Remove) {
        // The next one is due a full interval from now; missed intervals are not replayed.
        T->Due = Now + T->Elapse;
        T->Order = ++WinState().TimerOrder;
    }
    return M;
}

int MsUntilNextTimer() {
    TTimer* T = EarliestTimer(nullptr);
    if (!T)
        return -1;
    uint64_t Now = NowMs();
    return T->Due <= Now ? 0 : static_cast<int>(std::min<uint64_t>(T->Due - Now, 1u << 30));
}
