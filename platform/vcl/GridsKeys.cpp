// The grid from the keyboard: moving the current cell (Shift extends the selection), paging,
// tabbing through cells with goTabs, and in-place editing of a cell with goEditing (F2, Enter
// or typing starts it, Enter or a move keeps the text, Escape drops it).
#include "Grids.h"

#include "win32/WinUser.h"

namespace {
// F2's virtual-key code follows F1's.
constexpr UINT VK_F2 = VK_F1 + 1;
}

LRESULT TCustomGrid::WantedKeys() const {
    // Answers WM_GETDLGCODE so the dialog manager leaves arrows and characters to the grid; Tab
    // only with goTabs.
    LRESULT Keys = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (FOptions.Contains(goTabs))
        Keys |= DLGC_WANTTAB;
    // Enter and Escape start and end editing.
    if (FOptions.Contains(goEditing))
        Keys |= DLGC_WANTALLKEYS;
    return Keys;
}

void TCustomGrid::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    // Key 0 after the inherited handler means the key was already taken; at design time keys go no
    // further.
    if (Key == 0 || ComponentState().Contains(csDesigning))
        return;
    // While editing, Escape, Enter and Backspace act on the text; any other key falls through and
    // moves the current cell.
    if (FEditing) {
        switch (Key) {
        case VK_ESCAPE:
            CancelEdit();
            return;
        case VK_RETURN:
            CommitEdit();
            return;
        case VK_BACK:
            FEditText.erase(PrevCharPos(FEditText, FEditText.size()));
            Invalidate();
            return;
        default:
            break;
        }
    } else if (FOptions.Contains(goEditing) && (Key == VK_F2 || Key == VK_RETURN)) {
        SetEditorMode(true);
        return;
    }
    MoveByKey(Key, Shift);
}

void TCustomGrid::MoveByKey(Word Key, TShiftState Shift) {
    // Shift extends the selection only with goRangeSelect; otherwise a shifted key moves as a
    // plain one.
    const bool Extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
    const bool Ctrl = Shift.Contains(ssCtrl);
    Integer C = FCurrent.X;
    Integer R = FCurrent.Y;
    switch (Key) {
    case VK_UP:
        --R;
        break;
    case VK_DOWN:
        ++R;
        break;
    case VK_LEFT:
        // With goRowSelect, Left and Right scroll the columns instead of moving the current cell.
        if (FOptions.Contains(goRowSelect)) {
            SetLeftCol(LeftCol() - 1);
            return;
        }
        --C;
        break;
    case VK_RIGHT:
        if (FOptions.Contains(goRowSelect)) {
            SetLeftCol(LeftCol() + 1);
            return;
        }
        ++C;
        break;
    case VK_PRIOR:
        // Moves at least one row, even when VisibleRowCount answers 0.
        R -= std::max(1, VisibleRowCount());
        break;
    case VK_NEXT:
        R += std::max(1, VisibleRowCount());
        break;
    case VK_HOME:
        C = FixedCols();
        if (Ctrl)
            R = FixedRows();
        break;
    case VK_END:
        C = ColCount() - 1;
        if (Ctrl)
            R = RowCount() - 1;
        break;
    case VK_TAB:
        if (!FOptions.Contains(goTabs))
            return;
        // Across the row, then on to the next (Shift: backwards).
        if (Shift.Contains(ssShift)) {
            // Wraps across rows. With 5 columns and 1 fixed, Tab at column 4 goes to column 1 of
            // the next row, and from the last row back to the first scrollable one; Shift+Tab goes
            // the other way.
            if (--C < FixedCols()) {
                C = ColCount() - 1;
                R = R > FixedRows() ? R - 1 : RowCount() - 1;
            }
        } else if (++C >= ColCount()) {
            C = FixedCols();
            R = R + 1 < RowCount() ? R + 1 : FixedRows();
        }
        // Tab makes a plain move, even with Shift held.
        FocusCell(C, R, true);
        return;
    default:
        return;
    }
    FocusCell(C, R, !Extend);
}

void TCustomGrid::KeyPress(char16_t& Key) {
    inherited::KeyPress(Key);
    // A character typed with Ctrl down adds nothing.
    if (Key == 0 || !FOptions.Contains(goEditing) || ComponentState().Contains(csDesigning) ||
        GetKeyState(VK_CONTROL) < 0)
        return;
    const std::string Typed = FChars.Take(Key);
    if (Typed.empty())
        return;
    // Typing into a cell that is not being edited replaces its text.
    if (!FEditing) {
        SetEditorMode(true);
        // Cleared after SetEditorMode loaded the cell's text, so the typed characters replace it.
        FEditText.clear();
    }
    FEditText += Typed;
    Invalidate();
}

std::string TCustomGrid::GetEditText(Integer ACol, Integer ARow) {
    std::string Value = CellText(ACol, ARow);
    // OnGetEditText may change the text the editor starts with.
    OnGetEditText(this, ACol, ARow, Value);
    return Value;
}

void TCustomGrid::SetEditText(Integer ACol, Integer ARow, const std::string& Value) {
    OnSetEditText(this, ACol, ARow, Value);
}

void TCustomGrid::SetEditorMode(bool Value) {
    if (Value == FEditing)
        return;
    if (!Value) {
        // Turning the editor off keeps the text; only CancelEdit drops it.
        CommitEdit();
        return;
    }
    // No editor with goRowSelect, even when goEditing is set.
    if (!FOptions.Contains(goEditing) || FOptions.Contains(goRowSelect))
        return;
    FEditText = GetEditText(FCurrent.X, FCurrent.Y);
    FEditing = true;
    ScrollCurrentIntoView();
    Invalidate();
}

void TCustomGrid::CommitEdit() {
    if (!FEditing)
        return;
    // FEditing is cleared before OnSetEditText runs, so the handler sees the grid out of edit
    // mode.
    FEditing = false;
    SetEditText(FCurrent.X, FCurrent.Y, FEditText);
    Invalidate();
}

void TCustomGrid::CancelEdit() {
    if (!FEditing)
        return;
    // The text is not passed to SetEditText; the next edit fetches the cell's text again or clears
    // it.
    FEditing = false;
    Invalidate();
}
