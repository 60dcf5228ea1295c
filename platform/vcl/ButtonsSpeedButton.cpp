/*
 * Implements the speed button's behaviour. FState drives drawing: up, down, or exclusive for a
 * button held down as part of its group. FDown is the lasting group state, and FDragging tracks a
 * left press. MouseDown sinks the button, MouseMove follows the pointer in and out, and MouseUp
 * toggles Down for a group button and calls Click itself. SetDown and UpdateGroup let the other
 * down buttons of the group up among siblings of the same parent and share AllowAllUp. Every
 * change ends in Changed, which repaints.
 */
#include "ButtonsSpeedButton.h"

#include "ClassicLook.h"
#include "StockPublish.h"
#include "WinControl.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGlyphButton(AOwner) {
    FWidth = 23;
    FHeight = 22;
    FParentColor = true;
    // Capturing the mouse keeps MouseMove and MouseUp coming after the pointer leaves, which the
    // drag tracking needs.
    FControlStyle.Include(csCaptureMouse);
    // The click comes from our own release handling, where a group button also changes Down.
    FControlStyle.Exclude(csClickEvents);
}

void TSpeedButton::Publish(TPublisher<TSpeedButton>& P) {
    PublishControlLook(P);
    P.Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
        .Default(false);
    P.Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
    P.Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    P.Property("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph);
    PublishGlyph(P);
    P.Property("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent)
        .Default(true);
}

void TSpeedButton::SetDown(bool Value) {
    const bool Loading = ComponentState().Contains(csLoading);
    // A button outside any group never goes down, except as loaded from a file.
    if (FGroupIndex == 0 && !Loading)
        Value = false;
    if (Value == FDown)
        return;
    // A down button without AllowAllUp cannot be raised here. It only goes up when another button
    // of its group goes down, because UpdateGroup writes FDown directly.
    if (FDown && !FAllowAllUp && !Loading)
        return;
    FDown = Value;
    FState = Value ? bsExclusive : bsUp;
    Changed();
    if (Value)
        UpdateGroup();
}

void TSpeedButton::SetGroupIndex(Integer Value) {
    FGroupIndex = Value;
    // Rechecked so that a button already down lets the others of its new group up.
    UpdateGroup();
}

void TSpeedButton::SetAllowAllUp(bool Value) {
    FAllowAllUp = Value;
    UpdateGroup();
}

void TSpeedButton::UpdateGroup() {
    if (FGroupIndex == 0 || !FParent)
        return;
    for (Integer I = 0; I < FParent->ControlCount(); ++I) {
        auto* Other = dynamic_cast<TSpeedButton*>(FParent->Controls(I));
        if (!Other || Other == this || Other->FGroupIndex != FGroupIndex)
            continue;
        Other->FAllowAllUp = FAllowAllUp;
        if (FDown && Other->FDown) {
            Other->FDown = false;
            Other->FState = bsUp;
            Other->Changed();
        }
    }
}

void TSpeedButton::SetFlat(bool Value) {
    FFlat = Value;
    Changed();
}

void TSpeedButton::SetTransparent(bool Value) {
    FTransparent = Value;
    Changed();
}

void TSpeedButton::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
        // Only an enabled button becomes hot, and leaving always clears it. Only flat buttons draw
        // a hot edge, so only they repaint.
        FMouseInControl = Message.Msg == CM_MOUSEENTER && Enabled();
        if (FFlat)
            Changed();
    }
    inherited::Dispatch(Message);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    FDragging = true;
    // A button already down keeps its exclusive look while pressed.
    if (!FDown) {
        FState = bsDown;
        Changed();
    }
}

void TSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    const bool Inside = ClientRect().Contains({X, Y});
    const TButtonState Pressed = FDown ? bsExclusive : bsDown;
    // Inside, the button shows pressed. Outside, it shows its resting look, so a down group button
    // stays exclusive either way.
    const TButtonState Wanted = Inside ? Pressed : (FDown ? bsExclusive : bsUp);
    if (Wanted != FState) {
        FState = Wanted;
        Changed();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !FDragging)
        return;
    FDragging = false;
    const bool Inside = ClientRect().Contains({X, Y});
    if (FGroupIndex == 0) {
        // A button outside any group pops up whether or not it was released over itself.
        FState = bsUp;
        Changed();
    } else if (Inside) {
        // SetDown may refuse to raise the button, so the state is read back from FDown.
        SetDown(!FDown);
        FState = FDown ? bsExclusive : bsUp;
        Changed();
    } else {
        FState = FDown ? bsExclusive : bsUp;
        Changed();
    }
    // Click fires only when the button is released over itself, since the control's own click
    // events were turned off.
    if (Inside)
        Click();
}

void TSpeedButton::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    const bool Sunken = FState == bsDown || FState == bsExclusive;
    if (!FFlat) {
        DrawButtonFace(C, R, Sunken, Color());
    } else {
        // A transparent flat button paints no background while up, so its parent shows through.
        if (!FTransparent || Sunken) {
            C->Brush()->SetStyle(bsSolid);
            C->Brush()->SetColor(Color());
            C->FillRect(R);
        }
        // A sunken edge when pressed, or a raised edge while the mouse is over it.
        if (Sunken)
            Frame3D(C, R, clBtnShadow, clBtnHighlight, 1);
        else if (FMouseInControl)
            Frame3D(C, R, clBtnHighlight, clBtnShadow, 1);
    }
    // When disabled, the disabled image is chosen whatever the state.
    const TButtonState Shown = Enabled() ? FState : bsDisabled;
    const TPoint Offset = Sunken ? TPoint{1, 1} : TPoint{0, 0};
    FGlyph.Draw(C, ClientRect(), Caption(), Shown, Font(), Offset);
}
