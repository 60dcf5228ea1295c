// The get-message hook of the current thread: sees each message a loop removes from the queue.
#include "WinBase.h"
#include "WindowImpl.h"

#include <algorithm>

// Entries marked Removed are treated as gone, even while they still sit in the vector.
static std::vector<THookEntry>::iterator FindHook(HHOOK Hook) {
    auto& Hooks = WinState().Hooks;
    return std::find_if(Hooks.begin(), Hooks.end(),
                        [&](const THookEntry& E) { return E.Handle == Hook && !E.Removed; });
}

HHOOK SetWindowsHookEx(int Kind, HOOKPROC Proc, HINSTANCE, DWORD ThreadId) {
    // Only a get-message hook for the calling thread, or for all threads (ThreadId 0), is
    // accepted.
    if (Kind != WH_GETMESSAGE || !Proc || (ThreadId != 0 && ThreadId != GetCurrentThreadId())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto& S = WinState();
    HHOOK H = reinterpret_cast<HHOOK>(S.NextHook);
    S.NextHook += 4;
    // New hooks go to the front, so the most recently installed hook runs first.
    S.Hooks.insert(S.Hooks.begin(), THookEntry{H, Proc, false});
    return H;
}

// While any hook procedure is running, entries are only marked and not erased, so the indices
// CallHookFrom walks stay valid; the last hook to return does the erasing.
static void SweepHooks() {
    if (WinState().HookDepth == 0)
        std::erase_if(WinState().Hooks, [](const THookEntry& E) { return E.Removed; });
}

BOOL UnhookWindowsHookEx(HHOOK Hook) {
    auto It = FindHook(Hook);
    if (It == WinState().Hooks.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    It->Removed = true;
    SweepHooks();
    return TRUE;
}

// Calls the first live hook at or after Index; hooks removed meanwhile are skipped.
static LRESULT CallHookFrom(size_t Index, int Code, WPARAM WParam, LPARAM LParam) {
    auto& S = WinState();
    for (; Index < S.Hooks.size(); ++Index) {
        if (S.Hooks[Index].Removed)
            continue;
        HOOKPROC Proc = S.Hooks[Index].Proc;
        ++S.HookDepth;
        struct TDepth {
            ~TDepth() {
                --WinState().HookDepth;
                SweepHooks();
            }
        } Depth;
        // Only the first live hook is called; it continues the chain itself through
        // CallNextHookEx. Depth's destructor runs after Proc returns, even when it throws.
        return Proc(Code, WParam, LParam);
    }
    return 0;
}

LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam) {
    auto& Hooks = WinState().Hooks;
    // Removed entries are still matched here, so a hook that unhooked itself while running can
    // still pass the message on.
    auto It = std::find_if(Hooks.begin(), Hooks.end(),
                           [&](const THookEntry& E) { return E.Handle == Hook; });
    if (It == Hooks.end())
        return 0;
    return CallHookFrom(size_t(It - Hooks.begin()) + 1, Code, WParam, LParam);
}

void RunGetMessageHooks(MSG& Msg) {
    if (WinState().Hooks.empty())
        return;
    CallHookFrom(0, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&Msg));
}
