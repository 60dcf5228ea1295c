/*
 * Implements the layout, scrolling and selection of the grid control. FCols and FRows, two
 * TGridAxis members, hold each axis's count, fixed count, sizes and first scrolled index. Setters
 * that change layout end in Changed, which clamps the top-left cell, refreshes the scroll bars and
 * repaints, while drawing-only setters just invalidate. FCurrent and FAnchor are kept inside the
 * scrollable cells by the count setters and moved by FocusCell, which commits an open edit and
 * asks OnSelectCell first. Most geometry starts from GridArea, whose size depends on the border
 * and on the bars ShowsScrollBar settles on.
 */
#include "Grids.h"
#include "WindowScrollBars.h"

#include "classes/Reader.h"
#include "classes/Writer.h"

#include <algorithm>

namespace {

// ColWidths and RowHeights in form files: a list with one size per column or row.
void DefineSizes(TFiler* Filer, const char* Name, TGridAxis& Axis,
                 const std::function<void(Integer, Integer)>& SetSize) {
    // The list is written only when the axis has custom sizes; SetSize is copied into the reader
    // lambda, so that lambda does not refer to this function's parameter.
    Filer->DefineProperty(
        Name,
        [&Axis, SetSize](TReader* Reader) {
            Reader->ReadListBegin();
            for (Integer I = 0; !Reader->EndOfList(); ++I) {
                const Integer Size = Reader->ReadInteger();
                // Entries beyond the current count are dropped, so ColCount or RowCount must
                // already be set when the list is read.
                if (I < Axis.Count())
                    SetSize(I, Size);
            }
            Reader->ReadListEnd();
        },
        [&Axis](TWriter* Writer) {
            Writer->WriteListBegin();
            for (Integer I = 0; I < Axis.Count(); ++I)
                Writer->WriteInteger(Axis.Size(I));
            Writer->WriteListEnd();
        },
        Axis.HasCustomSizes());
}

} // namespace

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 320;
    FHeight = 120;
    FTabStop = true;
    FParentColor = false;
    FColor = clWindow;
    FCols.SetDefaultSize(64);
    FRows.SetDefaultSize(24);
    FControlStyle.Include(csOpaque);
    FControlStyle.Exclude(csSetCaption);
}

void TCustomGrid::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    DefineSizes(Filer, "ColWidths", FCols,
                [this](Integer I, Integer Size) { SetColWidths(I, Size); });
    DefineSizes(Filer, "RowHeights", FRows,
                [this](Integer I, Integer Size) { SetRowHeights(I, Size); });
}

void TCustomGrid::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::CreateWnd() {
    inherited::CreateWnd();
    // Scroll bars can only be set once the window exists, so creation refreshes them.
    UpdateScrollBars();
}

void TCustomGrid::Changed() {
    // Clamping the top-left cell first means the bars and the repaint use the final scroll
    // position.
    ClampTopLeft();
    UpdateScrollBars();
    Invalidate();
}

void TCustomGrid::SetColCount(Integer Value) {
    FCols.SetCount(Value);
    // The current cell and anchor are pulled back inside the new count, e.g. current column 9
    // becomes 4 when ColCount drops to 5; SizeChanged runs before Changed, so a subclass sees the
    // new count before the layout refresh.
    FCurrent.X = std::clamp(FCurrent.X, FixedCols(), ColCount() - 1);
    FAnchor.X = std::clamp(FAnchor.X, FixedCols(), ColCount() - 1);
    SizeChanged();
    Changed();
}

void TCustomGrid::SetRowCount(Integer Value) {
    FRows.SetCount(Value);
    FCurrent.Y = std::clamp(FCurrent.Y, FixedRows(), RowCount() - 1);
    FAnchor.Y = std::clamp(FAnchor.Y, FixedRows(), RowCount() - 1);
    SizeChanged();
    Changed();
}

void TCustomGrid::SetFixedCols(Integer Value) {
    if (Value < 0)
        throw EInvalidGridOperation("Fixed column count must not be negative");
    if (Value >= ColCount())
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    FCols.SetFixedCount(Value);
    // Both the current cell and the anchor move past the fixed columns, which also collapses any
    // range selection: with current column 1 and Value 2, both become 2.
    FCurrent.X = FAnchor.X = std::max(FCurrent.X, Value);
    Changed();
}

void TCustomGrid::SetFixedRows(Integer Value) {
    if (Value < 0)
        throw EInvalidGridOperation("Fixed row count must not be negative");
    if (Value >= RowCount())
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    FRows.SetFixedCount(Value);
    FCurrent.Y = FAnchor.Y = std::max(FCurrent.Y, Value);
    Changed();
}

void TCustomGrid::SetDefaultColWidth(Integer Value) {
    FCols.SetDefaultSize(Value);
    Changed();
}

void TCustomGrid::SetDefaultRowHeight(Integer Value) {
    FRows.SetDefaultSize(Value);
    Changed();
}

void TCustomGrid::SetColWidths(Integer Index, Integer Value) {
    FCols.SetSize(Index, Value);
    Changed();
}

void TCustomGrid::SetRowHeights(Integer Index, Integer Value) {
    FRows.SetSize(Index, Value);
    Changed();
}

void TCustomGrid::SetGridLineWidth(Integer Value) {
    // Widths are clamped to 0..255: 300 becomes 255 and -1 becomes 0.
    FGridLineWidth = std::clamp(Value, 0, 255);
    Changed();
}

void TCustomGrid::SetOptions(TGridOptions Value) {
    FOptions = Value;
    // Turning off range selection collapses the selection onto the current cell, and turning off
    // editing cancels an open edit.
    if (!FOptions.Contains(goRangeSelect))
        FAnchor = FCurrent;
    if (!FOptions.Contains(goEditing))
        CancelEdit();
    Changed();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
    FScrollBars = Value;
    Changed();
}

void TCustomGrid::SetBorderStyle(TFormBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    SetWindowFrameStyles(this, 0, 0, FBorderStyle == bsSingle);
    Changed();
}

void TCustomGrid::SetDefaultDrawing(bool Value) {
    // Drawing-only settings repaint without a relayout or scroll-bar update.
    FDefaultDrawing = Value;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor Value) {
    FFixedColor = Value;
    Invalidate();
}

void TCustomGrid::SetDrawingStyle(TGridDrawingStyle Value) {
    FDrawingStyle = Value;
    Invalidate();
}

TGridRect TCustomGrid::Selection() const {
    // In row-select mode the block spans every scrollable column; otherwise the corners are
    // ordered, e.g. anchor (3,5) and current (1,2) give {1,2,3,5}.
    if (FOptions.Contains(goRowSelect))
        return {FixedCols(), std::min(FAnchor.Y, FCurrent.Y), ColCount() - 1,
                std::max(FAnchor.Y, FCurrent.Y)};
    return {std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y),
            std::max(FAnchor.X, FCurrent.X), std::max(FAnchor.Y, FCurrent.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
    // The top-left corner becomes both current cell and anchor, and the bottom-right then extends
    // the range only with goRangeSelect; a veto on the first cell stops the whole call.
    if (!FocusCell(Value.Left, Value.Top, true))
        return;
    if (FOptions.Contains(goRangeSelect))
        FocusCell(Value.Right, Value.Bottom, false);
}

bool TCustomGrid::SelectCell(Integer ACol, Integer ARow) {
    bool CanSelect = true;
    OnSelectCell(this, ACol, ARow, CanSelect);
    return CanSelect;
}

bool TCustomGrid::FocusCell(Integer ACol, Integer ARow, bool MoveAnchor) {
    ACol = std::clamp(ACol, FixedCols(), ColCount() - 1);
    ARow = std::clamp(ARow, FixedRows(), RowCount() - 1);
    const TGridCoord Target{ACol, ARow};
    // Staying on the same cell skips the commit and the OnSelectCell check but still scrolls and
    // repaints; a veto returns false with the current cell and anchor unchanged.
    if (Target != FCurrent) {
        CommitEdit();
        if (!SelectCell(ACol, ARow))
            return false;
        FCurrent = Target;
    }
    if (MoveAnchor || !FOptions.Contains(goRangeSelect))
        FAnchor = FCurrent;
    ScrollCurrentIntoView();
    Invalidate();
    return true;
}

TRect TCustomGrid::GridArea() {
    const Integer Edge = BorderSize();
    const Integer Bar = GetSystemMetrics(SM_CXVSCROLL);
    // E.g. a width of 320 with a single border (2 each side) and a 17-pixel vertical bar leaves
    // 320 - 4 - 17 = 299.
    const Integer Width = FWidth - 2 * Edge - (ShowsScrollBar(true) ? Bar : 0);
    const Integer Height = FHeight - 2 * Edge - (ShowsScrollBar(false) ? Bar : 0);
    return {0, 0, std::max(0, Width), std::max(0, Height)};
}

Integer TCustomGrid::BorderSize() const {
    return FBorderStyle == bsSingle ? 2 : 0;
}

bool TCustomGrid::ShowsScrollBar(bool Vertical) {
    const bool WantVertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool WantHorizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const Integer Edge = BorderSize();
    const Integer Bar = GetSystemMetrics(SM_CXVSCROLL);
    const Integer Width = FWidth - 2 * Edge;
    const Integer Height = FHeight - 2 * Edge;
    // Each bar takes room from the other direction: settle it in two rounds.
    bool ShowVertical = false, ShowHorizontal = false;
    for (int Round = 0; Round < 2; ++Round) {
        const Integer RoomX = Width - (ShowVertical ? Bar : 0);
        const Integer RoomY = Height - (ShowHorizontal ? Bar : 0);
        // A bar shows when MaxFirst for the room exceeds the fixed count, so there is something to
        // scroll; a vertical bar found in round one narrows RoomX in round two and can bring the
        // horizontal bar in.
        ShowVertical = WantVertical && FRows.MaxFirst(RoomY, FGridLineWidth) > FRows.FixedCount();
        ShowHorizontal =
            WantHorizontal && FCols.MaxFirst(RoomX, FGridLineWidth) > FCols.FixedCount();
    }
    return Vertical ? ShowVertical : ShowHorizontal;
}

void TCustomGrid::UpdateScrollBars() {
    // Without a window there are no bars to set.
    if (!HandleAllocated())
        return;
    const TRect Area = GridArea();
    SetWindowScrollBar(Handle(), SB_VERT, ShowsScrollBar(true), FRows.FixedCount(),
                       FRows.MaxFirst(Area.Height(), FGridLineWidth), VisibleRowCount(),
                       FRows.First());
    SetWindowScrollBar(Handle(), SB_HORZ, ShowsScrollBar(false), FCols.FixedCount(),
                       FCols.MaxFirst(Area.Width(), FGridLineWidth), VisibleColCount(),
                       FCols.First());
}

void TCustomGrid::ScrollRequest(bool Vertical, WPARAM Request) {
    const int Bar = Vertical ? SB_VERT : SB_HORZ;
    const Integer First = Vertical ? TopRow() : LeftCol();
    const Integer Page = Vertical ? VisibleRowCount() : VisibleColCount();
    const Integer Target = ScrollRequestTarget(Handle(), Bar, Request, First, Page,
                                               FOptions.Contains(goThumbTracking));
    // Never before the first scrollable column or row.
    const Integer Fixed = Vertical ? FixedRows() : FixedCols();
    if (Vertical)
        SetTopRow(std::max(Fixed, Target));
    else
        SetLeftCol(std::max(Fixed, Target));
}

void TCustomGrid::ClampTopLeft() {
    const TRect Area = GridArea();
    // Both axes are clamped, whether or not the first one moved.
    const bool ColsMoved =
        FCols.SetFirst(std::min(FCols.First(), FCols.MaxFirst(Area.Width(), FGridLineWidth)));
    const bool RowsMoved =
        FRows.SetFirst(std::min(FRows.First(), FRows.MaxFirst(Area.Height(), FGridLineWidth)));
    // Even when both axes moved, TopLeftMoved runs once.
    if (ColsMoved || RowsMoved)
        TopLeftMoved();
}

void TCustomGrid::TopLeftMoved() {
    UpdateScrollBars();
    Invalidate();
    // OnTopLeftChanged is held back while the component is loading.
    if (!ComponentState().Contains(csLoading))
        OnTopLeftChanged(this);
}

void TCustomGrid::SetTopRow(Integer Value) {
    const TRect Area = GridArea();
    // A value above MaxFirst for the current area is cut to it, and the update runs only when
    // SetFirst reports a move.
    if (FRows.SetFirst(std::min(Value, FRows.MaxFirst(Area.Height(), FGridLineWidth))))
        TopLeftMoved();
}

void TCustomGrid::SetLeftCol(Integer Value) {
    const TRect Area = GridArea();
    if (FCols.SetFirst(std::min(Value, FCols.MaxFirst(Area.Width(), FGridLineWidth))))
        TopLeftMoved();
}

void TCustomGrid::ScrollCurrentIntoView() {
    if (ComponentState().Contains(csLoading))
        return;
    const TRect Area = GridArea();
    bool Moved = false;
    // In row-select mode only the row is brought into view, since the whole row is selected; |=
    // lets both axes scroll before a single TopLeftMoved.
    if (!FOptions.Contains(goRowSelect))
        Moved |= FCols.ScrollIntoView(FCurrent.X, Area.Width(), FGridLineWidth);
    Moved |= FRows.ScrollIntoView(FCurrent.Y, Area.Height(), FGridLineWidth);
    if (Moved)
        TopLeftMoved();
}

Integer TCustomGrid::VisibleColCount() {
    const TRect Area = GridArea();
    return FCols.VisibleCount(Area.Width(), FGridLineWidth);
}

Integer TCustomGrid::VisibleRowCount() {
    const TRect Area = GridArea();
    return FRows.VisibleCount(Area.Height(), FGridLineWidth);
}

TRect TCustomGrid::CellRect(Integer ACol, Integer ARow) {
    const Integer X = FCols.Start(ACol, FGridLineWidth);
    const Integer Y = FRows.Start(ARow, FGridLineWidth);
    // A negative start yields an empty rectangle, as does a cell starting at or past the area's
    // right or bottom edge; a partly visible cell keeps its full size.
    if (X < 0 || Y < 0)
        return {};
    const TRect Area = GridArea();
    TRect R = Bounds(Area.Left + X, Area.Top + Y, FCols.Size(ACol), FRows.Size(ARow));
    if (R.Left >= Area.Right || R.Top >= Area.Bottom)
        return {};
    return R;
}

TGridCoord TCustomGrid::MouseCoord(Integer X, Integer Y) {
    const TRect Area = GridArea();
    // Points outside the cell area give (-1, -1); inside it, offsets are taken relative to the
    // area before the axes look up the index.
    if (!Area.Contains({X, Y}))
        return {-1, -1};
    return {FCols.IndexAt(X - Area.Left, FGridLineWidth),
            FRows.IndexAt(Y - Area.Top, FGridLineWidth)};
}
