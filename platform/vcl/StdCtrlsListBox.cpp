/*
 * Implements a list box that paints everything itself: FItems holds the strings, FTopIndex and
 * FItemHeight map rows to items, and FScrollLeft within FScrollWidth shifts them sideways. Changes
 * to items, sizes or scrolling end in SetTopIndex to clamp the top item, UpdateScrollBars to sync
 * the window's bars, and Invalidate; Paint then lays rows out with ItemRect and draws each through
 * DrawItem. Mouse, key and typed-letter input selects through SelectByUser, which runs OnClick
 * only on a change, while SetItemIndex called from code never runs it.
 */
#include "StdCtrlsListBox.h"

#include "StockPublish.h"
#include "WindowScrollBars.h"

#include "rtl/Method.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

TListBox::TListBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 121;
    FHeight = 97;
    FTabStop = true;
    FParentColor = false;
    FColor = clWindow;
    // OnClick tells of a selection made by the user, not of every click.
    FControlStyle.Exclude(csClickEvents);
    FItems = TStringList::Create();
    // Every change to the strings, including Clear and SetItems, comes back through ItemsChanged.
    FItems->OnChange = MakeEvent<&TListBox::ItemsChanged>(this);
}

TListBox::~TListBox() {
    // The list owns FItems; SetItems copies into it with Assign rather than taking the given list.
    FItems->Free();
}

void TListBox::Publish(TPublisher<TListBox>& P) {
    PublishWinControlBasics(P);
    P.Property("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle).Default(bsSingle);
    P.Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight).Default(16);
    P.Property("Items", &TListBox::Items, &TListBox::SetItems);
    P.Property("ScrollWidth", &TListBox::ScrollWidth, &TListBox::SetScrollWidth).Default(0);
    P.Property("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard);
    P.Property("OnDrawItem", &TListBox::OnDrawItem);
}

void TListBox::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // A single border is drawn as the sunken client edge.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
    inherited::CreateWnd();
    // UpdateScrollBars does nothing before a handle exists, so the bars are first set here.
    UpdateScrollBars();
}

// Showing one bar narrows the client area and sends WM_SIZE, which updates both again with the
// new size; bars only narrow it further, so this settles.
void TListBox::UpdateScrollBars() {
    if (!HandleAllocated())
        return;
    const Integer Width = ItemArea().Width();
    // The sideways scroll is reclamped for the current width first, e.g. after the box grows.
    SetScrollLeft(FScrollLeft);
    // The bar shows only when ScrollWidth exceeds the area, e.g. 300 in 200 pixels; SetScrollLeft
    // then allows positions 0 to 100.
    SetWindowScrollBar(Handle(), SB_HORZ, FScrollWidth > Width, 0,
                       std::max(0, FScrollWidth - Width), Width, FScrollLeft);
    const Integer Page = VisibleItemCount();
    // E.g. 10 items of 16 pixels in a 100-pixel area: 160 > 100, so the bar shows, with 6 items
    // per page and top index up to 4.
    SetWindowScrollBar(Handle(), SB_VERT, FItems->Count() * FItemHeight > ItemArea().Height(), 0,
                       std::max(0, FItems->Count() - Page), Page, FTopIndex);
}

void TListBox::SetScrollWidth(Integer Value) {
    FScrollWidth = std::max(0, Value);
    UpdateScrollBars();
    Invalidate();
}

void TListBox::SetScrollLeft(Integer Value) {
    // E.g. ScrollWidth 300 in a 200-pixel area: a request for 150 becomes 100, and -5 becomes 0.
    Value = std::clamp(Value, 0, std::max(0, FScrollWidth - ItemArea().Width()));
    if (Value == FScrollLeft)
        return;
    FScrollLeft = Value;
    if (HandleAllocated())
        SetScrollPos(Handle(), SB_HORZ, FScrollLeft, TRUE);
    Invalidate();
}

void TListBox::HorizontalScroll(WPARAM Request) {
    const Integer Target =
        ScrollRequestTarget(Handle(), SB_HORZ, Request, FScrollLeft, ItemArea().Width(), true);
    // A line to either side is a character's width, not one pixel.
    const UINT Kind = LOWORD(Request);
    if (Kind == SB_LINEUP || Kind == SB_LINEDOWN) {
        Canvas()->Font()->Assign(Font());
        // The step the target gives for a line is multiplied by the width of "0", e.g. 7 pixels
        // per line in a font where "0" is 7 wide.
        SetScrollLeft(FScrollLeft + (Target - FScrollLeft) * Canvas()->TextWidth("0"));
        return;
    }
    SetScrollLeft(Target);
}

void TListBox::SetItemHeight(Integer Value) {
    // Kept at least 1 because VisibleItemCount and ItemAtPos divide by it.
    FItemHeight = std::max(1, Value);
    // A new height changes how many rows fit, so the top index is reclamped.
    SetTopIndex(FTopIndex);
    UpdateScrollBars();
    Invalidate();
}

void TListBox::SetStyle(TListBoxStyle Value) {
    FStyle = Value;
    Invalidate();
}

void TListBox::SetBorderStyle(TFormBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    SetWindowFrameStyles(this, 0, 0, FBorderStyle == bsSingle);
    UpdateScrollBars();
    Invalidate();
}

void TListBox::ItemsChanged(TObject*) {
    // An index past the new end is dropped without OnClick; one still in range is kept as it is.
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    SetTopIndex(FTopIndex);
    UpdateScrollBars();
    Invalidate();
}

TRect TListBox::ItemArea() {
    return ClientRect();
}

Integer TListBox::VisibleItemCount() {
    // At least one, even when the area is shorter than a row.
    return std::max(1, ItemArea().Height() / FItemHeight);
}

void TListBox::SetTopIndex(Integer Value) {
    // E.g. 10 items with 6 visible: the top index stops at 4, so the last rows fill the box
    // instead of leaving blank space.
    const Integer Last = std::max(0, FItems->Count() - VisibleItemCount());
    Value = std::clamp(Value, 0, Last);
    if (Value == FTopIndex)
        return;
    FTopIndex = Value;
    UpdateScrollBars();
    Invalidate();
}

void TListBox::SetItemIndex(Integer Value) {
    // Anything out of range, including below -1, clears the selection.
    if (Value < -1 || Value >= FItems->Count())
        Value = -1;
    // Scrolls by as little as needed, e.g. top 0 with 6 visible: selecting 8 sets the top to 3,
    // putting item 8 on the last row.
    if (Value >= 0) {
        if (Value < FTopIndex)
            SetTopIndex(Value);
        else if (Value >= FTopIndex + VisibleItemCount())
            SetTopIndex(Value - VisibleItemCount() + 1);
    }
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    Invalidate();
}

void TListBox::SelectByUser(Integer Index) {
    if (FItems->Count() == 0)
        return;
    // Clamped, so keys that run past either end select the first or last item; an empty list
    // ignores input.
    Index = std::clamp(Index, 0, FItems->Count() - 1);
    const bool Changed = Index != FItemIndex;
    SetItemIndex(Index);
    if (Changed)
        Click();
}

TRect TListBox::ItemRect(Integer Index) {
    const TRect Area = ItemArea();
    // Items above the top get negative Y.
    const int Y = Area.Top + (Index - FTopIndex) * FItemHeight;
    const int Left = Area.Left - FScrollLeft;
    // A row is at least as wide as the area, wider when ScrollWidth is, and shifted left by
    // FScrollLeft.
    return {Left, Y, Left + std::max(Area.Width(), FScrollWidth), Y + FItemHeight};
}

Integer TListBox::ItemAtPos(TPoint Pos) {
    const TRect Area = ItemArea();
    if (!Area.Contains(Pos))
        return -1;
    // E.g. top 3, rows 16 high, Y 40 inside the area from 0: item 3 + 40 / 16 = 5.
    const Integer Index = FTopIndex + (Pos.Y - Area.Top) / FItemHeight;
    return Index < FItems->Count() ? Index : -1;
}

void TListBox::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_SETFOCUS || Message.Msg == WM_KILLFOCUS)
        Invalidate();
    if (Message.Msg == WM_GETDLGCODE) {
        // Keeps arrow keys and typed characters from being taken by dialog navigation.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    if (Message.Msg == WM_VSCROLL) {
        SetTopIndex(ScrollRequestTarget(Handle(), SB_VERT, Message.WParam, FTopIndex,
                                        VisibleItemCount(), true));
        return;
    }
    if (Message.Msg == WM_HSCROLL) {
        HorizontalScroll(Message.WParam);
        return;
    }
    if (Message.Msg == WM_SIZE)
        UpdateScrollBars();
    inherited::Dispatch(Message);
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        if (Integer Index = ItemAtPos({X, Y}); Index >= 0) {
            SelectByUser(Index);
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

bool TListBox::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    // When the base handler reports the wheel handled, the list does not scroll.
    if (inherited::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    // Three items per notch: one notch up (WheelDelta 120, WHEEL_DELTA) moves the top up 3;
    // integer division drops partial notches, e.g. 60 scrolls nothing.
    SetTopIndex(FTopIndex - WheelDelta / WHEEL_DELTA * 3);
    return true;
}

void TListBox::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    // One row less than the visible count, so one row of the old page stays in view; e.g. 6
    // visible moves 5.
    const Integer Page = std::max(1, VisibleItemCount() - 1);
    switch (Key) {
    case VK_UP:
        // With nothing selected, Up selects the first item.
        SelectByUser(FItemIndex < 0 ? 0 : FItemIndex - 1);
        break;
    case VK_DOWN:
        SelectByUser(FItemIndex + 1);
        break;
    case VK_HOME:
        SelectByUser(0);
        break;
    case VK_END:
        SelectByUser(FItems->Count() - 1);
        break;
    case VK_PRIOR:
        SelectByUser(FItemIndex - Page);
        break;
    case VK_NEXT:
        // With nothing selected, Page Down counts from item 0.
        SelectByUser(std::max(FItemIndex, 0) + Page);
        break;
    default:
        return;
    }
    // Handled keys are zeroed so no later handler acts on them.
    Key = 0;
}

void TListBox::KeyPress(char16_t& Key) {
    inherited::KeyPress(Key);
    // Control characters, space and lone UTF-16 surrogate halves are ignored.
    if (Key <= u' ' || FItems->Count() == 0 || (Key >= 0xD800 && Key < 0xE000))
        return;
    // The next item (after the selected one, wrapping) that starts with the typed letter.
    std::string Letter;
    AppendUtf8(Letter, Key);
    const Integer Count = FItems->Count();
    for (Integer Step = 1; Step <= Count; ++Step) {
        // E.g. 5 items with item 3 selected: checks 4, 0, 1, 2, then 3 itself; with none selected,
        // 0 to 4.
        const Integer Index = (std::max(FItemIndex, -1) + Step) % Count;
        if (StartsText(Letter, FItems->Get(Index))) {
            SelectByUser(Index);
            return;
        }
    }
}

void TListBox::DrawItem(Integer Index, const TRect& Rect, TOwnerDrawState State) {
    TCanvas* C = Canvas();
    // An owner-drawn list with no handler falls back to the standard drawing.
    if (FStyle == lbOwnerDrawFixed && OnDrawItem.Assigned()) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    C->Brush()->SetStyle(bsSolid);
    // Filled with the brush colour Paint chose for the row's state.
    C->FillRect(Rect);
    C->Brush()->SetStyle(bsClear);
    TRect Text{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
    C->DrawText(FItems->Get(Index), Text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TListBox::Paint() {
    TCanvas* C = Canvas();
    const TRect Area = ItemArea();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    C->FillRect(Area);
    C->Font()->Assign(Font());
    const bool HasFocus = Focused();
    for (Integer Index = FTopIndex; Index < FItems->Count(); ++Index) {
        TRect Row = ItemRect(Index);
        if (Row.Top >= Area.Bottom)
            break;
        // The last, partly visible row is clipped to the area.
        Row.Bottom = std::min(Row.Bottom, Area.Bottom);
        TOwnerDrawState State;
        const bool Selected = Index == FItemIndex;
        if (Selected)
            State.Include(odSelected);
        if (Selected && HasFocus)
            State.Include(odFocused);
        if (!Enabled())
            State.Include(odDisabled);
        // Colours are set before DrawItem, so both standard and owner drawing start from them.
        C->Brush()->SetColor(Selected ? clHighlight : (Enabled() ? Color() : clBtnFace));
        C->Font()->SetColor(Selected ? clHighlightText
                                     : (Enabled() ? Font()->Color() : clGrayText));
        DrawItem(Index, Row, State);
        if (State.Contains(odFocused))
            C->DrawFocusRect(Row);
    }
}
