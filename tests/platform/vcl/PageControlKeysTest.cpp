// The page control from the keyboard: arrows move between the pages whose tabs show while it has
// the focus, which its active tab shows with a focus rectangle; Ctrl+Tab and Ctrl+Shift+Tab go
// round the pages from any control on them, and the focus moves onto the page shown when the page
// it was on goes.
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsPageControl.h"
#include "vcl/StdCtrlsEdit.h"

#include "win32/WinUser.h"

namespace {

class PageKeysScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Pages = Add<TPageControl>("Pages", {10, 10, 300, 150});
        for (const char* Name : {"First", "Second", "Hidden", "Last"}) {
            TTabSheet* Sheet = TTabSheet::Create(Form);
            Sheet->SetName(Name);
            Sheet->SetCaption(Name);
            Sheet->SetPageControl(Pages);
        }
        Pages->Pages(2)->SetTabVisible(false);
        FirstEdit = Add<TEdit>("FirstEdit", {10, 10, 100, 31}, Pages->Pages(0));
        SecondEdit = Add<TEdit>("SecondEdit", {10, 10, 100, 31}, Pages->Pages(1));
        Outside = Add<TEdit>("Outside", {10, 200, 100, 221});
        Pages->SetActivePageIndex(0);
        Pages->OnChange = Counter.Event();
        Display.RunUntilIdle();
    }
    void CtrlTab(bool Shift = false) {
        Display.KeyDown(VK_CONTROL);
        if (Shift)
            Display.KeyDown(VK_SHIFT);
        Display.Key(VK_TAB);
        if (Shift)
            Display.KeyUp(VK_SHIFT);
        Display.KeyUp(VK_CONTROL);
    }
    // Pixels of the active tab's face that are not the face colour: its caption, and the focus
    // rectangle when there is one.
    int MarkedPixels() {
        const TRect Tab = Pages->TabRect(Pages->ActivePageIndex());
        int Marked = 0;
        for (Integer X = Tab.Left + 1; X < Tab.Right - 1; ++X)
            for (Integer Y = Tab.Top + 1; Y < Tab.Bottom - 1; ++Y)
                Marked +=
                    Display.WindowPixel(Pages->Handle(), {X, Y}) != GetSysColor(COLOR_BTNFACE);
        return Marked;
    }
    TPageControl* Pages = nullptr;
    TEdit *FirstEdit = nullptr, *SecondEdit = nullptr, *Outside = nullptr;
};

} // namespace

TEST_F(PageKeysScenario, ArrowsMoveBetweenShownTabsWhileTheControlHasTheFocus) {
    Outside->SetFocus();
    Display.RunUntilIdle();
    const int Unfocused = MarkedPixels();
    const TRect First = Pages->TabRect(0);
    ClickAt(Pages, {(First.Left + First.Right) / 2, (First.Top + First.Bottom) / 2});
    ASSERT_TRUE(Pages->Focused());
    EXPECT_GT(MarkedPixels(), Unfocused) << "no focus rectangle on the focused tab";

    Display.Key(VK_RIGHT);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    Display.Key(VK_RIGHT); // over the page whose tab is hidden
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    Display.Key(VK_RIGHT); // the last stays
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    Display.Key(VK_LEFT);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"Pages", "Pages", "Pages"}));
    EXPECT_TRUE(Pages->Focused()) << "arrows must not move the focus away";

    const int Focused = MarkedPixels();
    Outside->SetFocus();
    Display.RunUntilIdle();
    EXPECT_LT(MarkedPixels(), Focused) << "the focus rectangle stays after the focus left";
    Display.Key(VK_LEFT);
    EXPECT_EQ(Pages->ActivePageIndex(), 1) << "arrows of another control change no page";
}

TEST_F(PageKeysScenario, CtrlTabGoesRoundThePagesAndTakesTheFocusAlong) {
    FirstEdit->SetFocus();
    Display.RunUntilIdle();
    CtrlTab();
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_TRUE(SecondEdit->Focused());
    CtrlTab(); // the last page has no control: the page control takes the focus
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    EXPECT_TRUE(Pages->Focused());
    CtrlTab(); // round to the first; the page control keeps the focus
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
    EXPECT_TRUE(Pages->Focused());
    CtrlTab(true);
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    CtrlTab(true);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);

    Outside->SetFocus();
    Display.RunUntilIdle();
    CtrlTab();
    EXPECT_EQ(Pages->ActivePageIndex(), 1) << "Ctrl+Tab outside the page control";
}
