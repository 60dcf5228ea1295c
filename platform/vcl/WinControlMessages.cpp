// The window side of TWinControl: the window procedure every control window shares, mouse routing
// to graphic children, painting (background, own content, then graphic children), focus, cursor,
// keys and the window's own moves.
#include "WinControl.h"

#include "Application.h"
#include "DragDrop.h"
#include "Forms.h"
#include "Screen.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {
// The pointer a control window is created with arrives as lpCreateParams of the CREATESTRUCT that
// WM_NCCREATE carries; a null LParam yields no control.
TWinControl* CreatingControl(LPARAM LParam) {
    auto* CS = reinterpret_cast<CREATESTRUCT*>(LParam);
    return CS ? static_cast<TWinControl*>(CS->lpCreateParams) : nullptr;
}
} // namespace

// The control is kept in the window's GWLP_USERDATA slot, which is empty until WM_NCCREATE. At
// that message the control is taken from the creation parameters and stored, and FHandle is set,
// so the messages of window creation already reach a control that knows its handle. Messages that
// come before WM_NCCREATE, and windows that have no control, get DefWindowProc.
LRESULT TWinControl::ControlWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* Control = reinterpret_cast<TWinControl*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
    if (!Control && Msg == WM_NCCREATE) {
        Control = CreatingControl(LParam);
        SetWindowLongPtr(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Control));
        if (Control)
            Control->FHandle = Wnd;
    }
    if (!Control)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    // Result starts at 0, so a message no handler answers returns 0.
    TMessage Message{Msg, WParam, LParam, 0};
    Control->MainWndProc(Message);
    // The control may be gone now (a handler freed it); only the answer is used.
    return Message.Result;
}

// Exceptions never leave a window procedure: the application shows them and goes on.
void TWinControl::MainWndProc(TMessage& Message) {
    try {
        WndProc(Message);
    } catch (const std::exception& E) {
        Application->HandleException(this, E);
    }
    // This check runs after WndProc, so the handlers of WM_NCDESTROY still saw the handle.
    // Clearing the slot and FHandle makes HandleAllocated false from then on.
    if (Message.Msg == WM_NCDESTROY && FHandle) {
        // The window went away under us (its parent window was destroyed).
        SetWindowLongPtr(FHandle, GWLP_USERDATA, 0);
        FHandle = nullptr;
    }
}

// WM_MOUSEWHEEL carries screen coordinates, not client ones, so it cannot be routed to a child by
// position.
static bool IsMouseMessage(UINT Msg) {
    return Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST && Msg != WM_MOUSEWHEEL;
}

// While this window holds the capture, the message goes to the captured control, but only if it is
// a direct child other than this control. Otherwise it goes to the top-most visible graphic child
// under the point, disabled ones included at design time. The point is moved into the child's own
// coordinates: a click at (50, 30) over a child at Left 40, Top 20 reaches it as (10, 10).
bool TWinControl::IsControlMouseMsg(TMessage& Message) {
    TControl* Target = nullptr;
    if (GetCapture() == FHandle) {
        TControl* Capture = GetCaptureControl();
        if (Capture && Capture != this && Capture->Parent() == this)
            Target = Capture;
    } else {
        Target = ControlAtPos(Message.Pos(), ComponentState().Contains(csDesigning));
    }
    if (!Target)
        return false;
    TPoint P = Message.Pos();
    Message.Result = Target->Perform(Message.Msg, Message.WParam,
                                     MAKELPARAM(P.X - Target->Left(), P.Y - Target->Top()));
    return true;
}

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SETFOCUS:
        // When the form refuses this control as its focused one, the message stops here, so
        // Dispatch never fires OnEnter.
        if (TCustomForm* Form = GetParentForm(this); Form && !Form->SetFocusedControl(this))
            return;
        break;
    case WM_NCCREATE:
    case WM_CREATE:
    case WM_NCDESTROY:
        // Creation and final-destroy messages skip the inherited WndProc and go straight to the
        // window's default processing.
        DefaultHandler(Message);
        return;
    default:
        if (IsMouseMessage(Message.Msg) && IsControlMouseMsg(Message)) {
            // A child answering 0 leaves the window's own default processing to run; FHandle is
            // checked because a handler may have destroyed the window.
            if (Message.Result == 0 && FHandle)
                DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
            return;
        }
        break;
    }
    inherited::WndProc(Message);
}

// A sender may pass a DC in WParam to have the control paint on it. Only without one does the
// window begin and end its own paint, and EndPaint then runs even when painting throws, before the
// exception goes on.
void TWinControl::PaintHandler(TMessage& Message) {
    PAINTSTRUCT PS;
    HDC DC = reinterpret_cast<HDC>(Message.WParam);
    bool Own = DC == nullptr;
    if (Own)
        DC = BeginPaint(FHandle, &PS);
    try {
        PaintWindow(DC);
        PaintControls(DC);
    } catch (...) {
        if (Own)
            EndPaint(FHandle, &PS);
        throw;
    }
    if (Own)
        EndPaint(FHandle, &PS);
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC DC) {
    // Controls outside what this pass may paint are skipped without narrowing the clip for each.
    RECT Box{};
    const int Clip = GetClipBox(DC, &Box);
    if (Clip == NULLREGION)
        return;
    // A copy of the list is walked, so a child that changes the list while painting leaves the
    // loop valid. A clip of 0 (error) skips the bounds test. With a clip box of (0,0)-(100,50), a
    // child at Left 120 is skipped.
    for (TControl* C : std::vector<TControl*>(FGraphicControls)) {
        if (!C->ShowsAtDesignTime() || C->Width() <= 0 || C->Height() <= 0)
            continue;
        if (Clip != 0 && (C->Left() >= Box.Right || C->Top() >= Box.Bottom ||
                          C->Left() + C->Width() <= Box.Left || C->Top() + C->Height() <= Box.Top))
            continue;
        // Each child gets a saved DC state with the origin moved to its top-left corner and the
        // clip narrowed to its size. It therefore draws in its own coordinates and cannot draw
        // outside itself; RestoreDC undoes both changes.
        int Saved = SaveDC(DC);
        POINT Org;
        GetViewportOrgEx(DC, &Org);
        SetViewportOrgEx(DC, Org.X + C->Left(), Org.Y + C->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, C->Width(), C->Height());
        C->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
        RestoreDC(DC, Saved);
    }
}

void TWinControl::EraseBackground(HDC DC) {
    // The temporary brush is deleted right after the fill.
    HBRUSH Brush = CreateSolidBrush(ColorToRGB(FColor));
    RECT R;
    GetClientRect(FHandle, &R);
    FillRect(DC, &R, Brush);
    DeleteObject(Brush);
}

void TWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_PAINT:
        PaintHandler(Message);
        return;
    case WM_ERASEBKGND:
        if (!FControlStyle.Contains(csOpaque))
            EraseBackground(reinterpret_cast<HDC>(Message.WParam));
        // Answering 1 even for opaque controls tells Windows the background is done, so it is
        // never erased under the content.
        Message.Result = 1;
        return;
    case WM_WINDOWPOSCHANGED:
        WindowPosChanged();
        break;
    case WM_SETCURSOR:
        // Only the own client area is handled. The screen's cursor comes first, then that of the
        // child under the mouse, then the own one. When all are crDefault, the default handling
        // picks the cursor.
        if (reinterpret_cast<HWND>(Message.WParam) == FHandle &&
            static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(Message.LParam))) == HTCLIENT) {
            TCursor Shape = Screen->Cursor();
            if (Shape == crDefault) {
                POINT P;
                GetCursorPos(&P);
                TControl* Child = ControlAtPos(ScreenToClient(P), false);
                if (Child && !Child->ComponentState().Contains(csDesigning))
                    Shape = Child->Cursor();
                if (Shape == crDefault && !ComponentState().Contains(csDesigning))
                    Shape = FCursor;
            }
            if (Shape != crDefault) {
                ::SetCursor(Screen->Cursors(Shape));
                Message.Result = 1;
                return;
            }
        }
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
        if (HandleKeyMessage(Message))
            return;
        break;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
        CNKeyDown(Message);
        return;
    case CM_CHILDKEY:
        CMChildKey(Message);
        return;
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        return;
    case CN_SYSCHAR:
        CNSysChar(Message);
        return;
    case CM_DIALOGCHAR:
        CMDialogChar(Message);
        return;
    case WM_SETFOCUS:
        OnEnter(this);
        break;
    case WM_KILLFOCUS:
        OnExit(this);
        break;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED:
    case CM_PARENTBIDIMODECHANGED:
    case CM_PARENTSHOWHINTCHANGED: {
        inherited::Dispatch(Message);
        // Children that inherit the look follow.
        UINT ChildMsg = Message.Msg == CM_COLORCHANGED || Message.Msg == CM_PARENTCOLORCHANGED
                            ? CM_PARENTCOLORCHANGED
                        : Message.Msg == CM_FONTCHANGED || Message.Msg == CM_PARENTFONTCHANGED
                            ? CM_PARENTFONTCHANGED
                            : Message.Msg;
        for (Integer I = 0; I < ControlCount(); ++I)
            Controls(I)->Perform(ChildMsg);
        return;
    }
    case CM_BIDIMODECHANGED:
    case CM_SHOWHINTCHANGED: {
        inherited::Dispatch(Message);
        UINT ChildMsg =
            Message.Msg == CM_BIDIMODECHANGED ? CM_PARENTBIDIMODECHANGED : CM_PARENTSHOWHINTCHANGED;
        for (Integer I = 0; I < ControlCount(); ++I)
            Controls(I)->Perform(ChildMsg);
        return;
    }
    case CM_VISIBLECHANGED:
        // A top-level window exists once it is to be shown.
        if (FVisible && !FParent && !FParentWindow)
            HandleNeeded();
        UpdateShowing();
        return;
    case CM_DRAG:
        // When a drag looks for its target, the answer is the child under the drag point, or this
        // control when there is none, passed back as a pointer in Result.
        if (Message.WParam == dmFindTarget) {
            auto* Rec = reinterpret_cast<TDragRec*>(Message.LParam);
            TControl* Child = Rec ? ControlAtPos(ScreenToClient(Rec->Pos), false) : nullptr;
            Message.Result = reinterpret_cast<LRESULT>(Child ? Child : this);
            return;
        }
        break;
    default:
        break;
    }
    inherited::Dispatch(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    // Without a window, Result stays as the caller set it.
    if (!FHandle)
        return;
    Message.Result = DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
}
