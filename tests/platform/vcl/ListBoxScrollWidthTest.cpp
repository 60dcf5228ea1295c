// The list box's ScrollWidth: wider than the items' area, the window's horizontal scroll bar
// shows and moves the items sideways by arrow, page and thumb; back within the area, the bar goes.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include "WindowPointInput.h"

#include "vcl/StdCtrlsListBox.h"

#include "win32/WinUser.h"

namespace {

class ListBoxSideways : public StockScenario {
protected:
    TListBox* MakeList() {
        auto* List = Add<TListBox>("List", {10, 10, 160, 10 + 4 + 8 * 16});
        for (int I = 0; I < 3; ++I)
            List->Items()->Add("Row " + std::to_string(I));
        Display.RunUntilIdle();
        return List;
    }
    // The rightmost client column holding text pixels of the first row; -1 if none shows.
    int LastInkColumn(TListBox* List) {
        for (int X = List->ClientWidth() - 1; X >= 0; --X)
            for (int Y = 2; Y < 14; ++Y)
                if (Display.WindowPixel(List->Handle(), {X, Y}) != GetSysColor(COLOR_WINDOW))
                    return X;
        return -1;
    }
};

} // namespace

TEST_F(ListBoxSideways, AWideScrollWidthScrollsTheItemsWithTheHorizontalBar) {
    TListBox* List = MakeList();
    const Integer FullHeight = List->ClientHeight();
    const int Breadth = GetSystemMetrics(SM_CYHSCROLL);
    List->SetScrollWidth(List->ClientWidth()); // as wide as the area: nothing to scroll
    Display.RunUntilIdle();
    EXPECT_EQ(List->ClientHeight(), FullHeight);

    List->SetScrollWidth(400);
    Display.RunUntilIdle();
    EXPECT_EQ(List->ClientHeight(), FullHeight - Breadth) << "the bar takes its room";
    const int TextAt = LastInkColumn(List);
    ASSERT_GE(TextAt, 0);

    // Dragging the thumb to the far right and back to the far left reaches both ends.
    const Integer Y = List->Height() - 2 - Breadth / 2;
    const Integer Widest = 400 - List->ClientWidth();
    Display.Drag(WindowPointToScreen(List, {2 + 16 + 2, Y}),
                 WindowPointToScreen(List, {List->Width() + 300, Y}));
    EXPECT_EQ(List->ScrollLeft(), Widest);
    EXPECT_EQ(GetScrollPos(List->Handle(), SB_HORZ), Widest);
    EXPECT_EQ(LastInkColumn(List), -1) << "short rows are scrolled out of sight";
    Display.Drag(WindowPointToScreen(List, {List->Width() - 2 - 16 - 2, Y}),
                 WindowPointToScreen(List, {-300, Y}));
    EXPECT_EQ(List->ScrollLeft(), 0);

    // The right arrow moves the items a character's width left; the track right of the thumb a
    // page.
    Display.MoveTo(WindowPointToScreen(List, {List->Width() - 2 - 8, Y}));
    Display.Click();
    const Integer Line = List->ScrollLeft();
    EXPECT_GT(Line, 1);
    EXPECT_EQ(LastInkColumn(List), TextAt - Line) << "the text moved with the items";
    Display.MoveTo(WindowPointToScreen(List, {List->Width() - 2 - 16 - 10, Y}));
    Display.Click();
    EXPECT_EQ(List->ScrollLeft(), Line + List->ClientWidth());

    // Narrowing the scroll width takes the position back within it, then the bar away.
    List->SetScrollWidth(200);
    EXPECT_EQ(List->ScrollLeft(), 200 - List->ClientWidth());
    List->SetScrollWidth(0);
    Display.RunUntilIdle();
    EXPECT_EQ(List->ScrollLeft(), 0);
    EXPECT_EQ(List->ClientHeight(), FullHeight);
    EXPECT_EQ(LastInkColumn(List), TextAt);
}

TEST_F(ListBoxSideways, ScrollWidthIsReadFromAndWrittenToFormText) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object ListBox: TListBox
    Left = 8
    Top = 8
    Width = 120
    Height = 90
    ItemHeight = 13
    Items.Strings = (
      'English'
      'Deutsch')
    ScrollWidth = 600
  end
end
)");
    auto* List = dynamic_cast<TListBox*>(Form->FindComponent("ListBox"));
    ASSERT_TRUE(List);
    EXPECT_EQ(List->ScrollWidth(), 600);
    EXPECT_LT(List->ClientHeight(), 90 - 4) << "the bar shows once the list is on screen";
    EXPECT_NE(SaveAsText(Form).find("ScrollWidth = 600"), std::string::npos);
    List->SetScrollWidth(0);
    EXPECT_EQ(SaveAsText(Form).find("ScrollWidth"), std::string::npos) << "0 is not stored";
}
