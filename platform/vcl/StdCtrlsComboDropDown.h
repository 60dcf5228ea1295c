// The list a combo box drops down: a popup window under the combo that never takes the focus
// (the combo keeps it and steers the list by keys) and holds the mouse capture while shown, so a
// click outside closes it and a release over an item chooses it. With more items than rows it
// has the window system's vertical scroll bar; a press on the bar hands the mouse to the bar
// until it is released, then the list takes it back.
#pragma once

#include "GraphicsCanvas.h"

#include "win32/Win32Types.h"

class TCustomComboBox;

class TComboDropDown {
public:
    explicit TComboDropDown(TCustomComboBox* Combo);
    ~TComboDropDown();
    TComboDropDown(const TComboDropDown&) = delete;
    TComboDropDown& operator=(const TComboDropDown&) = delete;

    // Shows Rows rows at Bounds (screen) with Hot highlighted, and takes the mouse capture.
    void Show(const TRect& Bounds, Integer Rows, Integer Hot);
    void Hide();
    bool Visible() const { return FVisible; }
    HWND Handle() const { return FHandle; }

    // The highlighted item (what Enter or a release chooses); scrolled into view.
    Integer HotIndex() const { return FHotIndex; }
    void SetHotIndex(Integer Value);
    Integer TopIndex() const { return FTopIndex; }
    void SetTopIndex(Integer Value);
    Integer Rows() const { return FRows; }
    // The item at a client point of the list; -1 outside the items.
    Integer ItemAt(TPoint Client) const;

private:
    static LRESULT WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void Paint();
    void MouseMove(TPoint Client);
    void ButtonDown(TPoint Client);
    void ButtonUp(TPoint Client);
    // Whether a press at a client point fell on the scroll bar, which then tracks it.
    bool PressOnScrollBar(TPoint Client);
    void Scroll(WPARAM Request);
    void UpdateScrollBar();
    Integer ItemCount() const;
    Integer ItemHeight() const;

    TCustomComboBox* FCombo;
    HWND FHandle = nullptr;
    TCanvas* FCanvas;
    Integer FHotIndex = -1;
    Integer FTopIndex = 0;
    Integer FRows = 1;
    bool FVisible = false;
    // The press that dropped the list is still held: its release outside does not close it.
    bool FOpeningPress = false;
    // The scroll bar holds the mouse: losing the capture to it does not close the list.
    bool FScrollBarPressed = false;
};
