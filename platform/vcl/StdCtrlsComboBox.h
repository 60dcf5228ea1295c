// TComboBox: an edit field with a button that drops down a list of items. csDropDown edits its
// text like an edit; csDropDownList shows only the chosen item, and a letter picks the next item
// starting with it. The list opens by the button, Alt+Down or F4; the arrow keys move through the
// items (open or not), Enter chooses, Escape closes without choosing.
#pragma once

#include "StdCtrlsEdit.h"
#include "StdCtrlsListBox.h"

#include "classes/Strings.h"

#include <memory>

RVX_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
         csOwnerDrawVariable)

class TComboDropDown;

class TCustomComboBox : public TCustomEdit {
    RVX_CLASS(TCustomComboBox, TCustomEdit)
public:
    explicit TCustomComboBox(TComponent* AOwner);
    ~TCustomComboBox() override;

    TStrings* Items() const { return FItems; }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // -1: no item chosen. Setting it shows the item's text; it runs no event.
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    // Whether the text is only ever one of the items.
    bool ListOnly() const { return FStyle != csDropDown && FStyle != csSimple; }
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value) { FItemHeight = std::max(1, Value); }
    Integer DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(Integer Value) { FDropDownCount = std::max(1, Value); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool Value) { FItems->SetSorted(Value); }
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool Value) { FAutoComplete = Value; }
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool Value) { FAutoDropDown = Value; }
    bool AutoCloseUp() const { return FAutoCloseUp; }
    void SetAutoCloseUp(bool Value) { FAutoCloseUp = Value; }
    bool AutoDropDownWidth() const { return FAutoDropDownWidth; }
    void SetAutoDropDownWidth(bool Value) { FAutoDropDownWidth = Value; }
    const std::string& TextHint() const { return FTextHint; }
    void SetTextHint(const std::string& Value);

    bool DroppedDown() const;
    // Opens or closes the list as the user does (OnDropDown, OnCloseUp).
    void SetDroppedDown(bool Value);
    // Closes the list; Accept chooses its highlighted item.
    void CloseUp(bool Accept);
    // The list while it is open or was opened once; null before.
    TComboDropDown* DropDownList() const { return FList.get(); }
    // The button's place in client coordinates.
    TRect ButtonRect();
    void Loaded() override;

    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;

protected:
    void Change() override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;

private:
    void ItemsChanged(TObject* Sender);
    // Chooses Index as the user did: shows its text and runs OnChange and OnSelect.
    void SelectByUser(Integer Index);
    void ShowItemText();
    // Keys that move through the items; false for other keys.
    bool StepKey(Word Key);
    void PaintListText(TRect R);

    TStringList* FItems;
    std::unique_ptr<TComboDropDown> FList;
    Integer FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
    Integer FItemHeight = 16;
    Integer FDropDownCount = 8;
    bool FAutoComplete = true;
    bool FAutoDropDown = false;
    bool FAutoCloseUp = false;
    bool FAutoDropDownWidth = false;
    bool FShowingItem = false; // the text is set from an item, not typed
    std::string FTextHint;
};

class TComboBox : public TCustomComboBox {
    RVX_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    static void Publish(TPublisher<TComboBox>& P);
};
