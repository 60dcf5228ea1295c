// TGroupBox: a captioned etched frame that holds other controls.
#pragma once

#include "ControlsCustom.h"

class TGroupBox : public TCustomControl {
    RVX_CLASS(TGroupBox, TCustomControl)
public:
    explicit TGroupBox(TComponent* AOwner);
    static void Publish(TPublisher<TGroupBox>& P);

protected:
    void Paint() override;
};
