// Destroying windows: what a destroyed child leaves to repaint, the order of the destroy messages
// in a deep tree, handlers that destroy or create windows meanwhile, and the state that pointed
// into the tree.
#include "WinTestFixture.h"

namespace {
// Kept in each window's GWLP_USERDATA; the tests compare screen pixels against these values.
constexpr COLORREF Parent = RGB(0, 160, 0), Kid = RGB(200, 0, 0);

// A green parent of small red children, Rows x Columns of them, newest on top.
struct TGridOfChildren {
    HWND Top;
    std::vector<HWND> Kids;
};

class TeardownTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        Handler = PaintInUserColour;
    }
    // Children are laid out at a 12-pixel column pitch and a 10-pixel row pitch but are only 11 x
    // 9, so a one-pixel strip of the parent shows between neighbours. A child's index in Kids is R
    // * Columns + C. The closing full redraw and idle run leave nothing pending when a test
    // starts.
    TGridOfChildren Grid(int Rows, int Columns) {
        TGridOfChildren G;
        G.Top = MakeTop(Bounds(0, 0, 400, 300), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
        SetWindowLongPtr(G.Top, GWLP_USERDATA, Parent);
        for (int R = 0; R < Rows; ++R)
            for (int C = 0; C < Columns; ++C) {
                HWND K = MakeChild(G.Top, Bounds(C * 12, R * 10, 11, 9));
                SetWindowLongPtr(K, GWLP_USERDATA, Kid);
                G.Kids.push_back(K);
            }
        RedrawWindow(G.Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        Screen->RunUntilIdle();
        return G;
    }
    // Counts only the WM_PAINT entries logged since the last ClearLog, so tests clear the log just
    // before the step they measure.
    int PaintsOf(HWND W) const {
        int N = 0;
        for (const auto& M : Logged({WM_PAINT}))
            N += M.Wnd == W;
        return N;
    }
};

TEST_F(TeardownTest, ChildrenDestroyedOneByOneLeaveTheirAreaToTheParentInOnePaint) {
    auto G = Grid(20, 30);
    ASSERT_EQ(Screen->ScreenPixel({5, 5}), Kid);
    // Cleared here so the paints from Grid's own setup are not counted.
    ClearLog();
    // Every other child, newest first, as a form frees its controls.
    for (size_t I = G.Kids.size(); I-- > 0;)
        if (I % 2 == 0)
            DestroyWindow(G.Kids[I]);
    RECT Pending;
    ASSERT_TRUE(GetUpdateRect(G.Top, &Pending, FALSE));
    // Only even indices are destroyed, and with 30 columns an even index means an even column. The
    // rightmost destroyed child is column 28, spanning 336 to 347 (29 * 12 - 1). The lowest is row
    // 19, spanning 190 to 199. The pending area is therefore the union of every destroyed child's
    // bounds.
    EXPECT_EQ(Pending, (TRect{0, 0, 29 * 12 - 1, 19 * 10 + 9}));
    Screen->RunUntilIdle();
    // All 300 destroys are merged into a single paint of the parent.
    EXPECT_EQ(PaintsOf(G.Top), 1);
    for (size_t I = 0; I < G.Kids.size(); ++I)
        EXPECT_EQ(PaintsOf(G.Kids[I]), 0) << "child " << I << " was not uncovered";
    for (int R = 0; R < 20; ++R)
        for (int C = 0; C < 30; ++C)
            ASSERT_EQ(Screen->ScreenPixel({C * 12 + 5, R * 10 + 4}),
                      (C + R * 30) % 2 ? Kid : Parent)
                << "row " << R << " column " << C;
}

TEST_F(TeardownTest, ValidatingRightAfterADestroyLeavesNothingToPaint) {
    auto G = Grid(2, 2);
    DestroyWindow(G.Kids[3]);
    // Validating at once discards the area the destroyed child left, so no paint follows.
    ValidateRect(G.Top, nullptr);
    RECT Pending;
    EXPECT_FALSE(GetUpdateRect(G.Top, &Pending, FALSE));
    ClearLog();
    Screen->RunUntilIdle();
    EXPECT_EQ(PaintsOf(G.Top), 0);
}

TEST_F(TeardownTest, HiddenParentForgetsWhatItsDestroyedChildLeft) {
    auto G = Grid(1, 2);
    DestroyWindow(G.Kids[0]);
    ShowWindow(G.Top, SW_HIDE);
    ClearLog();
    Screen->RunUntilIdle();
    EXPECT_EQ(PaintsOf(G.Top), 0);
    ShowWindow(G.Top, SW_SHOW);
    Screen->RunUntilIdle();
    // Hiding drops the pending area, and showing repaints anyway. (5, 5) lies in the destroyed
    // first child and shows green, while (17, 5) lies in the surviving child at 12 to 22 and stays
    // red.
    EXPECT_EQ(Screen->ScreenPixel({5, 5}), Parent);
    EXPECT_EQ(Screen->ScreenPixel({17, 5}), Kid);
}

TEST_F(TeardownTest, DeepTreeGetsDestroyParentFirstAndNcDestroyChildrenFirst) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND A = MakeChild(Top, Bounds(0, 0, 100, 100));
    HWND A1 = MakeChild(A, Bounds(0, 0, 20, 20));
    HWND A2 = MakeChild(A, Bounds(30, 0, 20, 20));
    HWND B = MakeChild(Top, Bounds(150, 0, 100, 100));
    ClearLog();
    DestroyWindow(Top);
    // Children are listed top of the z-order first: the newest.
    std::vector<std::pair<HWND, UINT>> Want = {
        {Top, WM_DESTROY}, {B, WM_DESTROY},    {A, WM_DESTROY},    {A2, WM_DESTROY},
        {A1, WM_DESTROY},  {B, WM_NCDESTROY},  {A2, WM_NCDESTROY}, {A1, WM_NCDESTROY},
        {A, WM_NCDESTROY}, {Top, WM_NCDESTROY}};
    // WM_DESTROY goes parent before children and WM_NCDESTROY children before parent. Both visit
    // siblings top of the z-order first, so B, created after A, comes before A.
    EXPECT_EQ(LoggedPairs({WM_DESTROY, WM_NCDESTROY}), Want);
    for (HWND W : {Top, A, A1, A2, B})
        EXPECT_FALSE(IsWindow(W));
}

TEST_F(TeardownTest, HandlersThatDestroyOrCreateWindowsInADyingTreeLeaveNothingBehind) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND A = MakeChild(Top, Bounds(0, 0, 100, 100));
    HWND A1 = MakeChild(A, Bounds(0, 0, 20, 20));
    HWND Late = nullptr;
    Handler = [&](HWND W, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        if (W == Top && Msg == WM_DESTROY) {
            // A1 has not yet heard its own WM_DESTROY when Top hears its own, yet the nested call
            // succeeds.
            EXPECT_TRUE(DestroyWindow(A1)); // already going with the tree
        }
        if (W == A1 && Msg == WM_NCDESTROY)
            Late = CreateWindowEx(0, "RvxTestWindow", "Late", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, A,
                                  nullptr, nullptr, nullptr);
        return false;
    };
    ClearLog();
    DestroyWindow(Top);
    // Three entries, for Top, A and A1, mean the nested DestroyWindow(A1) did not send A1 a second
    // WM_DESTROY.
    EXPECT_EQ(LoggedPairs({WM_DESTROY}).size(), 3u) << "each window hears WM_DESTROY once";
    ASSERT_NE(Late, nullptr);
    // Late is created under A while A is being torn down, and it must still be gone once the outer
    // DestroyWindow returns.
    for (HWND W : {Top, A, A1, Late})
        EXPECT_FALSE(IsWindow(W));
    // Dispatches anything still queued for the dead windows inside this test.
    Screen->RunUntilIdle();
}

TEST_F(TeardownTest, FocusCaptureAndMouseTrackingInADestroyedSubtreeAreCleared) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Panel = MakeChild(Top, Bounds(10, 10, 100, 100));
    HWND Inner = MakeChild(Panel, Bounds(10, 10, 50, 50));
    // Panel sits at 10,10 and Inner at 10,10 inside it, so Inner covers 20 to 70 on the screen and
    // (30, 30) is over it. TME_LEAVE tracking is only armed while the pointer is over the tracked
    // window.
    Screen->MoveTo({30, 30});
    SetFocus(Inner);
    SetCapture(Inner);
    TRACKMOUSEEVENT Track;
    Track.dwFlags = TME_LEAVE;
    Track.hwndTrack = Inner;
    ASSERT_TRUE(TrackMouseEvent(&Track));
    ClearLog();
    DestroyWindow(Panel);
    EXPECT_EQ(GetFocus(), Top);
    EXPECT_EQ(GetCapture(), nullptr);
    TRACKMOUSEEVENT Query;
    Query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&Query));
    EXPECT_EQ(Query.hwndTrack, nullptr);
    // (200, 150) is outside where Inner was but still inside Top, so a tracking left armed would
    // report a leave here.
    Screen->MoveTo({200, 150});
    EXPECT_TRUE(Logged({WM_MOUSELEAVE}).empty());
}
} // namespace
