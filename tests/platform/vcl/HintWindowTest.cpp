/*
 * Tests THintWindow on the headless screen: measuring a hint's rectangle without a window, showing
 * a hint without moving focus, keeping it on the screen, and which messages IsHintMsg treats as
 * ending a hint. The messages are checked once by passing IsHintMsg a message directly and once as
 * they pass through a get-message hook during real input. Each test owns its hint through
 * TOwnedPtr and gets a fresh screen and plain windows from the GraphicsTest fixture.
 */
#include "GraphicsTestSupport.h"
#include "TestFolder.h"

#include "vcl/HintWindow.h"
#include "vcl/Messages.h"

#include "win32/WinBase.h"

#include <vector>

using HintWindowTest = GraphicsTest;

TEST_F(HintWindowTest, CalcHintRectWrapsToTheMaximumWidthAndStartsAtTheOrigin) {
    TOwnedPtr<THintWindow> Hint(THintWindow::Create(nullptr));
    // A maximum width of 1000 is wide enough that this short text stays on one line, which gives a
    // one-line height to compare against.
    TRect One = Hint->CalcHintRect(1000, "Button1: TButton", nullptr);
    EXPECT_EQ(One.TopLeft(), Point(0, 0));
    EXPECT_GT(One.Width(), 6);
    TRect Wrapped = Hint->CalcHintRect(60, "one two six ten and so on and so on", nullptr);
    // The bound of 66 allows 6 pixels over the limit of 60; a greater height shows that the text
    // broke onto more lines.
    EXPECT_LE(Wrapped.Width(), 66);
    EXPECT_GT(Wrapped.Height(), One.Height());
    EXPECT_FALSE(Hint->HandleAllocated()); // measuring needs no window

    // A bigger font makes a bigger rectangle.
    Hint->Canvas()->Font()->SetHeight(-24);
    EXPECT_GT(Hint->CalcHintRect(1000, "Button1: TButton", nullptr).Height(), One.Height());
}

TEST_F(HintWindowTest, ActivateHintShowsWithoutFocusKeepsOnScreenAndShowsAgainAfterHiding) {
    const TTestFolder Out;
    // Focus is given to a plain window first, so the GetFocus check below shows that activating
    // the hint did not take focus.
    HWND Focus = MakeWindow(Bounds(10, 10, 200, 200));
    SetFocus(Focus);
    TOwnedPtr<THintWindow> Hint(THintWindow::Create(nullptr));
    Hint->SetColor(clInfoBk);
    TRect R = Hint->CalcHintRect(1280, "Panel1: TPanel", nullptr);

    Hint->ActivateHint(Bounds(100, 150, R.Width(), R.Height()), "Panel1: TPanel");
    // Update paints at once, so the pixel checks below see the drawn hint.
    Hint->Update();
    ASSERT_TRUE(Hint->HandleAllocated());
    EXPECT_TRUE(IsWindowVisible(Hint->Handle()));
    RECT W;
    GetWindowRect(Hint->Handle(), &W);
    EXPECT_EQ(W, Bounds(100, 150, R.Width(), R.Height()));
    EXPECT_EQ(GetFocus(), Focus);
    EXPECT_EQ(Screen->WindowPixel(Hint->Handle(), Point(R.Width() - 2, 1)), ColorToRGB(clInfoBk));
    // A COLORREF of 0 is black, the colour of the border's corner.
    EXPECT_EQ(Screen->WindowPixel(Hint->Handle(), Point(0, 0)), 0u); // the border
    Screen->SaveWindowPng(Hint->Handle(), (Out / "hint-window.png").string());

    ShowWindow(Hint->Handle(), SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(Hint->Handle()));
    // Sticking out at the bottom right: moved back inside the screen.
    Hint->ActivateHint(Bounds(1270, 1020, R.Width(), R.Height()), "Panel1: TPanel");
    GetWindowRect(Hint->Handle(), &W);
    EXPECT_TRUE(IsWindowVisible(Hint->Handle()));
    EXPECT_EQ(W.Right, 1280);
    EXPECT_EQ(W.Bottom, 1024);
    // A negative origin is moved to 0,0.
    Hint->ActivateHint(Bounds(-40, -5, R.Width(), R.Height()), "x");
    GetWindowRect(Hint->Handle(), &W);
    EXPECT_EQ(W.TopLeft(), Point(0, 0));
}

TEST_F(HintWindowTest, KeysButtonsActivationAndCommandsEndAHintButMovesDoNot) {
    TOwnedPtr<THintWindow> Hint(THintWindow::Create(nullptr));
    struct TCase {
        UINT Message;
        bool Ends;
    };
    const TCase Cases[] = {
        {WM_KEYDOWN, true},       {WM_SYSKEYDOWN, true},    {WM_CHAR, true},
        {WM_LBUTTONDOWN, true},   {WM_RBUTTONDOWN, true},   {WM_MBUTTONDOWN, true},
        {WM_LBUTTONDBLCLK, true}, {WM_NCLBUTTONDOWN, true}, {WM_ACTIVATE, true},
        {WM_ACTIVATEAPP, true},   {CM_ACTIVATE, true},      {CM_DEACTIVATE, true},
        {WM_COMMAND, true},       {WM_MOUSEMOVE, false},    {WM_NCMOUSEMOVE, false},
        {WM_TIMER, false},        {WM_PAINT, false},        {WM_SETCURSOR, false}};
    for (const TCase& C : Cases) {
        // Only the message number is set, so IsHintMsg is judged on that alone here.
        TMsg Msg;
        Msg.message = C.Message;
        EXPECT_EQ(Hint->IsHintMsg(Msg), C.Ends) << std::hex << C.Message;
    }
}

TEST_F(HintWindowTest, InputThroughTheMessageLoopIsSeenAsHintEnding) {
    // What the hint manager does: a get-message hook shows every retrieved message to IsHintMsg.
    static THintWindow* Hint = nullptr;
    static std::vector<UINT> Ending;
    static HHOOK Hook = nullptr;
    TOwnedPtr<THintWindow> Owned(THintWindow::Create(nullptr));
    Hint = Owned.get();
    // The statics keep their values between runs of the test, so the log is emptied first.
    Ending.clear();
    Hook = SetWindowsHookEx(
        WH_GETMESSAGE,
        [](int Code, WPARAM W, LPARAM L) {
            auto* M = reinterpret_cast<MSG*>(L);
            if (Hint->IsHintMsg(*M))
                Ending.push_back(M->message);
            // Passing the message on lets any other hooks see it and delivers it as usual.
            return CallNextHookEx(Hook, Code, W, L);
        },
        nullptr, GetCurrentThreadId());
    HWND Wnd = MakeWindow(Bounds(10, 10, 200, 200));
    SetFocus(Wnd);
    Screen->MoveTo(Wnd, Point(50, 50));
    Screen->MoveTo(Wnd, Point(60, 60));
    // Mouse moves are not hint-ending, so the two moves add nothing to the log.
    EXPECT_TRUE(Ending.empty());
    Screen->Click();
    Screen->Key('A', 'a');
    // The hook is removed before Owned destroys the hint the hook reads.
    UnhookWindowsHookEx(Hook);
    // The button-up and key-up messages appear as well, so IsHintMsg also ends a hint on them;
    // Key('A', 'a') gives a key-down, a character and a key-up.
    EXPECT_EQ(Ending,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}
