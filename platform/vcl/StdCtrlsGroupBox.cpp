/*
 * Paints a group box as an etched rectangle whose top edge runs through the middle of the
 * caption's line, with the caption drawn over a gap cut out of the frame. The constructor lets the
 * box hold child controls, and Publish adds only Caption to the common windowed-control
 * properties.
 */
#include "StdCtrlsGroupBox.h"

#include "ClassicLook.h"
#include "StockPublish.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 185;
    FHeight = 105;
    FControlStyle.Include(csAcceptsControls);
}

void TGroupBox::Publish(TPublisher<TGroupBox>& P) {
    PublishWinControlBasics(P, true);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
}

void TGroupBox::Paint() {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    const int TextHeight = C->TextHeight("0");
    // The etched frame: a shadow line with a highlight line inside and below it.
    TRect Frame{0, TextHeight / 2, Width(), Height()};
    TRect Outer{Frame.Left, Frame.Top, Frame.Right - 1, Frame.Bottom - 1};
    C->Brush()->SetStyle(bsClear);
    C->Pen()->SetColor(clBtnShadow);
    C->Rectangle(Outer);
    C->Pen()->SetColor(clBtnHighlight);
    C->Rectangle(TRect{Frame.Left + 1, Frame.Top + 1, Frame.Right, Frame.Bottom});
    if (Caption().empty())
        return;
    // The caption starts 8 pixels in; DT_CALCRECT below grows Text to the caption's size.
    TRect Text{8, 0, 0, TextHeight};
    C->DrawText(Caption(), Text, DT_CALCRECT | DT_SINGLELINE);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    // One pixel wider on each side and filled with the box colour, so the frame lines stop short
    // of the caption.
    TRect Gap{Text.Left - 1, Text.Top, Text.Right + 1, Text.Bottom};
    C->FillRect(Gap);
    C->Brush()->SetStyle(bsClear);
    if (!Enabled())
        C->Font()->SetColor(clGrayText);
    C->DrawText(Caption(), Text, DT_SINGLELINE);
}
