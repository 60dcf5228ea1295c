/*
 * Publishes the drawing grid's design-time properties and their defaults. It also keeps the string
 * grid's cell texts in a sparse map keyed by column and row. Setting a cell stores or drops its
 * text and repaints only that cell, and in-place editing writes through the same path. A size
 * change drops the texts of cells that now fall outside the grid. Cells reads the map, so a cell
 * without an entry reads as an empty string.
 */
#include "GridsStringGrid.h"

#include "StockPublish.h"

#include "win32/WinUser.h"

#include <iterator>

void TDrawGrid::Publish(TPublisher<TDrawGrid>& P) {
    PublishWinControlBasics(P);
    P.Property("BorderStyle", &TCustomGrid::BorderStyle, &TCustomGrid::SetBorderStyle)
        .Default(bsSingle);
    P.Property("ColCount", &TCustomGrid::ColCount, &TCustomGrid::SetColCount).Default(5);
    P.Property("DefaultColWidth", &TCustomGrid::DefaultColWidth, &TCustomGrid::SetDefaultColWidth)
        .Default(64);
    P.Property("DefaultRowHeight", &TCustomGrid::DefaultRowHeight,
               &TCustomGrid::SetDefaultRowHeight)
        .Default(24);
    P.Property("DefaultDrawing", &TCustomGrid::DefaultDrawing, &TCustomGrid::SetDefaultDrawing)
        .Default(true);
    P.Property("DrawingStyle", &TCustomGrid::DrawingStyle, &TCustomGrid::SetDrawingStyle)
        .Default(gdsThemed);
    P.Property("FixedColor", &TCustomGrid::FixedColor, &TCustomGrid::SetFixedColor)
        .Default(clBtnFace);
    P.Property("FixedCols", &TCustomGrid::FixedCols, &TCustomGrid::SetFixedCols).Default(1);
    P.Property("RowCount", &TCustomGrid::RowCount, &TCustomGrid::SetRowCount).Default(5);
    P.Property("FixedRows", &TCustomGrid::FixedRows, &TCustomGrid::SetFixedRows).Default(1);
    P.Property("GridLineWidth", &TCustomGrid::GridLineWidth, &TCustomGrid::SetGridLineWidth)
        .Default(1);
    P.Property("Options", &TCustomGrid::Options, &TCustomGrid::SetOptions)
        .Default(DefaultGridOptions);
    P.Property("ScrollBars", &TCustomGrid::ScrollBars, &TCustomGrid::SetScrollBars).Default(ssBoth);
    P.Property("OnColumnMoved", &TCustomGrid::OnColumnMoved);
    P.Property("OnDrawCell", &TCustomGrid::OnDrawCell);
    P.Property("OnGetEditText", &TCustomGrid::OnGetEditText);
    P.Property("OnMouseWheel", &TControl::OnMouseWheel);
    P.Property("OnRowMoved", &TCustomGrid::OnRowMoved);
    P.Property("OnSelectCell", &TCustomGrid::OnSelectCell);
    P.Property("OnSetEditText", &TCustomGrid::OnSetEditText);
    P.Property("OnTopLeftChanged", &TCustomGrid::OnTopLeftChanged);
}

std::string TStringGrid::Cells(Integer ACol, Integer ARow) const {
    // A miss returns an empty string, so coordinates outside the grid and cells dropped by a
    // shrink read as empty without any error.
    const auto Found = FCells.find({ACol, ARow});
    return Found == FCells.end() ? std::string() : Found->second;
}

void TStringGrid::SetCells(Integer ACol, Integer ARow, const std::string& Value) {
    // Writes outside the current grid are ignored, so the map only holds keys inside it; for
    // example, in a 5 by 5 grid SetCells(5, 0, "x") does nothing.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return;
    // An empty text erases the entry instead of storing it, which keeps the map limited to cells
    // that hold text.
    if (Value.empty())
        FCells.erase({ACol, ARow});
    else
        FCells[{ACol, ARow}] = Value;
    const TRect R = CellRect(ACol, ARow);
    // Only a non-empty cell rectangle is invalidated, and only once the window exists; FALSE
    // leaves the background unerased.
    if (!R.IsEmpty() && HandleAllocated()) {
        const RECT Dirty = R;
        InvalidateRect(Handle(), &Dirty, FALSE);
    }
}

void TStringGrid::SetEditText(Integer ACol, Integer ARow, const std::string& Value) {
    // The text is stored before the base call, so Cells already returns the new value while the
    // base class runs.
    SetCells(ACol, ARow, Value);
    inherited::SetEditText(ACol, ARow, Value);
}

void TStringGrid::SizeChanged() {
    for (auto It = FCells.begin(); It != FCells.end();)
        It = It->first.first >= ColCount() || It->first.second >= RowCount() ? FCells.erase(It)
                                                                             : std::next(It);
}
