// Inserting a component of the class the host chose: a click places it with its class's size at
// the snapped press point, a drag gives it the dragged rectangle; it is named by the module,
// parented by the container and selected. A failure frees it and leaves the form as it was.
#include "DrawHandler.h"

#include "designer/RVXDsgDesigner.h"
#include "designer/engine/Engine.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"

namespace {
class TEngInsertHandler : public TEngDrawHandler {
public:
    using TEngDrawHandler::TEngDrawHandler;

protected:
    void GetSnapOptions(bool& AAllowSnap, bool& ASnapStart) override {
        AAllowSnap = true;
        ASnapStart = true;
    }
    void DoInitDraw() override {
        FStartClientCursorPos = ScreenToClient(FVirtCursor);
        FOffset = {0, 0};
        FDrawn = false;
    }
    void DoMoveDraw() override {
        CancelHint();
        if (FDrawn)
            DrawFrame(CalcRect(FOffset));
        const TPoint C = ScreenToClient(FVirtCursor);
        FOffset = {C.X - FStartClientCursorPos.X, C.Y - FStartClientCursorPos.Y};
        UpdateAlignLines();
        const TRect R = CalcRect(FOffset);
        DrawFrame(R);
        if (FDEng->Designer()->Hints().Contains(dhInsert))
            ShowHint(Format("%d x %d", {R.Width(), R.Height()}));
    }
    void DoHideDraw() override {
        CancelHint();
        if (FDrawn)
            DrawFrame(CalcRect(FOffset));
    }
    void DoApply() override;

private:
    // Both corner pixels belong to the rectangle: a drag of 40 pixels gives 41.
    TRect CalcRect(TPoint D) const {
        TRect R = PointsToRect(FStartClientCursorPos,
                               {FStartClientCursorPos.X + D.X, FStartClientCursorPos.Y + D.Y});
        R.Right += 1;
        R.Bottom += 1;
        return R;
    }
    void DrawFrame(const TRect& R) {
        DrawSizingFrame(R);
        DrawAlignLines();
        FDrawn = true;
    }

    TPoint FStartClientCursorPos;
    TPoint FOffset;
    bool FDrawn = false;
};

void TEngInsertHandler::DoApply() {
    const TRect R = CalcRect(FOffset);
    TRVXCustomDesigner* Designer = FDEng->Designer();
    TComponent* Component = CreateComponent(FDEng->InsertingComponentClass(), FDEng->Root());
    try {
        Component->SetName(Designer->Module()->GetUniqueCompName(Component->ClassName()));
        auto* Control = dynamic_cast<TControl*>(Component);
        TControl* Shown = Control ? Control : FDEng->FindIcon(Component);
        if (Shown) {
            if (R.Width() > 1 || R.Height() > 1)
                Shown->SetBounds(R.Left, R.Top, R.Width(), R.Height());
            else
                Shown->SetBounds(R.Left, R.Top, Shown->Width(), Shown->Height());
        }
        if (Control)
            Control->SetParent(Container());
        if (Shown)
            FDEng->SelCtrls()->ClearExcept(Shown);
    } catch (...) {
        Component->Free();
        throw;
    }
    FDEng->ComponentInserted();
    FDEng->UpdateAllComponents();
    FDEng->Modified();
}
} // namespace

std::unique_ptr<TEngDrawHandler> MakeInsertHandler(TEngine* E, TWinControl* C, bool X, bool Y) {
    auto Handler = std::make_unique<TEngInsertHandler>(E, C, X, Y);
    Handler->Setup();
    return Handler;
}
