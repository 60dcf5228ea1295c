// VCL drag and drop: drag objects, the CM_DRAG message and its record, and the drag loop that a
// control in automatic drag mode (or BeginDrag) starts. While dragging, the control under the
// cursor is asked for the target (dmFindTarget); the target hears enter, move and leave through
// its Perform, answers acceptance in Result, and gets dmDragDrop on release over it.
#pragma once

#include "Controls.h"

RVX_ENUM(TDragMessage, dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget)

class TDragObject : public TObject {
    RVX_CLASS(TDragObject, TObject)
public:
    TDragObject() = default;
    // Position of the cursor (screen) when the drag last moved.
    TPoint DragPos() const { return FDragPos; }
    void SetDragPos(TPoint Value) { FDragPos = Value; }
    TControl* DragTarget() const { return FDragTarget; }
    void SetDragTarget(TControl* Value) { FDragTarget = Value; }
    bool Dropped() const { return FDropped; }
    void SetDropped(bool Value) { FDropped = Value; }
    virtual TCursor GetDragCursor(bool Accepted, Integer X, Integer Y);

private:
    TPoint FDragPos;
    TControl* FDragTarget = nullptr;
    bool FDropped = false;
};

class TBaseDragControlObject : public TDragObject {
    RVX_CLASS(TBaseDragControlObject, TDragObject)
public:
    explicit TBaseDragControlObject(TControl* AControl) : FControl(AControl) {}
    TControl* Control() const { return FControl; }

private:
    TControl* FControl;
};

class TDragControlObject : public TBaseDragControlObject {
    RVX_CLASS(TDragControlObject, TBaseDragControlObject)
public:
    explicit TDragControlObject(TControl* AControl) : TBaseDragControlObject(AControl) {}
    TCursor GetDragCursor(bool Accepted, Integer X, Integer Y) override;
};

class TDragDockObject : public TBaseDragControlObject {
    RVX_CLASS(TDragDockObject, TBaseDragControlObject)
public:
    explicit TDragDockObject(TControl* AControl) : TBaseDragControlObject(AControl) {}
};

// What CM_DRAG's LParam points to.
struct TDragRec {
    TPoint Pos; // screen coordinates
    TDragObject* Source = nullptr;
    void* Target = nullptr; // the target control; none when the record names none
    bool Docking = false;
};

// The control at a screen point: the control of the top-most window there, or its graphic child
// at that point; disabled controls only when AllowDisabled. None over foreign windows.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);

// The drag in progress, if any.
TDragObject* CurrentDragObject();
// Ends the drag in progress as a cancel.
void CancelDrag();
