/*
 * Holds the process-wide backend pointer and the single window state, and maps HWND values back to
 * window records. Handle values lie on a grid that starts at FirstHandle with steps of HandleStep,
 * so FindWnd rejects any value off that grid before it indexes the window table. GeometryChanged
 * pays any owed erase before it bumps the generation counter.
 */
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
    const auto H = reinterpret_cast<uintptr_t>(Wnd);
    if (H < FirstHandle || (H - FirstHandle) % HandleStep != 0)
        return nullptr;
    const auto& Windows = WinState().Windows;
    const size_t Number = HandleNumber(Wnd);
    return Number < Windows.size() ? Windows[Number].get() : nullptr;
}

TWnd* CheckWnd(HWND Wnd) {
    TWnd* W = FindWnd(Wnd);
    if (!W)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return W;
}

std::vector<TWnd*>& SiblingsOf(const TWnd& W) {
    return W.Parent ? W.Parent->Children : WinState().TopLevels;
}

void GeometryChanged() {
    PayOwedErase(); // the pixels owed may be about to move or go
    ++WinState().Generation;
}

void FreeGraveyard() {
    // The graveyard is emptied only when no dispatch is under way (DispatchDepth is zero), so the
    // window objects it holds survive any dispatch that is still running.
    if (WinState().DispatchDepth == 0)
        WinState().Graveyard.clear();
}
