/*
 * Draws a panel from the outside in: an optional one-pixel single border, the outer bevel, a
 * border of BorderWidth in the panel's colour, the inner bevel, then a fill and an optional
 * caption. Each setter stores its value, clamped where needed, and repaints. InnerRect adds up the
 * same widths to give the area inside them.
 */
#include "ExtCtrlsPanel.h"

#include "ClassicLook.h"
#include "StockPublish.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 185;
    FHeight = 41;
    // The panel keeps its own colour rather than the parent's, so the button-face fill shows.
    FParentColor = false;
    FColor = clBtnFace;
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Include(csOpaque);
}

void TPanel::Publish(TPublisher<TPanel>& P) {
    PublishWinControlBasics(P);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment)
        .Default(taCenter);
    P.Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner)
        .Default(bvNone);
    P.Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter)
        .Default(bvRaised);
    P.Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1);
    P.Property("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0);
    P.Property("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle)
        .Default(bsNone);
    P.Property("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint)
        .Default(true);
    P.Property("ShowCaption", &TCustomPanel::ShowCaption, &TCustomPanel::SetShowCaption)
        .Default(true);
    P.Property("OnResize", &TControl::OnResize);
}

void TCustomPanel::Changed() {
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
    FBevelOuter = Value;
    Changed();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
    FBevelInner = Value;
    Changed();
}

void TCustomPanel::SetBevelWidth(Integer Value) {
    // At least 1; BorderWidth below is kept at 0 or more.
    FBevelWidth = std::max(1, Value);
    Changed();
}

void TCustomPanel::SetBorderWidth(Integer Value) {
    FBorderWidth = std::max(0, Value);
    Changed();
}

void TCustomPanel::SetBorderStyle(TFormBorderStyle Value) {
    // Any style other than bsNone counts as bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    Changed();
}

void TCustomPanel::SetShowCaption(bool Value) {
    FShowCaption = Value;
    Changed();
}

void TCustomPanel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Changed();
}

TRect TCustomPanel::InnerRect() const {
    // Example: a single border, BorderWidth 2 and both bevels on with width 1 give Edge = 1 + 2 +
    // 1 + 1 = 5, so a 185 by 41 panel yields {5, 5, 180, 36}.
    int Edge = (FBorderStyle == bsSingle ? 1 : 0) + FBorderWidth;
    if (FBevelOuter != bvNone)
        Edge += FBevelWidth;
    if (FBevelInner != bvNone)
        Edge += FBevelWidth;
    return {Edge, Edge, FWidth - Edge, FHeight - Edge};
}

namespace {

void DrawBevel(TCanvas* C, TRect& R, TPanelBevel Bevel, int Width) {
    switch (Bevel) {
    case bvNone:
        return;
    case bvLowered:
        Frame3D(C, R, clBtnShadow, clBtnHighlight, Width);
        return;
    case bvRaised:
        Frame3D(C, R, clBtnHighlight, clBtnShadow, Width);
        return;
    case bvSpace:
        Frame3D(C, R, clBtnFace, clBtnFace, Width);
        return;
    }
}

} // namespace

void TCustomPanel::Paint() {
    TCanvas* C = Canvas();
    // R is passed by reference to each Frame3D call in turn, and the fill and caption use whatever
    // R holds after the last of them.
    TRect R = ClientRect();
    if (FBorderStyle == bsSingle) {
        Frame3D(C, R, clWindowFrame, clWindowFrame, 1);
    }
    DrawBevel(C, R, FBevelOuter, FBevelWidth);
    Frame3D(C, R, Color(), Color(), FBorderWidth);
    DrawBevel(C, R, FBevelInner, FBevelWidth);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(R);
    if (Caption().empty() || !FShowCaption)
        return;
    C->Brush()->SetStyle(bsClear);
    C->Font()->Assign(Font());
    // The caption is a single line, centred vertically; taLeftJustify adds no flag and so stays on
    // the left.
    UINT Format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
    if (FAlignment == taCenter)
        Format |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        Format |= DT_RIGHT;
    C->DrawText(Caption(), R, Format);
}
