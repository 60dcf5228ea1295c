// CM_MOUSEENTER and CM_MOUSELEAVE: a windowed control learns from its own window when the pointer
// comes and goes, and tells the graphic child under the pointer the same, so graphic controls
// hover like windowed ones.
#include "Controls.h"

#include "WinControl.h"

#include "win32/WinUser.h"

void TControl::TrackHover(const TMessage& Message) {
    if (Message.Msg == CM_CONTROLLISTCHANGE) {
        // A child leaving the list may be freed next: forget it without telling it.
        if (!Message.LParam && FMouseControl == reinterpret_cast<TControl*>(Message.WParam))
            FMouseControl = nullptr;
        return;
    }
    if (ComponentState().Contains(csDesigning))
        return;
    // Every message passes here: the class is looked at only for those that hover.
    if (Message.Msg != WM_MOUSEMOVE && Message.Msg != WM_MOUSELEAVE &&
        Message.Msg != WM_CAPTURECHANGED)
        return;
    auto* Windowed = dynamic_cast<TWinControl*>(this);
    switch (Message.Msg) {
    case WM_MOUSEMOVE: {
        // A captured move outside changes nothing until the capture ends.
        if (!ClientRect().Contains(Message.Pos()))
            return;
        if (!Windowed) {
            if (FParent)
                FParent->PointerOverWindow(this);
            return;
        }
        const bool Captured = GetCapture() == Windowed->Handle();
        PointerOverWindow(Captured ? FMouseControl : nullptr);
        return;
    }
    case WM_MOUSELEAVE:
        if (Windowed)
            PointerLeftWindow();
        return;
    case WM_CAPTURECHANGED:
        if (Windowed && FMouseInClient) {
            // The capture held the hover where it was; the pointer may be elsewhere by now.
            POINT Cursor;
            GetCursorPos(&Cursor);
            TControl* Over = nullptr;
            if (WindowFromPoint(Cursor) == Windowed->Handle())
                Over = Windowed->ControlAtPos(ScreenToClient(Cursor), false);
            SetHoveredChild(Over);
        }
        return;
    default:
        return;
    }
}

void TControl::PointerOverWindow(TControl* GraphicChild) {
    if (!FMouseInClient) {
        FMouseInClient = true;
        TRACKMOUSEEVENT Event;
        Event.dwFlags = TME_LEAVE;
        Event.hwndTrack = static_cast<TWinControl*>(this)->Handle();
        TrackMouseEvent(&Event);
        Perform(CM_MOUSEENTER);
    }
    SetHoveredChild(GraphicChild);
}

void TControl::PointerLeftWindow() {
    if (!FMouseInClient)
        return;
    FMouseInClient = false;
    SetHoveredChild(nullptr);
    Perform(CM_MOUSELEAVE);
}

void TControl::SetHoveredChild(TControl* Child) {
    if (FMouseControl == Child)
        return;
    TControl* Old = FMouseControl;
    FMouseControl = Child;
    if (Old)
        Old->Perform(CM_MOUSELEAVE);
    if (Child)
        Child->Perform(CM_MOUSEENTER);
}
