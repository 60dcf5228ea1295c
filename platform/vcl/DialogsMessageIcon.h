// The picture at the left of a message box: a warning triangle, an error disc, an information or
// a question mark, painted by the control itself (32 by 32).
#pragma once

#include "ControlsCustom.h"
#include "DialogsMessage.h"

class TMessageIcon : public TGraphicControl {
    RVX_CLASS(TMessageIcon, TGraphicControl)
public:
    explicit TMessageIcon(TComponent* AOwner);
    TMsgDlgType Kind() const { return FKind; }
    void SetKind(TMsgDlgType Value);

protected:
    void Paint() override;

private:
    TMsgDlgType FKind = mtInformation;
};
