// TRadioGroup: a group box whose Items show as radio buttons in Columns columns; checking one
// sets ItemIndex and runs OnClick. The buttons belong to the group and are not stored.
#pragma once

#include "StdCtrlsButtons.h"
#include "StdCtrlsGroupBox.h"

#include "classes/Strings.h"

#include <vector>

class TRadioGroup : public TGroupBox {
    RVX_CLASS(TRadioGroup, TGroupBox)
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    static void Publish(TPublisher<TRadioGroup>& P);

    TStrings* Items() const { return FItems; }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    // -1: none checked. Setting it checks the button; it runs no OnClick.
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value);
    Integer Columns() const { return FColumns; }
    void SetColumns(Integer Value);
    Integer ButtonCount() const { return static_cast<Integer>(FButtons.size()); }
    TRadioButton* Buttons(Integer Index) const { return FButtons.at(static_cast<size_t>(Index)); }
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Loaded() override;

protected:
    void Dispatch(TMessage& Message) override;

private:
    void ItemsChanged(TObject* Sender);
    void ButtonClicked(TObject* Sender);
    // One button per item, placed column by column below the caption.
    void UpdateButtons();
    void ArrangeButtons();

    TStringList* FItems;
    std::vector<TRadioButton*> FButtons;
    Integer FItemIndex = -1;
    Integer FColumns = 1;
    bool FUpdating = false; // checking a button from code, not by the user
};
