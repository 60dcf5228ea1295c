// Painting of the grid: cells (background, text, the user's OnDrawCell), the grid lines of the
// fixed and the scrollable cells and the in-place editor.
#include "ClassicLook.h"
#include "Grids.h"

#include "win32/WinGdi.h"

namespace {

// The visible cells of one axis in screen order: the fixed ones, then First to Last.
template <class F>
void ForVisible(const TGridAxis& Axis, Integer Last, F&& Visit) {
    for (Integer I = 0; I < Axis.FixedCount(); ++I)
        Visit(I);
    // Last comes from LastVisible, which ends the walk at the last cell that shows, even partly.
    for (Integer I = Axis.First(); I <= Last; ++I)
        Visit(I);
}

// A run of cells on one axis, [From, To] in screen order, and where it lies on the screen.
struct TBand {
    Integer From = 0;
    // From 0 and To -1 make a default band empty.
    Integer To = -1;
    Integer Start = 0;
    Integer End = 0;
    bool Empty() const { return To < From; }
};

} // namespace

void TCustomGrid::DrawCell(Integer ACol, Integer ARow, const TRect& ARect, TGridDrawState AState) {
    // Default drawing writes only the text, transparently and 2 pixels in, since Paint has already
    // filled the background. OnDrawCell runs afterwards either way and can paint over it.
    if (FDefaultDrawing) {
        const std::string Text = CellText(ACol, ARow);
        if (!Text.empty()) {
            Canvas()->Brush()->SetStyle(bsClear);
            Canvas()->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, Text);
            // Back to solid so later FillRect calls fill.
            Canvas()->Brush()->SetStyle(bsSolid);
        }
    }
    OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomGrid::Paint() {
    TCanvas* C = Canvas();
    const TRect Area = GridArea();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    // The whole area is filled first, so space past the last cell shows the grid's color.
    C->FillRect(Area);

    const Integer LastCol = FCols.LastVisible(Area.Width(), FGridLineWidth);
    const Integer LastRow = FRows.LastVisible(Area.Height(), FGridLineWidth);
    const TGridRect Selected = Selection();
    const bool HasFocus = Focused();
    HDC DC = C->Handle();
    const int Saved = SaveDC(DC);
    // Clipped to the grid area so partly shown last cells and their lines stop at its edge;
    // RestoreDC undoes the clip after the lines are drawn.
    IntersectClipRect(DC, Area.Left, Area.Top, Area.Right, Area.Bottom);
    ForVisible(FRows, LastRow, [&](Integer ARow) {
        ForVisible(FCols, LastCol, [&](Integer ACol) {
            const TRect R = CellRect(ACol, ARow);
            TGridDrawState State;
            // Cells in a fixed column or row never show as selected.
            const bool Fixed = ACol < FixedCols() || ARow < FixedRows();
            const bool Current = ACol == FCurrent.X && ARow == FCurrent.Y;
            if (Fixed)
                State += gdFixed;
            if (!Fixed && Selected.Contains(ACol, ARow))
                State += gdSelected;
            if (Current && HasFocus)
                State += gdFocused;
            // The focused cell of a selection is highlighted only with goDrawFocusSelected or
            // goRowSelect; otherwise it keeps the plain color.
            const bool Highlight =
                State.Contains(gdSelected) &&
                (!State.Contains(gdFocused) || FOptions.Contains(goDrawFocusSelected) ||
                 FOptions.Contains(goRowSelect));
            // The font is reset for every cell, since the previous cell's highlight or OnDrawCell
            // may have changed it.
            C->Font()->Assign(Font());
            if (FDefaultDrawing) {
                C->Brush()->SetColor(Fixed ? FFixedColor : Highlight ? clHighlight : Color());
                C->FillRect(R);
                if (Highlight)
                    C->Font()->SetColor(clHighlightText);
            }
            // The edited cell is drawn by PaintEditor only; return ends this cell's lambda, not
            // the walk.
            if (FEditing && Current) {
                PaintEditor(R);
                return;
            }
            DrawCell(ACol, ARow, R, State);
            if (Fixed && FDefaultDrawing && Ctl3D()) {
                TRect Edge = R;
                Frame3D(C, Edge, clBtnHighlight, clBtnShadow, 1);
            }
            if (Current && HasFocus && FDefaultDrawing && !FOptions.Contains(goRowSelect))
                C->DrawFocusRect(R);
        });
    });
    // Lines are drawn after all cells so they lie on top.
    PaintLines(Area);
    RestoreDC(DC, Saved);
}

void TCustomGrid::PaintLines(const TRect& Area) {
    if (FGridLineWidth == 0)
        return;
    TCanvas* C = Canvas();
    const Integer LastCol = FCols.LastVisible(Area.Width(), FGridLineWidth);
    const Integer LastRow = FRows.LastVisible(Area.Height(), FGridLineWidth);
    // Cells From..To of an axis (those scrolled out of view are skipped) and the pixels they
    // cover with their lines.
    auto Band = [&](const TGridAxis& Axis, Integer From, Integer To, Integer Origin) {
        TBand B{From, To};
        if (B.Empty())
            return B;
        // Scrollable cells before First have no Start (-1), so the band begins at the first one
        // shown: From 1 with First 5 starts at cell 5.
        const Integer FirstShown = From >= Axis.FixedCount() ? std::max(From, Axis.First()) : From;
        B.Start = Origin + Axis.Start(FirstShown, FGridLineWidth);
        // End lies past To's line.
        B.End = Origin + Axis.Start(To, FGridLineWidth) + Axis.Size(To) + FGridLineWidth;
        return B;
    };
    auto LineAfter = [&](const TGridAxis& Axis, Integer Index, Integer Origin) {
        const Integer Start = Axis.Start(Index, FGridLineWidth);
        // Answers -1 for a cell scrolled out of view, so no line is drawn for it.
        return Start < 0 ? -1 : Origin + Start + Axis.Size(Index);
    };
    // Lines after each column of Cols across Rows, and after each row of Rows across Cols.
    auto Lines = [&](const TBand& Cols, const TBand& Rows, bool Vertical, bool Horizontal,
                     TColor Color) {
        if (Cols.Empty() || Rows.Empty())
            return;
        C->Brush()->SetColor(Color);
        for (Integer I = Cols.From; Vertical && I <= Cols.To; ++I)
            if (const Integer X = LineAfter(FCols, I, Area.Left); X >= 0)
                C->FillRect({X, Rows.Start, X + FGridLineWidth, Rows.End});
        for (Integer I = Rows.From; Horizontal && I <= Rows.To; ++I)
            if (const Integer Y = LineAfter(FRows, I, Area.Top); Y >= 0)
                C->FillRect({Cols.Start, Y, Cols.End, Y + FGridLineWidth});
    };
    // this-> is needed because the local FixedCols is already in scope in its own initializer.
    const TBand FixedCols = Band(FCols, 0, this->FixedCols() - 1, Area.Left);
    const TBand ScrollCols = Band(FCols, FCols.First(), LastCol, Area.Left);
    const TBand FixedRows = Band(FRows, 0, this->FixedRows() - 1, Area.Top);
    const TBand ScrollRows = Band(FRows, FRows.First(), LastRow, Area.Top);
    // Fixed column lines run down all visible rows, fixed and scrollable.
    const TBand AllRows = Band(FRows, 0, LastRow, Area.Top);
    const bool FixedVert = FOptions.Contains(goFixedVertLine);
    const bool FixedHorz = FOptions.Contains(goFixedHorzLine);
    // Fixed lines follow goFixedVertLine and goFixedHorzLine and use the frame color, in the fixed
    // columns and the fixed rows. Lines between scrollable cells follow goVertLine and goHorzLine
    // and use the button-face color.
    Lines(FixedCols, AllRows, FixedVert, FixedHorz, clWindowFrame);
    Lines(ScrollCols, FixedRows, FixedVert, FixedHorz, clWindowFrame);
    Lines(ScrollCols, ScrollRows, FOptions.Contains(goVertLine), FOptions.Contains(goHorzLine),
          clBtnFace);
}

void TCustomGrid::PaintEditor(const TRect& Cell) {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clWindow);
    C->FillRect(Cell);
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(bsClear);
    C->TextRect(Cell, Cell.Left + 2, Cell.Top + 2, FEditText);
    C->Brush()->SetStyle(bsSolid);
    // The caret sits after the text but stays inside the cell.
    const Integer X = std::min(Cell.Right - 1, Cell.Left + 2 + C->TextWidth(FEditText));
    C->Pen()->SetColor(clWindowText);
    C->MoveTo(X, Cell.Top + 2);
    // A capital and a descending letter give the line height; the caret stops at the cell's
    // bottom.
    C->LineTo(X, std::min(Cell.Bottom, Cell.Top + 2 + C->TextHeight("Wg")));
}
