// The X11 backend: one X window per top-level window, presentation of damaged pixels with
// XPutImage, X input mapped to window messages (keys through the desktop's input method), pointer
// grab for capture, our own cursor shapes, a window manager told what each window is and asked
// to move and size them, and the CLIPBOARD selection with one target per registered format name.
#pragma once

#include "win32/Backend.h"

#include <map>
#include <memory>
#include <string>

class TX11Connection; // the Xlib state, kept out of this header

class TX11Backend : public TBackend {
public:
    // The backend for the display in $DISPLAY, or nullptr when none can be opened.
    static std::unique_ptr<TX11Backend> Open();
    ~TX11Backend() override;

    TSize ScreenSize() override;
    uint64_t Now() override;
    void TopLevelCreated(HWND Top) override;
    void TopLevelChanged(HWND Top) override;
    void TopLevelDestroyed(HWND Top) override;
    void Present(HWND Top, const TRegion& Damage) override;
    void Flush() override;
    void CursorShapeChanged(HCURSOR Cursor) override;
    void CursorWarped(TPoint Screen) override;
    void CaptureChanged(HWND Top) override;
    bool WaitForInput(int TimeoutMs) override;
    bool BeginMoveResize(HWND Top, int Edge, TPoint Screen) override;
    DWORD ClipboardTaken() override;
    std::optional<TForeignClipboard<std::vector<std::string>>> ForeignClipboardFormats() override;
    TForeignClipboard<std::string> ForeignClipboardData(const std::string& Format) override;

private:
    explicit TX11Backend(std::unique_ptr<TX11Connection> Connection);
    std::unique_ptr<TX11Connection> FX;
};

// Virtual key for an X keysym (0 when there is none).
unsigned KeySymToVirtualKey(unsigned long KeySym);
