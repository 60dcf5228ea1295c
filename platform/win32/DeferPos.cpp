// Deferred positioning: a batch of window positions applied at once, then announced.
#include "RaiseBatch.h"
#include "WinBase.h"
#include "WindowImpl.h"
#include "WindowPos.h"

#include <unordered_map>
#include <unordered_set>

namespace {
struct TDeferBatch {
    std::vector<WINDOWPOS> Entries;
    std::unordered_map<HWND, size_t> EntryOf; // a window named again replaces its entry
};
std::unordered_set<TDeferBatch*>& LiveBatches() {
    static std::unordered_set<TDeferBatch*> Batches;
    return Batches;
}
TDeferBatch* FindBatch(HDWP H) {
    auto* B = reinterpret_cast<TDeferBatch*>(H);
    if (!LiveBatches().count(B)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return B;
}
void FreeBatch(TDeferBatch* B) {
    LiveBatches().erase(B);
    delete B;
}
} // namespace

HDWP BeginDeferWindowPos(int NumWindows) {
    if (NumWindows < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* B = new TDeferBatch;
    B->Entries.reserve(size_t(std::min(NumWindows, 4096)));
    LiveBatches().insert(B);
    return reinterpret_cast<HDWP>(B);
}

HDWP DeferWindowPos(HDWP Batch, HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height,
                    UINT Flags) {
    TDeferBatch* B = FindBatch(Batch);
    if (!B)
        return nullptr;
    if (!FindWnd(Wnd)) {
        // As Win32 does: a failing entry frees the whole batch.
        FreeBatch(B);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto [It, New] = B->EntryOf.try_emplace(Wnd, B->Entries.size());
    if (New)
        B->Entries.push_back({Wnd, InsertAfter, X, Y, Width, Height, Flags});
    else
        B->Entries[It->second] = {Wnd, InsertAfter, X, Y, Width, Height, Flags};
    return Batch;
}

// As Win32 does: every window of the batch hears of its change first, then all of them move
// (the raises in one pass over each sibling list), then each is told it has moved.
BOOL EndDeferWindowPos(HDWP Batch) {
    TDeferBatch* B = FindBatch(Batch);
    if (!B)
        return FALSE;
    std::vector<WINDOWPOS> Entries = std::move(B->Entries);
    FreeBatch(B);
    for (WINDOWPOS& E : Entries)
        if (TWnd* W = FindWnd(E.hwnd))
            SendTo(*W, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&E));
    std::vector<std::pair<WINDOWPOS, bool>> Changed;
    {
        TRaiseBatch Raises;
        for (const WINDOWPOS& E : Entries)
            if (TWnd* W = FindWnd(E.hwnd))
                if (ApplyAnnouncedWindowPos(*W, E, &Raises))
                    Changed.push_back({E, !(E.flags & SWP_NOACTIVATE)});
    }
    for (auto& [Pos, Activate] : Changed)
        NotifyWindowPos(Pos.hwnd, Pos, Activate);
    return TRUE;
}
