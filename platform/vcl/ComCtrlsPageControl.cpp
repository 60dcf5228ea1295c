/*
 * A page control made of an ordered list of TTabSheet pages and one active page. A sheet joins a
 * page control by being parented to it: SetParent calls InsertPage or RemovePage and keeps the
 * sheet's back-pointer and the control's FPages list in step. Only the active page is visible, and
 * it is sized to DisplayRect. The geometry of every tab is measured again from the captions on
 * each call. SetActivePage switches pages directly. ChangeActivePage is the path taken by mouse
 * and key presses: it asks OnChanging first, moves the focus and then raises OnChange. While the
 * control is loading, layout and activation wait for Loaded.
 */
#include "ComCtrlsPageControl.h"

#include "ClassicLook.h"
#include "ComponentReference.h"
#include "GraphicsImageList.h"
#include "StockPublish.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
// Space between buttons; flat ones have room for their separator.
constexpr Integer ButtonGap = 3;
// The flat-button separator is drawn in the middle of this gap.
constexpr Integer FlatButtonGap = 6;
} // namespace

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csAcceptsControls);
    // Only the active page shows, at design time too.
    FControlStyle.Include(csNoDesignVisible);
    FParentColor = true;
    // Every sheet starts hidden; SetActivePage shows one sheet.
    FVisible = false;
}

TTabSheet::~TTabSheet() {
    // Going through SetParent removes the sheet from its control's list, so FPages never keeps a
    // sheet that has been destroyed.
    SetPageControl(nullptr);
}

void TTabSheet::Publish(TPublisher<TTabSheet>& P) {
    PublishWinControlBasics(P, true);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex).Default(-1);
    // Not stored: GetChildren lists the pages in FPages order and InsertPage appends them, so the
    // index follows from that order.
    P.Property("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex).Stored(false);
    P.Property("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible).Default(true);
}

void TTabSheet::SetParent(TWinControl* AParent) {
    inherited::SetParent(AParent);
    // The cast gives null for any other kind of parent, so moving a sheet elsewhere takes it out
    // of its old control. Reparenting a sheet to the same control leaves the list as it is.
    auto* Pages = dynamic_cast<TPageControl*>(AParent);
    if (Pages != FPageControl) {
        if (FPageControl)
            FPageControl->RemovePage(this);
        FPageControl = Pages;
        if (Pages)
            Pages->InsertPage(this);
    }
}

void TTabSheet::SetPageControl(TPageControl* Value) {
    SetParent(Value);
}

Integer TTabSheet::PageIndex() const {
    if (!FPageControl)
        return -1;
    auto& Pages = FPageControl->FPages;
    return static_cast<Integer>(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

void TTabSheet::SetPageIndex(Integer Value) {
    if (FPageControl)
        FPageControl->MovePage(this, Value);
}

void TTabSheet::SetTabVisible(bool Value) {
    // Only repaints. Hiding the active page's tab leaves that page active.
    FTabVisible = Value;
    if (FPageControl)
        FPageControl->Invalidate();
}

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 289;
    FHeight = 193;
    FTabStop = true;
    FParentColor = true;
    // The control itself takes no child controls directly.
    FControlStyle.Exclude(csAcceptsControls);
}

TPageControl::~TPageControl() {
    for (TTabSheet* Page : FPages)
        Page->FPageControl = nullptr;
}

void TPageControl::Publish(TPublisher<TPageControl>& P) {
    PublishWinControlBasics(P, true);
    P.Property("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
    P.Property("Style", &TPageControl::Style, &TPageControl::SetStyle).Default(tsTabs);
    P.Property("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight).Default(0);
    P.Property("Images", &TPageControl::Images, &TPageControl::SetImages);
    P.Property("OnResize", &TControl::OnResize);
    P.Property("OnChange", &TPageControl::OnChange);
    P.Property("OnChanging", &TPageControl::OnChanging);
}

void TPageControl::InsertPage(TTabSheet* Page) {
    FPages.push_back(Page);
    // Registers for Notification so the control hears when the page goes away. The first page
    // added becomes active, except during loading, where Loaded makes the choice.
    FreeNotification(Page);
    LayoutPages();
    if (!FActivePage && !ComponentState().Contains(csLoading))
        SetActivePage(Page);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* Page) {
    auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end())
        return;
    const auto Index = It - FPages.begin();
    FPages.erase(It);
    if (FActivePage == Page) {
        // Cleared first so that SetActivePage does not treat the new page as already active and
        // does not touch the removed page. The page now at the same index takes over, or the last
        // page if there is none. For example, with A, B and C and C active, removing C gives
        // min(2, 1) = B, and removing an active B gives C.
        FActivePage = nullptr;
        if (!FPages.empty() && !ComponentState().Contains(csDestroying))
            SetActivePage(FPages[std::min<size_t>(static_cast<size_t>(Index), FPages.size() - 1)]);
    }
    Invalidate();
}

void TPageControl::MovePage(TTabSheet* Page, Integer Index) {
    auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end())
        return;
    FPages.erase(It);
    // Clamped after the erase, so an index equal to the new size appends: with 3 pages, 10 becomes
    // 2, which is the end. A negative index becomes 0.
    Index = std::clamp<Integer>(Index, 0, static_cast<Integer>(FPages.size()));
    FPages.insert(FPages.begin() + Index, Page);
    Invalidate();
}

void TPageControl::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages) {
        FImages = nullptr;
        Invalidate();
    }
    if (Operation == opRemove)
        if (auto* Page = dynamic_cast<TTabSheet*>(AComponent); Page && Page->FPageControl == this) {
            RemovePage(Page);
            // Clearing the back-pointer means the page's destructor later finds no control, and
            // its SetParent(nullptr) does not remove it a second time.
            Page->FPageControl = nullptr;
        }
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    // Pages of other controls are ignored. A null page hides the current page and shows none.
    // OnChanging and OnChange are not raised here.
    if (Page && Page->FPageControl != this)
        return;
    if (FActivePage == Page)
        return;
    TTabSheet* Old = FActivePage;
    FActivePage = Page;
    if (Page) {
        // The new page is sized, shown and brought to the front before the old page is hidden.
        Page->SetBoundsRect(DisplayRect());
        Page->SetVisible(true);
        Page->BringToFront();
    }
    if (Old)
        Old->SetVisible(false);
    Invalidate();
}

Integer TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(Integer Value) {
    // An index out of range gives nullptr, so no page shows.
    SetActivePage(Value >= 0 && Value < PageCount() ? Pages(Value) : nullptr);
}

void TPageControl::ChangeActivePage(TTabSheet* Page) {
    if (Page == FActivePage)
        return;
    bool Allow = true;
    // A handler refuses the change by clearing Allow.
    OnChanging(this, Allow);
    if (!Allow)
        return;
    TWinControl* Focus = FindControl(GetFocus());
    // Checked before the switch, because after it the old page and its focused control are hidden.
    const bool FocusHidden = Focus && FActivePage && FActivePage->ContainsControl(Focus);
    SetActivePage(Page);
    if (FocusHidden && Page) {
        Page->SelectFirst();
        // When the new page had nothing that could take the focus, the page control takes it.
        if (!Page->ContainsControl(FindControl(GetFocus())) && CanFocus())
            SetFocus();
    }
    // Raised after any change that was allowed, even when Page is null.
    OnChange(this);
}

void TPageControl::SetStyle(TTabStyle Value) {
    FStyle = Value;
    LayoutPages();
    Invalidate();
}

void TPageControl::SetTabHeight(Integer Value) {
    FTabHeight = std::max(0, Value);
    LayoutPages();
    Invalidate();
}

Integer TPageControl::TabStripHeight() {
    if (FTabHeight > 0)
        return FTabHeight;
    // Measuring uses the canvas font. "Wg" covers ascent and descent: a text height of 13 gives a
    // strip of 19.
    Canvas()->Font()->Assign(Font());
    return Canvas()->TextHeight("Wg") + 6;
}

TRect TPageControl::TabRect(Integer Index) {
    Canvas()->Font()->Assign(Font());
    // Tabs overlap their neighbours' edges; buttons stand apart, flat ones with a separator.
    const Integer Gap = FStyle == tsTabs ? 0 : FStyle == tsButtons ? ButtonGap : FlatButtonGap;
    Integer X = FStyle == tsTabs ? 2 : 0;
    for (Integer I = 0; I < PageCount(); ++I) {
        // A hidden tab takes no space, and asking for its rectangle gives an empty one.
        if (!Pages(I)->TabVisible()) {
            if (I == Index)
                return {};
            continue;
        }
        TRect Measure{0, 0, 0, 0};
        Canvas()->DrawText(Pages(I)->Caption(), Measure, DT_CALCRECT | DT_SINGLELINE);
        // Caption width plus 12 pixels of padding, plus the image width and 3 when the tab has an
        // image. PaintTabFace uses the same amounts.
        Integer W = Measure.Width() + 12;
        if (HasTabImage(Pages(I)))
            W += FImages->Width() + 3;
        if (I == Index)
            return {X, 2, X + W, 2 + TabStripHeight()};
        // In the tab style, captions 40 and 30 wide give tabs at 2..54 and 54..96. The button
        // style adds 3 pixels, so the second button starts at 55.
        X += W + Gap;
    }
    // An index past the last page also gives an empty rectangle.
    return {};
}

Integer TPageControl::IndexOfTabAt(Integer X, Integer Y) {
    for (Integer I = 0; I < PageCount(); ++I)
        if (TabRect(I).Contains({X, Y}))
            return I;
    return -1;
}

TRect TPageControl::DisplayRect() {
    // With no pages the strip takes no space.
    const Integer Top = FPages.empty() ? 0 : 2 + TabStripHeight();
    if (FStyle != tsTabs)
        return {0, Top + ButtonGap, FWidth, std::max(Top + ButtonGap, FHeight)};
    return {4, Top + 4, std::max(4, FWidth - 4), std::max(Top + 4, FHeight - 4)};
}

void TPageControl::LayoutPages() {
    if (ComponentState().Contains(csLoading))
        return;
    for (TTabSheet* Page : FPages)
        Page->SetBoundsRect(DisplayRect());
}

void TPageControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    LayoutPages();
}

void TPageControl::Loaded() {
    inherited::Loaded();
    LayoutPages();
    // The page streamed as ActivePage is used, or else the first page.
    TTabSheet* Active = FActivePage ? FActivePage : (FPages.empty() ? nullptr : FPages.front());
    // Cleared so that SetActivePage's equality check cannot skip the page. Every page is hidden so
    // that only the chosen page shows.
    FActivePage = nullptr;
    for (TTabSheet* Page : FPages)
        Page->SetVisible(false);
    SetActivePage(Active);
}

void TPageControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
    for (TTabSheet* Page : FPages)
        Proc(Page);
    // Root is not used.
    static_cast<void>(Root);
}

void TPageControl::ShowControl(TControl* AControl) {
    if (auto* Page = dynamic_cast<TTabSheet*>(AControl); Page && Page->FPageControl == this)
        SetActivePage(Page);
    inherited::ShowControl(AControl);
}

void TPageControl::Dispatch(TMessage& Message) {
    if (DispatchKeyMessage(Message))
        return;
    if (Message.Msg == CM_DESIGNHITTEST) {
        const TPoint P = Message.Pos();
        // Answering 1 over a tab lets design-time presses reach MouseDown, so tabs can be switched
        // in the designer.
        Message.Result = IndexOfTabAt(P.X, P.Y) >= 0 ? 1 : 0;
        return;
    }
    inherited::Dispatch(Message);
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        const Integer Index = IndexOfTabAt(X, Y);
        if (Index >= 0) {
            if (!ComponentState().Contains(csDesigning) && CanFocus() && !Focused())
                SetFocus();
            // Goes through ChangeActivePage so OnChanging can refuse the switch.
            ChangeActivePage(Pages(Index));
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TPageControl::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    if (FStyle == tsTabs) {
        TRect Frame{0, FPages.empty() ? 0 : 2 + TabStripHeight(), FWidth, FHeight};
        // Each Frame3D call shrinks Frame by one, so the two calls draw a two-pixel frame: the
        // outer ring in highlight and dark shadow, the inner ring in light and shadow.
        Frame3D(C, Frame, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(C, Frame, cl3DLight, clBtnShadow, 1);
    }
    C->Font()->Assign(Font());
    // The last visible tab, after which no separator is drawn.
    Integer LastShown = -1;
    for (Integer I = 0; I < PageCount(); ++I)
        if (Pages(I)->TabVisible())
            LastShown = I;
    for (Integer I = 0; I < PageCount(); ++I) {
        const TRect Tab = TabRect(I);
        if (Tab.Width() == 0)
            continue;
        if (FStyle == tsTabs)
            PaintTab(Pages(I), Tab);
        else
            PaintButton(Pages(I), Tab, I == LastShown);
    }
}

void TPageControl::PaintTab(TTabSheet* Page, TRect Tab) {
    TCanvas* C = Canvas();
    if (Page == FActivePage)
        Tab = TRect{Tab.Left - 2, Tab.Top - 2, Tab.Right + 2, Tab.Bottom + 1};
    C->Brush()->SetColor(Color());
    C->FillRect(Tab);
    C->Pen()->SetColor(clBtnHighlight);
    // Highlight on the left and top, dark shadow on the right. There is no bottom line, which
    // leaves the tab open toward the page.
    C->MoveTo(Tab.Left, Tab.Bottom - 1);
    C->LineTo(Tab.Left, Tab.Top);
    C->LineTo(Tab.Right - 1, Tab.Top);
    C->Pen()->SetColor(cl3DDkShadow);
    C->LineTo(Tab.Right - 1, Tab.Bottom);
    PaintTabFace(Page, Tab);
}

// The active page's button is pressed; flat buttons show no edge until pressed and are parted by
// an etched line.
void TPageControl::PaintButton(TTabSheet* Page, TRect Button, bool Last) {
    TCanvas* C = Canvas();
    const bool Pressed = Page == FActivePage;
    TRect Face = Button;
    // Frame3D shrinks Face and not Button, so the caption still uses the whole button rectangle.
    if (FStyle == tsButtons)
        DrawButtonFace(C, Face, Pressed, Color());
    else if (Pressed)
        Frame3D(C, Face, clBtnShadow, clBtnHighlight, 1);
    if (FStyle == tsFlatButtons && !Last) {
        // For a right edge of 80, the etched lines fall at 82 and 83, inside the 6-pixel gap.
        const Integer X = Button.Right + FlatButtonGap / 2 - 1;
        C->Pen()->SetColor(clBtnShadow);
        C->MoveTo(X, Button.Top);
        C->LineTo(X, Button.Bottom);
        C->Pen()->SetColor(clBtnHighlight);
        C->MoveTo(X + 1, Button.Top);
        C->LineTo(X + 1, Button.Bottom);
    }
    // A pressed face shows its caption a pixel down and right.
    if (Pressed)
        Button = TRect{Button.Left + 1, Button.Top + 1, Button.Right + 1, Button.Bottom + 1};
    PaintTabFace(Page, Button);
}

void TPageControl::PaintTabFace(TTabSheet* Page, TRect Face) {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsClear);
    if (HasTabImage(Page)) {
        // The image is drawn 5 pixels from the left and centred vertically. The caption then moves
        // right by the width TabRect added for it.
        FImages->Draw(C, Face.Left + 5, Face.Top + (Face.Height() - FImages->Height()) / 2,
                      Page->ImageIndex());
        Face.Left += FImages->Width() + 3;
    }
    C->DrawText(Page->Caption(), Face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    C->Brush()->SetStyle(bsSolid);
    // The focus rectangle is drawn only on the active tab, only while focused and only at run
    // time.
    if (Page == FActivePage && Focused() && !ComponentState().Contains(csDesigning))
        C->DrawFocusRect(TRect{Face.Left + 3, Face.Top + 3, Face.Right - 3, Face.Bottom - 2});
}

void TPageControl::SetImages(TCustomImageList* Value) {
    if (ReplaceReference(this, FImages, Value))
        Invalidate();
}

bool TPageControl::HasTabImage(TTabSheet* Page) const {
    // An image index outside the list draws nothing and adds no width to the tab.
    return FImages && Page->ImageIndex() >= 0 && Page->ImageIndex() < FImages->Count();
}
