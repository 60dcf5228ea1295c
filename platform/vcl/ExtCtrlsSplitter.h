// TSplitter: a thin aligned bar that resizes the control aligned just before it on the same side
// when dragged: live (rsUpdate) or on release after a line shows where it will go. The size stays
// between MinSize and what leaves the parent's remaining room MinSize; below MinSize AutoSnap
// folds the control away.
#pragma once

#include "ControlsCustom.h"

RVX_ENUM(TResizeStyle, rsNone, rsLine, rsUpdate, rsPattern)
using TCanResizeEvent = TEvent<TObject*, Integer&, bool&>;
RVX_EVENT_TYPE(TCanResizeEvent, "Sender: TObject; var NewSize: Integer; var Accept: Boolean")

class TSplitter : public TGraphicControl {
    RVX_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* AOwner);
    static void Publish(TPublisher<TSplitter>& P);

    // A splitter across the parent (top or bottom) takes the vertical split cursor.
    void SetAlign(TAlign Value);

    bool AutoSnap() const { return FAutoSnap; }
    void SetAutoSnap(bool Value) { FAutoSnap = Value; }
    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool Value);
    Integer MinSize() const { return FMinSize; }
    void SetMinSize(Integer Value) { FMinSize = std::max(1, Value); }
    TResizeStyle ResizeStyle() const { return FResizeStyle; }
    void SetResizeStyle(TResizeStyle Value) { FResizeStyle = Value; }
    // The control the splitter resizes now (null when none is aligned next to it).
    TControl* FindResizeControl() const;
    // Where a drag stands: the size the control gets on release; -1 when not dragging.
    Integer DragSize() const { return FDragging ? FNewSize : -1; }

    TCanResizeEvent OnCanResize;
    TNotifyEvent OnMoved;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
    // The control's extent along the splitter's axis, and setting it.
    Integer SizeOf(TControl* Control) const;
    void ResizeControl(Integer Size);
    // The size a pointer at parent coordinate Pos asks for, kept in range.
    Integer SizeAt(TPoint ParentPos);
    // Shows or hides the line of rsLine and rsPattern drags (inverted pixels on the parent).
    void ToggleLine();

    bool FAutoSnap = true;
    bool FBeveled = false;
    Integer FMinSize = 30;
    TResizeStyle FResizeStyle = rsPattern;
    TControl* FControl = nullptr; // resized by the drag in progress
    bool FDragging = false;
    TPoint FDownPos; // where the drag began, in the parent's client coordinates
    Integer FStartSize = 0;
    Integer FMaxSize = 0;
    Integer FNewSize = 0;
    bool FLineShown = false;
    Integer FLinePos = 0; // along the axis, in the parent's client coordinates
};
