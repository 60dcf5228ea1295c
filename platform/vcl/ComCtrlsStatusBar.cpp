/*
 * A status bar that either shows one simple text line or a row of panels. The panels are kept in a
 * TStatusPanels collection owned by the bar, and any change to a panel ends in Update, which
 * repaints the whole bar. PanelRect lays the panels out left to right from their widths, with the
 * last panel stretched to the right edge. Paint draws each panel's bevel and text, then the size
 * grip in the bottom-right corner.
 */
#include "ComCtrlsStatusBar.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "win32/WinGdi.h"

void TStatusPanel::Publish(TPublisher<TStatusPanel>& P) {
    P.Property("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment)
        .Default(taLeftJustify);
    P.Property("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Default(pbLowered);
    P.Property("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle).Default(psText);
    P.Property("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
    P.Property("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth).Default(50);
}

// Copies all five fields and reports one change. Any other source type goes to the inherited
// Assign.
void TStatusPanel::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TStatusPanel*>(Source);
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    FText = Other->FText;
    FWidth = Other->FWidth;
    FAlignment = Other->FAlignment;
    FBevel = Other->FBevel;
    FStyle = Other->FStyle;
    Changed(false);
}

std::string TStatusPanel::DisplayName() {
    // The text when there is some, or else the inherited name.
    return FText.empty() ? inherited::DisplayName() : FText;
}

void TStatusPanel::SetText(const std::string& Value) {
    FText = Value;
    Changed(false);
}

void TStatusPanel::SetWidth(Integer Value) {
    FWidth = Value;
    Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
    FBevel = Value;
    Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle Value) {
    FStyle = Value;
    Changed(false);
}

TStatusPanels::TStatusPanels(TStatusBar* Bar)
    : TOwnedCollection(Bar, TStatusPanel::StaticClass()), FBar(Bar) {}

void TStatusPanels::Update(TCollectionItem*) {
    // Whatever the item, including none, the whole bar repaints.
    FBar->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 185;
    FHeight = 19;
    FAlign = alBottom;
    FParentColor = false;
    FColor = clBtnFace;
    FPanels = new TStatusPanels(this);
}

TStatusBar::~TStatusBar() {
    // The bar owns its panel collection.
    delete FPanels;
}

void TStatusBar::Publish(TPublisher<TStatusBar>& P) {
    PublishWinControlBasics(P);
    P.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alBottom);
    P.Property("AutoHint", &TStatusBar::AutoHint, &TStatusBar::SetAutoHint).Default(false);
    P.Property("Panels", &TStatusBar::Panels, &TStatusBar::SetPanels);
    P.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(false);
    P.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    P.Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Default(true);
    P.Property("UseSystemFont", &TStatusBar::UseSystemFont, &TStatusBar::SetUseSystemFont)
        .Default(true);
}

void TStatusBar::SetSimplePanel(bool Value) {
    FSimplePanel = Value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& Value) {
    FSimpleText = Value;
    Invalidate();
}

void TStatusBar::SetSizeGrip(bool Value) {
    FSizeGrip = Value;
    Invalidate();
}

TRect TStatusBar::PanelRect(Integer Index) {
    const TRect Client = ClientRect();
    Integer Left = 0;
    for (Integer I = 0; I < Index; ++I)
        Left += std::max(0, FPanels->Items(I)->Width());
    const bool Last = Index == FPanels->Count() - 1;
    // With widths 50, 80 and 30 in a 300-pixel client, the rectangles are {0, 2, 48}, {50, 2, 128}
    // and {130, 2, 298}, because the last panel runs to the right edge. max keeps Right at least
    // Left for widths under 2.
    const Integer Right = Last ? Client.Right : Left + std::max(0, FPanels->Items(Index)->Width());
    // Two pixels between panels, and above and below them.
    return {Left, Client.Top + 2, std::max(Left, Right - 2), Client.Bottom};
}

namespace {

void DrawPanelText(TCanvas* C, TRect R, const std::string& Text, TAlignment Alignment) {
    // DT_NOPREFIX shows an ampersand as itself.
    UINT Format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (Alignment == taCenter)
        Format |= DT_CENTER;
    else if (Alignment == taRightJustify)
        Format |= DT_RIGHT;
    R = {R.Left + 2, R.Top, R.Right - 2, R.Bottom};
    // The text is drawn transparently, so the fill and bevel under it stay.
    C->Brush()->SetStyle(bsClear);
    C->DrawText(Text, R, Format);
}

} // namespace

void TStatusBar::Paint() {
    TCanvas* C = Canvas();
    const TRect Client = ClientRect();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(Client);
    C->Font()->Assign(Font());
    if (FSimplePanel) {
        // The simple text replaces all the panels.
        DrawPanelText(C, {Client.Left + 2, Client.Top + 2, Client.Right, Client.Bottom},
                      FSimpleText, taLeftJustify);
    } else {
        for (Integer I = 0; I < FPanels->Count(); ++I) {
            TStatusPanel* Panel = FPanels->Items(I);
            TRect R = PanelRect(I);
            // The bevel shrinks R by one before the text is drawn. Other bevels draw no edge.
            if (Panel->Bevel() == pbLowered)
                Frame3D(C, R, clBtnShadow, clBtnHighlight, 1);
            else if (Panel->Bevel() == pbRaised)
                Frame3D(C, R, clBtnHighlight, clBtnShadow, 1);
            // Panels of any other style get only their bevel here.
            if (Panel->Style() == psText)
                DrawPanelText(C, R, Panel->Text(), Panel->Alignment());
        }
    }
    if (!FSizeGrip)
        return;
    // Three pairs of diagonal highlight and shadow lines in the bottom-right corner.
    for (Integer Offset = 3; Offset <= 11; Offset += 4) {
        // With offsets 3, 7 and 11, the first shadow line runs from (Right - 3, Bottom - 1) to
        // (Right, Bottom - 4). Each highlight line sits one pixel outside its shadow pair.
        C->Pen()->SetColor(clBtnShadow);
        C->MoveTo(Client.Right - Offset, Client.Bottom - 1);
        C->LineTo(Client.Right, Client.Bottom - 1 - Offset);
        C->MoveTo(Client.Right - Offset + 1, Client.Bottom - 1);
        C->LineTo(Client.Right, Client.Bottom - Offset);
        C->Pen()->SetColor(clBtnHighlight);
        C->MoveTo(Client.Right - Offset - 1, Client.Bottom - 1);
        C->LineTo(Client.Right, Client.Bottom - 2 - Offset);
    }
}
