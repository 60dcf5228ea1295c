// TLabeledEdit: an edit with a label of its own (EditLabel, stored as nested properties) that
// sits beside it on the same parent, above by default, and follows its moves, visibility and
// enabled state.
#pragma once

#include "StdCtrlsEdit.h"
#include "StdCtrlsLabel.h"

RVX_ENUM(TLabelPosition, lpAbove, lpBelow, lpLeft, lpRight)

class TLabeledEdit;

// The label an edit owns; form files store its size and text but not its place.
class TBoundLabel : public TLabel {
    RVX_CLASS(TBoundLabel, TLabel)
public:
    explicit TBoundLabel(TComponent* AOwner);
    ~TBoundLabel() override;
    static void Publish(TPublisher<TBoundLabel>& P);
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

private:
    friend class TLabeledEdit;
    TLabeledEdit* FEdit = nullptr;
};

class TLabeledEdit : public TEdit {
    RVX_CLASS(TLabeledEdit, TEdit)
public:
    explicit TLabeledEdit(TComponent* AOwner);
    ~TLabeledEdit() override;
    static void Publish(TPublisher<TLabeledEdit>& P);

    TBoundLabel* EditLabel() const { return FEditLabel; }
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    Integer LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(Integer Value);

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void SetName(const std::string& Value) override;
    void Loaded() override;
    // Puts the label where LabelPosition and LabelSpacing say.
    void PlaceLabel();

protected:
    void Dispatch(TMessage& Message) override;

private:
    friend class TBoundLabel;
    TBoundLabel* FEditLabel;
    TLabelPosition FLabelPosition = lpAbove;
    Integer FLabelSpacing = 3;
    bool FPlacing = false;
};
