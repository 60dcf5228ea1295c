// The drag loop: a hidden window holds the mouse capture while a drag runs, turns the mouse
// messages it gets into drag steps, and ends the drag on release, right press or cancel mode.
#include "DragDrop.h"

#include "Screen.h"
#include "WinControl.h"

#include "win32/WinUser.h"

#include <cstdlib>

// Plain drag objects show crDrag over a target that accepts and crNoDrop elsewhere; the position
// arguments are not used here.
TCursor TDragObject::GetDragCursor(bool Accepted, Integer, Integer) {
    return Accepted ? crDrag : crNoDrop;
}

// Over an accepting target the cursor is the source control's own DragCursor; otherwise the base
// choice applies, which is crNoDrop.
TCursor TDragControlObject::GetDragCursor(bool Accepted, Integer X, Integer Y) {
    if (Accepted)
        return Control()->DragCursor();
    return inherited::GetDragCursor(Accepted, X, Y);
}

namespace {

// State of the one drag in progress, shared by the capture window's procedure and the TControl
// methods below; a non-null Object is what marks a drag as running.
struct TDragState_ {
    TDragObject* Object = nullptr;
    TControl* Source = nullptr;
    TPoint Start;
    // Distance in pixels, on either axis, that the mouse must travel from Start before the drag
    // turns active; BeginDrag replaces it and uses 5 for negative values.
    Integer Threshold = 5;
    bool Active = false;          // the mouse moved far enough
    bool Ending = false;          // releasing the capture must not end the drag a second time
    TDragObject* Owned = nullptr; // given by OnStartDrag: the handler's to free, not ours
    // Kept between drags: DragCaptureWindow creates it once and returns it again while it is still
    // a window.
    HWND CaptureWnd = nullptr;
};

// Only one drag can run at a time, because BeginDrag returns at once while Object is set.
TDragState_ Drag;

// Screen coordinates, the same space as Start and as the positions in each TDragRec.
TPoint CursorPos() {
    POINT P;
    GetCursorPos(&P);
    return P;
}

// Sends a drag message to a control through its Perform, so a designer hook sees it.
LRESULT SendDragMessage(TControl* Target, TDragMessage Kind, TPoint Pos) {
    TDragRec Rec;
    Rec.Pos = Pos;
    Rec.Source = Drag.Object;
    Rec.Target = Target;
    return Target->Perform(CM_DRAG, Kind, reinterpret_cast<LPARAM>(&Rec));
}

// Asks the windowed control under the cursor which control is the target there.
TControl* FindTarget(TPoint Pos) {
    // When FindControl finds no control for the window under the point, there is no target.
    TWinControl* Under = FindControl(WindowFromPoint(Pos));
    if (!Under)
        return nullptr;
    TDragRec Rec;
    Rec.Pos = Pos;
    Rec.Source = Drag.Object;
    // Sent straight to the window handle rather than through Perform. The reply carries a control
    // pointer in the result, which HandleDragMessage fills with the control itself.
    LRESULT R = SendMessage(Under->Handle(), CM_DRAG, dmFindTarget, reinterpret_cast<LPARAM>(&Rec));
    return reinterpret_cast<TControl*>(R);
}

void ShowDragCursor(bool Accepted, TPoint Pos) {
    SetCursor(Screen->Cursors(Drag.Object->GetDragCursor(Accepted, Pos.X, Pos.Y)));
}

// Moves the drag to Pos. When the target changes, the old target hears dmDragLeave and the new one
// dmDragEnter; then the current target hears dmDragMove, and its answer picks the cursor.
void DragTo(TPoint Pos) {
    TControl* Target = FindTarget(Pos);
    if (!Drag.Object)
        return;
    if (Target != Drag.Object->DragTarget()) {
        if (TControl* Old = Drag.Object->DragTarget())
            SendDragMessage(Old, dmDragLeave, Pos);
        // A leave or enter handler may end the drag, for instance through CancelDrag, which clears
        // Drag.Object; stopping here keeps the ended drag's object from being used.
        if (!Drag.Object)
            return;
        Drag.Object->SetDragTarget(Target);
        Drag.Object->SetDragPos(Pos);
        if (Target)
            SendDragMessage(Target, dmDragEnter, Pos);
        if (!Drag.Object)
            return;
    }
    // Set again after the enter step, so that dmDragMove and a later DragDone see this position.
    Drag.Object->SetDragPos(Pos);
    bool Accepted = false;
    if (TControl* T = Drag.Object->DragTarget())
        Accepted = SendDragMessage(T, dmDragMove, Pos) != 0;
    if (Drag.Object)
        ShowDragCursor(Accepted, Pos);
}

// Ends the drag in order: releases the capture, tells the target whether it got a drop, resets the
// shared state, tells the source, and frees the drag object unless OnStartDrag supplied it.
void DragDone(bool Drop) {
    TDragObject* Object = Drag.Object;
    if (!Object || Drag.Ending)
        return;
    // Set before ReleaseCapture, because the WM_CAPTURECHANGED it causes comes back through
    // DragCaptureProc into DragDone and must return at once.
    Drag.Ending = true;
    if (GetCapture() == Drag.CaptureWnd)
        ReleaseCapture();
    TPoint Pos = Object->DragPos();
    TControl* Target = Object->DragTarget();
    bool Accepted = false;
    if (Target) {
        // A drop happens only when the caller asked for one and the target still accepts on
        // leaving. For example, a release before the drag went active passes Drop false, so the
        // target gets dmDragCancel.
        Accepted = SendDragMessage(Target, dmDragLeave, Pos) != 0 && Drop;
        Object->SetDropped(Accepted);
        SendDragMessage(Target, Accepted ? dmDragDrop : dmDragCancel, Pos);
    }
    // The state is cleared before the source's OnEndDrag runs, so that handler sees no drag in
    // progress.
    TControl* Source = Drag.Source;
    Drag.Object = nullptr;
    Drag.Source = nullptr;
    Drag.Active = false;
    Drag.Ending = false;
    SetCursor(Screen->Cursors(crDefault));
    // The source hears the end with the target's client position (none when not dropped).
    if (Source) {
        TPoint P = Accepted ? Target->ScreenToClient(Pos) : TPoint{0, 0};
        Source->DoEndDrag(Accepted ? Target : nullptr, P.X, P.Y);
    }
    if (Drag.Owned != Object)
        Object->Free();
    Drag.Owned = nullptr;
}

// Window procedure of the capture window. With no drag running it acts as a plain window;
// otherwise mouse moves step the drag and the other listed messages end it.
LRESULT DragCaptureProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!Drag.Object)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    switch (Msg) {
    case WM_MOUSEMOVE: {
        // Example: from Start (100,100) with threshold 5, a move to (103,104) stays inactive,
        // while (105,100) reaches 5 on X and activates the drag; after that every move calls
        // DragTo.
        TPoint P = CursorPos();
        if (!Drag.Active && (std::abs(P.X - Drag.Start.X) >= Drag.Threshold ||
                             std::abs(P.Y - Drag.Start.Y) >= Drag.Threshold))
            Drag.Active = true;
        if (Drag.Active)
            DragTo(P);
        return 0;
    }
    case WM_LBUTTONUP:
        // A release before the drag went active ends it without a drop.
        DragDone(Drag.Active);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_CANCELMODE:
        DragDone(false);
        return 0;
    case CN_KEYDOWN:
        // Key presses come here while we hold the capture: Escape cancels the drag.
        if (WParam == VK_ESCAPE) {
            DragDone(false);
            return 1;
        }
        return 0;
    case WM_CAPTURECHANGED:
        // LParam names the window gaining the capture, and losing the capture to any other window
        // cancels the drag. The message caused by DragDone's own ReleaseCapture is stopped by the
        // Ending flag.
        if (reinterpret_cast<HWND>(LParam) != Wnd)
            DragDone(false);
        return 0;
    default:
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
}

// Returns the hidden zero-size popup that holds the capture, registering its class the first time.
HWND DragCaptureWindow() {
    if (Drag.CaptureWnd && IsWindow(Drag.CaptureWnd))
        return Drag.CaptureWnd;
    static const char* const ClassName = "TRVXDragCapture";
    WNDCLASSEX Class;
    if (!GetClassInfoEx(nullptr, ClassName, &Class)) {
        Class.lpfnWndProc = DragCaptureProc;
        Class.lpszClassName = ClassName;
        RegisterClassEx(&Class);
    }
    Drag.CaptureWnd =
        CreateWindowEx(0, ClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return Drag.CaptureWnd;
}

} // namespace

// Starts a drag from this control unless one is already running. OnStartDrag may supply the drag
// object; otherwise a dock or control object is made according to FDragKind. With Immediate the
// drag is active at once and steps to the cursor; otherwise it waits for the threshold.
void TControl::BeginDrag(bool Immediate, Integer Threshold) {
    if (Drag.Object)
        return;
    TDragObject* Given = nullptr;
    DoStartDrag(Given);
    if (Drag.Object)
        return; // the handler started another drag
    Drag.Owned = Given;
    Drag.Object = Given                 ? Given
                  : FDragKind == dkDock ? static_cast<TDragObject*>(TDragDockObject::Create(this))
                                        : TDragControlObject::Create(this);
    Drag.Source = this;
    Drag.Start = CursorPos();
    Drag.Threshold = Threshold < 0 ? 5 : Threshold;
    Drag.Active = Immediate;
    Drag.Object->SetDragPos(Drag.Start);
    // From here on, mouse messages go to DragCaptureProc until DragDone releases the capture.
    SetCapture(DragCaptureWindow());
    if (Immediate)
        DragTo(Drag.Start);
}

// True only for the control that started the drag in progress.
bool TControl::Dragging() const {
    return Drag.Object && Drag.Source == this;
}

// On any other control EndDrag does nothing.
void TControl::EndDrag(bool Drop) {
    if (Dragging())
        DragDone(Drop);
}

TDragObject* CurrentDragObject() {
    return Drag.Object;
}

void CancelDrag() {
    DragDone(false);
}

// Handles CM_DRAG. dmFindTarget answers with this control. Enter, leave and move call DragOver
// with client coordinates and put its acceptance in Result; acceptance is true unless DragOver
// clears it. dmDragDrop calls DragDrop, and dmDragCancel does nothing here.
void TControl::HandleDragMessage(TMessage& Message) {
    auto* Rec = reinterpret_cast<TDragRec*>(Message.LParam);
    auto Kind = static_cast<TDragMessage>(Message.WParam);
    if (!Rec)
        return;
    if (Kind == dmFindTarget) {
        Message.Result = reinterpret_cast<LRESULT>(this);
        return;
    }
    TObject* Source = Rec->Source;
    // Handlers get the source control itself when the drag object wraps one, and the drag object
    // otherwise.
    if (auto* ControlSource = dynamic_cast<TDragControlObject*>(Rec->Source))
        Source = ControlSource->Control();
    TPoint P = ScreenToClient(Rec->Pos);
    switch (Kind) {
    case dmDragEnter:
    case dmDragLeave:
    case dmDragMove: {
        bool Accept = true;
        DragOver(Source, P.X, P.Y, static_cast<TDragState>(Kind), Accept);
        Message.Result = Accept ? 1 : 0;
        break;
    }
    case dmDragDrop:
        DragDrop(Source, P.X, P.Y);
        break;
    default:
        break;
    }
}

void TControl::DoStartDrag(TDragObject*& DragObject) {
    OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TControl* Target, Integer X, Integer Y) {
    OnEndDrag(this, Target, X, Y);
}

// Returns the graphic child at the point when there is one, and the windowed control otherwise.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
    TWinControl* Window = FindControl(WindowFromPoint(Pos));
    if (!Window)
        return nullptr;
    TControl* Child = Window->ControlAtPos(Window->ScreenToClient(Pos), AllowDisabled);
    return Child ? Child : Window;
}
