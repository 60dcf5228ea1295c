// The message path of every control: Perform -> WndProc (the designer hook first, for designing
// controls) -> Dispatch to TControl's message handlers -> DefaultHandler; mouse events and capture.
#include "Controls.h"

#include "DesignerHook.h"
#include "DragDrop.h"
#include "WinControl.h"

#include "win32/WinUser.h"

// A graphic control that holds the capture through its parent's window.
static TControl* CaptureControl = nullptr;

TControl* GetCaptureControl() {
    // GetCapture gives a window, and FindControl maps it to its windowed control; if the
    // remembered graphic control is a child of that control, the graphic control is reported,
    // because it holds the capture through that window.
    TControl* Result = FindControl(GetCapture());
    if (Result && CaptureControl && CaptureControl->Parent() == Result)
        Result = CaptureControl;
    return Result;
}

void SetCaptureControl(TControl* Control) {
    // Releasing first and clearing CaptureControl means a null Control just ends any capture, and
    // a parentless graphic control ends with no capture at all.
    ReleaseCapture();
    CaptureControl = nullptr;
    if (!Control)
        return;
    auto* Windowed = dynamic_cast<TWinControl*>(Control);
    // A graphic control has no window, so its parent's window takes the capture and CaptureControl
    // records which child really holds it.
    if (!Windowed) {
        if (!Control->Parent())
            return;
        CaptureControl = Control;
        Windowed = Control->Parent();
    }
    SetCapture(Windowed->Handle());
}

bool TControl::MouseCapture() {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    // Without this check a repeated request would release and retake the capture, because
    // SetCaptureControl always starts with ReleaseCapture.
    if (MouseCapture() == Value)
        return;
    SetCaptureControl(Value ? this : nullptr);
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Result starts at 0, so a message that no handler answers returns 0.
    TMessage Message{Msg, WParam, LParam, 0};
    WndProc(Message);
    return Message.Result;
}

static bool IsMouseButtonDown(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK;
}

void TControl::WndProc(TMessage& Message) {
    // Hover tracking sees every message, including the ones the designer hook consumes next.
    TrackHover(Message);
    if (IDesignerHook* Hook = DesignerHookOf(this)) {
        if (Hook->IsDesignMsg(this, Message))
            return;
    }
    // An automatic-drag control that is not being designed starts a drag on a left press or
    // double-click instead of handling it, so no MouseDown runs, csLButtonDown is not set and no
    // Click can follow.
    if (IsMouseButtonDown(Message.Msg) && !ComponentState().Contains(csDesigning) &&
        FDragMode == dmAutomatic && FDragKind == dkDrag) {
        BeginDrag(false);
        return;
    }
    if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK)
        FControlState.Include(csLButtonDown);
    else if (Message.Msg == WM_LBUTTONUP)
        FControlState.Exclude(csLButtonDown);
    Dispatch(Message);
}

void TControl::HandleMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra) {
    // The capture is taken on the press of any button, so the release still comes here when the
    // pointer has left the control.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    // The second press of a double-click is no click.
    if (Button == mbLeft && FControlStyle.Contains(csClickEvents) && !Extra.Contains(ssDouble))
        FControlState.Include(csClicked);
    TPoint P = Message.Pos();
    // Extra carries ssDouble for a double-click press and is added to the shift state built from
    // the key flags.
    MouseDown(Button, KeysToShiftState(Message.WParamLo()) + Extra, P.X, P.Y);
}

void TControl::HandleMouseUp(TMessage& Message, TMouseButton Button) {
    // Any button's press took the capture; the last release gives it back, or the next press
    // elsewhere would still come here.
    constexpr WPARAM AnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
    // Capture is released only when WParam shows no button still held: releasing the left button
    // while the right is down keeps it.
    if (FControlStyle.Contains(csCaptureMouse) && !(Message.WParam & AnyButton))
        SetMouseCapture(false);
    if (Button == mbLeft) {
        // Click needs both a press that set csClicked and a release inside the client rectangle;
        // releasing outside cancels the click, and the flag is cleared either way.
        if (FControlState.Contains(csClicked)) {
            FControlState.Exclude(csClicked);
            if (ClientRect().Contains(Message.Pos()))
                Click();
        }
    }
    TPoint P = Message.Pos();
    MouseUp(Button, KeysToShiftState(Message.WParamLo()), P.X, P.Y);
}

void TControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        HandleMouseDown(Message, mbLeft, {});
        return;
    case WM_RBUTTONDOWN:
        HandleMouseDown(Message, mbRight, {});
        return;
    case WM_MBUTTONDOWN:
        HandleMouseDown(Message, mbMiddle, {});
        return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        TMouseButton Button = Message.Msg == WM_LBUTTONDBLCLK   ? mbLeft
                              : Message.Msg == WM_RBUTTONDBLCLK ? mbRight
                                                                : mbMiddle;
        // DblClick fires before the press's MouseDown; the press then goes on with ssDouble, which
        // keeps csClicked unset, so the release after a double-click gives no Click.
        if (Button == mbLeft && FControlStyle.Contains(csDoubleClicks))
            DblClick();
        HandleMouseDown(Message, Button, {ssDouble});
        return;
    }
    case WM_LBUTTONUP:
        HandleMouseUp(Message, mbLeft);
        return;
    case WM_RBUTTONUP:
        HandleMouseUp(Message, mbRight);
        // The default handling asks for the context menu.
        DefaultHandler(Message);
        return;
    case WM_MBUTTONUP:
        HandleMouseUp(Message, mbMiddle);
        return;
    case WM_MOUSEMOVE: {
        TPoint P = Message.Pos();
        MouseMove(KeysToShiftState(Message.WParamLo()), P.X, P.Y);
        return;
    }
    case WM_MOUSEWHEEL: {
        // Wheel messages carry screen coordinates, and these are passed on unchanged.
        TPoint Screen = Message.Pos();
        if (DoMouseWheel(KeysToShiftState(Message.WParamLo()),
                         GET_WHEEL_DELTA_WPARAM(Message.WParam), Screen)) {
            // Result 1 marks the wheel as handled; an unhandled wheel breaks out of the switch to
            // DefaultHandler.
            Message.Result = 1;
            return;
        }
        break;
    }
    case WM_CONTEXTMENU:
        // A point of -1,-1 comes from the keyboard, and DoContextPopup moves it to the control's
        // corner; when no menu pops up, the message goes on to DefaultHandler.
        if (DoContextPopup(Message.Pos())) {
            Message.Result = 1;
            return;
        }
        break;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        return;
    case CM_PARENTCOLORCHANGED:
        // The colour is taken only when the control follows its parent's colour and has a parent;
        // the flag is set only while the parent's value is copied.
        if (FParentColor && FParent) {
            FTakingParentLook = true;
            SetColor(FParent->Color());
            FTakingParentLook = false;
        }
        return;
    case CM_PARENTFONTCHANGED:
        if (FParentFont && FParent) {
            FTakingParentLook = true;
            FFont->Assign(FParent->Font());
            FTakingParentLook = false;
        }
        return;
    case CM_PARENTBIDIMODECHANGED:
        if (FParentBiDiMode && FParent) {
            FTakingParentLook = true;
            SetBiDiMode(FParent->BiDiMode());
            FTakingParentLook = false;
        }
        return;
    case CM_PARENTSHOWHINTCHANGED:
        if (FParentShowHint && FParent) {
            FTakingParentLook = true;
            SetShowHint(FParent->ShowHint());
            FTakingParentLook = false;
        }
        return;
    case CM_HITTEST:
        // Every point counts as client area, so a plain control is hit wherever the pointer is.
        Message.Result = HTCLIENT;
        return;
    case CM_MOUSEENTER:
        OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        OnMouseLeave(this);
        return;
    case CM_DRAG:
        HandleDragMessage(Message);
        return;
    default:
        break;
    }
    // Unknown messages and those that break out of the switch end here; for a windowless control
    // DefaultHandler is empty.
    DefaultHandler(Message);
}

// A control without a window has no default handling.
void TControl::DefaultHandler(TMessage&) {}

void TControl::Click() {
    OnClick(this);
}

void TControl::DblClick() {
    OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    OnMouseMove(this, Shift, X, Y);
}

bool TControl::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    bool Handled = false;
    // Handled starts false, so without a handler the wheel counts as unhandled.
    OnMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    return Handled;
}

void TControl::DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
    // Accept starts as whether an OnDragOver handler exists: with no handler the drop is refused,
    // and a handler refuses by clearing Accept.
    Accept = OnDragOver.Assigned();
    OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, Integer X, Integer Y) {
    OnDragDrop(this, Source, X, Y);
}
