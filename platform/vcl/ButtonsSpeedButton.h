// TSpeedButton: a flat-capable graphic button with a glyph. With a GroupIndex it stays down when
// clicked and lets the other speed buttons of its group and parent up; AllowAllUp lets a click
// on the down button raise it again.
#pragma once

#include "ButtonsGlyphButton.h"
#include "ControlsCustom.h"

class TSpeedButton : public TGlyphButton<TGraphicControl> {
    RVX_CLASS(TSpeedButton, TGlyphButton<TGraphicControl>)
public:
    explicit TSpeedButton(TComponent* AOwner);
    static void Publish(TPublisher<TSpeedButton>& P);

    bool Down() const { return FDown; }
    // Only buttons of a group go down; the down button of a group without AllowAllUp stays.
    void SetDown(bool Value);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    // Shared by the whole group.
    void SetAllowAllUp(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TButtonState State() const { return FState; }
    // The mouse is over a flat button: it shows its edge.
    bool Hot() const { return FMouseInControl; }

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    // Lets the other down buttons of the group up, and gives them our AllowAllUp.
    void UpdateGroup();
    void Changed() { Invalidate(); }

    Integer FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    bool FTransparent = true;
    bool FMouseInControl = false;
    bool FDragging = false; // the left button went down on us and is still held
    TButtonState FState = bsUp;
};
