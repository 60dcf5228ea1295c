// The string grid driven as a person does: picking and extending the selection with clicks,
// Shift-clicks, drags and keys, sizing columns and rows by dragging their lines, scrolling with
// the scroll bars, editing cells in place; its sizes as form files store them; its look in pixels.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"
#include "WindowPointInput.h"

#include "vcl/GridsStringGrid.h"
#include "vcl/Screen.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {

// The demo's sample grid: column 1 and row 1 differ from the defaults, and it is too small for
// its cells, so both scroll bars show.
const char* const SampleGridForm = R"(object Form: TForm
  object StringGrid1: TStringGrid
    Left = 18
    Top = 172
    Width = 276
    Height = 96
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing, goColSizing]
    TabOrder = 0
    ColWidths = (
      64
      52
      64
      64
      64)
    RowHeights = (
      24
      25
      24
      24
      24)
  end
end
)";

std::string WithoutCarriageReturns(std::string Text) {
    Text.erase(std::remove(Text.begin(), Text.end(), '\r'), Text.end());
    return Text;
}

struct TCellLog : TObject {
    std::vector<TGridCoord> Asked;
    Integer RefusedCol = -1;
    void Select(TObject*, Integer ACol, Integer ARow, bool& CanSelect) {
        Asked.push_back({ACol, ARow});
        CanSelect = ACol != RefusedCol;
    }
    std::vector<TGridDrawState> Drawn;
    void Draw(TObject*, Integer ACol, Integer ARow, TRect, TGridDrawState State) {
        if (ACol == 1 && ARow == 1)
            Drawn.push_back(State);
    }
};

} // namespace

class GridScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        LoadText(SampleGridForm);
        Grid = dynamic_cast<TStringGrid*>(Form->FindComponent("StringGrid1"));
        ASSERT_NE(Grid, nullptr);
    }
    TPoint CellCentre(Integer ACol, Integer ARow) {
        const TRect R = Grid->CellRect(ACol, ARow);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void ClickCell(Integer ACol, Integer ARow) { ClickAt(Grid, CellCentre(ACol, ARow)); }
    void ShiftClickCell(Integer ACol, Integer ARow) {
        Display.KeyDown(VK_SHIFT);
        ClickCell(ACol, ARow);
        Display.KeyUp(VK_SHIFT);
    }
    void DragInGrid(TPoint From, TPoint To) {
        Display.Drag(Grid->ClientToScreen(From), Grid->ClientToScreen(To));
    }
    TStringGrid* Grid = nullptr;
};

TEST_F(GridScenario, FormFileSizesAndOptionsAreReadAndWrittenBack) {
    EXPECT_EQ(Grid->ColCount(), 5);
    EXPECT_EQ(Grid->ColWidths(1), 52);
    EXPECT_EQ(Grid->ColWidths(2), 64);
    EXPECT_EQ(Grid->RowHeights(1), 25);
    EXPECT_TRUE(Grid->Options().Contains(goColSizing));
    EXPECT_TRUE(Grid->Options().Contains(goRowSizing));

    const std::string Text = WithoutCarriageReturns(SaveAsText(Form));
    EXPECT_NE(Text.find("    ColWidths = (\n      64\n      52\n      64\n      64\n      64)"),
              std::string::npos)
        << Text;
    EXPECT_NE(Text.find("    RowHeights = (\n      24\n      25\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("goRowSizing, goColSizing]"), std::string::npos) << Text;

    // Default sizes are not stored; a new default drops the sizes set one by one.
    Grid->SetColWidths(1, 64);
    Grid->SetDefaultRowHeight(20);
    const std::string Plain = SaveAsText(Form);
    EXPECT_EQ(Plain.find("ColWidths"), std::string::npos) << Plain;
    EXPECT_EQ(Plain.find("RowHeights"), std::string::npos) << Plain;
    EXPECT_NE(Plain.find("DefaultRowHeight = 20"), std::string::npos) << Plain;
}

TEST_F(GridScenario, ClickShiftClickAndDragSelectRanges) {
    TCellLog Log;
    Grid->OnSelectCell = MakeEvent<&TCellLog::Select>(&Log);
    ClickCell(2, 2);
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Grid->Selection(), (TGridRect{2, 2, 2, 2}));
    EXPECT_TRUE(Grid->Focused());

    ShiftClickCell(3, 1);
    EXPECT_EQ(Grid->Selection(), (TGridRect{2, 1, 3, 2}));
    EXPECT_EQ(Grid->Col(), 3);

    // A plain click starts afresh; a drag spans from the press to the release.
    DragInGrid(CellCentre(1, 2), CellCentre(3, 1));
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Grid->Row(), 1);

    // Fixed cells are not selected; a refused cell leaves the selection where it was.
    ClickCell(0, 2);
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 3, 2}));
    Log.RefusedCol = 2;
    ClickCell(2, 2);
    EXPECT_EQ(Grid->Col(), 3);
    EXPECT_EQ(Log.Asked.back(), (TGridCoord{2, 2}));

    // Without range selection a drag or Shift-click moves a single cell.
    Log.RefusedCol = -1;
    Grid->SetOptions(Grid->Options() - goRangeSelect);
    DragInGrid(CellCentre(1, 1), CellCentre(2, 2));
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 1, 1}));
    ShiftClickCell(2, 2);
    EXPECT_EQ(Grid->Selection(), (TGridRect{2, 2, 2, 2}));
}

TEST_F(GridScenario, KeysMoveAndExtendTheCurrentCell) {
    struct TCase {
        const char* Name;
        std::vector<UINT> Keys;
        bool Shift;
        TGridCoord Current;
        TGridRect Selected;
    };
    const TCase Cases[] = {
        {"right", {VK_RIGHT}, false, {2, 1}, {2, 1, 2, 1}},
        {"down", {VK_DOWN}, false, {1, 2}, {1, 2, 1, 2}},
        {"left stops at the fixed column", {VK_LEFT}, false, {1, 1}, {1, 1, 1, 1}},
        {"up stops at the fixed row", {VK_UP}, false, {1, 1}, {1, 1, 1, 1}},
        {"end", {VK_END}, false, {4, 1}, {4, 1, 4, 1}},
        {"end then home", {VK_END, VK_HOME}, false, {1, 1}, {1, 1, 1, 1}},
        {"page down", {VK_NEXT}, false, {1, 3}, {1, 3, 1, 3}},
        {"shift extends", {VK_RIGHT, VK_DOWN}, true, {2, 2}, {1, 1, 2, 2}},
        {"shift end", {VK_END}, true, {4, 1}, {1, 1, 4, 1}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Grid->SetTopRow(1);
        Grid->SetLeftCol(1);
        ClickCell(1, 1);
        if (Case.Shift)
            Display.KeyDown(VK_SHIFT);
        for (UINT Key : Case.Keys)
            Display.Key(Key);
        if (Case.Shift)
            Display.KeyUp(VK_SHIFT);
        EXPECT_EQ((TGridCoord{Grid->Col(), Grid->Row()}), Case.Current);
        EXPECT_EQ(Grid->Selection(), Case.Selected);
    }
    // Ctrl+End reaches the last cell and scrolls it wholly into view.
    Display.KeyDown(VK_CONTROL);
    Display.Key(VK_END);
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ((TGridCoord{Grid->Col(), Grid->Row()}), (TGridCoord{4, 4}));
    const TRect Last = Grid->CellRect(4, 4);
    EXPECT_FALSE(Last.IsEmpty());
    EXPECT_LE(Last.Right, Grid->ClientWidth());
    EXPECT_LE(Last.Bottom, Grid->ClientHeight());
    EXPECT_EQ(Grid->TopRow(), 3);
}

TEST_F(GridScenario, DraggingLinesSizesColumnsAndRows) {
    // The line after column 1 in the fixed row, and the line after row 1 in the fixed column.
    const TRect Col1 = Grid->CellRect(1, 0);
    const TPoint ColLine{Col1.Right, Col1.Top + 10};
    const TRect Row1 = Grid->CellRect(0, 1);
    const TPoint RowLine{Row1.Left + 20, Row1.Bottom};

    Display.MoveTo(Grid->ClientToScreen(ColLine));
    EXPECT_EQ(GetCursor(), Screen->Cursors(crHSplit));
    DragInGrid(ColLine, {ColLine.X + 20, ColLine.Y + 3});
    EXPECT_EQ(Grid->ColWidths(1), 72);
    DragInGrid(RowLine, {RowLine.X, RowLine.Y + 10});
    EXPECT_EQ(Grid->RowHeights(1), 35);
    // Dragging past the cell's start leaves it empty, and it can be widened again.
    const TPoint NewLine{Grid->CellRect(1, 0).Right, ColLine.Y};
    DragInGrid(NewLine, {NewLine.X - 200, NewLine.Y});
    EXPECT_EQ(Grid->ColWidths(1), 0);
    DragInGrid({Grid->CellRect(1, 0).Right, ColLine.Y}, {Grid->CellRect(1, 0).Right + 30, 12});
    EXPECT_EQ(Grid->ColWidths(1), 30);
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 1, 1})) << "sizing selects nothing";

    // The lines answer the design hit test; cells and lines between scrollable cells do not.
    auto HitTest = [&](TPoint P) {
        return Grid->Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(P.X, P.Y));
    };
    const TPoint Line{Grid->CellRect(2, 0).Right, 5};
    EXPECT_NE(HitTest(Line), 0);
    EXPECT_NE(HitTest({5, Grid->CellRect(0, 1).Bottom}), 0);
    EXPECT_EQ(HitTest(CellCentre(2, 2)), 0);
    EXPECT_EQ(HitTest({Line.X, CellCentre(2, 2).Y}), 0);

    // Without the sizing options the lines stay put.
    Grid->SetOptions(DefaultGridOptions);
    EXPECT_EQ(HitTest(Line), 0);
    DragInGrid(Line, {Line.X + 30, Line.Y});
    EXPECT_EQ(Grid->ColWidths(2), 64);
}

TEST_F(GridScenario, ScrollBarsScrollAndFollowTheCurrentCell) {
    Grid->OnTopLeftChanged = Counter.Event();
    // The window's bars lie inside its 2-pixel border, the client area beside them.
    const Integer Bar = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(Grid->ClientWidth(), Grid->Width() - 4 - Bar);
    EXPECT_EQ(Grid->ClientHeight(), Grid->Height() - 4 - Bar);
    const Integer Right = Grid->Width() - 2;
    const Integer Bottom = Grid->Height() - 2;
    auto ClickWindow = [&](TPoint P) {
        Display.MoveTo(WindowPointToScreen(Grid, P));
        Display.Click();
    };
    // Down arrow of the vertical bar, then the right arrow of the horizontal one.
    ClickWindow({Right - Bar / 2, Bottom - Bar - Bar / 2});
    EXPECT_EQ(Grid->TopRow(), 2);
    ClickWindow({Right - Bar - Bar / 2, Bottom - Bar / 2});
    EXPECT_EQ(Grid->LeftCol(), 2);
    EXPECT_EQ(Counter.Events.size(), 2u);
    // Cannot scroll past the last row.
    for (int I = 0; I < 5; ++I)
        ClickWindow({Right - Bar / 2, Bottom - Bar - Bar / 2});
    EXPECT_EQ(Grid->TopRow(), 3);
    // Up arrow, held: repeats back to the first scrollable row.
    Display.MoveTo(WindowPointToScreen(Grid, {Right - Bar / 2, 2 + Bar / 2}));
    Display.Press();
    Display.AdvanceClock(1000);
    Display.RunUntilIdle();
    Display.Release();
    EXPECT_EQ(Grid->TopRow(), 1);
    // Dragging the horizontal thumb to the far end shows the last column once released.
    Grid->SetLeftCol(1);
    Display.RunUntilIdle();
    const Integer ThumbY = Bottom - Bar / 2;
    Display.Drag(WindowPointToScreen(Grid, {2 + Bar + 4, ThumbY}),
                 WindowPointToScreen(Grid, {Right - Bar, ThumbY}));
    EXPECT_EQ(Grid->LeftCol(), 3);
    // With thumb tracking the grid follows the thumb while it moves.
    Grid->SetOptions(Grid->Options() + goThumbTracking);
    Grid->SetLeftCol(1);
    Display.RunUntilIdle();
    Display.MoveTo(WindowPointToScreen(Grid, {2 + Bar + 4, ThumbY}));
    Display.Press();
    Display.MoveTo(WindowPointToScreen(Grid, {Right - Bar, ThumbY}));
    EXPECT_EQ(Grid->LeftCol(), 3);
    Display.Release();
    // The wheel moves the current row, and the grid follows it.
    ClickCell(3, 1);
    Display.Wheel(-3);
    EXPECT_EQ(Grid->Row(), 4);
    EXPECT_FALSE(Grid->CellRect(3, 4).IsEmpty());
}

TEST_F(GridScenario, CellsAreEditedInPlace) {
    Grid->SetCells(1, 1, "old");
    Grid->SetOptions(Grid->Options() + goEditing);
    ClickCell(1, 1);
    // F2 edits the text, Escape gives it up.
    Display.Key(VK_F1 + 1);
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Grid->EditText(), "old");
    Display.Key(VK_BACK);
    Display.Key(VK_ESCAPE);
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->Cells(1, 1), "old");
    // Typing replaces the text; Enter keeps it; moving away keeps what was typed too.
    Display.TypeText("new 1");
    EXPECT_TRUE(Grid->EditorMode());
    Display.Key(VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "new 1");
    Display.TypeText("x");
    Display.Key(VK_DOWN);
    EXPECT_EQ(Grid->Cells(1, 1), "x");
    EXPECT_EQ(Grid->Row(), 2);
    // Without goEditing typing changes nothing.
    Grid->SetOptions(Grid->Options() - goEditing);
    Display.TypeText("y");
    EXPECT_EQ(Grid->Cells(1, 2), "");
    // Cells that drop out of a shrinking grid lose their text.
    Grid->SetColCount(1 + 1);
    Grid->SetColCount(5);
    EXPECT_EQ(Grid->Cells(1, 1), "x");
    Grid->SetRowCount(1);
    Grid->SetRowCount(5);
    EXPECT_EQ(Grid->Cells(1, 1), "");
}

TEST_F(GridScenario, ClassicLookAndDrawCellStates) {
    const TTestFolder Out;
    TCellLog Log;
    Grid->OnDrawCell = MakeEvent<&TCellLog::Draw>(&Log);
    Grid->SetCells(2, 1, "Wide text that is cut at the cell edge");
    ClickCell(1, 1);
    ShiftClickCell(2, 2);
    Display.RunUntilIdle();
    Display.SaveWindowPng(Form->Handle(), (Out / "grid.png").string());

    const TRect Fixed = Grid->CellRect(1, 0);
    const TRect Selected = Grid->CellRect(1, 2);
    const TRect Plain = Grid->CellRect(3, 2);
    const TRect Focused = Grid->CellRect(2, 2);
    EXPECT_EQ(Pixel(Grid, {Fixed.Left + 5, Fixed.Top + 3}), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(Grid, {Fixed.Left, Fixed.Top}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Grid, {Fixed.Right, Fixed.Top + 5}), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(Pixel(Grid, {Selected.Left + 5, Selected.Top + 5}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Pixel(Grid, {Plain.Left + 5, Plain.Top + 5}), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Pixel(Grid, {Plain.Right, Plain.Top + 5}), GetSysColor(COLOR_BTNFACE));
    // The focused cell keeps the window colour inside its focus rectangle.
    EXPECT_EQ(Pixel(Grid, {Focused.Left + 5, Focused.Top + 5}), GetSysColor(COLOR_WINDOW));
    // Text stays inside its cell.
    const TRect Text = Grid->CellRect(2, 1);
    bool Inked = false;
    for (Integer X = Text.Left; X < Text.Right; ++X)
        Inked |=
            Display.WindowPixel(Grid->Handle(), {X, Text.Top + 8}) != GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_TRUE(Inked);
    EXPECT_EQ(Pixel(Grid, {Text.Right + 3, Text.Top + 8}), GetSysColor(COLOR_WINDOW));

    ASSERT_FALSE(Log.Drawn.empty());
    EXPECT_EQ(Log.Drawn.back(), (TGridDrawState{gdSelected}));
}

TEST_F(StockScenario, GridRefusesImpossibleShapes) {
    auto* Grid = Add<TStringGrid>("Grid", {10, 10, 200, 100});
    EXPECT_THROW(Grid->SetFixedCols(5), EInvalidGridOperation);
    EXPECT_THROW(Grid->SetFixedRows(-1), EInvalidGridOperation);
    EXPECT_THROW(Grid->SetRowCount(MaxInt), EInvalidGridOperation);
    // Fewer cells than fixed ones keeps one scrollable cell; the current cell follows.
    Grid->SetColCount(0);
    EXPECT_EQ(Grid->ColCount(), 1);
    EXPECT_EQ(Grid->FixedCols(), 0);
    EXPECT_EQ(Grid->Col(), 0);
    // Sizes a form file cannot mean are clamped, extra entries ignored.
    LoadText(R"(object Form: TForm
  object Loaded: TStringGrid
    ColCount = 2
    ColWidths = (
      -5
      99999
      7)
  end
end
)");
    auto* Loaded = dynamic_cast<TStringGrid*>(Form->FindComponent("Loaded"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->ColWidths(0), 0);
    EXPECT_EQ(Loaded->ColWidths(1), 32767);
    Loaded->Repaint();
}
