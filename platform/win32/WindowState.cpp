#include "Backend.h"
#include "OwedErase.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include "rtl/Exceptions.h"

static TBackend* GBackend = nullptr;

void InstallBackend(TBackend* B) {
    GBackend = B;
}
TBackend* CurrentBackend() {
    return GBackend;
}

TBackend& Backend() {
    if (!GBackend)
        throw EOSError("No window backend was started (start the headless or the X11 backend)");
    return *GBackend;
}

TWinState& WinState() {
    static TWinState State;
    return State;
}

TWnd* FindWnd(HWND Wnd) {
    auto& Windows = WinState().Windows;
    auto It = Windows.find(reinterpret_cast<uintptr_t>(Wnd));
    return It == Windows.end() ? nullptr : It->second.get();
}

TWnd* CheckWnd(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    if (!W)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return W;
}

void GeometryChanged() {
    PayOwedErase(); // the pixels owed may be about to move or go
    ++WinState().Generation;
}

void FreeGraveyard() {
    if (WinState().DispatchDepth == 0)
        WinState().Graveyard.clear();
}
