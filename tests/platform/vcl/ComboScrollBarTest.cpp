// The combo box's drop-down list scrolls with the window system's vertical scroll bar when it
// holds more items than rows: wheel, arrow and thumb drag, and the list stays open and keeps the
// mouse afterwards.
#include "StockControlsFixture.h"

#include "vcl/StdCtrlsComboBox.h"
#include "vcl/StdCtrlsComboDropDown.h"

#include "win32/WinUser.h"

namespace {

class ComboListScrolling : public StockScenario {
protected:
    TComboBox* OpenCombo(int Extra) {
        auto* Combo = Add<TComboBox>("Combo", {10, 10, 130, 31});
        Combo->SetStyle(csDropDownList);
        Combo->Items()->SetText("Apple\nBanana\nCherry\nBlueberry\n");
        for (int I = 0; I < Extra; ++I)
            Combo->Items()->Add("Item " + std::to_string(I));
        Combo->SetDropDownCount(5);
        ClickAt(Combo, {20, 10});
        return Combo;
    }
    // A screen point of the list's whole window, its border and scroll bar included.
    TPoint ListPoint(TComboBox* Combo, TPoint Window) {
        RECT R;
        GetWindowRect(Combo->DropDownList()->Handle(), &R);
        return {R.Left + Window.X, R.Top + Window.Y};
    }
    TRect ListWindow(TComboBox* Combo) {
        RECT R;
        GetWindowRect(Combo->DropDownList()->Handle(), &R);
        return R;
    }
    Integer ListClientWidth(TComboBox* Combo) {
        RECT R;
        GetClientRect(Combo->DropDownList()->Handle(), &R);
        return R.Width();
    }
    Integer BarPosition(TComboBox* Combo) {
        return GetScrollPos(Combo->DropDownList()->Handle(), SB_VERT);
    }
};

} // namespace

TEST_F(ComboListScrolling, OnlyAListLongerThanItsRowsHasTheBar) {
    auto* Short = OpenCombo(0);
    ASSERT_TRUE(Short->DroppedDown());
    EXPECT_EQ(ListClientWidth(Short), Short->Width() - 2);
    Short->Free();
    Display.RunUntilIdle();

    auto* Long = OpenCombo(20);
    ASSERT_TRUE(Long->DroppedDown());
    const int Breadth = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(ListClientWidth(Long), Long->Width() - 2 - Breadth);
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    GetScrollInfo(Long->DropDownList()->Handle(), SB_VERT, &Info);
    EXPECT_EQ(Info.nMin, 0);
    EXPECT_EQ(Info.nMax, 23);
    EXPECT_EQ(Info.nPage, 5u);
}

TEST_F(ComboListScrolling, WheelArrowsAndThumbScrollTheOpenList) {
    auto* Combo = OpenCombo(20); // 24 items, 5 rows
    ASSERT_TRUE(Combo->DroppedDown());
    TComboDropDown* List = Combo->DropDownList();
    const TRect Window = ListWindow(Combo);
    const int BarX = Window.Width() - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;

    Display.Wheel(-1);
    EXPECT_EQ(List->TopIndex(), 3);
    EXPECT_EQ(BarPosition(Combo), 3);

    // The down arrow, then the up arrow twice: the list stays open through each press.
    Display.MoveTo(ListPoint(Combo, {BarX, Window.Height() - 1 - 4}));
    Display.Click();
    EXPECT_EQ(List->TopIndex(), 4);
    ASSERT_TRUE(Combo->DroppedDown());
    Display.MoveTo(ListPoint(Combo, {BarX, 1 + 4}));
    Display.Click();
    Display.Click();
    EXPECT_EQ(List->TopIndex(), 2);
    EXPECT_EQ(BarPosition(Combo), 2);
    ASSERT_TRUE(Combo->DroppedDown());

    // Dragging the thumb far below the bar scrolls to the end as it moves.
    Display.Wheel(1);
    ASSERT_EQ(List->TopIndex(), 0);
    Display.Drag(ListPoint(Combo, {BarX, 1 + 16 + 3}), ListPoint(Combo, {BarX, 300}));
    EXPECT_EQ(List->TopIndex(), 19);
    ASSERT_TRUE(Combo->DroppedDown());

    // The list has the mouse back: a click on its first row chooses the item shown there.
    Display.MoveTo(List->Handle(), {10, 4});
    Display.Click();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "Item 15");
}

TEST_F(ComboListScrolling, AClickOutsideAfterScrollingStillCloses) {
    auto* Combo = OpenCombo(20);
    const TRect Window = ListWindow(Combo);
    const int BarX = Window.Width() - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    Display.MoveTo(ListPoint(Combo, {BarX, Window.Height() - 1 - 4}));
    Display.Click();
    ASSERT_TRUE(Combo->DroppedDown());
    ClickAt(Form, {300, 200});
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), -1);
}
