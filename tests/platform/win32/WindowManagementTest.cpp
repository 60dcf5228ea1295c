// Windows as objects: focus, visibility, deferred positioning, destruction, posting, hooks and
// timers on the virtual clock.
#include "WinTestFixture.h"

#include "rtl/Exceptions.h"

#include <cstring>

namespace {
TEST_F(WinTest, KillFocusSeesTheNewFocusAndSetFocusMayPassItOn) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND A = MakeChild(Top, Bounds(0, 0, 50, 50));
    HWND Panel = MakeChild(Top, Bounds(60, 0, 50, 50));
    HWND Inner = MakeChild(Panel, Bounds(0, 0, 20, 20));
    SetFocus(A);
    HWND FocusDuringKill = nullptr;
    // While A handles WM_KILLFOCUS, GetFocus already reads Panel; Panel's WM_SETFOCUS passes focus
    // on to Inner, which makes a second kill and set pair inside the first change.
    Handler = [&](HWND W, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        if (W == A && Msg == WM_KILLFOCUS)
            FocusDuringKill = GetFocus();
        if (W == Panel && Msg == WM_SETFOCUS)
            SetFocus(Inner);
        return false;
    };
    ClearLog();
    SetFocus(Panel);
    EXPECT_EQ(FocusDuringKill, Panel);
    EXPECT_EQ(GetFocus(), Inner);
    auto Got = LoggedPairs({WM_SETFOCUS, WM_KILLFOCUS});
    // The nested SetFocus runs inside Panel's WM_SETFOCUS, so Panel's set is logged before its own
    // kill and Inner's set comes last.
    EXPECT_EQ(
        Got,
        (std::vector<std::pair<HWND, UINT>>{
            {A, WM_KILLFOCUS}, {Panel, WM_SETFOCUS}, {Panel, WM_KILLFOCUS}, {Inner, WM_SETFOCUS}}));
}

TEST_F(WinTest, VisibilityFollowsAncestorsAndShowWindowReportsThePreviousState) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200), WS_POPUP);
    HWND Child = MakeChild(Top, Bounds(0, 0, 50, 50));
    EXPECT_FALSE(IsWindowVisible(Child));
    // ShowWindow returns the window's own earlier visibility: Top was made without WS_VISIBLE, so
    // FALSE, while Child has WS_VISIBLE yet reads invisible until its parent is shown.
    EXPECT_FALSE(ShowWindow(Top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(Child));
    EXPECT_TRUE(ShowWindow(Child, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(Child));
    // Hiding a window already hidden reports FALSE, the state before the call.
    EXPECT_FALSE(ShowWindow(Child, SW_HIDE));
    ShowWindow(Top, SW_SHOWMINIMIZED);
    EXPECT_TRUE(IsIconic(Top));
    // A minimized window still counts as visible.
    EXPECT_TRUE(IsWindowVisible(Top));
}

TEST_F(WinTest, DeferredPositioningMovesTheWholeBatchBeforeAnyNotification) {
    HWND Top = MakeTop(Bounds(0, 0, 400, 300));
    HWND W[3];
    for (int I = 0; I < 3; ++I)
        W[I] = MakeChild(Top, Bounds(I * 10, 0, 8, 8), WS_CHILD);
    std::vector<std::vector<TRect>> SeenAtEachNotice;
    Handler = [&](HWND H, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        // Each WM_WINDOWPOSCHANGED takes a snapshot of all three rects; every snapshot must
        // already hold the final positions of the whole batch.
        if (Msg == WM_WINDOWPOSCHANGED && H != Top) {
            std::vector<TRect> All;
            for (HWND X : W) {
                RECT R;
                GetWindowRect(X, &R);
                All.push_back(R);
            }
            SeenAtEachNotice.push_back(All);
        }
        return false;
    };
    HDWP Batch = BeginDeferWindowPos(3);
    ASSERT_NE(Batch, nullptr);
    for (int I = 0; I < 3; ++I) {
        // DeferWindowPos may hand back a different handle, so each result replaces Batch.
        Batch = DeferWindowPos(Batch, W[I], HWND_TOP, 100 + I, 50, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ASSERT_NE(Batch, nullptr);
    }
    ASSERT_TRUE(EndDeferWindowPos(Batch));
    ASSERT_EQ(SeenAtEachNotice.size(), 3u);
    // Only x changes, to 100 + I, with y 50; SWP_NOSIZE keeps each window 8 by 8.
    std::vector<TRect> Final = {Bounds(100, 50, 8, 8), Bounds(101, 50, 8, 8),
                                Bounds(102, 50, 8, 8)};
    for (auto& Seen : SeenAtEachNotice)
        EXPECT_EQ(Seen, Final);
    for (HWND X : W)
        EXPECT_TRUE(IsWindowVisible(X));
    // Each went to the top in turn: the last one is now the topmost sibling.
    EXPECT_EQ(GetWindow(Top, GW_CHILD), W[2]);
    EXPECT_EQ(GetWindow(W[2], GW_HWNDNEXT), W[1]);
    EXPECT_EQ(GetFocus(), Top); // no activation, no focus change
}

TEST_F(WinTest, DeferredPositioningAnnouncesEveryChangeBeforeMovingAny) {
    HWND Top = MakeTop(Bounds(0, 0, 400, 300));
    HWND W[3];
    for (int I = 0; I < 3; ++I)
        W[I] = MakeChild(Top, Bounds(I * 10, 0, 8, 8));
    auto Order = [&] {
        std::vector<HWND> Out;
        for (HWND C = GetWindow(Top, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
            Out.push_back(C);
        return Out;
    };
    const std::vector<HWND> OrderBefore = Order();
    std::vector<std::vector<HWND>> OrderAtEachAnnouncement;
    std::vector<TRect> RectAtEachAnnouncement;
    // At each WM_WINDOWPOSCHANGING the handler stores the sibling order and W[0]'s rect, and
    // rewrites y in W[1]'s entry to 7.
    Handler = [&](HWND H, UINT Msg, WPARAM, LPARAM LParam, LRESULT&) {
        if (Msg == WM_WINDOWPOSCHANGING && H != Top) {
            OrderAtEachAnnouncement.push_back(Order());
            RECT R;
            GetWindowRect(W[0], &R);
            RectAtEachAnnouncement.push_back(R);
            // What the window's handler makes of its entry is what is applied.
            auto* Pos = reinterpret_cast<WINDOWPOS*>(LParam);
            if (H == W[1])
                Pos->y = 7;
        }
        return false;
    };
    ClearLog();
    HDWP Batch = BeginDeferWindowPos(3);
    Batch = DeferWindowPos(Batch, W[0], HWND_TOP, 50, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Batch = DeferWindowPos(Batch, W[1], HWND_BOTTOM, 60, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Batch = DeferWindowPos(Batch, W[2], HWND_TOP, 70, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(EndDeferWindowPos(Batch));
    // All three changing notices come before any changed notice, each group in the order the
    // entries were added.
    EXPECT_EQ(LoggedPairs({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}),
              (std::vector<std::pair<HWND, UINT>>{{W[0], WM_WINDOWPOSCHANGING},
                                                  {W[1], WM_WINDOWPOSCHANGING},
                                                  {W[2], WM_WINDOWPOSCHANGING},
                                                  {W[0], WM_WINDOWPOSCHANGED},
                                                  {W[1], WM_WINDOWPOSCHANGED},
                                                  {W[2], WM_WINDOWPOSCHANGED}}));
    ASSERT_EQ(OrderAtEachAnnouncement.size(), 3u);
    for (size_t I = 0; I < 3; ++I) {
        // Nothing has moved or restacked at any announcement: the order is as before and W[0]
        // still sits at its starting rect.
        EXPECT_EQ(OrderAtEachAnnouncement[I], OrderBefore);
        EXPECT_EQ(RectAtEachAnnouncement[I], Bounds(0, 0, 8, 8));
    }
    // Starting from W[2], W[1], W[0]: raising W[0] gives W[0], W[2], W[1]; sending W[1] to the
    // bottom leaves that order; raising W[2] gives W[2], W[0], W[1].
    EXPECT_EQ(Order(), (std::vector<HWND>{W[2], W[0], W[1]}));
    RECT R;
    GetWindowRect(W[1], &R);
    // x 60 comes from the entry and y 7 from the handler's edit.
    EXPECT_EQ(R, Bounds(60, 7, 8, 8));
}

TEST_F(WinTest, FocusLeavingAWindowHiddenByABatchSeesTheRaisesBeforeIt) {
    HWND Top = MakeTop(Bounds(0, 0, 400, 300));
    HWND Low = MakeChild(Top, Bounds(0, 0, 8, 8));
    HWND Focused = MakeChild(Top, Bounds(10, 0, 8, 8));
    SetFocus(Focused);
    HWND TopChildAtKill = nullptr;
    // The batch raises Low and hides Focused; the top child read during Focused's WM_KILLFOCUS
    // shows whether the raise was already applied.
    Handler = [&](HWND H, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        if (H == Focused && Msg == WM_KILLFOCUS)
            TopChildAtKill = GetWindow(Top, GW_CHILD);
        return false;
    };
    HDWP Batch = BeginDeferWindowPos(2);
    Batch = DeferWindowPos(Batch, Low, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Batch = DeferWindowPos(Batch, Focused, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    ASSERT_TRUE(EndDeferWindowPos(Batch));
    EXPECT_EQ(TopChildAtKill, Low);
    // Hiding the focused child leaves the focus with its parent.
    EXPECT_EQ(GetFocus(), Top);
}

TEST_F(WinTest, OnlyTheHandlesOfLiveWindowsNameWindows) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HWND Gone = MakeChild(Top, Bounds(0, 0, 10, 10));
    HWND Live = MakeChild(Top, Bounds(10, 0, 10, 10));
    DestroyWindow(Gone);
    EXPECT_TRUE(IsWindow(Live));
    // Handles a small or large offset away from a live one must be rejected as well as a destroyed
    // handle, null and the all-ones value.
    const auto At = [&](intptr_t Offset) {
        return reinterpret_cast<HWND>(reinterpret_cast<intptr_t>(Live) + Offset);
    };
    for (HWND Wrong :
         {Gone, static_cast<HWND>(nullptr), reinterpret_cast<HWND>(0x1234), At(1), At(2),
          At(4000000), At(-0x7fffffff), reinterpret_cast<HWND>(~uintptr_t(0))}) {
        EXPECT_FALSE(IsWindow(Wrong)) << Wrong;
        // Reset first, so the check below shows that GetParent itself set
        // ERROR_INVALID_WINDOW_HANDLE.
        SetLastError(0);
        EXPECT_EQ(GetParent(Wrong), nullptr) << Wrong;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE)) << Wrong;
    }
}

// Raises in one batch leave the siblings in the order raising them one at a time gives, wherever
// the raised windows were: on top already in that order, on top in another, deep in the list.
TEST_F(WinTest, ABatchOfRaisesOrdersTheSiblingsAsRaisingThemOneByOne) {
    HWND Top = MakeTop(Bounds(0, 0, 400, 300));
    constexpr int Count = 10;
    std::vector<HWND> W; // made last on top: W[Count - 1] is the top one
    for (int I = 0; I < Count; ++I)
        W.push_back(MakeChild(Top, Bounds(I * 10, 0, 8, 8)));
    auto Order = [&] {
        std::vector<HWND> Got;
        for (HWND C = GetWindow(Top, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
            Got.push_back(C);
        return Got;
    };
    // The cases run one after another on the same windows, each starting from the order the
    // previous case left.
    const std::vector<std::vector<int>> Cases = {
        {8, 9},          // the top two, already in that order
        {9, 8},          // the top two, the other way round
        {0, 1, 2},       // from the bottom
        {5, 9, 4},       // the top one among others
        {3, 0, 7, 2, 9}, // all over
    };
    for (const std::vector<int>& Raises : Cases) {
        std::vector<HWND> Expected = Order();
        HDWP Batch = BeginDeferWindowPos(int(Raises.size()));
        for (int I : Raises) {
            Batch = DeferWindowPos(Batch, W[size_t(I)], HWND_TOP, 0, 0, 0, 0,
                                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            // Expected is built by raising one at a time: remove the window, then put it first.
            // For {8, 9} from W[9], W[8], ..., W[8] goes first, then W[9], so the order ends as it
            // began.
            std::erase(Expected, W[size_t(I)]);
            Expected.insert(Expected.begin(), W[size_t(I)]);
        }
        ASSERT_TRUE(EndDeferWindowPos(Batch));
        EXPECT_EQ(Order(), Expected) << "raising " << testing::PrintToString(Raises);
    }
}

TEST_F(WinTest, DeferredPositioningFailsCleanlyOnABadWindow) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HDWP Batch = BeginDeferWindowPos(1);
    // A bad window makes DeferWindowPos return null; the check below shows the batch cannot be
    // ended after that.
    EXPECT_EQ(
        DeferWindowPos(Batch, reinterpret_cast<HWND>(0x1234), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE),
        nullptr);
    EXPECT_FALSE(EndDeferWindowPos(Batch)); // the batch went with the failure
    // A null batch fails as well.
    EXPECT_FALSE(EndDeferWindowPos(nullptr));
    (void)Top;
}

TEST_F(WinTest, PositionChangesAnnounceMoveAndSizeWithClientSize) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    // Made directly rather than with MakeChild so that it can carry WS_EX_CLIENTEDGE.
    HWND Child = CreateWindowEx(WS_EX_CLIENTEDGE, "RvxTestWindow", "", WS_CHILD | WS_VISIBLE, 0, 0,
                                50, 50, Top, nullptr, nullptr, nullptr);
    ClearLog();
    SetWindowPos(Child, nullptr, 5, 6, 60, 40, SWP_NOZORDER);
    auto Seen = Logged({WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE});
    ASSERT_EQ(Seen.size(), 3u);
    // The order is fixed: WM_WINDOWPOSCHANGED first, then WM_SIZE, then WM_MOVE.
    EXPECT_EQ(Seen[0].Msg, UINT(WM_WINDOWPOSCHANGED));
    EXPECT_EQ(Seen[1].Msg, UINT(WM_SIZE));
    EXPECT_EQ(LOWORD(uintptr_t(Seen[1].LParam)), 60 - 4); // client edge of 2 on each side
    EXPECT_EQ(Seen[2].Msg, UINT(WM_MOVE));
    RECT C;
    GetClientRect(Child, &C);
    // The height follows the same rule as the width: 40 - 4 = 36.
    EXPECT_EQ(C, (TRect{0, 0, 56, 36}));
}

TEST_F(WinTest, CloseDestroysParentFirstAndPostsToDeadWindowsAreDropped) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Child = MakeChild(Top, Bounds(0, 0, 50, 50));
    UINT Custom = RegisterWindowMessage("RvxTestCustom");
    // Posted before the close, so it is still in the queue when Child is destroyed.
    PostMessage(Child, Custom, 42, 0);
    ClearLog();
    SendMessage(Top, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(Top));
    EXPECT_FALSE(IsWindow(Child));
    auto Got = LoggedPairs({WM_DESTROY, WM_NCDESTROY});
    // WM_DESTROY goes parent then child, and WM_NCDESTROY goes child then parent.
    EXPECT_EQ(
        Got,
        (std::vector<std::pair<HWND, UINT>>{
            {Top, WM_DESTROY}, {Child, WM_DESTROY}, {Child, WM_NCDESTROY}, {Top, WM_NCDESTROY}}));
    ClearLog();
    // Pumping the queue must not deliver the message queued for the destroyed Child.
    Screen->RunUntilIdle();
    EXPECT_TRUE(Logged({Custom}).empty());
    // Posting to a destroyed handle fails at once with the invalid-handle error.
    EXPECT_FALSE(PostMessage(Child, Custom, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WinTest, RegisteredMessagesAreStablePerNameIgnoringCase) {
    UINT A = RegisterWindowMessage("RVX_RM_DsgnrSizing0000000100000002");
    // Registered message ids come from 0xC000 and up.
    EXPECT_GE(A, 0xC000u);
    // The same name in another case gives the same id, a different name gives another id, and the
    // empty name gives 0.
    EXPECT_EQ(RegisterWindowMessage("rvx_rm_dsgnrsizing0000000100000002"), A);
    EXPECT_NE(RegisterWindowMessage("RVX_RM_DsgnrCancel0000000100000002"), A);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(WinTest, SubclassedProcedureSeesMessagesFirstAndCallsTheOldOne) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    // Static because the lambda captures nothing so that +Sub converts to a plain window
    // procedure, which can reach only statics.
    static WNDPROC Old = nullptr;
    static int Seen = 0;
    Seen = 0;
    Old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(Top, GWLP_WNDPROC));
    auto Sub = [](HWND W, UINT Msg, WPARAM WP, LPARAM LP) -> LRESULT {
        if (Msg == WM_USER + 7)
            ++Seen;
        // Old is the recording procedure, so the message still reaches the log after the subclass
        // counts it.
        return CallWindowProc(Old, W, Msg, WP, LP);
    };
    SetWindowLongPtr(Top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+Sub));
    SetWindowLongPtr(Top, GWLP_USERDATA, 99);
    ClearLog();
    SendMessage(Top, WM_USER + 7, 0, 0);
    EXPECT_EQ(Seen, 1);
    EXPECT_EQ(Logged({WM_USER + 7}).size(), 1u);
    EXPECT_EQ(GetWindowLongPtr(Top, GWLP_USERDATA), 99);
}

// The get-message hook: a process-wide list so the C callbacks can record.
std::vector<std::string> HookLog;
// Each hook procedure passes its own handle to CallNextHookEx.
HHOOK FirstHook, SecondHook;

LRESULT FirstHookProc(int Code, WPARAM WP, LPARAM LP) {
    // This hook calls the next one before recording, while SecondHookProc records before passing
    // on.
    LRESULT R = CallNextHookEx(FirstHook, Code, WP, LP);
    auto* M = reinterpret_cast<MSG*>(LP);
    HookLog.push_back("first:" + std::to_string(M->message));
    return R;
}

LRESULT SecondHookProc(int Code, WPARAM WP, LPARAM LP) {
    auto* M = reinterpret_cast<MSG*>(LP);
    HookLog.push_back("second:" + std::to_string(M->message));
    if (M->message == WM_USER + 1)
        M->wParam = 77; // a hook may change the message before dispatch
    return CallNextHookEx(SecondHook, Code, WP, LP);
}

TEST_F(WinTest, GetMessageHookSeesRemovedMessagesBeforeDispatchNewestFirst) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HookLog.clear();
    FirstHook = SetWindowsHookEx(WH_GETMESSAGE, FirstHookProc, nullptr, GetCurrentThreadId());
    SecondHook = SetWindowsHookEx(WH_GETMESSAGE, SecondHookProc, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(FirstHook && SecondHook);
    PostMessage(Top, WM_USER + 1, 1, 0);
    MSG M;
    ASSERT_TRUE(PeekMessage(&M, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(HookLog.empty()); // peeking without removal is not retrieval
    ClearLog();
    Screen->RunUntilIdle();
    std::string U = std::to_string(WM_USER + 1);
    // The hook installed last runs first: second, then first.
    EXPECT_EQ(HookLog, (std::vector<std::string>{"second:" + U, "first:" + U}));
    // The dispatched message carries the wParam of 77 that SecondHookProc wrote over the posted 1.
    EXPECT_EQ(Logged({WM_USER + 1}).at(0).WParam, 77u);
    EXPECT_TRUE(UnhookWindowsHookEx(SecondHook));
    EXPECT_TRUE(UnhookWindowsHookEx(FirstHook));
    // A hook can be removed only once; a second removal fails.
    EXPECT_FALSE(UnhookWindowsHookEx(FirstHook));
    HookLog.clear();
    PostMessage(Top, WM_USER + 1, 1, 0);
    Screen->RunUntilIdle();
    // With both hooks removed, retrieval no longer reaches either procedure.
    EXPECT_TRUE(HookLog.empty());
    EXPECT_EQ(SetWindowsHookEx(4, FirstHookProc, nullptr, 0), nullptr); // only WH_GETMESSAGE
}

std::vector<UINT_PTR> TimerProcLog;
void RecordTimer(HWND, UINT, UINT_PTR Id, DWORD) {
    // Called in place of a WM_TIMER message for a timer made with a procedure; it stores the timer
    // id.
    TimerProcLog.push_back(Id);
}

TEST_F(WinTest, TimersFireInDueOrderOnTheVirtualClock) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    SetTimer(Top, 1, 100, nullptr);
    SetTimer(Top, 2, 250, nullptr);
    SetTimer(Top, 3, 100, nullptr);
    ClearLog();
    Screen->AdvanceClock(500);
    std::vector<WPARAM> Ids;
    for (auto& M : Logged({WM_TIMER}))
        Ids.push_back(M.WParam);
    // Due times within 500 ms: timers 1 and 3 at each hundred, timer 2 at 250 and 500; at 500 the
    // table puts 2 ahead of 1 and 3.
    EXPECT_EQ(Ids, (std::vector<WPARAM>{1, 3, 1, 3, 2, 1, 3, 1, 3, 2, 1, 3}));
    KillTimer(Top, 1);
    KillTimer(Top, 2);
    ClearLog();
    Screen->AdvanceClock(99);
    EXPECT_TRUE(Logged({WM_TIMER}).empty()); // timer 3 is due at 600
    Screen->AdvanceClock(1);
    EXPECT_EQ(Logged({WM_TIMER}).size(), 1u);
    KillTimer(Top, 3);
    TimerProcLog.clear();
    // No window, so SetTimer chooses and returns the id; in 120 ms the 50 ms timer fires at 50 and
    // 100, calling RecordTimer twice.
    UINT_PTR Id = SetTimer(nullptr, 0, 50, RecordTimer);
    Screen->AdvanceClock(120);
    EXPECT_EQ(TimerProcLog, (std::vector<UINT_PTR>{Id, Id}));
    KillTimer(nullptr, Id);
}

TEST_F(WinTest, GetMessageWaitsForTheNextTimerAndReturnsFalseOnQuit) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    SetTimer(Top, 5, 300, nullptr);
    DWORD Before = GetTickCount();
    MSG M;
    ASSERT_TRUE(GetMessage(&M, nullptr, 0, 0));
    EXPECT_EQ(M.message, UINT(WM_TIMER));
    // GetMessage moves the virtual clock straight to the timer's due time, so exactly 300 ms pass.
    EXPECT_EQ(GetTickCount() - Before, 300u);
    KillTimer(Top, 5);
    PostQuitMessage(3);
    // WM_QUIT makes GetMessage return FALSE, with PostQuitMessage's code in wParam.
    EXPECT_FALSE(GetMessage(&M, nullptr, 0, 0));
    EXPECT_EQ(M.wParam, 3u);
    // Nothing can ever arrive: a clear error rather than a hang.
    EXPECT_THROW(GetMessage(&M, nullptr, 0, 0), EOSError);
}

TEST_F(WinTest, ClipboardKeepsOneBlockPerRegisteredFormat) {
    UINT Format = RegisterClipboardFormatW(u"RVX-FormBench Controls");
    // The wide and narrow registrations of one name give the same format.
    EXPECT_EQ(RegisterClipboardFormat("RVX-FormBench Controls"), Format);
    EXPECT_GE(Format, 0xC000u);
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 5);
    ASSERT_NE(Block, nullptr);
    std::memcpy(GlobalLock(Block), "TPF0!", 5);
    GlobalUnlock(Block);
    EXPECT_EQ(SetClipboardData(Format, Block), nullptr); // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    // A second open while the clipboard is already open fails.
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    // With the clipboard open and emptied, SetClipboardData takes the block and returns its
    // handle.
    EXPECT_EQ(SetClipboardData(Format, Block), Block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(Format));
    EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormat("Other")));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HGLOBAL Got = GetClipboardData(Format);
    ASSERT_NE(Got, nullptr);
    // At least 5, since GlobalSize may report more than was asked for.
    EXPECT_GE(GlobalSize(Got), 5u);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(Got)), 5), "TPF0!");
    GlobalUnlock(Got);
    CloseClipboard();
    // A request for 2^40 bytes fails and sets ERROR_NOT_ENOUGH_MEMORY.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, size_t(1) << 40), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

TEST_F(WinTest, CursorMasksAreThirtyTwoSquareWithAndOverXor) {
    ICONINFO Info;
    ASSERT_TRUE(GetIconInfo(LoadCursor(nullptr, IDC_ARROW), &Info));
    EXPECT_EQ(Info.hbmColor, nullptr);
    BITMAP B;
    ASSERT_TRUE(GetObject(Info.hbmMask, sizeof(B), &B));
    EXPECT_EQ(B.bmWidth, 32);
    // 64 rows: the AND mask of 32 rows above the XOR mask of 32 rows.
    EXPECT_EQ(B.bmHeight, 64);
    EXPECT_EQ(B.bmBitsPixel, 1);
    // 4 bytes per 32-pixel monochrome row, for 64 rows; row 31 is the last AND row and row 63 the
    // last XOR row.
    BYTE Bits[4 * 64];
    ASSERT_EQ(GetBitmapBits(Info.hbmMask, sizeof(Bits), Bits), LONG(sizeof(Bits)));
    // The last rows of the arrow are transparent (AND all ones) and empty (XOR all zeros).
    for (int I = 0; I < 4; ++I) {
        EXPECT_EQ(Bits[31 * 4 + I], 255);
        EXPECT_EQ(Bits[63 * 4 + I], 0);
    }
    EXPECT_EQ(Bits[0] & 0x80, 0); // the tip is drawn
    EXPECT_EQ(GetSystemMetrics(SM_CYCURSOR), 32);
    // The mask bitmap from GetIconInfo belongs to the caller, who must delete it.
    DeleteObject(Info.hbmMask);
}
} // namespace
