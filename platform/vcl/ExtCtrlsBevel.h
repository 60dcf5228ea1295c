// TBevel: a lowered or raised frame, box or single line drawn in the classic highlight and shadow
// colours; bsSpacer draws nothing and only takes room.
#pragma once

#include "ControlsCustom.h"

RVX_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
RVX_ENUM(TBevelStyle, bsLowered, bsRaised)

class TBevel : public TGraphicControl {
    RVX_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* AOwner);
    static void Publish(TPublisher<TBevel>& P);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

protected:
    void Paint() override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};
