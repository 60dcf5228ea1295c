// The colour grid as the demo's grid page uses it: left clicks pick the foreground colour and
// report it, right clicks pick the background only while that is enabled, the chosen cells are
// marked, the keyboard moves and picks, and other orderings lay the colours out.
#include "StockControlsFixture.h"
#include "TestFolder.h"

#include "vcl/ColorGrid.h"

#include "win32/WinGdi.h"

namespace {

struct TColorLog : TObject {
    std::vector<TColor> Picked;
    void Change(TObject* Sender) {
        Picked.push_back(static_cast<TColorGrid*>(Sender)->ForegroundColor());
    }
};

} // namespace

class ColorGridScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        LoadText(R"(object Form: TForm
  object ColorGrid2: TColorGrid
    Left = 112
    Top = 34
    Width = 104
    Height = 104
    BackgroundEnabled = False
    TabOrder = 0
  end
end
)");
        Grid = dynamic_cast<TColorGrid*>(Form->FindComponent("ColorGrid2"));
        ASSERT_NE(Grid, nullptr);
        Grid->OnChange = MakeEvent<&TColorLog::Change>(&Log);
    }
    TPoint CellCentre(Integer Index) {
        const TRect R = Grid->CellRect(Index);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void ClickCell(Integer Index, TMouseButton Button = mbLeft) {
        Display.MoveTo(Grid->ClientToScreen(CellCentre(Index)));
        Display.Click(Button);
    }
    // Whether a cell shows something besides its colour (a mark) near its middle.
    bool Marked(Integer Index) {
        const TRect R = Grid->CellRect(Index);
        const COLORREF Fill = static_cast<COLORREF>(TColorGrid::ColorOf(Index));
        for (Integer Y = R.Top + 6; Y < R.Bottom - 6; ++Y)
            for (Integer X = R.Left + 4; X < R.Right - 4; ++X)
                if (Display.WindowPixel(Grid->Handle(), {X, Y}) != Fill)
                    return true;
        return false;
    }
    TColorGrid* Grid = nullptr;
    TColorLog Log;
};

TEST_F(ColorGridScenario, LeftClicksPickTheForegroundAndReportIt) {
    const TTestFolder Out;
    EXPECT_EQ(Grid->CellRect(5), (TRect{26, 26, 52, 52})) << "4 by 4 cells of 26 pixels";
    ClickCell(9);
    EXPECT_EQ(Grid->ForegroundIndex(), 9);
    EXPECT_EQ(Grid->ForegroundColor(), clRed);
    ClickCell(12);
    ClickCell(12);
    EXPECT_EQ(Log.Picked, (std::vector<TColor>{clRed, clBlue}))
        << "the same cell twice: one change";
    EXPECT_EQ(Pixel(Grid, {Grid->CellRect(12).Left + 3, Grid->CellRect(12).Top + 3}),
              static_cast<COLORREF>(clBlue));
    EXPECT_TRUE(Marked(12));
    EXPECT_FALSE(Marked(9));
    Display.SaveWindowPng(Form->Handle(), (Out / "colorgrid.png").string());
}

TEST_F(ColorGridScenario, RightClicksPickTheBackgroundOnlyWhileEnabled) {
    ClickCell(3, mbRight);
    EXPECT_EQ(Grid->BackgroundIndex(), 15);
    EXPECT_TRUE(Log.Picked.empty());
    EXPECT_FALSE(Marked(15)) << "a disabled background is not marked";

    Grid->SetBackgroundEnabled(true);
    ClickCell(3, mbRight);
    EXPECT_EQ(Grid->BackgroundIndex(), 3);
    EXPECT_EQ(Grid->BackgroundColor(), clOlive);
    EXPECT_EQ(Log.Picked.size(), 1u);
    EXPECT_TRUE(Marked(3));
    // A disabled foreground ignores left clicks unless a click enables it.
    Grid->SetForegroundEnabled(false);
    ClickCell(6);
    EXPECT_EQ(Grid->ForegroundIndex(), 0);
    Grid->SetClickEnablesColor(true);
    ClickCell(6);
    EXPECT_TRUE(Grid->ForegroundEnabled());
    EXPECT_EQ(Grid->ForegroundIndex(), 6);
}

TEST_F(ColorGridScenario, KeysMoveTheSelectionAndPick) {
    ClickCell(0);
    Display.Key(VK_RIGHT);
    Display.Key(VK_DOWN);
    Display.Key(VK_DOWN);
    EXPECT_EQ(Grid->Selection(), 9);
    Display.Key(VK_SPACE, U' ');
    EXPECT_EQ(Grid->ForegroundColor(), clRed);
    // The selection stays inside the grid.
    for (int I = 0; I < 5; ++I)
        Display.Key(VK_DOWN);
    EXPECT_EQ(Grid->Selection(), 13);
}

TEST_F(ColorGridScenario, OrderingsLayTheColoursOut) {
    Grid->SetGridOrdering(go16x1);
    Grid->SetBounds(Grid->Left(), Grid->Top(), 160, 20);
    Display.RunUntilIdle();
    EXPECT_EQ(Grid->CellRect(15), (TRect{150, 0, 160, 20}));
    EXPECT_EQ(Grid->ColorIndexAt(155, 10), 15);
    EXPECT_EQ(Grid->ColorIndexAt(200, 10), -1);
    Grid->SetGridOrdering(go2x8);
    EXPECT_EQ(Grid->ColorIndexAt(100, 19), 15);
}
