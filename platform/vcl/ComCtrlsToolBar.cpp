/*
 * Lays out and draws a tool bar whose TToolButton children are kept in FButtons, an ordered list
 * separate from the control list that InsertControl and RemoveControl keep in step. Every change
 * that can move or resize buttons (setters, resizing, loading, image-list changes, button edits)
 * ends in ArrangeButtons. ArrangeButtons takes one shared cell size from ButtonSize and places the
 * buttons row by row inside ButtonArea, and with AutoSize it also sets the bar's height. The three
 * image lists share one change link and free notifications, so an edited or destroyed list
 * triggers a new layout and a repaint. Loaded sorts FButtons by position before the first layout.
 */
#include "ComCtrlsToolBar.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "rtl/Method.h"

#include <algorithm>

// Width 150 and height 29 hold the 22-high buttons plus the default 2-pixel top edge. The change
// link's OnChange is bound to ImageListChanged, so any list registered with it re-lays out the
// bar.
TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 150;
    FHeight = 29;
    FAlign = alTop;
    FParentColor = false;
    FColor = clBtnFace;
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Include(csOpaque);
    FImageChangeLink = TChangeLink::Create();
    FImageChangeLink->OnChange = MakeEvent<&TToolBar::ImageListChanged>(this);
}

// Each list still assigned is unhooked from the shared link before the link is freed, so no list
// keeps the freed link registered.
TToolBar::~TToolBar() {
    for (TCustomImageList* List : {FImages, FDisabledImages, FHotImages})
        if (List)
            List->UnRegisterChanges(FImageChangeLink);
    FImageChangeLink->Free();
}

// Each Default here matches the initializer in the header or the value the constructor sets; for
// example Align is alTop and ButtonHeight is 22.
void TToolBar::Publish(TPublisher<TToolBar>& P) {
    PublishWinControlBasics(P);
    P.Property("Align", &TControl::Align, &TControl::SetAlign).Default(alTop);
    P.Property("AllowTextButtons", &TToolBar::AllowTextButtons, &TToolBar::SetAllowTextButtons)
        .Default(false);
    P.Property("AutoSize", &TToolBar::AutoSize, &TToolBar::SetAutoSize).Default(false);
    P.Property("BorderWidth", &TToolBar::BorderWidth, &TToolBar::SetBorderWidth).Default(0);
    P.Property("ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight).Default(22);
    P.Property("ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth).Default(23);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Customizable", &TToolBar::Customizable, &TToolBar::SetCustomizable).Default(false);
    P.Property("DisabledImages", &TToolBar::DisabledImages, &TToolBar::SetDisabledImages);
    P.Property("EdgeBorders", &TToolBar::EdgeBorders, &TToolBar::SetEdgeBorders)
        .Default(TEdgeBorders{ebTop});
    P.Property("EdgeInner", &TToolBar::EdgeInner, &TToolBar::SetEdgeInner).Default(esRaised);
    P.Property("EdgeOuter", &TToolBar::EdgeOuter, &TToolBar::SetEdgeOuter).Default(esLowered);
    P.Property("Flat", &TToolBar::Flat, &TToolBar::SetFlat).Default(false);
    P.Property("HotImages", &TToolBar::HotImages, &TToolBar::SetHotImages);
    P.Property("Images", &TToolBar::Images, &TToolBar::SetImages);
    P.Property("Indent", &TToolBar::Indent, &TToolBar::SetIndent).Default(0);
    P.Property("List", &TToolBar::List, &TToolBar::SetList).Default(false);
    P.Property("ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions).Default(false);
    P.Property("Transparent", &TToolBar::Transparent, &TToolBar::SetTransparent).Default(false);
    P.Property("Wrapable", &TToolBar::Wrapable, &TToolBar::SetWrapable).Default(true);
}

void TToolBar::SetButtonHeight(Integer Value) {
    // Values are clamped to 0..32767, so -5 becomes 0 and 40000 becomes 32767. There is no
    // unchanged-value check, so every call lays the buttons out again.
    FButtonHeight = std::clamp(Value, 0, 32767);
    ArrangeButtons();
}

void TToolBar::SetButtonWidth(Integer Value) {
    FButtonWidth = std::clamp(Value, 0, 32767);
    ArrangeButtons();
}

void TToolBar::SetIndent(Integer Value) {
    FIndent = std::clamp(Value, 0, 32767);
    ArrangeButtons();
}

// Flat changes only how buttons and separators are drawn (see TToolButton::Paint), not where they
// go, so a repaint is enough.
void TToolBar::SetFlat(bool Value) {
    FFlat = Value;
    Invalidate();
}

void TToolBar::SetList(bool Value) {
    FList = Value;
    ArrangeButtons();
}

void TToolBar::SetShowCaptions(bool Value) {
    FShowCaptions = Value;
    ArrangeButtons();
}

void TToolBar::SetWrapable(bool Value) {
    FWrapable = Value;
    ArrangeButtons();
}

void TToolBar::SetAutoSize(bool Value) {
    FAutoSize = Value;
    ArrangeButtons();
}

void TToolBar::SetTransparent(bool Value) {
    FTransparent = Value;
    Invalidate();
}

void TToolBar::SetAllowTextButtons(bool Value) {
    FAllowTextButtons = Value;
    ArrangeButtons();
}

// The edges both shrink ButtonArea through EdgeSize and are drawn by Paint, so this needs a new
// layout and a repaint.
void TToolBar::SetEdgeBorders(TEdgeBorders Value) {
    FEdgeBorders = Value;
    ArrangeButtons();
    Invalidate();
}

void TToolBar::SetEdgeInner(TEdgeStyle Value) {
    FEdgeInner = Value;
    ArrangeButtons();
    Invalidate();
}

void TToolBar::SetEdgeOuter(TEdgeStyle Value) {
    FEdgeOuter = Value;
    ArrangeButtons();
    Invalidate();
}

void TToolBar::SetBorderWidth(Integer Value) {
    FBorderWidth = std::clamp(Value, 0, 32767);
    ArrangeButtons();
    Invalidate();
}

// Field is a reference to one of FImages, FDisabledImages or FHotImages. The old list is unhooked
// from the change link and free notification before the new one is hooked, so this bar is
// registered with each list only while it uses it. The image size feeds ButtonSize, so the change
// is applied as if the list had changed.
void TToolBar::SetImageList(TCustomImageList*& Field, TCustomImageList* Value) {
    if (Field) {
        Field->UnRegisterChanges(FImageChangeLink);
        Field->RemoveFreeNotification(this);
    }
    Field = Value;
    if (Field) {
        Field->RegisterChanges(FImageChangeLink);
        Field->FreeNotification(this);
    }
    ImageListChanged(nullptr);
}

void TToolBar::SetImages(TCustomImageList* Value) {
    SetImageList(FImages, Value);
}

void TToolBar::SetDisabledImages(TCustomImageList* Value) {
    SetImageList(FDisabledImages, Value);
}

void TToolBar::SetHotImages(TCustomImageList* Value) {
    SetImageList(FHotImages, Value);
}

// Each button draws its own image, so besides the bar's repaint every button is invalidated too.
void TToolBar::ImageListChanged(TObject*) {
    ArrangeButtons();
    Invalidate();
    for (TToolButton* Button : FButtons)
        Button->Invalidate();
}

// A destroyed list may sit in more than one of the three fields; every field holding it is
// unhooked and cleared, and each clears triggers a new layout.
void TToolBar::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    for (TCustomImageList** Field : {&FImages, &FDisabledImages, &FHotImages})
        if (AComponent == *Field) {
            (*Field)->UnRegisterChanges(FImageChangeLink);
            *Field = nullptr;
            ImageListChanged(nullptr);
        }
}

// Only TToolButton children join FButtons, appended at the end, so a newly inserted button goes
// last in bar order. The button's FToolBar is set through the friend access.
void TToolBar::InsertControl(TControl* AControl) {
    inherited::InsertControl(AControl);
    if (auto* Button = dynamic_cast<TToolButton*>(AControl)) {
        Button->FToolBar = this;
        FButtons.push_back(Button);
        ArrangeButtons();
    }
}

// The button leaves FButtons before the base class removes it. The layout runs for any removed
// control, not only for buttons.
void TToolBar::RemoveControl(TControl* AControl) {
    if (auto* Button = dynamic_cast<TToolButton*>(AControl)) {
        std::erase(FButtons, Button);
        Button->FToolBar = nullptr;
    }
    inherited::RemoveControl(AControl);
    ArrangeButtons();
}

// Only children owned by Root are reported. The second loop skips buttons because the first loop
// has already reported them.
void TToolBar::GetChildren(TGetChildProc Proc, TComponent* Root) {
    // Buttons in their order on the bar, then any other control.
    for (TToolButton* Button : FButtons)
        if (Button->Owner() == Root)
            Proc(Button);
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* Control = Controls(I);
        if (Control->Owner() == Root && !dynamic_cast<TToolButton*>(Control))
            Proc(Control);
    }
}

// stable_sort keeps the insertion order of buttons at the same spot. For example, buttons at (Top
// 2, Left 30), (2, 0) and (24, 0) sort to (2, 0), (2, 30), (24, 0). ArrangeButtons returns early
// while csLoading is set, so the call after the sort lays out the loaded buttons.
void TToolBar::Loaded() {
    inherited::Loaded();
    // Form files give the order by the buttons' places: rows first, then left to right.
    std::stable_sort(FButtons.begin(), FButtons.end(), [](TToolButton* A, TToolButton* B) {
        return A->Top() != B->Top() ? A->Top() < B->Top() : A->Left() < B->Left();
    });
    ArrangeButtons();
}

// Before a handle exists, ButtonSize ignores caption text, so bars with captions need a new layout
// now that text can be measured.
void TToolBar::CreateWnd() {
    inherited::CreateWnd();
    if (FShowCaptions)
        ArrangeButtons();
}

// Resized must be read before the base call overwrites FWidth and FHeight. A pure move keeps the
// layout as it is. The AutoSize call from ArrangeButtons lands here with FArranging set, so the
// nested ArrangeButtons returns at once.
void TToolBar::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    const bool Resized = AWidth != FWidth || AHeight != FHeight;
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Resized)
        ArrangeButtons();
}

// Gives 0, 1 or 2 pixels: one for each edge style that is not esNone, and only on sides listed in
// EdgeBorders. With the defaults the top is 2 and the other sides are 0.
Integer TToolBar::EdgeSize(TEdgeBorder Side) const {
    if (!FEdgeBorders.Contains(Side))
        return 0;
    return (FEdgeOuter != esNone ? 1 : 0) + (FEdgeInner != esNone ? 1 : 0);
}

// With the defaults (150 by 29, no border, top edge only) this is {0, 2, 150, 29}.
TRect TToolBar::ButtonArea() {
    const TRect R = Bounds(0, 0, FWidth, FHeight);
    return {R.Left + FBorderWidth + EdgeSize(ebLeft), R.Top + FBorderWidth + EdgeSize(ebTop),
            R.Right - FBorderWidth - EdgeSize(ebRight),
            R.Bottom - FBorderWidth - EdgeSize(ebBottom)};
}

// Every push button shares one cell at least ButtonWidth by ButtonHeight. Without captions the
// cell grows to the image plus 7 by plus 6, so 16x16 images keep 23x22 and 24x24 images give
// 31x30. With captions the widest caption among non-separators sets the width for all buttons, and
// "Wg" measures a line height that includes ascenders and descenders. In a list, a 16-wide image
// with 40-wide text gives max(23, 16+40+12) = 68.
TSize TToolBar::ButtonSize() {
    TSize Size{FButtonWidth, FButtonHeight};
    const TSize Image = FImages ? TSize{FImages->Width(), FImages->Height()} : TSize{0, 0};
    if (!FShowCaptions || !HandleAllocated())
        return {std::max(Size.cx, Image.cx + 7), std::max(Size.cy, Image.cy + 6)};
    Canvas()->Font()->Assign(Font());
    Integer TextWidth = 0;
    for (TToolButton* Button : FButtons)
        if (!Button->IsSeparator())
            TextWidth = std::max(TextWidth, Canvas()->TextWidth(Button->Caption()));
    const Integer TextHeight = Canvas()->TextHeight("Wg");
    if (FList)
        return {std::max(Size.cx, Image.cx + TextWidth + 12),
                std::max(Size.cy, std::max(Image.cy, TextHeight) + 6)};
    return {std::max(Size.cx, std::max(Image.cx, TextWidth) + 8),
            std::max(Size.cy, Image.cy + TextHeight + 8)};
}

// FArranging stops re-entry from the SetBounds calls below. Hidden buttons take no space at run
// time but are still placed in the designer. A button wraps only when it is not first in its row,
// so a button wider than the area still gets a row of its own; separators never wrap. In a
// 150-wide area with 23-wide cells, six buttons fit (0 to 138) and the seventh starts a new row.
// Each button's FArranging is set so that its SetBounds does not treat the layout as a move by the
// user.
void TToolBar::ArrangeButtons() {
    if (FArranging || ComponentState().Contains(csLoading) ||
        ComponentState().Contains(csDestroying))
        return;
    FArranging = true;
    const TRect Area = ButtonArea();
    const TSize Size = ButtonSize();
    const bool Designing = ComponentState().Contains(csDesigning);
    Integer X = Area.Left + FIndent;
    Integer Y = Area.Top;
    for (TToolButton* Button : FButtons) {
        if (!Button->Visible() && !Designing)
            continue;
        Integer Width = Button->IsSeparator() ? Button->Width() : Size.cx;
        if (Button->Style() == tbsDropDown)
            Width += TToolButton::DropDownArrowWidth;
        if (FWrapable && !Button->IsSeparator() && X > Area.Left + FIndent &&
            X + Width > Area.Right) {
            X = Area.Left + FIndent;
            Y += Size.cy;
        }
        Button->FArranging = true;
        Button->SetBounds(X, Y, Width, Size.cy);
        Button->FArranging = false;
        X += Width;
        if (Button->Wrap()) {
            X = Area.Left + FIndent;
            Y += Size.cy;
        }
    }
    // The filled height counts one more row if the last row holds anything, and is then padded by
    // everything outside the area. For two rows of 22 under the default edges this gives 22+22 =
    // 44, plus 29-27 = 46. FArranging is still set, so the nested layout call from SetBounds
    // returns at once.
    if (FAutoSize) {
        const Integer Rows = Y - Area.Top + (X > Area.Left + FIndent ? Size.cy : 0);
        const Integer Height = std::max(Size.cy, Rows) + (FHeight - Area.Height());
        if (Height != FHeight)
            SetBounds(FLeft, FTop, FWidth, Height);
    }
    FArranging = false;
}

// The edges are drawn in two passes, outer line then inner line. When an outer line exists, the
// inner line is inset by 1 on the bordered sides. Lead colours the top and left lines and Trail
// the bottom and right ones. With the defaults, y=0 gets a shadow line (outer, lowered) and y=1 a
// highlight line (inner, raised).
void TToolBar::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    // The edges, outer line first; a lowered line is dark on its top and left sides.
    const TRect Client = ClientRect();
    for (int Pass = 0; Pass < 2; ++Pass) {
        const TEdgeStyle Style = Pass == 0 ? FEdgeOuter : FEdgeInner;
        if (Style == esNone)
            continue;
        const TColor Lead = Style == esLowered ? clBtnShadow : clBtnHighlight;
        const TColor Trail = Style == esLowered ? clBtnHighlight : clBtnShadow;
        const Integer Offset = Pass == 1 && FEdgeOuter != esNone ? 1 : 0;
        const TRect R{Client.Left + (FEdgeBorders.Contains(ebLeft) ? Offset : 0),
                      Client.Top + (FEdgeBorders.Contains(ebTop) ? Offset : 0),
                      Client.Right - (FEdgeBorders.Contains(ebRight) ? Offset : 0),
                      Client.Bottom - (FEdgeBorders.Contains(ebBottom) ? Offset : 0)};
        if (FEdgeBorders.Contains(ebTop)) {
            C->Brush()->SetColor(Lead);
            C->FillRect({R.Left, R.Top, R.Right, R.Top + 1});
        }
        if (FEdgeBorders.Contains(ebLeft)) {
            C->Brush()->SetColor(Lead);
            C->FillRect({R.Left, R.Top, R.Left + 1, R.Bottom});
        }
        if (FEdgeBorders.Contains(ebBottom)) {
            C->Brush()->SetColor(Trail);
            C->FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom});
        }
        if (FEdgeBorders.Contains(ebRight)) {
            C->Brush()->SetColor(Trail);
            C->FillRect({R.Right - 1, R.Top, R.Right, R.Bottom});
        }
    }
}
