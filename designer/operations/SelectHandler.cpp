// The rubber band: a dotted frame from the press to the cursor; on release, the controls of the
// container that it touches are selected.
#include "DrawHandler.h"

#include "designer/engine/Engine.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/selection/SelCtrls.h"

namespace {
// FPointB stays at the press point while FPointA follows the cursor. The band is the rectangle
// between the two points.
class TEngSelectHandler : public TEngDrawHandler {
public:
    using TEngDrawHandler::TEngDrawHandler;

protected:
    void DoInitDraw() override {
        FPointA = FPointB = ScreenToClient(FVirtCursor);
        DrawBand();
    }
    void DoMoveDraw() override {
        // The band is drawn at the old corner first, then FPointA moves and the band is drawn
        // again.
        DrawBand();
        FPointA = ScreenToClient(FVirtCursor);
        DrawBand();
    }
    void DoHideDraw() override { DrawBand(); }
    void DoApply() override {
        const TRect R = PointsToRect(FPointA, FPointB);
        TWinControl* Container = this->Container();
        TSelCtrls* Sel = FDEng->SelCtrls();
        // Every Add in this method falls inside one update scope, so the selection's Change runs
        // once, when the scope ends.
        TSelUpdateScope Update(*Sel);
        for (Integer I = 0; I < Container->ControlCount(); ++I) {
            TControl* C = Container->Controls(I);
            // A control only has to overlap the band, not lie inside it, and it must pass the
            // engine's design-control check.
            if (RectsTouch(C->BoundsRect(), R) && FDEng->IsDesignControl(C, true))
                Sel->Add(C);
        }
        // Walks a copy of the engine's icon list, and takes only the icons whose component is
        // owned by this container.
        for (TNonvisualControl* Icon : std::vector<TNonvisualControl*>(FDEng->Icons()))
            if (Icon->Component()->Owner() == Container && RectsTouch(Icon->BoundsRect(), R))
                Sel->Add(Icon);
        // Once the band picks up more than one control, the root is dropped from the selection.
        if (Sel->GetCount() > 1)
            Sel->Remove(FDEng->Root());
    }

private:
    void DrawBand() {
        TRect R = PointsToRect(FPointA, FPointB);
        // The extra pixel on the right and bottom gives a band whose two points are equal a size
        // of 1 x 1.
        R.Right += 1;
        R.Bottom += 1;
        DrawDottedFrame(R);
    }

    TPoint FPointA;
    TPoint FPointB;
};
} // namespace

std::unique_ptr<TEngDrawHandler> MakeSelectHandler(TEngine* E, TWinControl* C, bool X, bool Y) {
    auto Handler = std::make_unique<TEngSelectHandler>(E, C, X, Y);
    Handler->Setup();
    return Handler;
}
