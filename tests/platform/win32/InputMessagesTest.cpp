// Mouse and keyboard input through the headless backend: the messages, their order and values.
#include "WinTestFixture.h"

namespace {
// Only the press, release and double-click messages are kept, so the sequence checks ignore moves
// and cursor queries.
const std::vector<UINT> MouseButtons = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};

TEST_F(WinTest, ClickOnInactiveWindowActivatesFocusesThenDeliversButtons) {
    HWND Other = MakeTop(Bounds(600, 0, 100, 100));
    HWND Top = MakeTop(Bounds(0, 0, 200, 200));
    SetActiveWindow(Other);
    Screen->MoveTo({50, 50});
    ClearLog();
    Screen->Click();
    // Only the listed messages are kept, in the order they arrived, each paired with its window.
    auto Got = LoggedPairs(
        {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP});
    // Other is deactivated between Top's WM_MOUSEACTIVATE and Top's own activation, and a
    // WM_SETCURSOR comes before each button message.
    std::vector<std::pair<HWND, UINT>> Want = {
        {Top, WM_MOUSEACTIVATE}, {Other, WM_ACTIVATE},  {Top, WM_ACTIVATE},  {Top, WM_SETFOCUS},
        {Top, WM_SETCURSOR},     {Top, WM_LBUTTONDOWN}, {Top, WM_SETCURSOR}, {Top, WM_LBUTTONUP}};
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(GetActiveWindow(), Top);
    EXPECT_EQ(GetFocus(), Top);
}

TEST_F(WinTest, MouseMessagesCarryClientPointAndKeyFlags) {
    HWND Top = MakeTop(Bounds(100, 100, 300, 300));
    HWND Child = MakeChild(Top, Bounds(20, 30, 100, 100));
    // With the top window at 100,100 and the child at 20,30 inside it, screen point 127,139 is
    // client point 7,9 of the child.
    Screen->MoveTo({100 + 20 + 7, 100 + 30 + 9});
    Screen->KeyDown(VK_SHIFT);
    ClearLog();
    Screen->Press();
    auto Down = Logged({WM_LBUTTONDOWN});
    ASSERT_EQ(Down.size(), 1u);
    EXPECT_EQ(Down[0].Wnd, Child);
    EXPECT_EQ(GET_X_LPARAM(Down[0].LParam), 7);
    EXPECT_EQ(GET_Y_LPARAM(Down[0].LParam), 9);
    // Shift is held while the button goes down, so MK_SHIFT joins MK_LBUTTON in the flags.
    EXPECT_EQ(Down[0].WParam, MK_LBUTTON | MK_SHIFT);
    // GetKeyState is negative while the key is down.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    Screen->Release();
    Screen->KeyUp(VK_SHIFT);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

struct TDoubleClickCase {
    const char* Name;
    // Passed to MakeTop to decide whether the window's class takes double clicks.
    bool ClassWantsDoubleClicks;
    uint64_t Gap;
    int Shift;
    UINT SecondPress;
};

class DoubleClickTest : public WinTest, public ::testing::WithParamInterface<TDoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressBecomesDoubleClickOnlyWithinTimeDistanceAndClass) {
    const auto& C = GetParam();
    // Gap is in clock milliseconds and Shift in pixels along X; SecondPress is the message
    // expected for the second press.
    HWND Top = MakeTop(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE, C.ClassWantsDoubleClicks);
    Screen->MoveTo({50, 50});
    Screen->Click();
    Screen->AdvanceClock(C.Gap);
    Screen->MoveTo({50 + C.Shift, 50});
    ClearLog();
    Screen->Click();
    EXPECT_EQ(LoggedIds(MouseButtons), (std::vector<UINT>{C.SecondPress, WM_LBUTTONUP}));
    (void)Top;
}

// The limits are 500 ms and 2 pixels inclusive: 501 ms, 3 pixels, or a class without double clicks
// each turn the second press into a plain WM_LBUTTONDOWN.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    ::testing::Values(TDoubleClickCase{"Quick", true, 100, 0, WM_LBUTTONDBLCLK},
                      TDoubleClickCase{"AtTheLimit", true, 500, 2, WM_LBUTTONDBLCLK},
                      TDoubleClickCase{"TooSlow", true, 501, 0, WM_LBUTTONDOWN},
                      TDoubleClickCase{"TooFar", true, 100, 3, WM_LBUTTONDOWN},
                      TDoubleClickCase{"ClassWithout", false, 100, 0, WM_LBUTTONDOWN}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A quick press straight after a double click counts as a new first press, not as another double
// click.
TEST_F(WinTest, ThirdQuickPressStartsAFreshClick) {
    MakeTop(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE, true);
    Screen->MoveTo({10, 10});
    ClearLog();
    Screen->DoubleClick();
    Screen->Click();
    EXPECT_EQ(LoggedIds(MouseButtons),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                 WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// The handler returns false, so default handling still runs after it sets or releases the capture.
TEST_F(WinTest, CaptureRoutesMovesAndReleaseToCapturingWindowWithoutSetCursor) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND A = MakeChild(Top, Bounds(10, 10, 50, 50));
    HWND B = MakeChild(Top, Bounds(200, 10, 50, 50));
    Handler = [&](HWND W, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        if (W == A && Msg == WM_LBUTTONDOWN)
            SetCapture(A);
        if (W == A && Msg == WM_LBUTTONUP)
            ReleaseCapture();
        return false;
    };
    Screen->MoveTo({20, 20});
    Screen->Press();
    ClearLog();
    // While A holds the capture, the move over B goes to A in A's coordinates, 220 - 10 = 210, and
    // no WM_SETCURSOR is sent, so three messages are logged in all.
    Screen->MoveTo({220, 20}); // over B
    Screen->Release();
    auto Seen = Logged({WM_MOUSEMOVE, WM_LBUTTONUP, WM_SETCURSOR, WM_CAPTURECHANGED});
    ASSERT_EQ(Seen.size(), 3u);
    EXPECT_EQ(Seen[0].Wnd, A);
    EXPECT_EQ(Seen[0].Msg, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(GET_X_LPARAM(Seen[0].LParam), 220 - 10);
    EXPECT_EQ(Seen[1].Wnd, A);
    EXPECT_EQ(Seen[1].Msg, UINT(WM_LBUTTONUP));
    // The capture changes because A releases it while handling its own WM_LBUTTONUP.
    EXPECT_EQ(Seen[2].Msg, UINT(WM_CAPTURECHANGED));
    EXPECT_EQ(GetCapture(), nullptr);
    ClearLog();
    // Once the capture is gone, moves go again to the window under the cursor.
    Screen->MoveTo({221, 21});
    EXPECT_EQ(Logged({WM_MOUSEMOVE}).at(0).Wnd, B);
}

TEST_F(WinTest, ActivatingAnotherWindowCancelsTheCaptureMode) {
    HWND First = MakeTop(Bounds(0, 0, 100, 100));
    // Second lacks WS_VISIBLE, so it is the ShowWindow call that activates it and cancels First's
    // capture.
    HWND Second = MakeTop(Bounds(200, 0, 100, 100), WS_POPUP);
    SetActiveWindow(First);
    SetCapture(First);
    ClearLog();
    ShowWindow(Second, SW_SHOW);
    auto Cancel = Logged({WM_CANCELMODE});
    ASSERT_EQ(Cancel.size(), 1u);
    EXPECT_EQ(Cancel[0].Wnd, First);
    EXPECT_EQ(GetCapture(), nullptr); // the default handling released it
    EXPECT_EQ(GetActiveWindow(), Second);
}

struct TClipCase {
    TRect Clip;
    TPoint Wanted;
    TPoint Got;
};

TEST_F(WinTest, ClipCursorConfinesWithRightAndBottomExclusive) {
    // Right and bottom are exclusive, so a clip of 100..200 holds X at 199 or below; a rect that
    // is empty in one direction still keeps the cursor on its single column or row.
    const TClipCase Cases[] = {
        {{100, 100, 200, 150}, {500, 500}, {199, 149}},
        {{100, 100, 200, 150}, {0, 0}, {100, 100}},
        {{100, 100, 200, 150}, {150, 120}, {150, 120}},
        {{100, 100, 100, 150}, {300, 120}, {100, 120}}, // empty width: one column
        {{100, 100, 200, 100}, {150, 0}, {150, 100}},   // empty height: one row
    };
    for (const auto& C : Cases) {
        ClipCursor(&C.Clip);
        Screen->MoveTo(C.Wanted);
        POINT P;
        GetCursorPos(&P);
        EXPECT_EQ(P, C.Got) << C.Wanted.X << "," << C.Wanted.Y;
    }
    // A null rect lifts the clip, so the cursor can reach 700,600 again.
    ClipCursor(nullptr);
    Screen->MoveTo({700, 600});
    POINT P;
    GetCursorPos(&P);
    EXPECT_EQ(P, (TPoint{700, 600}));
}

// Setting the clip moves a cursor that lies outside it to the nearest point inside: 10,10 becomes
// 50,60.
TEST_F(WinTest, ClipCursorPullsTheCursorInside) {
    Screen->MoveTo({10, 10});
    RECT R{50, 60, 80, 90};
    ClipCursor(&R);
    POINT P;
    GetCursorPos(&P);
    EXPECT_EQ(P, (TPoint{50, 60}));
}

TEST_F(WinTest, TransparentAndDisabledChildrenPassTheMouseOn) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Under = MakeChild(Top, Bounds(10, 10, 100, 100));
    // Glass lies over Under, and by answering WM_NCHITTEST with HTTRANSPARENT it passes both the
    // click and WindowFromPoint on to Under.
    HWND Glass = MakeChild(Top, Bounds(10, 10, 100, 100)); // above Under
    HWND Off = MakeChild(Top, Bounds(150, 10, 50, 50));
    EnableWindow(Off, FALSE);
    Handler = [&](HWND W, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (W == Glass && Msg == WM_NCHITTEST) {
            R = HTTRANSPARENT;
            return true;
        }
        return false;
    };
    Screen->MoveTo({20, 20});
    ClearLog();
    Screen->Click();
    EXPECT_EQ(Logged({WM_LBUTTONDOWN}).at(0).Wnd, Under);
    EXPECT_EQ(WindowFromPoint({20, 20}), Under);
    Screen->MoveTo({160, 20});
    ClearLog();
    Screen->Click();
    // The disabled child does not take the click, so the top window underneath gets it.
    EXPECT_EQ(Logged({WM_LBUTTONDOWN}).at(0).Wnd, Top);
}

TEST_F(WinTest, SetCursorAsksParentFirstThenUsesClassCursor) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Child = MakeChild(Top, Bounds(10, 10, 100, 100));
    Screen->MoveTo({20, 20});
    // Before any handler answers, the class cursor, an arrow, is used.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    Handler = [&](HWND W, UINT Msg, WPARAM, LPARAM, LRESULT& R) {
        if (W == Top && Msg == WM_SETCURSOR) {
            SetCursor(LoadCursor(nullptr, IDC_CROSS));
            R = TRUE;
            return true;
        }
        return false;
    };
    ClearLog();
    Screen->MoveTo({21, 20});
    // The child is asked first, and its default handling asks Top, whose TRUE answer keeps the
    // cross instead of the class cursor.
    auto Seen = Logged({WM_SETCURSOR});
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].Wnd, Child);
    EXPECT_EQ(Seen[1].Wnd, Top);
    EXPECT_EQ(Seen[0].WParam, reinterpret_cast<WPARAM>(Child));
    // LParam holds the hit-test code in its low word and the mouse message in its high word.
    EXPECT_EQ(LOWORD(uintptr_t(Seen[0].LParam)), HTCLIENT);
    EXPECT_EQ(HIWORD(uintptr_t(Seen[0].LParam)), WM_MOUSEMOVE);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
}

TEST_F(WinTest, RightReleaseAsksForContextMenuUnlessConsumed) {
    HWND Top = MakeTop(Bounds(50, 50, 300, 200));
    HWND Child = MakeChild(Top, Bounds(10, 10, 100, 100));
    // Top is at 50,50 and the child at 10,10 inside it, so screen point 70,80 lies in the child,
    // and the menu request carries it in screen coordinates.
    Screen->MoveTo({70, 80});
    ClearLog();
    Screen->Click(TMouseButton::Right);
    auto Menus = Logged({WM_CONTEXTMENU});
    ASSERT_EQ(Menus.size(), 2u); // the child, then its parent by the default handling
    EXPECT_EQ(Menus[0].Wnd, Child);
    EXPECT_EQ(Menus[1].Wnd, Top);
    EXPECT_EQ(Menus[0].WParam, reinterpret_cast<WPARAM>(Child));
    EXPECT_EQ(GET_X_LPARAM(Menus[0].LParam), 70);
    EXPECT_EQ(GET_Y_LPARAM(Menus[0].LParam), 80);
    // Consuming WM_RBUTTONUP skips the default handling, which is what sends WM_CONTEXTMENU.
    Handler = [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        return Msg == WM_RBUTTONUP;
    };
    ClearLog();
    Screen->Click(TMouseButton::Right);
    EXPECT_TRUE(Logged({WM_CONTEXTMENU}).empty());
}

TEST_F(WinTest, ContextMenuKeyAndShiftF10PostMenuRequestEvenWhenKeysAreConsumed) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Child = MakeChild(Top, Bounds(10, 10, 100, 100));
    SetFocus(Child);
    // The handler consumes every key message, yet the menu request still arrives.
    Handler = [](HWND, UINT Msg, WPARAM, LPARAM, LRESULT&) {
        return Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST;
    };
    ClearLog();
    Screen->Key(VK_APPS);
    // The request follows the release; the default handling then passes it to the parent.
    auto Seen = LoggedIds({WM_KEYDOWN, WM_KEYUP, WM_CONTEXTMENU});
    EXPECT_EQ(Seen, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_CONTEXTMENU, WM_CONTEXTMENU}));
    auto Menu = Logged({WM_CONTEXTMENU}).at(0);
    EXPECT_EQ(Menu.Wnd, Child);
    // -1,-1 marks a request from the keyboard, which has no mouse point.
    EXPECT_EQ(GET_X_LPARAM(Menu.LParam), -1);
    EXPECT_EQ(GET_Y_LPARAM(Menu.LParam), -1);
    ClearLog();
    Screen->KeyDown(VK_SHIFT);
    Screen->Key(VK_F10);
    Screen->KeyUp(VK_SHIFT);
    auto ToChild = Logged({WM_CONTEXTMENU});
    ASSERT_EQ(ToChild.size(), 2u);
    EXPECT_EQ(ToChild[0].Wnd, Child);
}

TEST_F(WinTest, WheelGoesToFocusAndBubblesToParent) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Child = MakeChild(Top, Bounds(10, 10, 50, 50));
    HWND Other = MakeChild(Top, Bounds(100, 10, 50, 50));
    SetFocus(Child);
    Screen->MoveTo({110, 20}); // over Other: the wheel still goes to the focus
    ClearLog();
    // Each wheel step is 120, so -2 gives -240, and the point is in screen coordinates.
    Screen->Wheel(-2);
    auto Seen = Logged({WM_MOUSEWHEEL});
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].Wnd, Child);
    EXPECT_EQ(Seen[1].Wnd, Top);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Seen[0].WParam), -240);
    EXPECT_EQ(GET_X_LPARAM(Seen[0].LParam), 110); // screen coordinates
    (void)Other;
}

TEST_F(WinTest, KeysReachFocusWithCharactersAndSystemFlags) {
    HWND Top = MakeTop(Bounds(0, 0, 300, 200));
    HWND Child = MakeChild(Top, Bounds(10, 10, 50, 50));
    SetFocus(Child);
    ClearLog();
    Screen->TypeText("aB");
    auto Chars = Logged({WM_CHAR});
    ASSERT_EQ(Chars.size(), 2u);
    EXPECT_EQ(Chars[0].WParam, WPARAM('a'));
    EXPECT_EQ(Chars[1].WParam, WPARAM('B'));
    EXPECT_EQ(Chars[0].Wnd, Child);
    auto Order = LoggedIds({WM_KEYDOWN, WM_CHAR, WM_KEYUP});
    EXPECT_EQ(Order[0], UINT(WM_KEYDOWN));
    EXPECT_EQ(Order[1], UINT(WM_CHAR));
    ClearLog();
    // While Alt is down, key messages come as WM_SYSKEYDOWN and WM_SYSCHAR: Sys[0] is Alt's own
    // key-down, Sys[1] is X's, and bit 29 of its LParam marks Alt as held.
    Screen->KeyDown(VK_MENU);
    Screen->Key('X', U'x');
    Screen->KeyUp(VK_MENU);
    auto Sys = Logged({WM_SYSKEYDOWN, WM_SYSCHAR});
    ASSERT_GE(Sys.size(), 3u);
    EXPECT_EQ(Sys[1].WParam, WPARAM('X'));
    EXPECT_TRUE(Sys[1].LParam & (LPARAM(1) << 29)); // Alt held
    EXPECT_EQ(Sys[2].Msg, UINT(WM_SYSCHAR));
    ClearLog();
    Screen->KeyDown(VK_CONTROL);
    Screen->Key('C', U'c');
    Screen->KeyUp(VK_CONTROL);
    // Control with C types character 3, not a letter.
    EXPECT_EQ(Logged({WM_CHAR}).at(0).WParam, WPARAM(3)); // Ctrl+C types ETX
}
} // namespace
