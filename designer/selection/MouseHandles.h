// The grab handle windows: eight 5 x 5 windows around each selected control, child windows of
// the control's design parent (attached by handle, so they are never designed or streamed).
// A press on a single selection's handle starts a resize; the root's handles resize the root
// live when it is shown in a design panel.
#pragma once

#include "SelCtrls.h"

#include "vcl/ControlsCustom.h"

struct TMouseHandleInfo {
    TControl* Control = nullptr;
    TMouseHandlesMode Mode = imNone;
    bool Active = false;
};

class TMouseHandleBase : public TCustomControl {
    RVX_CLASS(TMouseHandleBase, TCustomControl)
public:
    TMouseHandleBase(TSelCtrlItem* ASelCtrl, TEngine* ADEng, TMouseHandlePos APos);
    ~TMouseHandleBase() override;

    TControl* GetControl() { return GetInfo().Control; }
    TMouseHandlePos Pos() const { return FPos; }
    uint64_t Serial() const { return FSerial; }
    TMouseHandleState State() const { return FState; }
    // Places, colours and shows or hides the handle; must run inside a deferred batch.
    void Update() override;
    TColor GetFillColor() const;
    TColor GetBorderColor() const;
    virtual TMouseHandleInfo GetInfo() const = 0;

protected:
    void WndProc(TMessage& Message) override;
    void Paint() override;
    virtual void MouseMessage(TMessage& Message) = 0;

    TSelCtrlItem* FSelCtrl;
    TEngine* FDEng;
    TMouseHandlePos FPos;
    TMouseHandleState FState = mhcActive;
    TColor FBorderColor = clBlack;
    TColor FColor = clBlack;
    uint64_t FSerial; // places the handle in the engine's list
};

class TSelCtrlMouseHandle : public TMouseHandleBase {
    RVX_CLASS(TSelCtrlMouseHandle, TMouseHandleBase)
public:
    TSelCtrlMouseHandle(TEngine* ADEng, TMouseHandlePos APos, TSelCtrlItem* ASelCtrl)
        : TMouseHandleBase(ASelCtrl, ADEng, APos) {}
    TMouseHandleInfo GetInfo() const override;
    // A kept handle serves ASelCtrl at APos, last in the engine's list as if it were new.
    void Bind(TSelCtrlItem* ASelCtrl, TMouseHandlePos APos);
    // Kept for reuse: out of the engine's list, serving no item, hidden.
    void Unbind();

protected:
    void MouseMessage(TMessage& Message) override;
};

class TRootMouseHandle : public TMouseHandleBase {
    RVX_CLASS(TRootMouseHandle, TMouseHandleBase)
public:
    TRootMouseHandle(TEngine* ADEng, TMouseHandlePos APos, TSelCtrlItem* ASelCtrl)
        : TMouseHandleBase(ASelCtrl, ADEng, APos) {}
    TMouseHandleInfo GetInfo() const override;

protected:
    void MouseMessage(TMessage& Message) override;

private:
    TPoint FInitPos;
    Integer FInitRootWidth = 0;
    Integer FInitRootHeight = 0;
    bool FMouseDown = false;
};
