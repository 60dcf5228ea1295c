/*
 * Shared press-and-release behaviour and classic-look painting for push buttons, check boxes and
 * radio buttons. The mouse handlers keep FHeld and FPressed so that the face looks pressed only
 * while a held left button stays inside. A release inside, or releasing Space after pressing it,
 * calls the subclass's Activate: TButton clicks, TCheckBox cycles its state, and TRadioButton
 * checks itself and unchecks its siblings. Painting goes through PaintCaption, which
 * PaintWrappedCaption and PaintCheckControl build on.
 */
#include "StdCtrlsButtons.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "win32/WinUser.h"

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FTabStop = true;
    FParentColor = false;
    FColor = clBtnFace;
    // The action comes from our own release handling, not from the generic click.
    FControlStyle.Exclude(csClickEvents);
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && Enabled()) {
        if (FTabStop && CanFocus() && !Focused()) {
            // FFocusByClick is true only while SetFocus runs. This lets TRadioButton's WM_SETFOCUS
            // handling skip checking itself when the focus comes from this press.
            FFocusByClick = true;
            SetFocus();
            FFocusByClick = false;
        }
        FHeld = true;
        FPressed = true;
        Invalidate();
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TButtonControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (FHeld) {
        // Dragging out of the control while it is held drops the pressed look, and dragging back
        // restores it. Invalidate runs only when the look actually changes.
        bool Inside = ClientRect().Contains({X, Y});
        if (Inside != FPressed) {
            FPressed = Inside;
            Invalidate();
        }
    }
    inherited::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // This is decided before the state is cleared. The action needs a press that began on this
    // control and a release inside it, so releasing outside cancels.
    const bool Act = Button == mbLeft && FHeld && ClientRect().Contains({X, Y});
    if (Button == mbLeft && FHeld) {
        FHeld = false;
        FPressed = false;
        Invalidate();
    }
    if (Act)
        Activate();
    inherited::MouseUp(Button, Shift, X, Y);
}

void TButtonControl::KeyDown(Word& Key, TShiftState Shift) {
    // Space shows the pressed look only while no mouse press holds the control. KeyUp activates
    // only if FPressed is still set and no mouse press is held.
    if (Key == VK_SPACE && !FHeld) {
        FPressed = true;
        Invalidate();
    }
    inherited::KeyDown(Key, Shift);
}

void TButtonControl::KeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_SPACE && FPressed && !FHeld) {
        FPressed = false;
        Invalidate();
        Activate();
    }
    inherited::KeyUp(Key, Shift);
}

void TButtonControl::WndProc(TMessage& Message) {
    // Focus changes repaint the control because the caption's focus rectangle and TButton's dark
    // frame depend on Focused().
    if (Message.Msg == WM_SETFOCUS || Message.Msg == WM_KILLFOCUS)
        Invalidate();
    inherited::WndProc(Message);
}

void TButtonControl::PaintCaption(const TRect& Area, UINT Format) {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(bsClear);
    TRect R = Area;
    // A disabled caption is drawn twice: a highlight copy one pixel down and right, then the
    // shadow colour on top, which gives an etched look.
    if (!Enabled()) {
        C->Font()->SetColor(clBtnHighlight);
        TRect Shade{R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1};
        C->DrawText(Caption(), Shade, Format);
        C->Font()->SetColor(clBtnShadow);
    }
    C->DrawText(Caption(), R, Format);
    if (Focused() && !Caption().empty()) {
        TRect Measure = Area;
        // DT_CALCRECT only measures: it sets Measure to the text's extent from Area's top-left, so
        // the centring offsets are added by hand. A 40-wide caption in a 70-wide Area with
        // DT_CENTER gets DX 15; the focus rectangle reaches one pixel beyond the text on each side
        // and below.
        C->DrawText(Caption(), Measure, Format | DT_CALCRECT);
        int DX = (Format & DT_CENTER) ? (Area.Width() - Measure.Width()) / 2 : 0;
        int DY = (Format & DT_VCENTER) ? (Area.Height() - Measure.Height()) / 2 : 0;
        TRect Focus{Measure.Left + DX - 1, Measure.Top + DY, Measure.Right + DX + 1,
                    Measure.Bottom + DY + 1};
        C->Brush()->SetStyle(bsSolid);
        C->DrawFocusRect(Focus);
    }
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    FWidth = 75;
    FHeight = 25;
}

void TButton::Publish(TPublisher<TButton>& P) {
    PublishWinControlBasics(P);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    P.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    P.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
    P.Property("WordWrap", &TButton::WordWrap, &TButton::SetWordWrap).Default(false);
}

void TButton::SetDefault(bool Value) {
    if (FDefault == Value)
        return;
    FDefault = Value;
    Invalidate();
}

void TButton::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    // A default or focused button gets a one-pixel window-frame border, and everything else is
    // drawn one pixel inside it.
    if (FDefault || Focused()) {
        C->Pen()->SetColor(clWindowFrame);
        C->Brush()->SetStyle(bsClear);
        C->Rectangle(R);
        R = TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
    if (FPressed) {
        C->Pen()->SetColor(clBtnShadow);
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(Color());
        C->Rectangle(R);
        // When pressed, the face is a flat rectangle outlined in the shadow colour. The caption
        // area shifts two pixels right and down so the text appears to sink.
        R = TRect{R.Left + 2, R.Top + 2, R.Right, R.Bottom};
    } else {
        DrawButtonFace(C, R, false, Color());
    }
    const TRect Text{R.Left + 1, R.Top, R.Right - 1, R.Bottom};
    if (FWordWrap)
        PaintWrappedCaption(Text, DT_CENTER);
    else
        PaintCaption(Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TButton::SetWordWrap(bool Value) {
    if (FWordWrap == Value)
        return;
    FWordWrap = Value;
    Invalidate();
}

void TButtonControl::PaintCheckControl(bool Round, TCheckBoxState State, TAlignment Alignment,
                                       bool WordWrap) {
    constexpr int Box = 13;
    TCanvas* C = Canvas();
    TRect Client = ClientRect();
    // The 13-pixel mark is centred vertically, so a client height of 17 gives Top 2. With
    // taRightJustify the mark sits at the left edge; otherwise it sits at the right edge.
    const int Top = (Client.Height() - Box) / 2;
    const int Left = Alignment == taRightJustify ? 0 : Client.Right - Box;
    TRect Mark{Left, Top, Left + Box, Top + Box};
    const TColor Inside = State == cbGrayed || FPressed || !Enabled() ? clBtnFace : clWindow;
    C->Brush()->SetStyle(bsSolid);
    if (Round) {
        C->Pen()->SetColor(clBtnShadow);
        C->Brush()->SetColor(Inside);
        C->Ellipse(Mark.Left, Mark.Top, Mark.Right, Mark.Bottom);
        if (State == cbChecked) {
            C->Pen()->SetColor(clWindowText);
            C->Brush()->SetColor(clWindowText);
            // The checked dot lies 4 pixels inside the circle, which makes it 5 pixels across in
            // the 13-pixel box.
            C->Ellipse(Mark.Left + 4, Mark.Top + 4, Mark.Right - 4, Mark.Bottom - 4);
        }
    } else {
        TRect Inner = Mark;
        DrawSunkenEdge(C, Inner);
        C->Brush()->SetColor(Inside);
        C->FillRect(Inner);
        if (State != cbUnchecked)
            DrawCheckMark(C, Inner, State == cbGrayed ? clBtnShadow : clWindowText);
    }
    // The caption takes the width left after the box and a 4-pixel gap. With width 97 and
    // taRightJustify, the text spans 17 to 97.
    TRect Text = Alignment == taRightJustify ? TRect{Box + 4, 0, Client.Right, Client.Bottom}
                                             : TRect{0, 0, Client.Right - Box - 4, Client.Bottom};
    if (WordWrap)
        PaintWrappedCaption(Text, 0);
    else
        PaintCaption(Text, DT_VCENTER | DT_SINGLELINE);
}

void TButtonControl::PaintWrappedCaption(TRect Area, UINT Align) {
    // Word breaks and vertical centring do not combine in DrawText: centre the measured block.
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    TRect Measure = Area;
    C->DrawText(Caption(), Measure, DT_CALCRECT | DT_WORDBREAK | Align);
    // An Area 25 high holding a 13-high block moves Top down 6. When the block is taller than
    // Area, the max keeps Top in place so the text starts at the top.
    Area.Top = std::max(Area.Top, Area.Top + (Area.Height() - Measure.Height()) / 2);
    PaintCaption(Area, DT_WORDBREAK | Align);
}

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    FWidth = 97;
    FHeight = 17;
    FParentColor = true;
}

void TCheckBox::Publish(TPublisher<TCheckBox>& P) {
    PublishWinControlBasics(P, true);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment)
        .Default(taRightJustify);
    P.Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
    P.Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Stored(false);
    P.Property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
    P.Property("WordWrap", &TCheckBox::WordWrap, &TCheckBox::SetWordWrap).Default(false);
}

void TCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value)
        return;
    FState = Value;
    Invalidate();
    if (!ComponentState().Contains(csLoading))
        Click();
}

void TCheckBox::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Invalidate();
}

void TCheckBox::SetWordWrap(bool Value) {
    FWordWrap = Value;
    Invalidate();
}

void TCheckBox::Activate() {
    switch (FState) {
    case cbUnchecked:
        // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it,
        // unchecked and checked alternate. A grayed state set by code always goes to checked next.
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    }
}

void TCheckBox::Paint() {
    PaintCheckControl(false, FState, FAlignment, FWordWrap);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    FWidth = 113;
    FHeight = 17;
    FParentColor = true;
}

void TRadioButton::Publish(TPublisher<TRadioButton>& P) {
    PublishWinControlBasics(P, true);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment)
        .Default(taRightJustify);
    P.Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
    P.Property("WordWrap", &TRadioButton::WordWrap, &TRadioButton::SetWordWrap).Default(false);
}

void TRadioButton::SetChecked(bool Value) {
    if (FChecked == Value)
        return;
    FChecked = Value;
    Invalidate();
    if (!Value)
        return;
    // Each sibling's SetChecked(false) either returns early or just unchecks it. Only a true value
    // walks the siblings, so this never recurses back here.
    if (FParent)
        for (Integer I = 0; I < FParent->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TRadioButton*>(FParent->Controls(I));
                Other && Other != this)
                Other->SetChecked(false);
    // Click fires after the siblings are unchecked, so a handler sees the group's final state.
    if (!ComponentState().Contains(csLoading))
        Click();
}

void TRadioButton::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Invalidate();
}

void TRadioButton::SetWordWrap(bool Value) {
    FWordWrap = Value;
    Invalidate();
}

void TRadioButton::WndProc(TMessage& Message) {
    inherited::WndProc(Message);
    // The focus checks a radio button unless a click brings it, which checks on release.
    if (Message.Msg == WM_SETFOCUS && !FFocusByClick && !ComponentState().Contains(csDesigning))
        SetChecked(true);
}

void TRadioButton::Paint() {
    PaintCheckControl(true, FChecked ? cbChecked : cbUnchecked, FAlignment, FWordWrap);
}
