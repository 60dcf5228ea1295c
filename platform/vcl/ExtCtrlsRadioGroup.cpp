/*
 * Builds one radio button per string in Items and keeps ItemIndex in step with the checked button.
 * Any change to Items rebuilds the button list, sets the captions and lays the buttons out in
 * columns, then checks ItemIndex again; while loading, both steps wait for Loaded. FUpdating marks
 * checks made by SetItemIndex so ButtonClicked ignores them, while user clicks set ItemIndex and
 * fire Click.
 */
#include "ExtCtrlsRadioGroup.h"

#include "StockPublish.h"

#include "rtl/Method.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner) {
    // Its buttons come from Items; nothing else is dropped into it.
    FControlStyle.Exclude(csAcceptsControls);
    FItems = TStringList::Create();
    FItems->OnChange = MakeEvent<&TRadioGroup::ItemsChanged>(this);
}

TRadioGroup::~TRadioGroup() {
    // Detached first, so no change event from the list reaches the group while it is being
    // destroyed.
    FItems->OnChange = {};
    FItems->Free();
}

void TRadioGroup::Publish(TPublisher<TRadioGroup>& P) {
    P.Property("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns).Default(1);
    P.Property("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex).Default(-1);
    P.Property("Items", &TRadioGroup::Items, &TRadioGroup::SetItems);
}

void TRadioGroup::SetItemIndex(Integer Value) {
    if (ComponentState().Contains(csLoading)) {
        // Stored without checking while loading, since Items may not be read yet; Loaded passes it
        // through again.
        FItemIndex = Value;
        return;
    }
    // Out-of-range values, including any index into an empty list, become -1 and uncheck every
    // button.
    FItemIndex = Value >= 0 && Value < FItems->Count() ? Value : -1;
    FUpdating = true;
    for (Integer I = 0; I < ButtonCount(); ++I)
        FButtons[static_cast<size_t>(I)]->SetChecked(I == FItemIndex);
    FUpdating = false;
}

void TRadioGroup::SetColumns(Integer Value) {
    // Limited to between 1 and 16 columns.
    FColumns = std::clamp(Value, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TRadioGroup::Loaded() {
    inherited::Loaded();
    UpdateButtons();
    SetItemIndex(FItemIndex);
}

void TRadioGroup::ItemsChanged(TObject*) {
    if (ComponentState().Contains(csLoading))
        return;
    UpdateButtons();
    SetItemIndex(FItemIndex);
}

void TRadioGroup::UpdateButtons() {
    // Existing buttons are reused: extras are freed from the end, new ones are appended, then
    // every button's caption and enabled state are refreshed.
    while (ButtonCount() > FItems->Count()) {
        FButtons.back()->Free();
        FButtons.pop_back();
    }
    while (ButtonCount() < FItems->Count()) {
        TRadioButton* Button = TRadioButton::Create(this);
        Button->OnClick = MakeEvent<&TRadioGroup::ButtonClicked>(this);
        Button->SetParent(this);
        FButtons.push_back(Button);
    }
    for (Integer I = 0; I < ButtonCount(); ++I) {
        TRadioButton* Button = FButtons[static_cast<size_t>(I)];
        Button->SetCaption(FItems->Strings(I));
        Button->SetEnabled(Enabled());
    }
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (FButtons.empty())
        return;
    // Below the caption's line, inside the frame; rows share the height left evenly.
    const Integer Count = ButtonCount();
    const Integer Rows = (Count + FColumns - 1) / FColumns;
    const Integer Top = 16, Inset = 8;
    const Integer ColumnWidth = std::max(1, (Width() - 2 * Inset) / FColumns);
    const Integer RowHeight = std::max(1, (Height() - Top - 4) / std::max(1, Rows));
    for (Integer I = 0; I < Count; ++I) {
        // Buttons fill each column top to bottom. Example: 5 items in 2 columns give 3 rows, so
        // item 3 goes to column 1, row 0. A 185 by 105 group gives columns (185-16)/2 = 84 wide
        // and rows (105-16-4)/3 = 28 high, with each button 17 high.
        const Integer Column = I / Rows, Row = I % Rows;
        FButtons[static_cast<size_t>(I)]->SetBounds(Inset + Column * ColumnWidth,
                                                    Top + Row * RowHeight, ColumnWidth - 2,
                                                    std::min<Integer>(RowHeight, 17));
    }
}

void TRadioGroup::ButtonClicked(TObject* Sender) {
    if (FUpdating)
        return;
    auto It = std::find(FButtons.begin(), FButtons.end(), Sender);
    // Only the button that became checked counts; the one losing its check is ignored.
    if (It == FButtons.end() || !(*It)->Checked())
        return;
    FItemIndex = static_cast<Integer>(It - FButtons.begin());
    Click();
}

void TRadioGroup::Dispatch(TMessage& Message) {
    inherited::Dispatch(Message);
    if (Message.Msg == CM_ENABLEDCHANGED)
        for (TRadioButton* Button : FButtons)
            Button->SetEnabled(Enabled());
}
