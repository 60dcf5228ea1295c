// TListBox: a scrollable list of strings with one selected item, driven by the mouse (click
// selects, double-click runs OnDblClick, wheel and the window's scroll bar scroll) and the keys
// (arrows, Home, End, Page Up/Down, and a letter jumps to the next item starting with it).
// A ScrollWidth wider than the items' area scrolls them sideways with the horizontal bar.
// Owner-drawn lists paint their items through OnDrawItem.
#pragma once

#include "Forms.h"

#include "classes/Strings.h"

RVX_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed)
RVX_ENUM(TOwnerDrawStateItem, odSelected, odFocused, odDisabled)
RVX_SET(TOwnerDrawState, TOwnerDrawStateItem)

class TListBox;
using TDrawItemEvent = TEvent<TWinControl*, Integer, TRect, TOwnerDrawState>;
RVX_EVENT_TYPE(TDrawItemEvent,
               "Control: TWinControl; Index: Integer; Rect: TRect; State: TOwnerDrawState")

class TListBox : public TCustomControl {
    RVX_CLASS(TListBox, TCustomControl)
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;
    static void Publish(TPublisher<TListBox>& P);

    TStrings* Items() const { return FItems; }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    void Clear() { FItems->Clear(); }
    // -1: nothing selected. Setting it scrolls the item into view; it does not run OnClick.
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value);
    // The first item shown; kept so that the list fills the box when it can.
    Integer TopIndex() const { return FTopIndex; }
    void SetTopIndex(Integer Value);
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    // The width the items can be scrolled across, in pixels; 0 or no wider than the box: no
    // horizontal scrolling.
    Integer ScrollWidth() const { return FScrollWidth; }
    void SetScrollWidth(Integer Value);
    // How far the items are scrolled to the left, in pixels.
    Integer ScrollLeft() const { return FScrollLeft; }
    void SetScrollLeft(Integer Value);
    Integer VisibleItemCount();
    // The item under a client point; -1 below the last one or outside the items' area.
    Integer ItemAtPos(TPoint Pos);
    TRect ItemRect(Integer Index);

    TDrawItemEvent OnDrawItem;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;
    // Draws one item on Canvas (the standard look, or OnDrawItem for owner-drawn lists).
    virtual void DrawItem(Integer Index, const TRect& Rect, TOwnerDrawState State);

private:
    void ItemsChanged(TObject* Sender);
    // Selects Index as the user did: scrolls to it and runs OnClick when it changed.
    void SelectByUser(Integer Index);
    TRect ItemArea();
    // Each bar shows while the items do not fit that way.
    void UpdateScrollBars();
    void HorizontalScroll(WPARAM Request);

    TStringList* FItems;
    Integer FItemIndex = -1;
    Integer FTopIndex = 0;
    Integer FItemHeight = 16;
    Integer FScrollWidth = 0;
    Integer FScrollLeft = 0;
    TListBoxStyle FStyle = lbStandard;
    TFormBorderStyle FBorderStyle = bsSingle;
};
