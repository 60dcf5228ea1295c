// Page control tabs (at run time, through the design hit test and through Show) and the up-down
// control's range, association and input.
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsPageControl.h"
#include "vcl/ComCtrlsUpDown.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"

#include "win32/WinUser.h"

#include <algorithm>

// Fixture: a page control with three sheets, each named and captioned TabSheet1 to TabSheet3.
class PageScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Pages = Add<TPageControl>("PageControl1", {10, 10, 252, 120});
        for (const char* Name : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
            TTabSheet* Sheet = TTabSheet::Create(Form);
            Sheet->SetName(Name);
            Sheet->SetCaption(Name);
            // Attaching sheets in this order gives them page indices 0, 1 and 2.
            Sheet->SetPageControl(Pages);
        }
        Display.RunUntilIdle();
    }
    // The midpoint of a tab's rectangle, in the page control's own coordinates, as ClickAt
    // expects.
    TPoint TabCentre(Integer Index) {
        TRect R = Pages->TabRect(Index);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    TPageControl* Pages = nullptr;
};

TEST_F(PageScenario, TabsSwitchPagesAndOnlyTheActiveOneShows) {
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
    // Hooked after SetUp, so activating the first page during setup isn't counted.
    Pages->OnChange = Counter.Event();
    ClickAt(Pages, TabCentre(2));
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    EXPECT_TRUE(IsWindowVisible(Pages->Pages(2)->Handle()));
    EXPECT_FALSE(IsWindowVisible(Pages->Pages(0)->Handle()));
    // One click on another tab gives exactly one change event.
    EXPECT_EQ(Counter.Events.size(), 1u);
    // A click beside the tabs changes nothing.
    ClickAt(Pages, {Pages->Width() - 3, 5});
    EXPECT_EQ(Pages->ActivePageIndex(), 2);
    // Freeing the active page activates a neighbour.
    Pages->Pages(2)->Free();
    EXPECT_EQ(Pages->PageCount(), 2);
    // Freeing the last of three pages leaves two, and the active index falls back to 1, the page
    // before it.
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
}

TEST_F(PageScenario, DesignHitTestAnswersOverTabsOnly) {
    auto HitTest = [&](TPoint P) {
        // The point is packed with X in the low word and Y in the high word; a nonzero result
        // means a design-time click there belongs to the control.
        return Pages->Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(P.X, P.Y));
    };
    EXPECT_NE(HitTest(TabCentre(1)), 0);
    EXPECT_EQ(HitTest({Pages->Width() - 3, 5}), 0);
    // (50, 80) lies in the page area below the tabs.
    EXPECT_EQ(HitTest({50, 80}), 0);
}

TEST_F(PageScenario, ShowOfAControlActivatesItsPage) {
    // The button is placed on the third sheet, which is not active after setup.
    auto* Button = Add<TButton>("Inner", {5, 5, 80, 30}, Pages->Pages(2));
    Button->Show();
    EXPECT_EQ(Pages->ActivePage(), Pages->Pages(2));
}

TEST_F(StockScenario, UpDownStaysInRangeAndWritesTheAssociate) {
    auto* Edit = Add<TEdit>("Edit1", {20, 20, 80, 41});
    auto* Up = Add<TUpDown>("UpDown1", {0, 0, 17, 10});
    Up->SetMin(2);
    Up->SetMax(32);
    Up->SetPosition(8);
    // Associating with the edit writes the position into its text, moves the up-down to the edit's
    // right edge (80), and gives it the edit's height.
    Up->SetAssociate(Edit);
    Display.RunUntilIdle();
    EXPECT_EQ(Edit->Text(), "8");
    EXPECT_EQ(Up->Left(), 80);
    EXPECT_EQ(Up->Height(), Edit->Height());

    const TPoint UpButton{8, 3};
    // Both points are in the middle column of the 17-pixel width, one near the top edge (the up
    // half) and one near the bottom.
    const TPoint DownButton{8, Up->Height() - 3};
    ClickAt(Up, UpButton);
    EXPECT_EQ(Up->Position(), 9);
    EXPECT_EQ(Edit->Text(), "9");
    // Forty clicks from 9 would pass 32, so the position must stop at Max.
    for (int I = 0; I < 40; ++I)
        ClickAt(Up, UpButton);
    EXPECT_EQ(Up->Position(), 32);
    for (int I = 0; I < 40; ++I)
        ClickAt(Up, DownButton);
    EXPECT_EQ(Up->Position(), 2);

    // Holding a button repeats.
    Display.MoveTo(Up->ClientToScreen(UpButton));
    Display.Press();
    // The clock is advanced one second while the button is held, and the idle loop then runs the
    // repeat timer. Starting from Min 2, ending above 4 needs several repeats.
    Display.AdvanceClock(1000);
    Display.RunUntilIdle();
    Display.Release();
    EXPECT_GT(Up->Position(), 4);

    Up->SetWrap(true);
    Up->SetPosition(32);
    Up->Step(btNext);
    // With wrap on, stepping past Max 32 lands on Min 2.
    EXPECT_EQ(Up->Position(), 2);

    // The associate going away clears the reference.
    Edit->Free();
    EXPECT_EQ(Up->Associate(), nullptr);
    // Setting a position after the edit is gone must not write to it.
    Up->SetPosition(5);
}

// Its click event names the arrow: published once, of its own kind, not as the controls' one.
TEST(UpDown, PublishesItsOwnClickEventOnce) {
    const TPropList& Props = TUpDown::StaticClass()->PropInfos();
    EXPECT_EQ(
        std::count_if(Props.begin(), Props.end(), [](PPropInfo P) { return P->Name == "OnClick"; }),
        1);
    PPropInfo Click = TUpDown::StaticClass()->FindPropInfo("OnClick");
    ASSERT_NE(Click, nullptr);
    EXPECT_EQ(Click->PropType, TypeInfo<TUDClickEvent>());
}

TEST_F(StockScenario, UpDownArrowKeysAndThousands) {
    auto* Button = Add<TButton>("Button2", {26, 70, 104, 97});
    auto* Up = Add<TUpDown>("UpDown1", {104, 70, 121, 97});
    Up->SetMax(5000);
    Up->SetIncrement(1000);
    Up->SetAssociate(Button);
    Up->SetTabStop(true);
    Up->SetFocus();
    Display.RunUntilIdle();
    Display.Key(VK_UP);
    Display.Key(VK_UP);
    // Two up presses from 0 by 1000 give 2000, shown with a thousands separator by default.
    EXPECT_EQ(Button->Caption(), "2,000");
    Up->SetThousands(false);
    // Turning thousands off rewrites the caption at once, without a new step.
    EXPECT_EQ(Button->Caption(), "2000");
    Display.Key(VK_DOWN);
    EXPECT_EQ(Up->Position(), 1000);
}
