// TUpDown: two arrow buttons that step Position between Min and Max, by a click, by holding
// (repeating) or by the arrow keys; an associated control sits beside it and shows the position.
#pragma once

#include "ControlsCustom.h"

RVX_ENUM(TUDBtnType, btNext, btPrev)
RVX_ENUM(TUDAlignButton, udLeft, udRight)
RVX_ENUM(TUDOrientation, udHorizontal, udVertical)
using TUDClickEvent = TEvent<TObject*, TUDBtnType>;
RVX_EVENT_TYPE(TUDClickEvent, "Sender: TObject; Button: TUDBtnType")

class TUpDown : public TCustomControl {
    RVX_CLASS(TUpDown, TCustomControl)
public:
    explicit TUpDown(TComponent* AOwner);
    static void Publish(TPublisher<TUpDown>& P);

    Integer Min() const { return FMin; }
    void SetMin(Integer Value);
    Integer Max() const { return FMax; }
    void SetMax(Integer Value);
    Integer Position() const { return FPosition; }
    // Clamped to Min..Max (outside loading); the associate shows the new value.
    void SetPosition(Integer Value);
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value);
    TWinControl* Associate() const { return FAssociate; }
    // Moves the up-down beside the control, takes its height and writes the position into it.
    void SetAssociate(TWinControl* Value);
    // One step as a click on a button does.
    void Step(TUDBtnType Button);
    void Loaded() override;

    TUDClickEvent OnClick;
    TNotifyEvent OnChanging;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void UpdateAssociate();
    void PlaceBesideAssociate();
    TRect ButtonRect(TUDBtnType Button) const;

    Integer FMin = 0;
    Integer FMax = 100;
    Integer FPosition = 0;
    Integer FIncrement = 1;
    bool FWrap = false;
    bool FArrowKeys = true;
    bool FThousands = true;
    TUDAlignButton FAlignButton = udRight;
    TUDOrientation FOrientation = udVertical;
    TWinControl* FAssociate = nullptr;
    Integer FHeldButton = -1;
};
