/*
 * Gives the form reader a factory for controls of unknown classes, and draws those controls. The
 * factory makes a TControlPlaceholder only under a windowed parent. Only the four bounds
 * properties are taken as live properties. Controls read inside the placeholder are reported after
 * the base class's children, and a child that is freed is dropped from that list.
 */
#include "ControlPlaceholder.h"

#include "GraphicsColors.h"

#include "rtl/StrUtils.h"

namespace {
TComponent* MakeControlPlaceholder(TComponent* Owner, TComponent* Parent,
                                   const std::string& ClassName) {
    // A parent that is not windowed gets no placeholder, and nullptr is returned.
    if (!dynamic_cast<TWinControl*>(Parent))
        return nullptr;
    return TControlPlaceholder::Create(Owner, ClassName);
}
} // namespace

TControlPlaceholder::TControlPlaceholder(TComponent* AOwner, std::string AOriginalClassName)
    : TCustomControl(AOwner), IComponentPlaceholder(std::move(AOriginalClassName)) {}

// The names are compared without regard to case.
bool TControlPlaceholder::TakesProperty(std::string_view Name) const {
    return SameText(Name, "Left") || SameText(Name, "Top") || SameText(Name, "Width") ||
           SameText(Name, "Height");
}

void TControlPlaceholder::GetChildren(TGetChildProc Proc, TComponent* Root) {
    inherited::GetChildren(Proc, Root);
    const std::vector<TComponent*> Children = StreamedChildren();
    for (TComponent* Child : Children)
        Proc(Child);
}

void TControlPlaceholder::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Any component being removed is dropped from the streamed children.
    if (Operation == opRemove)
        RemoveStreamedChild(AComponent);
}

void TControlPlaceholder::Paint() {
    TCanvas* C = Canvas();
    const TRect R = ClientRect();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clWindow);
    C->FillRect(R);
    // The hatch: lines rising to the right, every eight pixels.
    C->Pen()->SetColor(clBtnShadow);
    const int H = R.Height();
    // Lines start H pixels left of the box so the diagonals also cover the bottom-left corner.
    // Each line runs at 45 degrees from (X, Bottom) to (X+H+1, Top-1). Example: H 20, Left 0 gives
    // X = -20, -12, -4, 4 and so on.
    for (int X = R.Left - H; X < R.Right; X += 8) {
        C->MoveTo(X, R.Bottom);
        C->LineTo(X + H + 1, R.Top - 1);
    }
    C->Brush()->SetColor(clWindowText);
    C->FrameRect(R);
    const std::string& Text = OriginalClassName();
    // The label is the text plus 2 pixels of padding on each side. It is kept 2 pixels inside the
    // frame, so long names are cut off.
    const TRect Label{R.Left + 2, R.Top + 2, std::min(R.Right - 2, R.Left + 6 + C->TextWidth(Text)),
                      std::min(R.Bottom - 2, R.Top + 4 + C->TextHeight(Text))};
    C->Brush()->SetColor(clWindow);
    C->FillRect(Label);
    C->Font()->SetColor(clWindowText);
    // A clear brush stops the text call from filling its background again.
    C->Brush()->SetStyle(bsClear);
    C->TextRect(Label, Label.Left + 2, Label.Top + 1, Text);
}

void RegisterControlPlaceholders() {
    RegisterControlPlaceholderFactory(&MakeControlPlaceholder);
}
