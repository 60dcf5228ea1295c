// The grid under the mouse: picking and extending the selection, dragging the lines between
// fixed cells to size columns and rows (also at design time: those lines answer the design hit
// test), the scroll bars' requests, the wheel and the sizing cursor.
#include "Grids.h"
#include "Screen.h"

#include "win32/WinUser.h"

#include <algorithm>

namespace {
// How far from a line a press still grabs it.
constexpr Integer GrabDistance = 2;
} // namespace

bool TCustomGrid::SizingAllowed(TGridOption Option) const {
    // At design time, columns and rows can always be sized, whatever the options.
    return FOptions.Contains(Option) || ComponentState().Contains(csDesigning);
}

TCustomGrid::TSizingLine TCustomGrid::SizingLineAt(Integer X, Integer Y) {
    const TRect Area = GridArea();
    if (!Area.Contains({X, Y}))
        return {};
    // Axis positions count from the grid area's corner.
    const Integer GX = X - Area.Left;
    const Integer GY = Y - Area.Top;
    // The last line within reach wins, so a column sized to nothing can be widened again.
    auto LineNear = [&](const TGridAxis& Axis, Integer Pos, Integer Extent) {
        Integer Found = -1;
        const Integer Last = Axis.LastVisible(Extent, FGridLineWidth);
        auto Try = [&](Integer I) {
            // Edge is where the cell ends and its line starts. With line width 1, a cell ending at
            // 50 is grabbed from 48 to 52.
            const Integer Edge = Axis.Start(I, FGridLineWidth) + Axis.Size(I);
            if (Pos >= Edge - GrabDistance && Pos < Edge + FGridLineWidth + GrabDistance)
                Found = I;
        };
        for (Integer I = 0; I < Axis.FixedCount(); ++I)
            Try(I);
        for (Integer I = Axis.First(); I <= Last; ++I)
            Try(I);
        return Found;
    };
    // Column lines are grabbed only within the fixed rows, and row lines only within the fixed
    // columns. Columns are tried first, so in the fixed corner a column line wins.
    if (SizingAllowed(goColSizing) && GY < FRows.FixedExtent(FGridLineWidth))
        if (const Integer Index = LineNear(FCols, GX, Area.Width()); Index >= 0)
            return {TGridState::ColSizing, Index};
    if (SizingAllowed(goRowSizing) && GX < FCols.FixedExtent(FGridLineWidth))
        if (const Integer Index = LineNear(FRows, GY, Area.Height()); Index >= 0)
            return {TGridState::RowSizing, Index};
    return {};
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    const bool Designing = ComponentState().Contains(csDesigning);
    if (Button == mbLeft) {
        if (!Designing && CanFocus() && !Focused())
            SetFocus();
        // Any edit is committed before the press can move the current cell or start sizing.
        CommitEdit();
        const TSizingLine Line = SizingLineAt(X, Y);
        if (Line.State != TGridState::Normal) {
            const bool Cols = Line.State == TGridState::ColSizing;
            FState = Line.State;
            FSizingIndex = Line.Index;
            // Stores the origin and size at the press. A later move sets the size to the start
            // size plus the distance dragged, so width 64 pressed at X 100 becomes 84 at X 120.
            FSizingOrigin = Cols ? X : Y;
            FSizingStart = Cols ? ColWidths(Line.Index) : RowHeights(Line.Index);
        } else if (!Designing) {
            const TGridCoord Cell = MouseCoord(X, Y);
            // Presses on fixed cells select nothing.
            if (Cell.X >= FixedCols() && Cell.Y >= FixedRows()) {
                const bool Extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
                // Only a cell that FocusCell accepts starts a drag selection; a double click there
                // opens the editor.
                if (FocusCell(Cell.X, Cell.Y, !Extend)) {
                    FState = TGridState::Selecting;
                    if (Shift.Contains(ssDouble) && FOptions.Contains(goEditing))
                        SetEditorMode(true);
                }
            }
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    switch (FState) {
    case TGridState::ColSizing:
        SetColWidths(FSizingIndex, FSizingStart + X - FSizingOrigin);
        Update();
        break;
    case TGridState::RowSizing:
        SetRowHeights(FSizingIndex, FSizingStart + Y - FSizingOrigin);
        Update();
        break;
    case TGridState::Selecting:
        if (FOptions.Contains(goRangeSelect)) {
            // Past the cells the nearest visible one is meant.
            const TRect Area = GridArea();
            // std::max keeps each upper bound at or above its lower one for an empty area, as
            // std::clamp requires.
            const TGridCoord Cell =
                MouseCoord(std::clamp(X, Area.Left, std::max(Area.Left, Area.Right - 1)),
                           std::clamp(Y, Area.Top, std::max(Area.Top, Area.Bottom - 1)));
            // Calls FocusCell only when the cell changes, so moving within one cell does nothing.
            if (Cell.X >= 0 && Cell.Y >= 0 && (Cell.X != FCurrent.X || Cell.Y != FCurrent.Y))
                FocusCell(Cell.X, Cell.Y, false);
        }
        break;
    default:
        break;
    }
    inherited::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // Releasing the left button ends any sizing or selecting drag.
    if (Button == mbLeft)
        FState = TGridState::Normal;
    inherited::MouseUp(Button, Shift, X, Y);
}

bool TCustomGrid::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (inherited::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    // As the arrow keys: each notch moves the current row.
    const Integer Notches = WheelDelta / WHEEL_DELTA;
    // Positive deltas move up: 240 is two notches, so the current row goes up by two; part of a
    // notch is dropped.
    if (Notches != 0)
        FocusCell(FCurrent.X, FCurrent.Y - Notches, true);
    // Answers handled even for less than a notch.
    return true;
}

void TCustomGrid::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_DESIGNHITTEST: {
        const TPoint P = Message.Pos();
        // Answering 1 over a sizing line lets design-time presses reach the grid, so lines can be
        // dragged there.
        Message.Result = SizingLineAt(P.X, P.Y).State != TGridState::Normal ? 1 : 0;
        return;
    }
    case WM_GETDLGCODE:
        Message.Result = WantedKeys();
        return;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // Handled here alone; the default handling does not run.
        ScrollRequest(Message.Msg == WM_VSCROLL, Message.WParam);
        return;
    case WM_SIZE:
        UpdateScrollBars();
        break;
    case WM_SETCURSOR:
        // Acts only over the client area and when no screen-wide cursor is set.
        if (LOWORD(static_cast<uintptr_t>(Message.LParam)) == HTCLIENT &&
            Screen->Cursor() == crDefault) {
            POINT P;
            GetCursorPos(&P);
            const TPoint Client = ScreenToClient(P);
            // While dragging, the split cursor stays even after the pointer leaves the line.
            const TGridState Line = FState == TGridState::ColSizing ? FState
                                    : FState == TGridState::RowSizing
                                        ? FState
                                        : SizingLineAt(Client.X, Client.Y).State;
            if (Line != TGridState::Normal) {
                ::SetCursor(Screen->Cursors(Line == TGridState::ColSizing ? crHSplit : crVSplit));
                // Result 1 and the return keep the default handling from setting the cursor again.
                Message.Result = 1;
                return;
            }
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Paint asks Focused(), so focus changes repaint the focus marks.
        Invalidate();
        break;
    default:
        break;
    }
    inherited::Dispatch(Message);
}
