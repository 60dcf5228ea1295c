/*
 * Gives each test a fresh headless screen, two window classes whose procedure logs every message
 * before offering it to the test's Handler and then to DefWindowProc, and helpers that filter that
 * log. SetUp must run before any window is made, because it registers the classes on first use and
 * clears the handler and the log. TearDown clears the handler, destroys every top-level window,
 * drops capture, clipping and queued messages, and only then releases the screen. The log is one
 * file-level list shared by every window and test, emptied by ClearLog.
 */
#include "WinTestFixture.h"

#include <algorithm>

namespace {
// Every message that reaches RecordingProc, in arrival order and across all windows; the Logged
// helpers only read it.
std::vector<TLoggedMessage> Log;

LRESULT RecordingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    Log.push_back({Wnd, Msg, WParam, LParam});
    LRESULT Result = 0;
    // The message is logged before Handler runs, so messages the handler consumes are recorded
    // too; Result is returned only when Handler claims the message.
    if (WinTest::Handler && WinTest::Handler(Wnd, Msg, WParam, LParam, Result))
        return Result;
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

void RegisterTestClasses() {
    // Registration happens once per process, so later SetUp calls reuse both classes and the one
    // background brush.
    static bool Done = false;
    if (Done)
        return;
    Done = true;
    static HBRUSH Background = CreateSolidBrush(TestBackground);
    WNDCLASSEX C;
    C.lpfnWndProc = RecordingProc;
    C.hCursor = LoadCursor(nullptr, IDC_ARROW);
    C.hbrBackground = Background;
    C.lpszClassName = "RvxTestWindow";
    RegisterClassEx(&C);
    // The second class reuses every field set for the first and adds only CS_DBLCLKS and its own
    // name.
    C.style = CS_DBLCLKS;
    C.lpszClassName = "RvxTestDbl";
    RegisterClassEx(&C);
}
} // namespace

std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> WinTest::Handler;

void WinTest::SetUp() {
    Screen = std::make_unique<THeadlessBackend>();
    RegisterTestClasses();
    Handler = nullptr;
    Log.clear();
}

void WinTest::TearDown() {
    // Cleared first so that lambdas capturing a finished test's locals are not called by the
    // destroy messages below.
    Handler = nullptr;
    for (HWND W : TopLevelWindowsInZOrder())
        DestroyWindow(W);
    ReleaseCapture();
    ClipCursor(nullptr);
    Screen->RunUntilIdle();
    // Drop whatever the test left in the queue.
    MSG M;
    while (PeekMessage(&M, nullptr, 0, 0, PM_REMOVE)) {
    }
    Screen.reset();
    Log.clear();
}

HWND WinTest::MakeTop(TRect R, DWORD Style, bool DoubleClicks) {
    HWND W = CreateWindowEx(0, DoubleClicks ? "RvxTestDbl" : "RvxTestWindow", "Top", Style, R.Left,
                            R.Top, R.Width(), R.Height(), nullptr, nullptr, nullptr, nullptr);
    Screen->RunUntilIdle();
    return W;
}

HWND WinTest::MakeChild(HWND Parent, TRect R, DWORD Style, bool DoubleClicks) {
    HWND W =
        CreateWindowEx(0, DoubleClicks ? "RvxTestDbl" : "RvxTestWindow", "Child", Style, R.Left,
                       R.Top, R.Width(), R.Height(), Parent, nullptr, nullptr, nullptr);
    Screen->RunUntilIdle();
    return W;
}

std::vector<TLoggedMessage> WinTest::Logged(const std::vector<UINT>& Interesting) const {
    std::vector<TLoggedMessage> Out;
    // An empty filter keeps the whole log; otherwise matching messages keep their logged order.
    for (auto& M : Log)
        if (Interesting.empty() ||
            std::find(Interesting.begin(), Interesting.end(), M.Msg) != Interesting.end())
            Out.push_back(M);
    return Out;
}

std::vector<UINT> WinTest::LoggedIds(const std::vector<UINT>& Interesting) const {
    std::vector<UINT> Out;
    for (auto& M : Logged(Interesting))
        Out.push_back(M.Msg);
    return Out;
}

std::vector<std::pair<HWND, UINT>>
WinTest::LoggedPairs(const std::vector<UINT>& Interesting) const {
    std::vector<std::pair<HWND, UINT>> Out;
    for (auto& M : Logged(Interesting))
        Out.push_back({M.Wnd, M.Msg});
    return Out;
}

void WinTest::ClearLog() {
    Log.clear();
}

bool PaintInUserColour(HWND W, UINT Msg, WPARAM, LPARAM, LRESULT&) {
    if (Msg != WM_PAINT)
        return false;
    PAINTSTRUCT PS;
    HDC DC = BeginPaint(W, &PS);
    // The colour comes from GWLP_USERDATA as a COLORREF; returning true consumes WM_PAINT, so
    // DefWindowProc never paints over it.
    HBRUSH B = CreateSolidBrush(COLORREF(GetWindowLongPtr(W, GWLP_USERDATA)));
    RECT R;
    GetClientRect(W, &R);
    FillRect(DC, &R, B);
    DeleteObject(B);
    EndPaint(W, &PS);
    return true;
}
