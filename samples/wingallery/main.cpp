// wingallery: two top-level windows with child windows that paint text, lines, a pattern-brush
// background and a dotted XOR rubber band. --trace prints one line per message of interest.
// --clip-put NAME TEXT / --clip-get NAME move data of a named clipboard format between processes;
// --clip-put-file NAME PATH / --clip-get-file NAME PATH move the bytes of a file.
#include "Canvas.h"
#include "ClipboardCommands.h"
#include "Labels.h"
#include "Trace.h"

#include "backend/Headless.h"
#include "backend/StartBackend.h"
#include "win32/Windows.h"

#include "rtl/Exceptions.h"
#include "rtl/Format.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The number of frame windows not yet destroyed; the WM_DESTROY that brings it to zero posts the
// quit.
int OpenFrames = 0;

LRESULT FrameProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_ACTIVATE:
        // The low word of wParam is the activation state: 0 for inactive, 1 for active, 2 for
        // activated by a click.
        TraceLine(Format("WM_ACTIVATE %s %d", {WindowName(Wnd), int(LOWORD(WParam))}));
        break;
    case WM_CLOSE:
        // Falls through to DefWindowProc, which destroys the window on WM_CLOSE.
        TraceLine("WM_CLOSE " + WindowName(Wnd));
        break;
    case WM_DESTROY:
        if (--OpenFrames == 0)
            PostQuitMessage(0);
        break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

HWND MakeWindow(const char* Class, const char* Text, DWORD Style, TRect R, HWND Parent,
                const char* Name) {
    // The trace name is attached only after creation returns, so messages sent during
    // CreateWindowEx trace the window as "?".
    HWND W = CreateWindowEx(0, Class, Text, Style, R.Left, R.Top, R.Width(), R.Height(), Parent,
                            nullptr, nullptr, nullptr);
    if (!W)
        throw EOSError(std::string("Cannot create the window ") + Name);
    NameWindow(W, Name);
    return W;
}

void BuildGallery() {
    WNDCLASSEX C;
    C.lpfnWndProc = FrameProc;
    C.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The class brush is given as a system colour index plus one, the Win32 convention.
    C.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
    C.lpszClassName = "GalleryFrame";
    RegisterClassEx(&C);
    RegisterCanvasClass();
    RegisterLabelClass();
    // WS_CLIPCHILDREN keeps the frame's own painting off its child windows.
    DWORD Frame = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    HWND One = MakeWindow("GalleryFrame", "Gallery 1", Frame, Bounds(40, 40, 440, 320), nullptr,
                          "gallery1");
    HWND Canvas = MakeWindow("GalleryCanvas", "", WS_CHILD | WS_VISIBLE, Bounds(10, 10, 260, 220),
                             One, "canvas");
    MakeWindow("GalleryLabel", "Text\twith a tab, and words that wrap inside the label.",
               WS_CHILD | WS_VISIBLE, Bounds(280, 10, 140, 220), One, "label1");
    HWND Two = MakeWindow("GalleryFrame", "Gallery 2", Frame, Bounds(520, 40, 340, 220), nullptr,
                          "gallery2");
    MakeWindow("GalleryLabel", "Hello from wingallery", WS_CHILD | WS_VISIBLE,
               Bounds(10, 10, 310, 150), Two, "label2");
    // Must equal the number of frames created above, or the quit comes too early or never.
    OpenFrames = 2;
    ShowWindow(Two, SW_SHOW);
    ShowWindow(One, SW_SHOW);
    POINT Origin{0, 0};
    // Read after showing, so the traced origin is the canvas's screen position once the frame is
    // placed.
    ClientToScreen(Canvas, &Origin);
    TraceLine(Format("canvas-origin %d,%d", {Origin.X, Origin.Y}));
}

// Handles only what is already queued and returns as soon as the queue is empty, so queued
// painting is done before "ready" is printed.
void PumpPending() {
    MSG M;
    while (PeekMessage(&M, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&M);
        DispatchMessage(&M);
    }
}

int RunLoop() {
    MSG M;
    // GetMessage returns zero on WM_QUIT, whose wParam carries the code given to PostQuitMessage.
    while (GetMessage(&M, nullptr, 0, 0)) {
        TranslateMessage(&M);
        DispatchMessage(&M);
    }
    return int(M.wParam);
}

// A thread timer with no window; it fires once the loop runs and ends it.
void QuitTimer(HWND, UINT, UINT_PTR, DWORD) {
    PostQuitMessage(0);
}

} // namespace

int main(int Argc, char** Argv) {
    // The program name is left out.
    std::vector<std::string> Args(Argv + 1, Argv + Argc);
    try {
        std::string ClipPut, ClipText, ClipGet, ClipFile, Snapshot;
        int ExitAfter = 0;
        for (size_t I = 0; I < Args.size(); ++I) {
            auto Next = [&]() -> std::string {
                if (I + 1 >= Args.size())
                    throw EConvertError("Missing value after " + Args[I]);
                return Args[++I];
            };
            if (Args[I] == "--trace")
                EnableTrace(true);
            else if (Args[I] == "--clip-put") {
                ClipPut = Next();
                ClipText = Next();
            } else if (Args[I] == "--clip-put-file") {
                ClipPut = Next();
                // The file is read while parsing, so a file that cannot be opened stops the
                // program before the backend starts.
                ClipText = FileContents(Next());
            } else if (Args[I] == "--clip-get")
                ClipGet = Next();
            else if (Args[I] == "--clip-get-file") {
                ClipGet = Next();
                ClipFile = Next();
            } else if (Args[I] == "--exit-after")
                ExitAfter = std::stoi(Next());
            else if (Args[I] == "--snapshot")
                Snapshot = Next();
            else
                throw EConvertError("Unknown option " + Args[I] +
                                    " (use --trace, --clip-put NAME TEXT, --clip-get NAME, "
                                    "--clip-put-file NAME PATH, --clip-get-file NAME PATH, "
                                    "--exit-after MS, --snapshot PNG)");
        }
        StartBackend();
        // Set before any mode is chosen, so it also bounds the loop that keeps serving clipboard
        // data.
        if (ExitAfter > 0)
            SetTimer(nullptr, 0, UINT(ExitAfter), QuitTimer);
        // A get wins when both a get and a put are given.
        if (!ClipGet.empty())
            return ClipboardGet(ClipGet, ClipFile);
        if (!ClipPut.empty()) {
            ClipboardPut(ClipPut, ClipText);
            // In this mode the --exit-after timer is what posts the quit.
            return RunLoop(); // keeps serving the data to other processes
        }
        BuildGallery();
        PumpPending();
        TraceLine("ready");
        if (IsHeadlessBackend()) {
            // Nothing can arrive without a display: show what was drawn and stop.
            if (!Snapshot.empty())
                static_cast<THeadlessBackend*>(CurrentBackend())->SaveScreenPng(Snapshot);
            return 0;
        }
        return RunLoop();
    } catch (const std::exception& E) {
        // Every error in parsing, setup or the clipboard ends here with status 1.
        std::fprintf(stderr, "wingallery: %s\n", E.what());
        return 1;
    }
}
