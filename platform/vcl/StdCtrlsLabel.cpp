/*
 * Implements a label that draws its caption on its parent's surface. Alignment, word wrap and
 * accelerator prefixes are folded into one DrawText format by TextFormat, which both measuring and
 * painting use. Setters that change the text's size call AdjustBounds, which resizes the label to
 * the measured caption while AutoSize is on; Loaded and text or font change messages call it too.
 * Paint measures again only to place the text vertically, and dialog-character messages go to
 * TakeDialogChar before the base class sees them.
 */
#include "StdCtrlsLabel.h"

#include "StockPublish.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 65;
    FHeight = 17;
    FControlStyle.Include(csReplicatable);
}

void TLabel::Publish(TPublisher<TLabel>& P) {
    PublishControlLook(P);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    P.Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    P.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    P.Property("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    P.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    P.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    P.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
}

void TLabel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout Value) {
    FLayout = Value;
    Invalidate();
}

// Wrapping changes whether the width is kept or measured, so the bounds are refitted.
void TLabel::SetWordWrap(bool Value) {
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool Value) {
    FTransparent = Value;
    Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool Value) {
    FShowAccelChar = Value;
    AdjustBounds();
    Invalidate();
}

// E.g. wrapped, centred, with ShowAccelChar off: DT_WORDBREAK | DT_CENTER | DT_NOPREFIX |
// DT_EXPANDTABS.
UINT TLabel::TextFormat() const {
    UINT Format = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    if (FAlignment == taCenter)
        Format |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        Format |= DT_RIGHT;
    if (!FShowAccelChar)
        Format |= DT_NOPREFIX;
    return Format | DT_EXPANDTABS;
}

void TLabel::Loaded() {
    inherited::Loaded();
    // AdjustBounds does nothing while csLoading is set, so sizing happens here once loading has
    // ended.
    AdjustBounds();
}

// Fits the bounds to the text: the width too unless word-wrapped; a right-aligned label keeps
// its right edge.
void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading) || !FParent)
        return;
    // A wrapped label measures within its current width; otherwise width 0 lets DT_CALCRECT widen
    // R to the text.
    TRect R{0, 0, FWordWrap ? FWidth : 0, 0};
    FCanvas->Font()->Assign(Font());
    // An empty caption is measured as one space, so the label keeps the height of a line.
    FCanvas->DrawText(Caption().empty() ? std::string(" ") : Caption(), R,
                      TextFormat() | DT_CALCRECT);
    // E.g. a right-aligned label at left 100, width 60, growing to 80 moves to left 80, keeping
    // its right edge at 160.
    int NewLeft = FAlignment == taRightJustify && !FWordWrap ? FLeft + FWidth - R.Width() : FLeft;
    SetBounds(NewLeft, FTop, R.Width(), R.Height());
}

void TLabel::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCHAR) {
        // Answered before the base class sees it; Result tells whether the accelerator was taken.
        Message.Result = TakeDialogChar(char32_t(Message.WParam));
        return;
    }
    inherited::Dispatch(Message);
    // The base class handles the change first, then the new text or font is measured.
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED)
        AdjustBounds();
}

void TLabel::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    if (!FTransparent) {
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(Color());
        C->FillRect(R);
    }
    C->Brush()->SetStyle(bsClear);
    C->Font()->Assign(Font());
    // E.g. a label 40 high with text 16 high has 24 spare: the top moves down 12 for tlCenter, 24
    // for tlBottom.
    if (FLayout != tlTop) {
        TRect Measure = R;
        C->DrawText(Caption(), Measure, TextFormat() | DT_CALCRECT);
        const int Spare = R.Height() - Measure.Height();
        R.Top += FLayout == tlCenter ? Spare / 2 : Spare;
    }
    // A disabled caption is drawn first in the highlight colour one pixel down and right, then in
    // the shadow colour in its place, for an embossed look.
    if (!Enabled()) {
        C->Font()->SetColor(clBtnHighlight);
        TRect Shade{R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1};
        C->DrawText(Caption(), Shade, TextFormat());
        C->Font()->SetColor(clBtnShadow);
    }
    C->DrawText(Caption(), R, TextFormat());
}
