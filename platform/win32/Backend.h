// What the window system needs from a display: a clock, presentation of top-level windows,
// input, cursor and pointer control, and the system clipboard. Headless and X11 implement it.
#pragma once

#include "BackendServices.h"
#include "Region.h"
#include "Surface.h"
#include "Win32Styles.h"
#include "Win32Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What reading another process's clipboard gave: the value (none when the owner offers no such
// format), or the error code of the transfer that failed.
template <class T>
struct TForeignClipboard {
    std::optional<T> Value;
    DWORD Error = ERROR_SUCCESS;
};

class TBackend {
public:
    virtual ~TBackend() = default;

    virtual TSize ScreenSize() = 0;
    // Milliseconds since an arbitrary start; drives timers and double-click timing.
    virtual uint64_t Now() = 0;

    // Top-level windows: created, changed (position, size, visibility, z-order, title), destroyed.
    virtual void TopLevelCreated(HWND) {}
    virtual void TopLevelChanged(HWND) {}
    virtual void TopLevelDestroyed(HWND) {}
    // Shows the damaged part of a top-level window's pixels (TopLevelSurface).
    virtual void Present(HWND Top, const TRegion& Damage) = 0;
    // Returns once the display has shown everything presented so far.
    virtual void Flush() {}

    virtual void CursorShapeChanged(HCURSOR) {}
    virtual void CursorWarped(TPoint) {}
    virtual void CaptureChanged(HWND) {}
    virtual void CursorClipChanged(const TRect*) {}
    // A person moves (Edge 0) or sizes (Edge a WMSZ_ value) a top-level window with the left
    // button held at Screen. True when the display's window manager does it; false leaves it to
    // the window system, which moves the window with the pointer.
    virtual bool BeginMoveResize(HWND, int /*Edge*/, TPoint /*Screen*/) { return false; }

    // Feeds input that has arrived through the Input* calls, waiting up to TimeoutMs for some
    // (negative: no limit). Returns false when no input can ever arrive (nothing to wait for).
    virtual bool WaitForInput(int TimeoutMs) = 0;

    // The system clipboard. This process took it over (its items are in the clipboard store);
    // an error code (GetLastError's) when the display did not let it.
    virtual DWORD ClipboardTaken() { return ERROR_SUCCESS; }
    // Another process owns the clipboard (else nullopt): the names of its formats, and the data
    // of one. A transfer that fails says why with an error code, and gives no data.
    virtual std::optional<TForeignClipboard<std::vector<std::string>>> ForeignClipboardFormats() {
        return {};
    }
    virtual TForeignClipboard<std::string> ForeignClipboardData(const std::string&) { return {}; }
};

// The backend in use. Backends install themselves when started.
void InstallBackend(TBackend* Backend);
TBackend* CurrentBackend();
// The backend in use, or EOSError when none was started.
TBackend& Backend();
