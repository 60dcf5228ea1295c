// Standard scroll bars: what clicks, held presses and thumb drags send to the window, and the
// pixels of the drawn bars.
#include "WinTestFixture.h"

#include "win32/WinGdi.h"

namespace {
// A 200x200 window at (100, 100) with both bars: the client is 184x184, the vertical bar covers
// x 184..199, y 0..183 (arrows 16 long, a track of 152), the horizontal one y 184..199.
constexpr TPoint Origin{100, 100};
constexpr int BarX = 184 + 8; // middle of the vertical bar, in window coordinates
constexpr int Track = 152;

struct TScrollEvent {
    UINT Msg;
    WORD Code;
    WORD Pos;
    friend bool operator==(const TScrollEvent&, const TScrollEvent&) = default;
    friend std::ostream& operator<<(std::ostream& O, const TScrollEvent& E) {
        return O << (E.Msg == WM_VSCROLL ? "V" : "H") << E.Code << "@" << E.Pos;
    }
};

class ScrollBarTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        Wnd = MakeTop(Bounds(Origin.X, Origin.Y, 200, 200),
                      WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
        SetRange(SB_VERT, 0, 99, 10, 50);
        SetRange(SB_HORZ, 0, 99, 10, 0);
        Screen->RunUntilIdle();
        ClearLog();
    }

    void SetRange(int Bar, int Min, int Max, UINT Page, int Pos, UINT Extra = 0) {
        SCROLLINFO I;
        I.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | Extra;
        I.nMin = Min;
        I.nMax = Max;
        I.nPage = Page;
        I.nPos = Pos;
        SetScrollInfo(Wnd, Bar, &I, TRUE);
    }

    std::vector<TScrollEvent> Events() const {
        std::vector<TScrollEvent> Out;
        for (auto& M : Logged({WM_VSCROLL, WM_HSCROLL}))
            Out.push_back({M.Msg, LOWORD(M.WParam), HIWORD(M.WParam)});
        return Out;
    }

    TPoint At(int X, int Y) const { return {Origin.X + X, Origin.Y + Y}; }
    // Where the vertical thumb starts (window y) for a position of the 0..99 range with page 10.
    static int ThumbTop(int Pos) { return 16 + (Track - 15) * Pos / 90; }

    HWND Wnd = nullptr;
};

struct TClickCase {
    const char* Name;
    TPoint Window;
    std::vector<TScrollEvent> Want;
};

class ScrollBarClickTest : public ScrollBarTest,
                           public ::testing::WithParamInterface<TClickCase> {};

TEST_P(ScrollBarClickTest, ClickSendsItsCodeThenEndScroll) {
    const auto& C = GetParam();
    Screen->MoveTo(At(C.Window.X, C.Window.Y));
    Screen->Click();
    EXPECT_EQ(Events(), C.Want);
    EXPECT_EQ(GetCapture(), nullptr);
}

constexpr WORD V = 0; // placeholder so the table reads as message, code, position
INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarClickTest,
    ::testing::Values(
        TClickCase{
            "UpArrow", {BarX, 8}, {{WM_VSCROLL, SB_LINEUP, V}, {WM_VSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"DownArrow",
                   {BarX, 183},
                   {{WM_VSCROLL, SB_LINEDOWN, V}, {WM_VSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"TrackAboveThumb",
                   {BarX, 40},
                   {{WM_VSCROLL, SB_PAGEUP, V}, {WM_VSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"TrackBelowThumb",
                   {BarX, 150},
                   {{WM_VSCROLL, SB_PAGEDOWN, V}, {WM_VSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"ThumbUnmoved",
                   {BarX, 92 + 7}, // the thumb starts at 16 + 137 * 50 / 90
                   {{WM_VSCROLL, SB_THUMBPOSITION, 50}, {WM_VSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{
            "LeftArrow", {8, 192}, {{WM_HSCROLL, SB_LINELEFT, V}, {WM_HSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"RightArrow",
                   {175, 192},
                   {{WM_HSCROLL, SB_LINERIGHT, V}, {WM_HSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"HorizontalTrack",
                   {100, 192},
                   {{WM_HSCROLL, SB_PAGERIGHT, V}, {WM_HSCROLL, SB_ENDSCROLL, V}}},
        TClickCase{"CornerBox", {BarX, 192}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ScrollBarTest, HitTestNamesTheBars) {
    auto Hit = [&](int X, int Y) {
        return SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(Origin.X + X, Origin.Y + Y));
    };
    EXPECT_EQ(Hit(BarX, 100), HTVSCROLL);
    EXPECT_EQ(Hit(100, 192), HTHSCROLL);
    EXPECT_EQ(Hit(100, 100), HTCLIENT);
    EXPECT_NE(Hit(BarX, 192), HTVSCROLL);
    EXPECT_NE(Hit(BarX, 192), HTHSCROLL);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAfterADelayOnlyWhileThePointerStaysOnIt) {
    Screen->MoveTo(At(BarX, 183));
    Screen->Press();
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(GetCapture(), Wnd);
    Screen->AdvanceClock(399);
    EXPECT_EQ(Events().size(), 1u);
    Screen->AdvanceClock(1);
    EXPECT_EQ(Events().size(), 2u);
    Screen->AdvanceClock(300);
    EXPECT_EQ(Events().size(), 5u);
    Screen->MoveTo(At(BarX, 100)); // off the arrow: it pops up and stops repeating
    Screen->AdvanceClock(300);
    EXPECT_EQ(Events().size(), 5u);
    Screen->MoveTo(At(BarX, 183));
    Screen->AdvanceClock(100);
    EXPECT_EQ(Events().size(), 6u);
    Screen->Release();
    auto All = Events();
    for (size_t I = 0; I + 1 < All.size(); ++I)
        EXPECT_EQ(All[I].Code, SB_LINEDOWN);
    EXPECT_EQ(All.back().Code, SB_ENDSCROLL);
    // The window itself saw none of the mouse input of the press.
    EXPECT_TRUE(Logged({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
}

TEST_F(ScrollBarTest, HeldTrackPagesUntilTheThumbReachesThePointer) {
    // The window scrolls as asked, so the thumb moves towards the pointer at y 150.
    Handler = [&](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
        if (Msg == WM_VSCROLL && LOWORD(WParam) == SB_PAGEDOWN)
            SetScrollPos(Wnd, SB_VERT, GetScrollPos(Wnd, SB_VERT) + 10, TRUE);
        return false;
    };
    Screen->MoveTo(At(BarX, 150));
    Screen->Press();
    Screen->AdvanceClock(2000);
    Screen->Release();
    // 50 -> 60 -> 70 -> 80: the thumb (15 long) then covers y 150.
    EXPECT_EQ(GetScrollPos(Wnd, SB_VERT), 80);
    EXPECT_LE(ThumbTop(80), 150);
}

TEST_F(ScrollBarTest, ThumbDragReportsTrackPositionsWithCaptureAndEndsWithThePosition) {
    const int Grab = ThumbTop(50) + 5;
    Screen->MoveTo(At(BarX, Grab));
    Screen->Press();
    EXPECT_EQ(GetCapture(), Wnd);
    Screen->MoveTo(At(BarX, Grab + 30)); // 30 of 137 free pixels: position 50 + 19.7
    SCROLLINFO Info;
    Info.fMask = SIF_TRACKPOS | SIF_POS;
    GetScrollInfo(Wnd, SB_VERT, &Info);
    EXPECT_EQ(Info.nTrackPos, 70);
    EXPECT_EQ(Info.nPos, 50);                    // nobody moved the position itself
    Screen->MoveTo(At(BarX + 300, Grab + 1000)); // far away, outside the window: held at the end
    Screen->MoveTo(At(BarX, -500));              // and at the start
    Screen->Release();
    std::vector<TScrollEvent> Want = {{WM_VSCROLL, SB_THUMBTRACK, 70},
                                      {WM_VSCROLL, SB_THUMBTRACK, 90},
                                      {WM_VSCROLL, SB_THUMBTRACK, 0},
                                      {WM_VSCROLL, SB_THUMBPOSITION, 0},
                                      {WM_VSCROLL, SB_ENDSCROLL, 0}};
    EXPECT_EQ(Events(), Want);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(Logged({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
}

TEST_F(ScrollBarTest, LosingTheCaptureEndsThePress) {
    Screen->MoveTo(At(BarX, 8));
    Screen->Press();
    ReleaseCapture();
    Screen->AdvanceClock(1000);
    EXPECT_EQ(Events(), (std::vector<TScrollEvent>{{WM_VSCROLL, SB_LINEUP, 0},
                                                   {WM_VSCROLL, SB_ENDSCROLL, 0}}));
    Screen->Release();
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ScrollBarTest, DisabledArrowsAndEmptyRangesIgnoreClicks) {
    EnableScrollBar(Wnd, SB_VERT, ESB_DISABLE_LTUP);
    Screen->MoveTo(At(BarX, 8));
    Screen->Click();
    EXPECT_TRUE(Events().empty());
    Screen->MoveTo(At(BarX, 183));
    Screen->Click();
    EXPECT_EQ(Events().size(), 2u);
    ClearLog();
    SetRange(SB_HORZ, 0, 5, 10, 0, SIF_DISABLENOSCROLL);
    Screen->MoveTo(At(175, 192));
    Screen->Click();
    Screen->MoveTo(At(100, 192));
    Screen->Click();
    EXPECT_TRUE(Events().empty());
}

TEST_F(ScrollBarTest, RangesShowAndHideTheBarUnlessAskedToStayDisabled) {
    RECT C;
    SetRange(SB_HORZ, 0, 50, 100, 0); // nothing to scroll: the bar goes, the client grows
    EXPECT_FALSE(GetWindowLong(Wnd, GWL_STYLE) & WS_HSCROLL);
    GetClientRect(Wnd, &C);
    EXPECT_EQ(C.Height(), 200);
    SetRange(SB_HORZ, 0, 500, 100, 0);
    EXPECT_TRUE(GetWindowLong(Wnd, GWL_STYLE) & WS_HSCROLL);
    GetClientRect(Wnd, &C);
    EXPECT_EQ(C.Height(), 184);
    EXPECT_FALSE(Logged({WM_SIZE}).empty());
    SetRange(SB_HORZ, 0, 50, 100, 0, SIF_DISABLENOSCROLL);
    EXPECT_TRUE(GetWindowLong(Wnd, GWL_STYLE) & WS_HSCROLL);
    ShowScrollBar(Wnd, SB_BOTH, FALSE);
    EXPECT_FALSE(GetWindowLong(Wnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(ScrollBarTest, PositionStaysWithinTheRangeLessAPage) {
    EXPECT_EQ(SetScrollPos(Wnd, SB_VERT, 95, TRUE), 50);
    EXPECT_EQ(GetScrollPos(Wnd, SB_VERT), 90);
    SetScrollPos(Wnd, SB_VERT, -4, TRUE);
    EXPECT_EQ(GetScrollPos(Wnd, SB_VERT), 0);
    SCROLLINFO Info;
    Info.fMask = SIF_PAGE;
    Info.nPage = 1000;
    SetScrollInfo(Wnd, SB_VERT, &Info, TRUE);
    Info.fMask = SIF_ALL;
    GetScrollInfo(Wnd, SB_VERT, &Info);
    EXPECT_EQ(Info.nPage, 100u); // never more than the range
}

TEST_F(ScrollBarTest, DrawnInTheClassicLook) {
    auto Pixel = [&](int X, int Y) {
        return Screen->ScreenPixel(At(X, Y));
    };
    // Arrow buttons: raised edge, black glyph in the middle.
    EXPECT_EQ(Pixel(184, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Pixel(199, 15), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Pixel(BarX, 8), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(Pixel(BarX, 175), GetSysColor(COLOR_BTNTEXT));
    // Track, then the thumb's raised edge where position 50 puts it.
    const int Top = ThumbTop(50);
    EXPECT_EQ(Pixel(BarX, 30), GetSysColor(COLOR_SCROLLBAR));
    EXPECT_EQ(Pixel(BarX, Top), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Pixel(BarX, Top + 7), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(BarX, Top + 14), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Pixel(BarX, Top + 15), GetSysColor(COLOR_SCROLLBAR));
    // The corner box.
    EXPECT_EQ(Pixel(BarX, 192), GetSysColor(COLOR_BTNFACE));

    // A new position with redraw moves the thumb on the screen.
    SetScrollPos(Wnd, SB_VERT, 0, TRUE);
    Screen->RunUntilIdle();
    EXPECT_EQ(Pixel(BarX, 16), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Pixel(BarX, Top + 7), GetSysColor(COLOR_SCROLLBAR));

    // Nothing to scroll: grey etched arrows and no thumb.
    SetRange(SB_VERT, 0, 5, 10, 0, SIF_DISABLENOSCROLL);
    Screen->RunUntilIdle();
    EXPECT_EQ(Pixel(BarX, 8), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(Pixel(BarX, 20), GetSysColor(COLOR_SCROLLBAR));
}

TEST_F(ScrollBarTest, PressedPartsLookPressed) {
    auto Pixel = [&](int X, int Y) {
        return Screen->ScreenPixel(At(X, Y));
    };
    Screen->MoveTo(At(BarX, 8));
    Screen->Press();
    EXPECT_EQ(Pixel(184, 0), GetSysColor(COLOR_BTNSHADOW)); // flat frame
    EXPECT_EQ(Pixel(BarX + 1, 9), GetSysColor(COLOR_BTNTEXT));
    Screen->Release();
    EXPECT_EQ(Pixel(184, 0), GetSysColor(COLOR_3DLIGHT));
    Screen->MoveTo(At(BarX, 30));
    Screen->Press();
    EXPECT_EQ(Pixel(BarX, 30), GetSysColor(COLOR_3DDKSHADOW));
    Screen->Release();
    EXPECT_EQ(Pixel(BarX, 30), GetSysColor(COLOR_SCROLLBAR));
}
} // namespace
