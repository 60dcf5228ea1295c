// TToolButton: a graphic control on a tool bar that draws its face, image and caption in the
// bar's look and acts on a click (check buttons stay down; grouped ones let each other up).
#include "ClassicLook.h"
#include "ComCtrlsToolBar.h"
#include "Menus.h"
#include "StockPublish.h"

#include <algorithm>

// The 23x22 size matches the bar's default cell. Double clicks are turned off as events; MouseDown
// instead treats the second press as a click.
TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 23;
    FHeight = 22;
    FControlStyle.Include(csCaptureMouse);
    FControlStyle.Include(csClickEvents);
    FControlStyle.Include(csSetCaption);
    FControlStyle.Exclude(csDoubleClicks);
}

TToolButton::~TToolButton() = default;

// Width is stored only for separators and dividers, because the bar's layout sets the width of
// every other button.
void TToolButton::Publish(TPublisher<TToolButton>& P) {
    PublishControlLook(P);
    P.Property("AllowAllUp", &TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp).Default(false);
    P.Property("AutoSize", &TToolButton::AutoSize, &TToolButton::SetAutoSize).Default(false);
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("Down", &TToolButton::Down, &TToolButton::SetDown).Default(false);
    P.Property("DropdownMenu", &TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu);
    P.Property("Grouped", &TToolButton::Grouped, &TToolButton::SetGrouped).Default(false);
    P.Property("ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex).Default(-1);
    P.Property("ImageName", &TToolButton::ImageName, &TToolButton::SetImageName);
    P.Property("Indeterminate", &TToolButton::Indeterminate, &TToolButton::SetIndeterminate)
        .Default(false);
    P.Property("Marked", &TToolButton::Marked, &TToolButton::SetMarked).Default(false);
    P.Property("Style", &TToolButton::Style, &TToolButton::SetStyle).Default(tbsButton);
    P.Property("Width", &TControl::Width, &TControl::SetWidth).Stored(&TToolButton::IsWidthStored);
    P.Property("Wrap", &TToolButton::Wrap, &TToolButton::SetWrap).Default(false);
}

// Any change that may alter the layout re-arranges the whole bar when the button is on one, then
// repaints this button.
void TToolButton::Changed() {
    if (FToolBar)
        FToolBar->ArrangeButtons();
    Invalidate();
}

// The 8-pixel width is applied only on the switch into a separator style and not while loading, so
// a loaded separator keeps its stored Width. Switching back leaves Width as it is, because
// ArrangeButtons gives push buttons the shared cell width anyway.
void TToolButton::SetStyle(TToolButtonStyle Value) {
    if (Value == FStyle)
        return;
    const bool WasSeparator = IsSeparator();
    FStyle = Value;
    if (IsSeparator() && !WasSeparator && !ComponentState().Contains(csLoading))
        SetWidth(SeparatorWidth);
    Changed();
}

// No range check is done here; Paint draws nothing when the index falls outside the image list.
void TToolButton::SetImageIndex(Integer Value) {
    FImageIndex = Value;
    Invalidate();
}

// Release walks outward from this button and stops at the first button that is ungrouped or a
// separator. make_reverse_iterator(Self) starts at the element before this one. For [A, B,
// separator, C], all grouped, B going down lets A up but not C. Neighbours have FDown set directly
// instead of calling SetDown, so they start no release of their own.
void TToolButton::SetDown(bool Value) {
    if (Value == FDown)
        return;
    FDown = Value;
    if (FDown && FGrouped && FToolBar) {
        // One down per group: the grouped buttons next to this one, up to a separator.
        auto& Buttons = FToolBar->FButtons;
        const auto Self = std::find(Buttons.begin(), Buttons.end(), this);
        auto Release = [&](auto From, auto To) {
            for (auto It = From; It != To && (*It)->FGrouped && !(*It)->IsSeparator(); ++It)
                if (*It != this && (*It)->FDown) {
                    (*It)->FDown = false;
                    (*It)->Invalidate();
                }
        };
        if (Self != Buttons.end()) {
            Release(std::next(Self), Buttons.end());
            Release(std::make_reverse_iterator(Self), Buttons.rend());
        }
    }
    Invalidate();
}

void TToolButton::SetWrap(bool Value) {
    FWrap = Value;
    Changed();
}

void TToolButton::SetAutoSize(bool Value) {
    FAutoSize = Value;
    Changed();
}

void TToolButton::SetIndeterminate(bool Value) {
    FIndeterminate = Value;
    Invalidate();
}

void TToolButton::SetMarked(bool Value) {
    FMarked = Value;
    Invalidate();
}

// A free notification is requested so that Notification can clear the pointer when the menu is
// destroyed.
void TToolButton::SetDropdownMenu(TPopupMenu* Value) {
    if (FDropdownMenu)
        FDropdownMenu->RemoveFreeNotification(this);
    FDropdownMenu = Value;
    if (FDropdownMenu)
        FDropdownMenu->FreeNotification(this);
}

void TToolButton::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDropdownMenu)
        FDropdownMenu = nullptr;
}

void TToolButton::SetParent(TWinControl* AParent) {
    inherited::SetParent(AParent);
    Invalidate();
}

// Moved must be read before the base call overwrites FLeft and FTop. Bounds set by the bar, by
// loading or with no bar are left as they are. Otherwise the button is placed before the first
// button below it, or level with it and further right. For example, with buttons at Left 0, 23 and
// 46, dragging the first one to Left 30 gives the order 23, moved button, 46. The layout then
// snaps every button back into place, which also overrides any size set by hand.
void TToolButton::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    const bool Moved = ALeft != FLeft || ATop != FTop;
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FArranging || !FToolBar || ComponentState().Contains(csLoading))
        return;
    if (Moved) {
        // A button moved by hand takes the place among the others where it was dropped.
        auto& Buttons = FToolBar->FButtons;
        std::erase(Buttons, this);
        const auto Place = std::find_if(Buttons.begin(), Buttons.end(), [&](TToolButton* Other) {
            return Other->Top() > ATop || (Other->Top() == ATop && Other->Left() > ALeft);
        });
        Buttons.insert(Place, this);
    }
    FToolBar->ArrangeButtons();
}

// A check button goes down when it is up. When it is down it goes up, except when it is grouped
// without AllowAllUp, so clicking cannot release the only down button of such a group.
void TToolButton::Click() {
    if (IsSeparator())
        return;
    if (FStyle == tbsCheck) {
        if (!FDown)
            SetDown(true);
        else if (!FGrouped || FAllowAllUp)
            SetDown(false);
    }
    inherited::Click();
}

// Only an enabled left press on a real button outside the designer gives the pressed look. The
// menu opens only when the press is in the arrow part, for example X of 23 or more on a 37-wide
// button. The menu appears below the button's bottom-left corner, in screen coordinates.
void TToolButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && Enabled() && !IsSeparator() &&
        !ComponentState().Contains(csDesigning)) {
        FPressed = true;
        Invalidate();
        // Quick presses are clicks each: a check button toggles on every one.
        if (Shift.Contains(ssDouble))
            FControlState.Include(csClicked);
        if (FStyle == tbsDropDown && FDropdownMenu && X >= FWidth - DropDownArrowWidth) {
            const TPoint P = ClientToScreen({0, FHeight});
            FDropdownMenu->Popup(P.X, P.Y);
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

// While the left button is held, the pressed look follows the pointer in and out of the button, so
// releasing outside it does not leave the button drawn as sunken.
void TToolButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (Shift.Contains(ssLeft) && FControlState.Contains(csLButtonDown)) {
        const bool Inside = ClientRect().Contains({X, Y});
        if (Inside != FPressed) {
            FPressed = Inside;
            Invalidate();
        }
    }
    inherited::MouseMove(Shift, X, Y);
}

void TToolButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && FPressed) {
        FPressed = false;
        Invalidate();
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

// A plain separator on a raised bar draws nothing and leaves only a gap. A divider on an 8-wide
// separator puts the shadow line at x=3 and the highlight line at x=4.
void TToolButton::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    const bool Flat = FToolBar && FToolBar->Flat();
    if (IsSeparator()) {
        // A divider, or a separator on a flat bar, is an etched line down the middle.
        if (FStyle == tbsDivider || Flat) {
            const Integer X = R.Width() / 2 - 1;
            C->Brush()->SetStyle(bsSolid);
            C->Brush()->SetColor(clBtnShadow);
            C->FillRect({X, R.Top + 1, X + 1, R.Bottom - 1});
            C->Brush()->SetColor(clBtnHighlight);
            C->FillRect({X + 1, R.Top + 1, X + 2, R.Bottom - 1});
        }
        return;
    }
    // A flat bar draws a frame only when the button is sunken. Otherwise a full face is drawn,
    // with the arrow part edged on its own.
    const bool Sunken = FPressed || FDown;
    TRect Face = R;
    if (FStyle == tbsDropDown)
        Face.Right -= DropDownArrowWidth;
    auto Edge = [&](TRect Part) {
        if (Flat) {
            if (Sunken)
                Frame3D(C, Part, clBtnShadow, clBtnHighlight, 1);
            return;
        }
        DrawButtonFace(C, Part, Sunken);
    };
    Edge(Face);
    if (FStyle == tbsDropDown) {
        const TRect Arrow{Face.Right, R.Top, R.Right, R.Bottom};
        Edge(Arrow);
        DrawArrow(C, Arrow, adDown, Enabled() ? clBtnText : clGrayText);
    }
    // Content moves 1 pixel down and to the right while sunken. Disabled images replace the normal
    // ones only when the button is disabled and the bar has that list.
    const Integer Shift = Sunken ? 1 : 0;
    TCustomImageList* Images = FToolBar ? FToolBar->Images() : nullptr;
    if (!Enabled() && FToolBar && FToolBar->DisabledImages())
        Images = FToolBar->DisabledImages();
    const bool ShowImage = Images && FImageIndex >= 0 && FImageIndex < Images->Count();
    const bool ShowCaption = FToolBar && FToolBar->ShowCaptions() && !Caption().empty();
    C->Font()->Assign(Font());
    const TSize Text = ShowCaption ? C->TextExtent(Caption()) : TSize{0, 0};
    const bool List = FToolBar && FToolBar->List();
    const TSize Image = ShowImage ? TSize{Images->Width(), Images->Height()} : TSize{0, 0};
    // Image and caption centred together: side by side in a list, stacked otherwise.
    const Integer Gap = ShowImage && ShowCaption ? 2 : 0;
    const TSize Block = List ? TSize{Image.cx + Gap + Text.cx, std::max(Image.cy, Text.cy)}
                             : TSize{std::max(Image.cx, Text.cx), Image.cy + Gap + Text.cy};
    // For a 23x22 face with a 16x16 image and no caption, the image lands at (3, 3), or at (4, 4)
    // while sunken.
    const Integer Left = Face.Left + (Face.Width() - Block.cx) / 2 + Shift;
    const Integer Top = Face.Top + (Face.Height() - Block.cy) / 2 + Shift;
    if (ShowImage) {
        const Integer IX = List ? Left : Left + (Block.cx - Image.cx) / 2;
        Images->Draw(C, IX, Top, FImageIndex, Enabled());
    }
    if (ShowCaption) {
        // A clear brush lets the text sit on the face without a filled background; the brush is
        // set back to solid afterwards for later drawing.
        C->Brush()->SetStyle(bsClear);
        C->Font()->SetColor(Enabled() ? clBtnText : clGrayText);
        const Integer TX = List ? Left + Image.cx + Gap : Left + (Block.cx - Text.cx) / 2;
        const Integer TY = List ? Top + (Block.cy - Text.cy) / 2 : Top + Image.cy + Gap;
        C->TextOut(TX, TY, Caption());
        C->Brush()->SetStyle(bsSolid);
    }
}
