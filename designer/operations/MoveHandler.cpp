// Moving the selected controls (icons too) together: 2-pixel frames follow the snapped cursor,
// and the release moves the controls once, with one modification.
#include "DrawHandler.h"

#include "designer/RVXDsgDesigner.h"
#include "designer/engine/Engine.h"
#include "designer/locks/LockModes.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"

#include <algorithm>
#include <climits>

namespace {
// Drags every selected control that is not locked against moving by one shared offset. Frames are
// drawn at each control's bounds plus FOffset, and the controls themselves keep their bounds until
// DoApply.
class TEngMoveHandler : public TEngDrawHandler {
public:
    TEngMoveHandler(TEngine* E, TWinControl* C, bool X, bool Y) : TEngDrawHandler(E, C, X, Y) {
        TSelCtrls* Sel = FDEng->SelCtrls();
        for (int I = 0; I < Sel->GetCount(); ++I) {
            TControl* Control = Sel->GetItems(I);
            // A control locked with lmNoMove gets no frame, adds nothing to the hint corner and
            // stays where it is.
            if (ControlLockMode(Control).Contains(lmNoMove))
                continue;
            FControlList.push_back(Control);
            // FMinLeftTop takes the smallest Left and the smallest Top separately: controls at
            // (10, 40) and (30, 20) give (10, 20), the corner that the move hint reports.
            FMinLeftTop.X = std::min(FMinLeftTop.X, Control->Left());
            FMinLeftTop.Y = std::min(FMinLeftTop.Y, Control->Top());
        }
    }

protected:
    void GetSnapOptions(bool& AAllowSnap, bool& ASnapStart) override {
        AAllowSnap = true;
        ASnapStart = false;
    }
    bool GetAlignRect(TRect& R, TPoint P) override {
        // When every selected control is locked there is nothing to snap, so no align rectangle is
        // offered.
        if (FControlList.empty())
            return false;
        const TPoint D = CursorOffset(P);
        // Only the first movable control's shifted bounds are snapped and aligned; the other
        // controls follow the same offset.
        R = FControlList.front()->BoundsRect();
        R = {R.Left + D.X, R.Top + D.Y, R.Right + D.X, R.Bottom + D.Y};
        return true;
    }
    void DoInitDraw() override {
        FOffset = {0, 0};
        FStartClientCursorPos = ScreenToClient(FVirtCursor);
        UpdateAlignLines();
        DrawFrames();
        ShowPosHint();
    }
    void DoMoveDraw() override {
        CancelHint();
        // The frames are drawn again at the old offset before FOffset changes and then at the new
        // one, so each frame is drawn a second time in the same place.
        DrawFrames();
        FOffset = CursorOffset(FVirtCursor);
        UpdateAlignLines();
        DrawFrames();
        ShowPosHint();
    }
    void DoHideDraw() override {
        CancelHint();
        DrawFrames();
    }
    void DoApply() override {
        // If the cursor came back to its start on release, nothing is moved and no modification is
        // marked.
        if (FOffset.X == 0 && FOffset.Y == 0)
            return;
        for (TControl* C : FControlList)
            C->SetBounds(C->Left() + FOffset.X, C->Top() + FOffset.Y, C->Width(), C->Height());
        FDEng->Modified();
    }

private:
    TPoint CursorOffset(TPoint P) {
        // Both points are in client coordinates, so a start at (100, 50) and a cursor at (112, 47)
        // give an offset of (12, -3).
        const TPoint C = ScreenToClient(P);
        return {C.X - FStartClientCursorPos.X, C.Y - FStartClientCursorPos.Y};
    }
    void DrawFrames() {
        for (TControl* C : FControlList) {
            const TRect R = C->BoundsRect();
            DrawSizingFrame(
                {R.Left + FOffset.X, R.Top + FOffset.Y, R.Right + FOffset.X, R.Bottom + FOffset.Y});
        }
        DrawAlignLines();
    }
    void ShowPosHint() {
        if (FDEng->Designer()->Hints().Contains(dhMove))
            ShowHint(Format("%d, %d", {FMinLeftTop.X + FOffset.X, FMinLeftTop.Y + FOffset.Y}));
    }

    std::vector<TControl*> FControlList;
    TPoint FStartClientCursorPos;
    TPoint FOffset;
    TPoint FMinLeftTop{INT_MAX, INT_MAX};
};
} // namespace

std::unique_ptr<TEngDrawHandler> MakeMoveHandler(TEngine* E, TWinControl* C, bool X, bool Y) {
    auto Handler = std::make_unique<TEngMoveHandler>(E, C, X, Y);
    Handler->Setup();
    return Handler;
}
