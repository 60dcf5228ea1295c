// The window system's speed: a full repaint of a 1000 x 800 window with 1,000 child windows,
// one XOR frame step (erase and redraw) on that window, one child moved among 1,000 and 10,000
// siblings with what it uncovers repainted, and presenting the window on an X server (the last
// only when $DISPLAY opens; start Xvfb for it).
#include "backend/Headless.h"
#include "backend/X11Backend.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int Width = 1000, Height = 800;

LRESULT ChildProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PAINT) {
        PAINTSTRUCT PS;
        HDC DC = BeginPaint(Wnd, &PS);
        RECT R;
        GetClientRect(Wnd, &R);
        SelectObject(DC, GetStockObject(NULL_BRUSH));
        Rectangle(DC, 0, 0, R.Right, R.Bottom);
        MoveToEx(DC, 2, 2, nullptr);
        LineTo(DC, R.Right - 2, R.Bottom - 2);
        EndPaint(Wnd, &PS);
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}

// A top-level window filled with a grid of child windows, and a hidden drawing window.
struct TScene {
    HWND Top = nullptr;
    HWND Drawing = nullptr;
    // A grid of Columns x Rows children; 40 x 25 makes 1,000.
    explicit TScene(int Columns = 40, int Rows = 25) {
        static bool Registered = false;
        if (!Registered) {
            WNDCLASSEX C;
            C.lpfnWndProc = ChildProc;
            C.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_WINDOW + 1));
            C.lpszClassName = "BenchChild";
            RegisterClassEx(&C);
            C.lpfnWndProc = DefWindowProc;
            C.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
            C.lpszClassName = "BenchTop";
            RegisterClassEx(&C);
            Registered = true;
        }
        Top = CreateWindowEx(0, "BenchTop", "Bench", WS_POPUP | WS_CLIPCHILDREN, 0, 0, Width,
                             Height, nullptr, nullptr, nullptr, nullptr);
        int CW = Width / Columns, CH = Height / Rows;
        for (int Y = 0; Y < Rows; ++Y)
            for (int X = 0; X < Columns; ++X)
                CreateWindowEx(0, "BenchChild", "", WS_CHILD | WS_VISIBLE, X * CW + 1, Y * CH + 1,
                               CW - 2, CH - 2, Top, nullptr, nullptr, nullptr);
        Drawing = CreateWindowEx(0, "BenchChild", "", WS_CHILD, 0, 0, 0, 0, Top, nullptr, nullptr,
                                 nullptr);
        ShowWindow(Top, SW_SHOW);
        Pump();
    }
    ~TScene() {
        DestroyWindow(Top);
        Pump();
    }
    static void Pump() {
        MSG M;
        while (PeekMessage(&M, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&M);
    }
    void RepaintAll() const {
        RedrawWindow(Top, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
};

void BM_FullRepaint1000Children(benchmark::State& State) {
    THeadlessBackend Screen;
    TScene Scene;
    for (auto _ : State)
        Scene.RepaintAll();
    State.SetLabel("1000x800, 1000 child windows");
}
BENCHMARK(BM_FullRepaint1000Children)->Unit(benchmark::kMillisecond);

// One child of a grid of Count siblings moved by a pixel, then the uncovered parts repainted.
void BM_MoveOneChildAmong(benchmark::State& State) {
    THeadlessBackend Screen;
    const int Columns = State.range(0) == 1000 ? 40 : 125;
    TScene Scene(Columns, int(State.range(0)) / Columns);
    HWND Child = GetWindow(GetWindow(Scene.Top, GW_CHILD), GW_HWNDNEXT); // under the drawing one
    RECT R;
    GetWindowRect(Child, &R);
    int Turn = 0;
    for (auto _ : State) {
        SetWindowPos(Child, nullptr, R.Left + Turn++ % 2, R.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(Scene.Top);
        UpdateWindow(Child);
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MoveOneChildAmong)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_XorFrameStep(benchmark::State& State) {
    THeadlessBackend Screen;
    TScene Scene;
    HDC DC = GetDCEx(Scene.Drawing, nullptr, DCX_PARENTCLIP);
    HPEN Pen = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
    SelectObject(DC, Pen);
    SelectObject(DC, GetStockObject(NULL_BRUSH));
    SetROP2(DC, R2_XORPEN);
    int X = 100;
    Rectangle(DC, X, 100, X + 400, 400);
    for (auto _ : State) {
        Rectangle(DC, X, 100, X + 400, 400); // erase
        X = X == 300 ? 100 : X + 1;
        Rectangle(DC, X, 100, X + 400, 400); // redraw one pixel on
    }
    ReleaseDC(Scene.Drawing, DC);
    DeleteObject(Pen);
    State.SetLabel("dotted 400x300 frame over 1000 children");
}
BENCHMARK(BM_XorFrameStep)->Unit(benchmark::kMicrosecond);

void BM_PresentWholeWindowOnX11(benchmark::State& State) {
    auto X11 = TX11Backend::Open();
    if (!X11) {
        State.SkipWithError("no X display (start Xvfb and set DISPLAY)");
        return;
    }
    {
        TScene Scene;
        TRegion All(TRect{0, 0, Width, Height});
        for (auto _ : State) {
            X11->Present(Scene.Top, All);
            X11->Flush();
        }
    }
    State.SetLabel("XPutImage of 1000x800 and a round trip");
}
BENCHMARK(BM_PresentWholeWindowOnX11)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
