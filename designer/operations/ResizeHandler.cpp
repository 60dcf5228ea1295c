// Resizing one control by one of its grab handles: the edges that handle stands for follow the
// snapped cursor; dragging an edge past the opposite one turns the rectangle over.
#include "DrawHandler.h"

#include "designer/RVXDsgDesigner.h"
#include "designer/engine/Engine.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"

namespace {
// Resizes the first selected control from the handle its item marked as active. CalcRect adds the
// cursor offset only to the sides that this handle stands for, and the control's bounds stay
// unchanged until DoApply.
class TEngResizeHandler : public TEngDrawHandler {
public:
    TEngResizeHandler(TEngine* E, TWinControl* C, bool X, bool Y) : TEngDrawHandler(E, C, X, Y) {
        TSelCtrls* Sel = FDEng->SelCtrls();
        // Only the first selected item is read, together with the handle position that item
        // recorded on the press.
        FControl = Sel->GetItems(0);
        FPointPosition = Sel->Item(0)->ActivePos();
    }

protected:
    void GetSnapOptions(bool& AAllowSnap, bool& ASnapStart) override {
        AAllowSnap = true;
        ASnapStart = false;
    }
    bool GetAlignRect(TRect& R, TPoint P) override {
        // The rectangle being snapped is the one the frame would show, with the drag offset
        // applied to the moving sides only.
        R = CalcRect(CursorOffset(P));
        return true;
    }
    void GetAlignSides(bool& ALeft, bool& ATop, bool& ARight, bool& ABottom) override {
        // Only the sides that this handle drags take part in alignment. A top handle, for example,
        // aligns the top edge alone.
        ALeft = MovesLeft();
        ATop = MovesTop();
        ARight = MovesRight();
        ABottom = MovesBottom();
    }
    void DoInitDraw() override {
        FStartClientCursorPos = ScreenToClient(FVirtCursor);
        // The start point was stored just before, so this offset is (0, 0) and the first frame
        // matches the control's own bounds.
        FOffset = CursorOffset(FVirtCursor);
        UpdateAlignLines();
        const TRect R = CalcRect(FOffset);
        DrawFrame(R);
        ShowSizeHint(R);
    }
    void DoMoveDraw() override {
        CancelHint();
        // The old frame is drawn again at the old offset before FOffset changes.
        DrawFrame(CalcRect(FOffset));
        FOffset = CursorOffset(FVirtCursor);
        UpdateAlignLines();
        const TRect R = CalcRect(FOffset);
        DrawFrame(R);
        ShowSizeHint(R);
    }
    void DoHideDraw() override {
        CancelHint();
        DrawFrame(CalcRect(FOffset));
    }
    void DoApply() override {
        const TRect R = CalcRect(FOffset);
        // A drag that ends on the original bounds leaves the control alone and marks no
        // modification.
        if (R == FControl->BoundsRect())
            return;
        FControl->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        FControl->Update();
        FDEng->Modified();
    }

private:
    bool MovesLeft() const {
        return FPointPosition == ppTopLeft || FPointPosition == ppBottomLeft ||
               FPointPosition == ppLeft;
    }
    bool MovesTop() const {
        return FPointPosition == ppTopLeft || FPointPosition == ppTop ||
               FPointPosition == ppTopRight;
    }
    bool MovesRight() const {
        return FPointPosition == ppTopRight || FPointPosition == ppRight ||
               FPointPosition == ppBottomRight;
    }
    bool MovesBottom() const {
        return FPointPosition == ppBottomRight || FPointPosition == ppBottom ||
               FPointPosition == ppBottomLeft;
    }
    TPoint CursorOffset(TPoint P) {
        const TPoint C = ScreenToClient(P);
        return {C.X - FStartClientCursorPos.X, C.Y - FStartClientCursorPos.Y};
    }
    // Example: for ppTopLeft on bounds (10, 10, 50, 40) and offset (45, 5), Left becomes 55 and
    // Top becomes 15, while Right and Bottom stay at 50 and 40. PointsToRect then builds the
    // rectangle from these two corners, which is where a crossed edge turns it over.
    TRect CalcRect(TPoint D) const {
        TRect R = FControl->BoundsRect();
        if (MovesLeft())
            R.Left += D.X;
        if (MovesTop())
            R.Top += D.Y;
        if (MovesRight())
            R.Right += D.X;
        if (MovesBottom())
            R.Bottom += D.Y;
        return PointsToRect({R.Left, R.Top}, {R.Right, R.Bottom});
    }
    void DrawFrame(const TRect& R) {
        DrawSizingFrame(R);
        DrawAlignLines();
    }
    void ShowSizeHint(const TRect& R) {
        if (FDEng->Designer()->Hints().Contains(dhSize))
            ShowHint(Format("%d x %d", {R.Width(), R.Height()}));
    }

    TControl* FControl;
    TMouseHandlePos FPointPosition;
    TPoint FStartClientCursorPos;
    TPoint FOffset;
};
} // namespace

std::unique_ptr<TEngDrawHandler> MakeResizeHandler(TEngine* E, TWinControl* C, bool X, bool Y) {
    auto Handler = std::make_unique<TEngResizeHandler>(E, C, X, Y);
    Handler->Setup();
    return Handler;
}
