// The list box driven through the headless backend: selection by clicks, keys and letters,
// scrolling by wheel and scroll bar, double-clicks, and the owner-drawn look.
#include "StockControlsFixture.h"
#include "WindowPointInput.h"

#include "vcl/StdCtrlsListBox.h"

#include "rtl/Method.h"
#include "win32/WinGdi.h"

namespace {

class ListBoxScenario : public StockScenario {
protected:
    TListBox* MakeList(int Count) {
        auto* List = Add<TListBox>("List", {10, 10, 160, 10 + 4 + 5 * 16}); // five rows
        List->Items()->BeginUpdate();
        for (int I = 0; I < Count; ++I)
            List->Items()->Add((I % 2 ? "beta " : "alpha ") + std::to_string(I));
        List->Items()->EndUpdate();
        List->OnClick = Counter.Event();
        Display.RunUntilIdle();
        return List;
    }
    void ClickRow(TListBox* List, int Row) {
        Display.MoveTo(List->ClientToScreen({20, 2 + Row * 16 + 8}));
        Display.Click();
    }
};

struct TDrawLog : TObject {
    std::vector<Integer> Drawn;
    void DrawItem(TWinControl*, Integer Index, TRect, TOwnerDrawState State) {
        Drawn.push_back(State.Contains(odSelected) ? -Index - 1 : Index);
    }
};

} // namespace

TEST_F(ListBoxScenario, ClicksAndKeysSelectAndScrollTheSelectionIntoView) {
    TListBox* List = MakeList(20);
    EXPECT_EQ(List->VisibleItemCount(), 5);
    ClickRow(List, 2);
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_TRUE(List->Focused());
    ClickRow(List, 2); // the same item again: no change, no OnClick
    EXPECT_EQ(Counter.Events.size(), 1u);

    struct Case {
        UINT Key;
        Integer Index;
        Integer Top;
    };
    const Case Cases[] = {{VK_DOWN, 3, 0}, {VK_NEXT, 7, 3}, {VK_END, 19, 15},
                          {VK_UP, 18, 15}, {VK_HOME, 0, 0}, {VK_UP, 0, 0}};
    for (const Case& C : Cases) {
        Display.Key(C.Key);
        EXPECT_EQ(List->ItemIndex(), C.Index) << C.Key;
        EXPECT_EQ(List->TopIndex(), C.Top) << C.Key;
    }
    // A letter jumps to the next item starting with it, wrapping round.
    Display.TypeText("b");
    EXPECT_EQ(List->ItemIndex(), 1);
    Display.TypeText("b");
    EXPECT_EQ(List->ItemIndex(), 3);
    Display.TypeText("z");
    EXPECT_EQ(List->ItemIndex(), 3);
    // Clicking below the last item selects nothing new.
    List->Items()->Clear();
    List->Items()->Add("only");
    Display.RunUntilIdle();
    EXPECT_EQ(List->ItemIndex(), -1);
    ClickRow(List, 3);
    EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(ListBoxScenario, WheelAndScrollBarScrollWithinTheItems) {
    TListBox* List = MakeList(12);
    ClickRow(List, 0); // the wheel goes to the focused control
    Display.Wheel(-1);
    EXPECT_EQ(List->TopIndex(), 3);
    Display.Wheel(-5);
    EXPECT_EQ(List->TopIndex(), 7); // 12 items, 5 shown
    const int BarX = List->Width() - 2 - 8;
    Display.MoveTo(WindowPointToScreen(List, {BarX, 2 + 4})); // up arrow
    Display.Click();
    EXPECT_EQ(List->TopIndex(), 6);
    Display.MoveTo(WindowPointToScreen(List, {BarX, 2 + 16 + 4})); // the track above the thumb
    Display.Click();
    EXPECT_EQ(List->TopIndex(), 1);
    EXPECT_EQ(List->ItemIndex(), 0) << "scrolling does not move the selection";
}

TEST_F(ListBoxScenario, DoubleClickAndOwnerDrawing) {
    TListBox* List = MakeList(3);
    TEventCounter Doubles;
    List->OnDblClick = Doubles.Event();
    Display.MoveTo(List->ClientToScreen({20, 2 + 16 + 8}));
    Display.DoubleClick();
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_EQ(Doubles.Events.size(), 1u);

    // Standard look: the selected row in the highlight colour.
    EXPECT_EQ(Pixel(List, {List->Width() - 10, 2 + 16 + 2}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Pixel(List, {List->Width() - 10, 2 + 2}), GetSysColor(COLOR_WINDOW));

    TDrawLog Log;
    List->SetStyle(lbOwnerDrawFixed);
    List->OnDrawItem = MakeEvent<&TDrawLog::DrawItem>(&Log);
    Display.RunUntilIdle();
    EXPECT_EQ(Log.Drawn, (std::vector<Integer>{0, -2, 2}));
}
