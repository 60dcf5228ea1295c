// The Xlib state of the X11 backend.
#pragma once

#include "win32/Backend.h"
#include "win32/Win32Types.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct TX11Window {
    Window Id = 0;
    TRect Known; // the geometry the X server last agreed to
    bool Mapped = false;
    bool Iconified = false; // minimised through the window manager
    std::string Title;
    XIC Ic = nullptr;       // the input context keys of this window are read through
    Window Transient = 0;   // the window it stays above
    TSize MinSize, MaxSize; // the size limits the window manager was given
    bool Maximized = false;
    bool OnTop = false;   // raised as the top window
    bool Focused = false; // has the input focus
};

class TX11Connection {
public:
    explicit TX11Connection(Display* D);
    ~TX11Connection();

    Display* Dpy;
    int ScreenNo;
    Window Root;
    Visual* Vis;
    int Depth;
    GC Gc;
    Window Helper; // owns the clipboard selection and receives transfers
    Atom WmProtocols, WmDeleteWindow, Clipboard, Targets, Utf8String, MotifHints, Transfer,
        NetWmName, Incr;
    std::map<HWND, TX11Window> Windows;
    std::map<HCURSOR, Cursor> Cursors;
    HCURSOR CurrentCursor = nullptr;
    bool Grabbed = false;
    XIM Im = nullptr; // the desktop's input method (or Xlib's own: compose sequences)

    HWND FindTop(Window Id) const;
    Cursor XCursorFor(HCURSOR Shape);
    void PutPixels(HWND Top, const TRect& Area);
    void Dispatch(XEvent& E);
    bool WaitForEvent(int TimeoutMs);
    // The CLIPBOARD selection of another client, Owner, converted to Target: its bytes (32-bit
    // items as longs) and their type, sent whole or in pieces (X11ClipboardRead.cpp).
    TForeignClipboard<std::string> Convert(Window Owner, Atom Target, Atom* Type);
    // Serves this process's clipboard items to another client (X11ClipboardServe.cpp).
    void AnswerSelectionRequest(const XSelectionRequestEvent& R);
    Window SilentOwner = None; // an owner that did not answer: not waited for again
    unsigned Conversions = 0;  // picks the property of each conversion

private:
    void DispatchKey(XKeyEvent& K, HWND Top);
    void FollowEventWindow(HWND Top, Window Id, TPoint Origin);
};
