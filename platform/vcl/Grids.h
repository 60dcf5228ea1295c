// TCustomGrid: cells in columns and rows, the first ones fixed (headings that do not scroll), with
// grid lines, a current cell and a range selection driven by mouse and keys, column and row sizing
// by dragging the lines between fixed cells, the window's scroll bars and in-place editing of a
// cell's text.
// TDrawGrid and TStringGrid (GridsStringGrid.h) publish it.
#pragma once

#include "ControlsCustom.h"
#include "Forms.h"
#include "GridsAxis.h"
#include "StdCtrlsMemo.h"

RVX_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
         goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
         goRowSelect, goAlwaysShowEditor, goThumbTracking, goFixedColClick, goFixedRowClick,
         goFixedHotTrack)
RVX_SET(TGridOptions, TGridOption)
RVX_ENUM(TGridDrawStateItem, gdSelected, gdFocused, gdFixed, gdHotTrack, gdPressed)
RVX_SET(TGridDrawState, TGridDrawStateItem)
RVX_ENUM(TGridDrawingStyle, gdsClassic, gdsThemed, gdsGradient)

struct TGridCoord {
    Integer X = 0;
    Integer Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells, corners included.
struct TGridRect {
    Integer Left = 0;
    Integer Top = 0;
    Integer Right = 0;
    Integer Bottom = 0;
    bool Contains(Integer ACol, Integer ARow) const {
        return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
    }
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

using TSelectCellEvent = TEvent<TObject*, Integer, Integer, bool&>;
RVX_EVENT_TYPE(TSelectCellEvent, "Sender: TObject; ACol, ARow: Integer; var CanSelect: Boolean")
using TDrawCellEvent = TEvent<TObject*, Integer, Integer, TRect, TGridDrawState>;
RVX_EVENT_TYPE(TDrawCellEvent,
               "Sender: TObject; ACol, ARow: Integer; Rect: TRect; State: TGridDrawState")
using TGetEditEvent = TEvent<TObject*, Integer, Integer, std::string&>;
RVX_EVENT_TYPE(TGetEditEvent, "Sender: TObject; ACol, ARow: Integer; var Value: string")
using TSetEditEvent = TEvent<TObject*, Integer, Integer, const std::string&>;
RVX_EVENT_TYPE(TSetEditEvent, "Sender: TObject; ACol, ARow: Integer; const Value: string")
using TMovedEvent = TEvent<TObject*, Integer, Integer>;
RVX_EVENT_TYPE(TMovedEvent, "Sender: TObject; FromIndex, ToIndex: Integer")

inline constexpr TGridOptions DefaultGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                                 goHorzLine, goRangeSelect};

class TCustomGrid : public TCustomControl {
    RVX_CLASS(TCustomGrid, TCustomControl)
public:
    explicit TCustomGrid(TComponent* AOwner);
    void DefineProperties(TFiler* Filer) override;

    Integer ColCount() const { return FCols.Count(); }
    void SetColCount(Integer Value);
    Integer RowCount() const { return FRows.Count(); }
    void SetRowCount(Integer Value);
    Integer FixedCols() const { return FCols.FixedCount(); }
    void SetFixedCols(Integer Value);
    Integer FixedRows() const { return FRows.FixedCount(); }
    void SetFixedRows(Integer Value);
    Integer DefaultColWidth() const { return FCols.DefaultSize(); }
    void SetDefaultColWidth(Integer Value);
    Integer DefaultRowHeight() const { return FRows.DefaultSize(); }
    void SetDefaultRowHeight(Integer Value);
    Integer ColWidths(Integer Index) const { return FCols.Size(Index); }
    void SetColWidths(Integer Index, Integer Value);
    Integer RowHeights(Integer Index) const { return FRows.Size(Index); }
    void SetRowHeights(Integer Index, Integer Value);
    Integer GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(Integer Value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value);
    TGridDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TGridDrawingStyle Value);

    // The current cell (it moves with clicks and keys) and the selected block, which spans from
    // the anchor of a range selection to the current cell.
    Integer Col() const { return FCurrent.X; }
    void SetCol(Integer Value) { FocusCell(Value, FCurrent.Y, true); }
    Integer Row() const { return FCurrent.Y; }
    void SetRow(Integer Value) { FocusCell(FCurrent.X, Value, true); }
    TGridRect Selection() const;
    void SetSelection(const TGridRect& Value);
    // The first scrollable row and column shown.
    Integer TopRow() const { return FRows.First(); }
    void SetTopRow(Integer Value);
    Integer LeftCol() const { return FCols.First(); }
    void SetLeftCol(Integer Value);
    // Scrollable columns and rows that show wholly.
    Integer VisibleColCount();
    Integer VisibleRowCount();

    // A cell's rectangle in client coordinates; empty when it is scrolled out of view.
    TRect CellRect(Integer ACol, Integer ARow);
    // The cell under a client point; -1 in a coordinate outside the cells.
    TGridCoord MouseCoord(Integer X, Integer Y);

    // In-place editing of the current cell (with goEditing).
    bool EditorMode() const { return FEditing; }
    void SetEditorMode(bool Value);
    const std::string& EditText() const { return FEditText; }

    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnTopLeftChanged;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

protected:
    // What a cell shows; the string grid answers its Cells.
    virtual std::string CellText(Integer, Integer) { return {}; }
    virtual std::string GetEditText(Integer ACol, Integer ARow);
    virtual void SetEditText(Integer ACol, Integer ARow, const std::string& Value);
    virtual void DrawCell(Integer ACol, Integer ARow, const TRect& ARect, TGridDrawState AState);
    virtual bool SelectCell(Integer ACol, Integer ARow);
    // After ColCount or RowCount changed.
    virtual void SizeChanged() {}
    // Moves the current cell (and, unless extending, the anchor); false when refused.
    bool FocusCell(Integer ACol, Integer ARow, bool MoveAnchor);

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

private:
    enum class TGridState { Normal, Selecting, ColSizing, RowSizing };
    struct TSizingLine {
        TGridState State = TGridState::Normal;
        Integer Index = -1;
    };

    void Changed();
    // The client area, where the cells are: inside the border and beside the scroll bars.
    TRect GridArea();
    Integer BorderSize() const;
    // Whether a bar shows (wanted, and the cells do not fit), settled from the control's size.
    bool ShowsScrollBar(bool Vertical);
    void UpdateScrollBars();
    void ScrollRequest(bool Vertical, WPARAM Request);
    void ClampTopLeft();
    void TopLeftMoved();
    void ScrollCurrentIntoView();
    bool SizingAllowed(TGridOption Option) const;
    // The column or row line under a client point that may be dragged; none elsewhere.
    TSizingLine SizingLineAt(Integer X, Integer Y);
    void MoveByKey(Word Key, TShiftState Shift);
    // The dialog code: which keys the grid keeps from dialog navigation.
    LRESULT WantedKeys() const;
    void PaintLines(const TRect& Area);
    void PaintEditor(const TRect& Cell);
    void CommitEdit();
    void CancelEdit();

    TGridAxis FCols;
    TGridAxis FRows;
    Integer FGridLineWidth = 1;
    TGridOptions FOptions = DefaultGridOptions;
    TScrollStyle FScrollBars = ssBoth;
    TFormBorderStyle FBorderStyle = bsSingle;
    bool FDefaultDrawing = true;
    TColor FFixedColor = clBtnFace;
    TGridDrawingStyle FDrawingStyle = gdsThemed;
    TGridCoord FCurrent{1, 1};
    TGridCoord FAnchor{1, 1};

    TGridState FState = TGridState::Normal;
    Integer FSizingIndex = -1;
    Integer FSizingOrigin = 0; // mouse position along the axis at the press
    Integer FSizingStart = 0;  // the cell's size at the press

    bool FEditing = false;
    std::string FEditText;
    TCharAssembler FChars;
};
