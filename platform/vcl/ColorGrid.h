// TColorGrid: the sixteen basic colours in a grid (4 by 4 unless GridOrdering says otherwise).
// A left click picks the foreground colour, a right click the background colour, each only while
// enabled; the chosen cells carry the marks "FG", "BG" (or "FB" for both) and OnChange follows
// every new choice.
#pragma once

#include "ControlsCustom.h"

RVX_ENUM(TGridOrdering, go16x1, go8x2, go4x4, go2x8, go1x16)

class TColorGrid : public TCustomControl {
    RVX_CLASS(TColorGrid, TCustomControl)
public:
    static constexpr Integer ColorCount = 16;

    explicit TColorGrid(TComponent* AOwner);
    static void Publish(TPublisher<TColorGrid>& P);

    Integer ForegroundIndex() const { return FForegroundIndex; }
    void SetForegroundIndex(Integer Value);
    Integer BackgroundIndex() const { return FBackgroundIndex; }
    void SetBackgroundIndex(Integer Value);
    bool ForegroundEnabled() const { return FForegroundEnabled; }
    void SetForegroundEnabled(bool Value);
    bool BackgroundEnabled() const { return FBackgroundEnabled; }
    void SetBackgroundEnabled(bool Value);
    // A click on a disabled kind enables it first.
    bool ClickEnablesColor() const { return FClickEnablesColor; }
    void SetClickEnablesColor(bool Value) { FClickEnablesColor = Value; }
    TGridOrdering GridOrdering() const { return FGridOrdering; }
    void SetGridOrdering(TGridOrdering Value);
    // The cell the keyboard moves (the arrow keys; Enter or space picks it as the foreground).
    Integer Selection() const { return FSelection; }
    void SetSelection(Integer Value);
    TColor ForegroundColor() const { return ColorOf(FForegroundIndex); }
    TColor BackgroundColor() const { return ColorOf(FBackgroundIndex); }

    static TColor ColorOf(Integer Index);
    // The cell's rectangle in client coordinates, and the cell under a point (-1 outside).
    TRect CellRect(Integer Index);
    Integer ColorIndexAt(Integer X, Integer Y);

    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Dispatch(TMessage& Message) override;

private:
    TSize Shape() const; // columns and rows
    void Changed();

    Integer FForegroundIndex = 0;
    Integer FBackgroundIndex = 15;
    bool FForegroundEnabled = true;
    bool FBackgroundEnabled = true;
    bool FClickEnablesColor = false;
    TGridOrdering FGridOrdering = go4x4;
    Integer FSelection = 0;
};
