// TrackMouseEvent and WM_MOUSELEAVE through pointer moves of the headless screen: where the pointer
// may go without a leave, where it may not, the capture rule and bad requests.
#include "WinTestFixture.h"

namespace {
class MouseTrackingTest : public WinTest {
protected:
    // A captioned window at (100, 100) with a child; a second window beside it.
    void SetUp() override {
        WinTest::SetUp();
        // A captioned popup 200x150 at (100, 100), a 40x40 child at client (100, 50), and a plain
        // window at (400, 100).
        Framed = MakeTop(Bounds(100, 100, 200, 150), WS_POPUP | WS_CAPTION | WS_VISIBLE);
        Child = MakeChild(Framed, Bounds(100, 50, 40, 40));
        Beside = MakeTop(Bounds(400, 100, 100, 100));
        RECT Client{0, 0, 0, 0};
        GetClientRect(Framed, &Client);
        POINT Origin{0, 0};
        ClientToScreen(Framed, &Origin);
        // Client (20, 20) is inside Framed's client area and left of the child, which starts at x
        // 100.
        InFramed = {Origin.X + 20, Origin.Y + 20};
        // Client (110, 60) lies within the child's 100..140 by 50..90.
        OnChild = {Origin.X + 110, Origin.Y + 60};
        OnCaption = {150, 105};
        // The client area starts below y 105, so (150, 105) is on the caption.
        ASSERT_GT(Origin.Y, OnCaption.Y);
    }
    // Asks for tracking of Wnd with Flags, TME_LEAVE by default, and returns TrackMouseEvent's
    // result.
    BOOL Track(HWND Wnd, DWORD Flags = TME_LEAVE) {
        TRACKMOUSEEVENT E;
        E.dwFlags = Flags;
        E.hwndTrack = Wnd;
        return TrackMouseEvent(&E);
    }
    HWND Tracked() {
        TRACKMOUSEEVENT E;
        // TME_QUERY fills hwndTrack with the window now tracked, nullptr when there is none.
        E.dwFlags = TME_QUERY;
        EXPECT_TRUE(TrackMouseEvent(&E));
        return E.hwndTrack;
    }
    std::vector<HWND> Leaves() const {
        std::vector<HWND> Out;
        // Windows sent WM_MOUSELEAVE since the last ClearLog, in order.
        for (const auto& M : Logged({WM_MOUSELEAVE}))
            Out.push_back(M.Wnd);
        return Out;
    }

    HWND Framed = nullptr, Child = nullptr, Beside = nullptr;

public:
    // Public so the member pointers in the move cases can name these points from outside the
    // fixture.
    TPoint InFramed, OnChild, OnCaption;
};

struct TMoveCase {
    const char* Name;
    TPoint MouseTrackingTest::*Where; // a point of the fixture, or Elsewhere
    TPoint Elsewhere;
    bool Leaves;
};

class LeaveTest : public MouseTrackingTest, public ::testing::WithParamInterface<TMoveCase> {};

TEST_P(LeaveTest, TrackedWindowHearsOnceWhenThePointerLeavesItsClientArea) {
    const auto& C = GetParam();
    Screen->MoveTo(InFramed);
    ASSERT_TRUE(Track(Framed));
    EXPECT_EQ(Tracked(), Framed);
    ClearLog();
    // A null member pointer selects the fixed point Elsewhere.
    const TPoint To = C.Where ? this->*C.Where : C.Elsewhere;
    Screen->MoveTo(To);
    // A second move one pixel on must not bring a second leave: exactly one is expected.
    Screen->MoveTo({To.X + 1, To.Y});
    EXPECT_EQ(Leaves(), C.Leaves ? std::vector<HWND>{Framed} : std::vector<HWND>{});
    // A leave ends the tracking.
    EXPECT_EQ(Tracked(), C.Leaves ? nullptr : Framed);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, LeaveTest,
    ::testing::Values(TMoveCase{"WithinTheClientArea", nullptr, {200, 240}, false},
                      TMoveCase{"OntoAChild", &MouseTrackingTest::OnChild, {}, true},
                      TMoveCase{"OntoTheCaption", &MouseTrackingTest::OnCaption, {}, true},
                      TMoveCase{"OntoAnotherWindow", nullptr, {450, 150}, true},
                      TMoveCase{"OffEveryWindow", nullptr, {900, 900}, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The pointer is already on the child, outside Framed's client area, when tracking starts. The
// leave comes as soon as messages are handled.
TEST_F(MouseTrackingTest, TrackingAWindowThePointerIsNotOverLeavesAtOnce) {
    Screen->MoveTo(OnChild);
    ClearLog();
    ASSERT_TRUE(Track(Framed));
    Screen->RunUntilIdle();
    EXPECT_EQ(Leaves(), std::vector<HWND>{Framed});
    EXPECT_EQ(Tracked(), nullptr);
}

TEST_F(MouseTrackingTest, CancelStopsTheLeaveAndANewWindowTakesTheTracking) {
    Screen->MoveTo(InFramed);
    ASSERT_TRUE(Track(Framed));
    // TME_CANCEL together with TME_LEAVE stops the tracking.
    ASSERT_TRUE(Track(Framed, TME_LEAVE | TME_CANCEL));
    EXPECT_EQ(Tracked(), nullptr);
    ClearLog();
    Screen->MoveTo(OnChild);
    EXPECT_TRUE(Leaves().empty());
    // Tracking the child instead; going back to the parent's client area leaves the child.
    ASSERT_TRUE(Track(Child));
    Screen->MoveTo(InFramed);
    EXPECT_EQ(Leaves(), std::vector<HWND>{Child});
}

TEST_F(MouseTrackingTest, WhileCapturedTheLeaveWaitsForTheCaptureToEndOutside) {
    Screen->MoveTo(InFramed);
    ASSERT_TRUE(Track(Framed));
    SetCapture(Framed);
    ClearLog();
    // While captured, moving off every window and onto the child sends no leave.
    Screen->MoveTo({900, 900});
    Screen->MoveTo(OnChild);
    EXPECT_TRUE(Leaves().empty()) << "captured: no leave yet";
    // The capture ends with the pointer outside the client area, so the leave follows.
    ReleaseCapture();
    Screen->RunUntilIdle();
    EXPECT_EQ(Leaves(), std::vector<HWND>{Framed});

    Screen->MoveTo(InFramed);
    ASSERT_TRUE(Track(Framed));
    SetCapture(Framed);
    Screen->MoveTo({900, 900});
    // This time the pointer is back inside before the capture ends, so no leave comes and tracking
    // stays.
    Screen->MoveTo(InFramed);
    ClearLog();
    ReleaseCapture();
    Screen->RunUntilIdle();
    EXPECT_TRUE(Leaves().empty()) << "the capture ended inside";
    EXPECT_EQ(Tracked(), Framed);
}

TEST_F(MouseTrackingTest, BadRequestsFailWithAReason) {
    EXPECT_FALSE(TrackMouseEvent(nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    TRACKMOUSEEVENT E;
    E.dwFlags = TME_LEAVE;
    E.hwndTrack = Framed;
    // A cbSize smaller than the structure is refused.
    E.cbSize = 8;
    EXPECT_FALSE(TrackMouseEvent(&E));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    E.cbSize = sizeof E;
    E.dwFlags = 0x1; // hovering is not offered
    EXPECT_FALSE(TrackMouseEvent(&E));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    E.dwFlags = TME_LEAVE;
    E.hwndTrack = reinterpret_cast<HWND>(uintptr_t(0x4321));
    EXPECT_FALSE(TrackMouseEvent(&E));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    // None of the failed requests left any tracking.
    EXPECT_EQ(Tracked(), nullptr);
}
} // namespace
