/*
 * Keeps the callback and data pairs behind RegisterMsgHook and UnregisterMsgHook in one registry,
 * created on first registration, which also owns the thread's get-message hook handle. The hook
 * procedure hands each retrieved message to every registered pair, and destroying the registry
 * removes the hook.
 */
#include "MsgHooks.h"

#include "win32/Windows.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {
using TEntry = std::pair<TMsgHookProc, void*>;

struct TRegistry {
    std::vector<TEntry> Entries;
    HHOOK Hook = nullptr;
    ~TRegistry() {
        if (Hook)
            UnhookWindowsHookEx(Hook);
    }
};

std::unique_ptr<TRegistry>& Registry() {
    static std::unique_ptr<TRegistry> Instance;
    return Instance;
}

// The message goes down the hook chain first. For WH_GETMESSAGE, LParam points to the retrieved
// MSG, which is copied before any callback runs.
LRESULT GetMsgHookProc(int Code, WPARAM WParam, LPARAM LParam) {
    const LRESULT Result =
        CallNextHookEx(Registry() ? Registry()->Hook : nullptr, Code, WParam, LParam);
    if (!Registry() || !LParam)
        return Result;
    // A copy: callbacks may unregister themselves.
    const std::vector<TEntry> Entries = Registry()->Entries;
    const MSG Msg = *reinterpret_cast<const MSG*>(LParam);
    for (const auto& [Proc, Data] : Entries)
        Proc(Data, Msg);
    return Result;
}
} // namespace

void RegisterMsgHook(TMsgHookProc AProc, void* AData) {
    if (!Registry())
        Registry() = std::make_unique<TRegistry>();
    Registry()->Entries.emplace_back(AProc, AData);
    if (!Registry()->Hook)
        Registry()->Hook =
            SetWindowsHookEx(WH_GETMESSAGE, GetMsgHookProc, nullptr, GetCurrentThreadId());
}

void UnregisterMsgHook(TMsgHookProc AProc, void* AData) {
    if (!Registry())
        return;
    auto& Entries = Registry()->Entries;
    auto It = std::find(Entries.begin(), Entries.end(), TEntry{AProc, AData});
    if (It != Entries.end())
        Entries.erase(It);
    // Resetting destroys the registry, whose destructor unhooks. The next registration then
    // installs a fresh hook.
    if (Entries.empty())
        Registry().reset();
}
