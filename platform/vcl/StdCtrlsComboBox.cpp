/*
 * A combo box built on the edit. In editable styles, typed text is matched to an item; in
 * list-only styles, the field shows only the chosen item. FItemIndex is the selection.
 * ShowItemText copies the selected item into the text with FShowingItem set, so Change does not
 * take it for typing. SelectByUser adds the change and select notifications for picks by mouse,
 * wheel, key or list. The drop-down list is created on first open, and CloseUp with Accept turns
 * its hot row into the selection.
 */
#include "StdCtrlsComboBox.h"

#include "ClassicLook.h"
#include "StdCtrlsComboDropDown.h"
#include "StockPublish.h"

#include "rtl/Method.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
constexpr Word KeyF4 = VK_F1 + 3;
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TCustomEdit(AOwner) {
    FWidth = 145;
    FHeight = 21;
    FItems = TStringList::Create();
    FItems->OnChange = MakeEvent<&TCustomComboBox::ItemsChanged>(this);
}

TCustomComboBox::~TCustomComboBox() {
    FList.reset();
    FItems->Free();
}

void TComboBox::Publish(TPublisher<TComboBox>& P) {
    PublishWinControlBasics(P);
    P.Property("AutoComplete", &TCustomComboBox::AutoComplete, &TCustomComboBox::SetAutoComplete)
        .Default(true);
    P.Property("AutoCloseUp", &TCustomComboBox::AutoCloseUp, &TCustomComboBox::SetAutoCloseUp)
        .Default(false);
    P.Property("AutoDropDown", &TCustomComboBox::AutoDropDown, &TCustomComboBox::SetAutoDropDown)
        .Default(false);
    P.Property("AutoDropDownWidth", &TCustomComboBox::AutoDropDownWidth,
               &TCustomComboBox::SetAutoDropDownWidth)
        .Default(false);
    P.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
    P.Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
    P.Property("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount)
        .Default(8);
    P.Property("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight)
        .Default(16);
    P.Property("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex)
        .Default(-1);
    P.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    P.Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
    P.Property("Text", &TControl::Text, &TControl::SetText);
    P.Property("TextHint", &TCustomComboBox::TextHint, &TCustomComboBox::SetTextHint);
    P.Property("OnChange", &TCustomEdit::OnChange);
    P.Property("OnCloseUp", &TCustomComboBox::OnCloseUp);
    P.Property("OnDrawItem", &TCustomComboBox::OnDrawItem);
    P.Property("OnDropDown", &TCustomComboBox::OnDropDown);
    P.Property("OnSelect", &TCustomComboBox::OnSelect);
    P.Property("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    FStyle = Value;
    SetCursor(ListOnly() ? crDefault : crIBeam);
    // Switching to a list-only style rewrites the text to the selected item, or empties it when
    // nothing is selected.
    if (ListOnly() && !ComponentState().Contains(csLoading))
        ShowItemText();
    Invalidate();
}

void TCustomComboBox::SetTextHint(const std::string& Value) {
    FTextHint = Value;
    Invalidate();
}

void TCustomComboBox::SetItemIndex(Integer Value) {
    if (ComponentState().Contains(csLoading)) {
        // The items are read after the index.
        FItemIndex = Value;
        return;
    }
    // Any value out of range, including every negative one, selects nothing: with 3 items, 5
    // becomes -1.
    FItemIndex = Value >= 0 && Value < FItems->Count() ? Value : -1;
    ShowItemText();
    Invalidate();
}

void TCustomComboBox::ShowItemText() {
    // With no selection, an editable box keeps its typed text, while a list-only box is cleared.
    if (FItemIndex < 0 && !ListOnly())
        return;
    FShowingItem = true;
    SetText(FItemIndex >= 0 ? FItems->Strings(FItemIndex) : std::string());
    FShowingItem = false;
    SelectAll();
}

void TCustomComboBox::Loaded() {
    inherited::Loaded();
    // The index stored unchecked while loading is checked here against the items now read. An
    // editable box keeps the text read from the stream.
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    if (ListOnly() && FItemIndex >= 0)
        ShowItemText();
}

void TCustomComboBox::ItemsChanged(TObject*) {
    if (ComponentState().Contains(csLoading))
        return;
    // Only a selection past the new end is cleared; a selection still in range stays, even if the
    // item at it changed. The text follows the clearing only in a list-only box.
    if (FItemIndex >= FItems->Count()) {
        FItemIndex = -1;
        if (ListOnly())
            ShowItemText();
    }
    if (FList && FList->Visible())
        FList->SetHotIndex(FList->HotIndex());
    Invalidate();
}

void TCustomComboBox::Change() {
    // Text set from an item is no edit by the user; typed text picks the item it equals.
    if (FShowingItem)
        return;
    if (!ListOnly())
        FItemIndex = FItems->IndexOf(Text());
    inherited::Change();
}

void TCustomComboBox::SelectByUser(Integer Index) {
    FItemIndex = Index;
    ShowItemText();
    Invalidate();
    // This calls the edit's Change directly. In an editable box, this class's Change would reset
    // FItemIndex to IndexOf(Text()), which with duplicate item texts may not be the item that was
    // picked.
    inherited::Change();
    OnSelect(this);
}

bool TCustomComboBox::DroppedDown() const {
    return FList && FList->Visible();
}

void TCustomComboBox::SetDroppedDown(bool Value) {
    if (Value == DroppedDown())
        return;
    if (!Value) {
        CloseUp(false);
        return;
    }
    if (!Enabled() || !HandleAllocated())
        return;
    // The handler may fill the items just before they show.
    OnDropDown(this);
    if (!FList)
        FList = std::make_unique<TComboDropDown>(this);
    // The item count is held between 1 and DropDownCount. An empty list still opens one row high,
    // and 20 items with DropDownCount 8 give 8 rows.
    const Integer Rows = std::clamp(FItems->Count(), 1, FDropDownCount);
    Integer ListWidth = Width();
    if (FAutoDropDownWidth) {
        // The list's scroll bar, when it has one, takes room from the items.
        const Integer Spare = 8 + (FItems->Count() > Rows ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        Canvas()->Font()->Assign(Font());
        for (Integer I = 0; I < FItems->Count(); ++I)
            ListWidth = std::max(ListWidth, Canvas()->TextWidth(FItems->Strings(I)) + Spare);
    }
    const Integer ListHeight = Rows * FItemHeight + 2;
    TPoint Below = ClientToScreen({0, Height()});
    // A list that would run past the bottom of the screen opens above the control instead, with
    // its bottom at the control's top edge.
    if (Below.Y + ListHeight > GetSystemMetrics(SM_CYSCREEN))
        Below.Y = ClientToScreen({0, 0}).Y - ListHeight;
    FList->Show({Below.X, Below.Y, Below.X + ListWidth, Below.Y + ListHeight}, Rows, FItemIndex);
    Invalidate();
}

void TCustomComboBox::CloseUp(bool Accept) {
    if (!DroppedDown())
        return;
    const Integer Hot = FList->HotIndex();
    FList->Hide();
    Invalidate();
    // Accepting changes the selection only if the hot row differs from it, or if edited text no
    // longer shows it. Re-picking the same untouched item therefore sends no change or select
    // events.
    if (Accept && Hot >= 0 && (Hot != FItemIndex || Text() != FItems->Strings(Hot)))
        SelectByUser(Hot);
    // OnCloseUp fires for every close of an open list, accepted or not, after any selection.
    OnCloseUp(this);
}

TRect TCustomComboBox::ButtonRect() {
    const TRect R = ClientRect();
    return {std::max(R.Left + 2, R.Right - 2 - GetSystemMetrics(SM_CXVSCROLL)), R.Top + 2,
            R.Right - 2, R.Bottom - 2};
}

void TCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case CM_WANTSPECIALKEY:
        // Enter and Escape close an open list instead of reaching the form's buttons.
        if (DroppedDown() && (Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE)) {
            Message.Result = 1;
            return;
        }
        break;
    case WM_KILLFOCUS:
        // Losing focus closes the list without taking its hot row.
        CloseUp(false);
        break;
    default:
        break;
    }
    inherited::Dispatch(Message);
}

void TCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // In a list-only box, a left press anywhere toggles the list. In an editable box, only a press
    // on the button does, so the text keeps ordinary edit handling.
    if (Button == mbLeft && (ListOnly() || ButtonRect().Contains({X, Y}))) {
        if (CanFocus() && !Focused())
            SetFocus();
        SetDroppedDown(!DroppedDown());
        TCustomControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

bool TCustomComboBox::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (inherited::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    // WHEEL_DELTA is one notch, so a delta of 240 is two notches. Two notches scroll an open list
    // six rows up, or move a closed box's selection two items toward the start. Partial notches
    // truncate to nothing, yet the wheel is still reported handled.
    const Integer Notches = WheelDelta / WHEEL_DELTA;
    if (DroppedDown()) {
        FList->SetTopIndex(FList->TopIndex() - Notches * 3);
        return true;
    }
    if (Notches != 0 && FItems->Count() > 0) {
        const Integer Target = std::clamp(FItemIndex - Notches, 0, FItems->Count() - 1);
        if (Target != FItemIndex)
            SelectByUser(Target);
    }
    return true;
}

bool TCustomComboBox::StepKey(Word Key) {
    const bool Dropped = DroppedDown();
    const Integer Current = Dropped ? FList->HotIndex() : FItemIndex;
    // A closed box pages by DropDownCount. Page Down from row 10 with 8 rows goes to 17, and Page
    // Up goes to 3.
    const Integer Page = Dropped ? FList->Rows() : FDropDownCount;
    Integer Target = 0;
    switch (Key) {
    case VK_UP:
        Target = Current - 1;
        break;
    case VK_DOWN:
        Target = Current + 1;
        break;
    case VK_PRIOR:
        Target = Current - Page + 1;
        break;
    case VK_NEXT:
        Target = Current + Page - 1;
        break;
    case VK_HOME:
    case VK_END:
        // Returning false sends Home and End in a closed editable box on to the edit's handler.
        if (!ListOnly() && !Dropped)
            return false;
        Target = Key == VK_HOME ? 0 : FItems->Count() - 1;
        break;
    default:
        return false;
    }
    // With no items, a step key is consumed but moves nothing; this returns before the clamp's
    // upper bound would become -1.
    if (FItems->Count() == 0)
        return true;
    // From no selection (-1), both Up and Down land on item 0.
    Target = std::clamp(Target, 0, FItems->Count() - 1);
    // In an open list only the hot row moves; the selection waits for the list to close.
    if (Dropped)
        FList->SetHotIndex(Target);
    else if (Target != FItemIndex)
        SelectByUser(Target);
    return true;
}

void TCustomComboBox::KeyDown(Word& Key, TShiftState Shift) {
    const bool Alt = Shift.Contains(ssAlt);
    // F4, or Alt with Up or Down, opens or closes the list. Alt keeps the arrows from stepping.
    const bool Toggle = Key == KeyF4 || (Alt && (Key == VK_DOWN || Key == VK_UP));
    const bool Closing = DroppedDown() && (Key == VK_RETURN || Key == VK_ESCAPE);
    const bool Stepping = !Alt && (Key == VK_UP || Key == VK_DOWN || Key == VK_PRIOR ||
                                   Key == VK_NEXT || Key == VK_HOME || Key == VK_END);
    if (!Toggle && !Closing && !Stepping) {
        // In list-only styles, keys the box does not handle skip the edit's handler, since that
        // text cannot be typed.
        if (ListOnly())
            TCustomControl::KeyDown(Key, Shift);
        else
            inherited::KeyDown(Key, Shift);
        return;
    }
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    if (Toggle) {
        if (DroppedDown())
            CloseUp(true);
        else
            SetDroppedDown(true);
    } else if (Closing) {
        CloseUp(Key == VK_RETURN);
    } else if (!StepKey(Key)) {
        inherited::KeyDown(Key, Shift);
        return;
    }
    Key = 0;
}

void TCustomComboBox::KeyPress(char16_t& Key) {
    if (!ListOnly()) {
        inherited::KeyPress(Key);
        return;
    }
    TCustomControl::KeyPress(Key);
    if (Key < 32 || FItems->Count() == 0)
        return;
    // A letter picks the next item starting with it, after the current one.
    const std::string Typed = Utf16ToUtf8(std::u16string(1, Key));
    const Integer Count = FItems->Count();
    const Integer From = DroppedDown() ? FList->HotIndex() : FItemIndex;
    for (Integer Step = 1; Step <= Count; ++Step) {
        // The search starts after the current row and wraps once through all items, ending on the
        // current one. With 5 items and From 3, Index runs 4, 0, 1, 2, 3; with no selection it
        // starts at 0.
        const Integer Index = ((From < 0 ? -1 : From) + Step + Count) % Count;
        // Only the single key just typed is compared with the start of each item; no typed prefix
        // is built up.
        if (!StartsText(Typed, FItems->Strings(Index)))
            continue;
        if (DroppedDown())
            FList->SetHotIndex(Index);
        else if (Index != FItemIndex)
            SelectByUser(Index);
        return;
    }
}

void TCustomComboBox::PaintListText(TRect R) {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    // A focused, closed box shows its text as a highlighted band with a focus rectangle; while the
    // list is open, the band is not drawn.
    const bool Selected = Focused() && !DroppedDown();
    TRect Band{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    if (Selected) {
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(clHighlight);
        C->FillRect(Band);
        C->Font()->SetColor(clHighlightText);
    } else if (!Enabled()) {
        C->Font()->SetColor(clGrayText);
    }
    std::string Shown = Text();
    if (Shown.empty() && !Focused() && !FTextHint.empty()) {
        Shown = FTextHint;
        C->Font()->SetColor(clGrayText);
    }
    C->Brush()->SetStyle(bsClear);
    TRect TextRect{Band.Left + 2, Band.Top, Band.Right, Band.Bottom};
    // With DT_NOPREFIX, an ampersand in an item shows literally instead of marking an accelerator.
    C->DrawText(Shown, TextRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (Selected) {
        C->Brush()->SetStyle(bsSolid);
        C->DrawFocusRect(Band);
    }
}

void TCustomComboBox::Paint() {
    TCanvas* C = Canvas();
    TRect Button = ButtonRect();
    if (ListOnly()) {
        TRect R = ClientRect();
        DrawSunkenEdge(C, R);
        C->Brush()->SetStyle(bsSolid);
        C->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
        C->FillRect(R);
        PaintListText({R.Left, R.Top, Button.Left, R.Bottom});
    } else {
        inherited::Paint();
    }
    // The button looks pressed while the list is open, in either style.
    DrawButtonFace(C, Button, DroppedDown());
    DrawArrow(C, Button, adDown, Enabled() ? clBtnText : clGrayText);
}
