// The frame as a person uses it: what WM_NCHITTEST answers over each part of it for each kind of
// frame, and the WM_SYSCOMMAND flow of a press there: the caption moves the window, the border
// sizes it inside the WM_GETMINMAXINFO limits, a double click on the caption maximises and
// restores, the caption's buttons act when released over them, the system menu's icon asks for
// its menu; a display's window manager may take the move over.
#include "WinTestFixture.h"

#include "win32/Input.h"
#include "win32/WinBase.h"

namespace {
// 300x200 at (100, 100).
const TRect Place = Bounds(100, 100, 300, 200);
constexpr DWORD Sizeable = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

LRESULT HitAt(HWND Wnd, int X, int Y) {
    // Window points are turned into screen points by adding Place's corner, so this is only right
    // while the window is at Place.
    return SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(Place.Left + X, Place.Top + Y));
}

TRect WindowRect(HWND Wnd) {
    RECT R;
    GetWindowRect(Wnd, &R);
    return R;
}

// Window points of the parts of a frame Frame pixels wide, on the caption's middle row of a
// window Width wide.
struct TFramePoints {
    // X offsets from the window's left edge. For Frame 4 and Width 300: icon 11, close 288,
    // maximise 272, minimise 257, all on row 12.
    int Frame;
    int Width = Place.Width();
    int Row() const { return Frame + 8; }
    TPoint SysMenuIcon() const { return {Frame + 7, Row()}; }
    TPoint Title() const { return {150, Row()}; }
    TPoint Close() const { return {Width - Frame - 8, Row()}; }
    TPoint Maximize() const { return {Width - Frame - 24, Row()}; }
    TPoint Minimize() const { return {Width - Frame - 39, Row()}; }
};

struct THitCase {
    const char* Name;
    DWORD Style;
    DWORD ExStyle;
    int Frame;
    LRESULT Icon, Min, Max, Close;
};

TEST_F(WinTest, CaptionButtonsFollowTheStylesAndAnswerTheHitTest) {
    const THitCase Cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0, 4, HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTCLOSE},
        {"no boxes", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 4, HTSYSMENU, HTCAPTION, HTCAPTION,
         HTCLOSE},
        // Either box shows both, the other greyed out.
        {"minimise only", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 3, HTSYSMENU, HTMINBUTTON,
         HTMAXBUTTON, HTCLOSE},
        {"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 3, HTCAPTION,
         HTCAPTION, HTCAPTION, HTCLOSE},
        {"tool window", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, 4, HTCAPTION, HTCAPTION, HTCAPTION,
         HTCLOSE},
        {"no system menu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 3, HTCAPTION, HTCAPTION,
         HTCAPTION, HTCAPTION},
    };
    for (const THitCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Made directly rather than through the fixture helper so the extended style can be
        // passed. Each case destroys its window.
        HWND Wnd = CreateWindowEx(C.ExStyle, "RvxTestWindow", "Framed", C.Style | WS_VISIBLE,
                                  Place.Left, Place.Top, Place.Width(), Place.Height(), nullptr,
                                  nullptr, nullptr, nullptr);
        const TFramePoints P{C.Frame};
        EXPECT_EQ(HitAt(Wnd, P.SysMenuIcon().X, P.Row()), C.Icon);
        EXPECT_EQ(HitAt(Wnd, P.Title().X, P.Row()), HTCAPTION);
        EXPECT_EQ(HitAt(Wnd, P.Minimize().X, P.Row()), C.Min);
        EXPECT_EQ(HitAt(Wnd, P.Maximize().X, P.Row()), C.Max);
        EXPECT_EQ(HitAt(Wnd, P.Close().X, P.Row()), C.Close);
        // (150, 120) is below the caption, in the client area.
        EXPECT_EQ(HitAt(Wnd, 150, 120), HTCLIENT);
        DestroyWindow(Wnd);
    }
}

TEST_F(WinTest, ASizeableBorderAnswersItsEdgesAndCornersUnlessMaximised) {
    HWND Wnd = MakeTop(Place, Sizeable);
    const int W = Place.Width(), H = Place.Height();
    // Points one or two pixels inside each edge and corner of the 300x200 window. (W, H) is just
    // outside it and hits nothing.
    const std::pair<TPoint, LRESULT> Cases[] = {
        {{1, 100}, HTLEFT},         {{W - 2, 100}, HTRIGHT},
        {{150, 1}, HTTOP},          {{150, H - 2}, HTBOTTOM},
        {{1, 1}, HTTOPLEFT},        {{W - 1, 0}, HTTOPRIGHT},
        {{0, H - 1}, HTBOTTOMLEFT}, {{W - 2, H - 2}, HTBOTTOMRIGHT},
        {{W, H}, HTNOWHERE}};
    for (auto [P, Hit] : Cases)
        EXPECT_EQ(HitAt(Wnd, P.X, P.Y), Hit) << P.X << "," << P.Y;
    ShowWindow(Wnd, SW_MAXIMIZE);
    // Once maximised, the screen point (1, 100) answers HTBORDER, not a sizing code.
    EXPECT_EQ(SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(1, 100)), HTBORDER);
}

class FrameFlow : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        Wnd = MakeTop(Place, Sizeable);
        ClearLog();
    }
    TPoint OnScreen(TPoint WindowPoint) const {
        // Uses the window's current rectangle, unlike HitAt, which assumes Place.
        TRect R = WindowRect(Wnd);
        return {R.Left + WindowPoint.X, R.Top + WindowPoint.Y};
    }
    void ClickAt(TPoint WindowPoint) {
        Screen->MoveTo(OnScreen(WindowPoint));
        Screen->Click();
    }
    std::vector<WPARAM> SysCommands() const {
        std::vector<WPARAM> Out;
        for (auto& M : Logged({WM_SYSCOMMAND}))
            Out.push_back(M.WParam);
        return Out;
    }
    // The parts of the frame as the window is now.
    TFramePoints Parts() const { return {4, WindowRect(Wnd).Width()}; }
    HWND Wnd = nullptr;
    // Parts as at Place, 300 wide. Parts() recomputes them from the current width, since the
    // buttons move when the window is wider.
    const TFramePoints Points{4};
};

TEST_F(FrameFlow, DraggingTheCaptionMovesTheWindowAndTheClientHearsNoneOfIt) {
    const TPoint From = OnScreen(Points.Title());
    Screen->Drag(From, {From.X + 70, From.Y + 48});
    // Dragged by (70, 48), the window lands at (170, 148) with its size kept.
    EXPECT_EQ(WindowRect(Wnd), Bounds(170, 148, 300, 200));
    EXPECT_EQ(SysCommands(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
    // One enter and one exit of the size-move loop, in that order.
    EXPECT_EQ(LoggedIds({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}),
              (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
    EXPECT_FALSE(LoggedIds({WM_MOVING}).empty());
    // The loop takes the moves and the release, so the client hears none of them.
    EXPECT_TRUE(LoggedIds({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// A display may hand over the press and the moves after it before the program reads the press:
// the move starts where the button went down, not where the pointer has got to since.
TEST_F(FrameFlow, AMoveStartsWhereThePressWasThoughThePointerWentOnBeforeItWasRead) {
    // The press and a later move are queued before any are read. The window still ends up moved by
    // (70, 48) from the press point.
    const TPoint From = OnScreen(Points.Title());
    Screen->MoveTo(From);
    InputMouseButton(TMouseButton::Left, true, From);
    InputMouseMove({From.X + 20, From.Y + 10});
    Screen->RunUntilIdle();
    Screen->MoveTo({From.X + 70, From.Y + 48});
    Screen->Release();
    EXPECT_EQ(WindowRect(Wnd), Bounds(170, 148, 300, 200));
}

TEST_F(FrameFlow, EscapePutsAMovedWindowBack) {
    Screen->MoveTo(OnScreen(Points.Title()));
    Screen->Press();
    Screen->MoveTo({500, 500});
    EXPECT_NE(WindowRect(Wnd), Place);
    // Escape during the move returns the window to where it started; the release afterwards keeps
    // it there.
    Screen->Key(VK_ESCAPE);
    EXPECT_EQ(WindowRect(Wnd), Place);
    Screen->Release();
    EXPECT_EQ(WindowRect(Wnd), Place);
}

TEST_F(FrameFlow, BordersSizeTheWindowWithinItsMinMaxInfo) {
    Handler = [](HWND, UINT Msg, WPARAM, LPARAM LParam, LRESULT&) {
        if (Msg == WM_GETMINMAXINFO) {
            auto* I = reinterpret_cast<MINMAXINFO*>(LParam);
            // At least 200x150 and at most 400x260.
            I->ptMinTrackSize = {200, 150};
            I->ptMaxTrackSize = {400, 260};
        }
        return false;
    };
    const TPoint Corner = OnScreen({299, 199});
    // Pulled 500 further, the corner stops at the 400x260 maximum.
    Screen->Drag(Corner, {Corner.X + 500, Corner.Y + 500});
    EXPECT_EQ(WindowRect(Wnd), Bounds(100, 100, 400, 260));
    EXPECT_EQ(SysCommands(), std::vector<WPARAM>{SC_SIZE | WMSZ_BOTTOMRIGHT});
    // The left edge moves while the right one stays.
    const TPoint Left = OnScreen({1, 100});
    // The left edge moves in by 50 while the right stays at 500 (edges here: left 150, right 500,
    // bottom 360).
    Screen->Drag(Left, {Left.X + 50, Left.Y});
    EXPECT_EQ(WindowRect(Wnd), TRect(150, 100, 500, 360));
    // Dragging the left edge far right stops at the 200 minimum width: left 300, right 500.
    Screen->Drag({151, 200}, {900, 200});
    EXPECT_EQ(WindowRect(Wnd), TRect(300, 100, 500, 360));
    EXPECT_FALSE(LoggedIds({WM_SIZING}).empty());
}

TEST_F(FrameFlow, DoubleClickOnTheCaptionMaximisesAndRestores) {
    Handler = [](HWND, UINT Msg, WPARAM, LPARAM LParam, LRESULT&) {
        if (Msg == WM_GETMINMAXINFO) {
            auto* I = reinterpret_cast<MINMAXINFO*>(LParam);
            // The maximised place and size come from this reply: (10, 20), 800x600.
            I->ptMaxPosition = {10, 20};
            I->ptMaxSize = {800, 600};
        }
        return false;
    };
    Screen->MoveTo(OnScreen(Points.Title()));
    Screen->DoubleClick();
    EXPECT_TRUE(IsZoomed(Wnd));
    EXPECT_EQ(WindowRect(Wnd), Bounds(10, 20, 800, 600));
    auto Sizes = Logged({WM_SIZE});
    ASSERT_FALSE(Sizes.empty());
    EXPECT_EQ(Sizes.back().WParam, SIZE_MAXIMIZED);
    // The clock moves on so the next pair of clicks is not read as continuing the last.
    Screen->AdvanceClock(1000);
    Screen->MoveTo(OnScreen(Points.Title()));
    Screen->DoubleClick();
    EXPECT_FALSE(IsZoomed(Wnd));
    EXPECT_EQ(WindowRect(Wnd), Place);
    EXPECT_EQ(Logged({WM_SIZE}).back().WParam, SIZE_RESTORED);
    // The first press of each double click starts a move (SC_MOVE | HTCAPTION) that moves nothing;
    // the double click then maximises or restores.
    EXPECT_EQ(SysCommands(), (std::vector<WPARAM>{SC_MOVE | HTCAPTION, SC_MAXIMIZE,
                                                  SC_MOVE | HTCAPTION, SC_RESTORE}));
}

TEST_F(FrameFlow, CaptionButtonsMinimiseMaximiseRestoreAndClose) {
    ClickAt(Points.Maximize());
    EXPECT_TRUE(IsZoomed(Wnd));
    // Maximised, the window has a different width, so the button is found again from the current
    // rectangle.
    ClickAt(Parts().Maximize()); // now the restore button
    EXPECT_FALSE(IsZoomed(Wnd));
    ClickAt(Points.Minimize());
    EXPECT_TRUE(IsIconic(Wnd));
    EXPECT_EQ(Logged({WM_SIZE}).back().WParam, SIZE_MINIMIZED);
    SendMessage(Wnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(Wnd));
    EXPECT_TRUE(IsWindowVisible(Wnd));
    EXPECT_EQ(WindowRect(Wnd), Place);
    ClickAt(Points.Close());
    EXPECT_FALSE(IsWindow(Wnd));
    EXPECT_EQ(SysCommands(),
              (std::vector<WPARAM>{SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE, SC_RESTORE, SC_CLOSE}));
}

TEST_F(FrameFlow, AButtonReleasedElsewhereDoesNothing) {
    Screen->MoveTo(OnScreen(Points.Close()));
    Screen->Press();
    Screen->MoveTo(OnScreen(Points.Title()));
    Screen->Release();
    EXPECT_TRUE(IsWindow(Wnd));
    EXPECT_TRUE(SysCommands().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FrameFlow, AGreyedButtonDoesNothing) {
    // Only the maximise box is removed; with the minimise box left, the maximise button shows
    // greyed and a click on it sends nothing.
    SetWindowLongPtr(Wnd, GWL_STYLE, LONG_PTR(Sizeable & ~WS_MAXIMIZEBOX));
    ClickAt(Points.Maximize());
    EXPECT_FALSE(IsZoomed(Wnd));
    EXPECT_TRUE(SysCommands().empty());
}

TEST_F(FrameFlow, TheSystemMenuIconAsksForItsMenuAndADoubleClickCloses) {
    ClickAt(Points.SysMenuIcon());
    // One click asks for the system menu: SC_MOUSEMENU | HTSYSMENU.
    EXPECT_EQ(SysCommands(), std::vector<WPARAM>{SC_MOUSEMENU | HTSYSMENU});
    Screen->AdvanceClock(1000);
    Screen->MoveTo(OnScreen(Points.SysMenuIcon()));
    Screen->DoubleClick();
    EXPECT_FALSE(IsWindow(Wnd));
}

TEST_F(FrameFlow, AWindowThatKeepsSysCommandsToItselfIsNotMoved) {
    Handler = [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        // Claiming every WM_SYSCOMMAND keeps the default move from running, though the command is
        // still logged.
        return Msg == WM_SYSCOMMAND;
    };
    Screen->Drag(OnScreen(Points.Title()), {600, 600});
    EXPECT_EQ(WindowRect(Wnd), Place);
    EXPECT_EQ(SysCommands(), std::vector<WPARAM>{SC_MOVE | HTCAPTION});
}

// A display whose window manager moves and sizes windows itself.
class TManagedScreen : public THeadlessBackend {
public:
    // Records the request and returns true, so the window system treats the move or size as taken
    // over.
    bool BeginMoveResize(HWND Top, int Edge, TPoint At) override {
        Asked.push_back({Top, Edge, At});
        return true;
    }
    struct TAsk {
        HWND Top;
        int Edge;
        TPoint At;
    };
    std::vector<TAsk> Asked;
};

TEST_F(FrameFlow, AWindowManagerTakesTheMoveAndTheButtonCountsAsReleased) {
    // The old backend goes first and the window is made again, so it is created while the managed
    // backend is in place.
    Screen.reset();
    auto Managed = std::make_unique<TManagedScreen>();
    TManagedScreen* M = Managed.get();
    Screen = std::move(Managed);
    DestroyWindow(Wnd);
    Wnd = MakeTop(Place, Sizeable);
    const TPoint Corner = OnScreen({299, 199});
    Screen->MoveTo(Corner);
    // The pointer goes on before the program reads the press: the manager is told the press.
    InputMouseButton(TMouseButton::Left, true, Corner);
    // The pointer moves on before the press is read.
    InputMouseMove({Corner.X + 30, Corner.Y + 20});
    Screen->RunUntilIdle();
    ASSERT_EQ(M->Asked.size(), 1u);
    EXPECT_EQ(M->Asked[0].Top, Wnd);
    // The corner press asks for a bottom-right size, at the press point, not where the pointer has
    // got to since.
    EXPECT_EQ(M->Asked[0].Edge, int(WMSZ_BOTTOMRIGHT));
    EXPECT_EQ(M->Asked[0].At, Corner);
    // The button counts as released: the async state's high bit is clear and there is no capture.
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_EQ(GetCapture(), nullptr);
    // The manager moves the window; the window system hears of it from the display.
    InputTopLevelMoved(Wnd, Bounds(300, 200, 350, 250));
    // The display reports the manager's move, and the window's rectangle follows it.
    EXPECT_EQ(WindowRect(Wnd), Bounds(300, 200, 350, 250));
    // And minimises it.
    InputTopLevelMinimized(Wnd, true);
    // Minimising and restoring also come from the display and are seen once messages are handled.
    Screen->RunUntilIdle();
    EXPECT_TRUE(IsIconic(Wnd));
    InputTopLevelMinimized(Wnd, false);
    Screen->RunUntilIdle();
    EXPECT_FALSE(IsIconic(Wnd));
}
} // namespace
