/*
 * Implements the grab handle windows. A handle joins the engine's handle list with a fresh serial
 * when it is made and leaves it when it is destroyed. Update takes the control, mode and active
 * flag from GetInfo, then picks the place, colours, state and cursor, and queues any move, show or
 * hide through the selection's deferred batch. Paint fills the whole window, and the left-button,
 * move and cancel-mode messages go to the subclass's MouseMessage. A selection handle there starts
 * a resize through the engine, while a root handle resizes the root itself.
 */
#include "MouseHandles.h"

#include "designer/RVXDsgPanel.h"
#include "designer/engine/Engine.h"
#include "designer/engine/EngineColors.h"
#include "designer/locks/LockModes.h"

#include <algorithm>

TMouseHandleBase::TMouseHandleBase(TSelCtrlItem* ASelCtrl, TEngine* ADEng, TMouseHandlePos APos)
    : TCustomControl(nullptr), FSelCtrl(ASelCtrl), FDEng(ADEng), FPos(APos),
      FSerial(ADEng->NextHandleSerial()) {
    // The window starts hidden at 5 x 5; Update later places it and shows it.
    SetControlStyle(ControlStyle() + csOpaque);
    SetVisible(false);
    SetBounds(Left(), Top(), 5, 5);
    FDEng->MouseHandles().Insert(this);
}

TMouseHandleBase::~TMouseHandleBase() {
    // The handle leaves the engine's list before its window is hidden.
    FDEng->MouseHandles().Erase(this);
    if (HandleAllocated())
        ShowWindow(Handle(), SW_HIDE);
}

namespace {
// S pushes the handle outward from the control. Subtracting 5 sets the right and bottom handles
// flush inside the edge, and subtracting 2 centres a 5-pixel handle on a midpoint. Example: with L
// 10, T 20, W 100, H 40 and S 2, ppTopLeft gives (8, 18), ppTop gives (58, 18) and ppBottomRight
// gives (107, 57).
TPoint HandlePosition(TMouseHandlePos Pos, const TControl* C, int S) {
    const int L = C->Left(), T = C->Top(), W = C->Width(), H = C->Height();
    switch (Pos) {
    case ppTopLeft:
        return {L - S, T - S};
    case ppTop:
        return {L + W / 2 - 2, T - S};
    case ppTopRight:
        return {L + W - 5 + S, T - S};
    case ppRight:
        return {L + W - 5 + S, T + H / 2 - 2};
    case ppBottomRight:
        return {L + W - 5 + S, T + H - 5 + S};
    case ppBottom:
        return {L + W / 2 - 2, T + H - 5 + S};
    case ppBottomLeft:
        return {L - S, T + H - 5 + S};
    case ppLeft:
        return {L - S, T + H / 2 - 2};
    }
    return {L, T};
}

bool IsCorner(TMouseHandlePos Pos) {
    return Pos == ppTopLeft || Pos == ppTopRight || Pos == ppBottomRight || Pos == ppBottomLeft;
}

TCursor SizeCursorOf(TMouseHandlePos Pos) {
    switch (Pos) {
    case ppTopLeft:
    case ppBottomRight:
        return crSizeNWSE;
    case ppTop:
    case ppBottom:
        return crSizeNS;
    case ppTopRight:
    case ppBottomLeft:
        return crSizeNESW;
    case ppRight:
    case ppLeft:
        return crSizeWE;
    }
    return crDefault;
}
} // namespace

void TMouseHandleBase::Update() {
    const TMouseHandleInfo Info = GetInfo();
    if (!Info.Control)
        return;
    TWinControl* Parent = FDEng->GetDesignParent(Info.Control);
    if (!Parent && Info.Control == FDEng->Root() && FDEng->DesignPanel())
        Parent = FDEng->DesignPanel()->Form();
    if (!Parent || !Parent->HandleAllocated())
        return;

    // Only sizeable handles stand 2 pixels off the control; multi-select markers sit on its edges.
    const TPoint P = HandlePosition(FPos, Info.Control, Info.Mode == imSizeable ? 2 : 0);
    const TRVXCustomDesigner* D = FDEng->Designer();
    const TRVXDesignerLockMode Locks = ControlLockMode(Info.Control);
    if (Info.Active) {
        if (Info.Mode == imSizeable) {
            FState = mhcActive;
            FBorderColor = D->HandleBorderColor();
            FColor = D->HandleColor();
        } else {
            FState = mhcMulti;
            FBorderColor = D->MultiSelectHandleBorderColor();
            FColor = D->MultiSelectHandleColor();
        }
        // The locks override the colours picked above: lmNoMove changes the fill and lmNoResize
        // changes the border, and a control with both locks gets both changes.
        if (Locks.Contains(lmNoMove)) {
            FState = mhcLocked;
            FColor = D->LockedHandleColor();
        }
        if (Locks.Contains(lmNoResize)) {
            FState = mhcLocked;
            FBorderColor = D->LockedHandleColor();
        }
    } else if (Info.Mode == imSizeable) {
        FState = mhcInactive;
        FBorderColor = D->InactiveHandleBorderColor();
        FColor = D->InactiveHandleColor();
    } else {
        FState = mhcMulti;
        FBorderColor = D->MultiSelectHandleBorderColor();
        FColor = D->MultiSelectHandleColor();
    }

    SetParentWindow(Parent->Handle());
    // Multi-select shows only the four corners, a single selection shows all eight, and imNone
    // hides them all.
    const bool Shown = Info.Mode == imSizeable || (Info.Mode == imMultiSelect && IsCorner(FPos));
    UINT Flags = 0;
    bool JustShown = false;
    const HWND Wnd = Handle();
    if (static_cast<bool>(IsWindowVisible(Wnd)) != Shown) {
        // The size always stays 5 x 5, so SWP_NOSIZE goes into any flags set here, along with a
        // show or a hide when visibility changes.
        Flags = SWP_NOSIZE | (Shown ? SWP_SHOWWINDOW | SWP_NOACTIVATE : SWP_HIDEWINDOW);
        JustShown = Shown;
    }
    if (Shown && (P.X != Left() || P.Y != Top()))
        Flags |= SWP_NOSIZE;
    if (Flags != 0)
        FDEng->SelCtrls()->DeferHandlePos(Wnd, Parent->Handle(), P.X, P.Y, Flags);

    SetCursor(Info.Mode == imSizeable && !Locks.Contains(lmNoResize) ? SizeCursorOf(FPos)
                                                                     : crDefault);
    // A handle that is just being shown is not invalidated here; every other call repaints it for
    // its possibly new colours.
    if (!JustShown)
        Invalidate();
}

TColor TMouseHandleBase::GetFillColor() const {
    // Under a style, the state picks how the style's text and window colours are blended: 30 for
    // active, 70 for inactive and 50 for multi. A locked handle takes the text colour unmixed.
    if (!IsEngineStyled(FDEng))
        return FColor;
    const TColor F = StyleWindowTextColor();
    const TColor W = StyleWindowColor();
    switch (FState) {
    case mhcActive:
        return BlendColors(F, W, 30);
    case mhcInactive:
        return BlendColors(F, W, 70);
    case mhcMulti:
        return BlendColors(F, W, 50);
    case mhcLocked:
        return F;
    }
    return FColor;
}

TColor TMouseHandleBase::GetBorderColor() const {
    // Under a style, the border uses the same colour as the fill.
    return IsEngineStyled(FDEng) ? GetFillColor() : FBorderColor;
}

void TMouseHandleBase::Paint() {
    TCanvas* C = Canvas();
    C->Pen()->SetColor(GetBorderColor());
    C->Brush()->SetColor(GetFillColor());
    C->Rectangle(0, 0, Width(), Height());
}

void TMouseHandleBase::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        // The background is not erased, because Paint covers the whole client area.
        Message.Result = 1;
        return;
    }
    // The base handles the message first, then the mouse messages are passed to the subclass.
    TCustomControl::WndProc(Message);
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CANCELMODE:
        MouseMessage(Message);
        break;
    default:
        break;
    }
}

TMouseHandleInfo TSelCtrlMouseHandle::GetInfo() const {
    if (!FSelCtrl)
        return {};
    return {FSelCtrl->Control(), FSelCtrl->Mode(), FSelCtrl->SelCtrls()->Active()};
}

void TSelCtrlMouseHandle::Bind(TSelCtrlItem* ASelCtrl, TMouseHandlePos APos) {
    FSelCtrl = ASelCtrl;
    FPos = APos;
    // A fresh serial puts the handle after every listed handle, as Insert requires.
    FSerial = FDEng->NextHandleSerial();
    FDEng->MouseHandles().Insert(this);
}

void TSelCtrlMouseHandle::Unbind() {
    // The handle leaves the list while it still has its serial, and only then stops serving its
    // item.
    FDEng->MouseHandles().Erase(this);
    FSelCtrl = nullptr;
    if (HandleAllocated() && IsWindowVisible(Handle()))
        ShowWindow(Handle(), SW_HIDE);
}

void TSelCtrlMouseHandle::MouseMessage(TMessage& Message) {
    if (Message.Msg != WM_LBUTTONDOWN)
        return;
    const TMouseHandleInfo Info = GetInfo();
    // Only a left press on a single selection's handle starts anything.
    if (Info.Mode != imSizeable)
        return;
    // The handle position is recorded first, because the resize handler reads it back through
    // ActivePos.
    FSelCtrl->SetActivePos(FPos);
    TMessage Sizing{TEngine::SizingMessage(), Message.WParam, Message.LParam, 0};
    // The press point is given to the engine in screen coordinates while it handles the sizing
    // message on the control.
    TEngine::TMouseMessageScope AtPress(*FDEng, ClientToScreen(Message.Pos()));
    FDEng->IsDesignMsg(Info.Control, Sizing);
}

TMouseHandleInfo TRootMouseHandle::GetInfo() const {
    // Without a design panel or ShowRootResizers, the mode stays imNone and Update hides every
    // root handle.
    TMouseHandleInfo Info{FSelCtrl->Control(), imNone, false};
    if (!FDEng->DesignPanel() || !FDEng->Designer()->ShowRootResizers())
        return Info;
    if (FPos == ppRight || FPos == ppBottomRight || FPos == ppBottom) {
        Info.Mode = FSelCtrl->Mode();
        Info.Active = FSelCtrl->SelCtrls()->Active();
    } else {
        // The other handles become multi-select: Update shows only the top-left, top-right and
        // bottom-left corners, and a press on them does nothing.
        Info.Mode = imMultiSelect;
    }
    return Info;
}

// A live resize of the root: it follows the mouse without rubber band or grid. Positions are
// those of the messages, so queued input does not run ahead.
void TRootMouseHandle::MouseMessage(TMessage& Message) {
    const TMouseHandleInfo Info = GetInfo();
    TWinControl* Root = FDEng->Root();
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        if (Info.Mode != imSizeable)
            return;
        // The mouse is captured so that moves outside the small handle window still arrive.
        SetMouseCapture(true);
        FMouseDown = true;
        FInitPos = ClientToScreen(Message.Pos());
        FInitRootWidth = Root->Width();
        FInitRootHeight = Root->Height();
        break;
    case WM_MOUSEMOVE: {
        if (Info.Mode != imSizeable || !FMouseDown)
            return;
        const TPoint Cursor = ClientToScreen(Message.Pos());
        // Example: with a starting width of 300, a press at x 500 and the cursor at x 540 on
        // ppRight, the width becomes 340 and the height stays as it was.
        int W = FInitRootWidth;
        int H = FInitRootHeight;
        if (FPos == ppRight || FPos == ppBottomRight)
            W += Cursor.X - FInitPos.X;
        if (FPos == ppBottomRight || FPos == ppBottom)
            H += Cursor.Y - FInitPos.Y;
        // Dragging past the root's left or top edge stops at a width or height of zero.
        W = std::max(W, 0);
        H = std::max(H, 0);
        // The root is resized, and the change marked, only when the size actually changes.
        if (W != Root->Width() || H != Root->Height()) {
            Root->SetBounds(Root->Left(), Root->Top(), W, H);
            FDEng->Modified();
        }
        break;
    }
    case WM_LBUTTONUP:
    // A release or a cancelled mode both end the drag and free the capture.
    case WM_CANCELMODE:
        SetMouseCapture(false);
        FMouseDown = false;
        break;
    default:
        break;
    }
}
