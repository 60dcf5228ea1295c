// Mouse messages of the design surface: the designer's mouse events, and the decision a press
// makes between selecting, a rubber band, moving, resizing and inserting. One mouse operation
// runs at a time; while it runs, every mouse message goes to it.
#include "Engine.h"

#include "designer/hints/EngineHint.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/locks/LockModes.h"
#include "designer/operations/DrawHandler.h"
#include "designer/selection/SelCtrls.h"

#include "classes/Placeholder.h"
#include "vcl/ShiftState.h"

namespace {
// Down and double-click messages of the three buttons count as presses; button-up messages do not.
bool IsPress(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDOWN ||
           Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDOWN || Msg == WM_MBUTTONDBLCLK;
}

// Any message that is not a right or middle button message maps to mbLeft, including the left
// button messages themselves.
TMouseButton ButtonOf(UINT Msg) {
    switch (Msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
        return mbMiddle;
    default:
        return mbLeft;
    }
}
} // namespace

// Converts a point in Sender's client area to screen coordinates and then to the module's client
// coordinates, so designer mouse events share one origin whichever control got the message.
TPoint TEngine::RootPointOf(TControl* Sender, TPoint AClient) {
    return FDesigner->Module()->ScreenToClient(Sender->ClientToScreen(AClient));
}

// Scopes may nest: each one restores the cursor position that was in force before it, which may be
// another message's position or none.
TEngine::TMouseMessageScope::TMouseMessageScope(TEngine& Engine, TPoint Screen)
    : FEngine(Engine), FSaved(Engine.FMessageCursor) {
    FEngine.FMessageCursor = Screen;
}

TEngine::TMouseMessageScope::~TMouseMessageScope() {
    FEngine.FMessageCursor = FSaved;
}

// While a mouse message is being handled, the position it carried is used rather than the live
// cursor, which may have moved since the message was queued.
TPoint TEngine::CursorPos() const {
    if (FMessageCursor)
        return *FMessageCursor;
    TPoint P;
    GetCursorPos(&P);
    return P;
}

// Only messages from WM_MOUSEMOVE up to, but not including, WM_MOUSEWHEEL carry a client position,
// so only they set the message cursor. The wheel message's LParam is already in screen coordinates
// and is passed on unchanged. Messages above the wheel message skip the designer events and go
// straight to ProcessMouse.
bool TEngine::RouteMouse(TControl* Sender, TMessage& Message) {
    const UINT Msg = Message.Msg;
    std::optional<TMouseMessageScope> AtMessage;
    if (Msg >= WM_MOUSEMOVE && Msg < WM_MOUSEWHEEL)
        AtMessage.emplace(*this, Sender->ClientToScreen(Message.Pos()));
    const TShiftState Shift = KeysToShiftState(LOWORD(Message.WParam));
    if (Msg == WM_MOUSEWHEEL) {
        // The delta is the signed high word of WParam: 0xFF88 becomes -120, one notch towards the
        // user.
        const auto Delta = static_cast<int16_t>(HIWORD(Message.WParam));
        FDesigner->DoMouseWheel(Shift, Delta,
                                {GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        return ProcessMouse(Sender, Message);
    }
    if (Msg > WM_MOUSEWHEEL)
        return ProcessMouse(Sender, Message);
    const TPoint P = RootPointOf(Sender, Message.Pos());
    if (Msg == WM_MOUSEMOVE) {
        FDesigner->DoMouseMove(Shift, P.X, P.Y);
    } else if (IsPress(Msg)) {
        FocusForm();
        // desClicked is set only by a plain left press. In the sequence down, up, double-click,
        // up, the second up finds the flag cleared, so DoClick fires once.
        if (Msg == WM_LBUTTONDOWN)
            FState.Include(desClicked);
        // DoDblClick is withheld while a draw operation runs, but DoMouseDown still reports the
        // press with ssDouble.
        if (Msg == WM_LBUTTONDBLCLK && !FState.Contains(desDrawMode))
            FDesigner->DoDblClick();
        const bool Double =
            Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
        FDesigner->DoMouseDown(ButtonOf(Msg), Double ? Shift + ssDouble : Shift, P.X, P.Y);
    } else if (Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP) {
        if (Msg == WM_LBUTTONUP && FState.Contains(desClicked)) {
            FState.Exclude(desClicked);
            FDesigner->DoClick();
        }
        FDesigner->DoMouseUp(ButtonOf(Msg), Shift, P.X, P.Y);
        // A right button release opens the context menu at the screen position the message
        // carried, and marks the message handled.
        if (Msg == WM_RBUTTONUP) {
            ShowContextMenu(CursorPos());
            Message.Result = 1;
        }
    }
    return ProcessMouse(Sender, Message);
}

// A true result means the control must not handle the message. It is true during a draw operation
// and for the sizing message. Otherwise the control is asked with CM_DESIGNHITTEST, and a zero
// answer leaves the message with the designer.
bool TEngine::ProcessMouse(TControl* Sender, TMessage& Message) {
    const UINT Msg = Message.Msg;
    bool Consumed = FState.Contains(desDrawMode) || Msg == SizingMessage();
    if (!Consumed) {
        // A control that answers non-zero wants this mouse message at design time.
        TMessage HitTest{CM_DESIGNHITTEST, Message.WParam, Message.LParam, 0};
        Sender->Dispatch(HitTest);
        Consumed = HitTest.Result == 0;
    }

    // Unless Sender is locked against resizing, the handles are hidden and the selection shrinks
    // to Sender. A top or bottom handle skips horizontal cursor moves and a left or right handle
    // skips vertical ones; a corner handle moves on both axes.
    if (Msg == SizingMessage()) {
        if (!ControlLockMode(Sender).Contains(lmNoResize)) {
            FSelCtrls->SetVisible(false);
            FSelCtrls->ClearExcept(Sender);
            const TMouseHandlePos Pos = FSelCtrls->Item(0)->ActivePos();
            StartDraw(MakeResizeHandler, GetDesignParent(Sender), Pos == ppTop || Pos == ppBottom,
                      Pos == ppRight || Pos == ppLeft);
        }
    } else if (Msg == CancelMessage()) {
        if (FState.Contains(desDrawMode)) {
            EndDraw(false);
            FSelCtrls->SetVisible(true);
        }
    } else if (Msg == WM_MOUSEMOVE) {
        // Consumed is passed on as whether the designer handles this control, which decides
        // whether a hint may show.
        if (FState.Contains(desDrawMode))
            FDrawHandler->MoveDraw();
        else
            UpdateComponentHint(Sender, Consumed);
    } else if (Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN) {
        PressOnDesignSurface(Sender, Message, Consumed);
    } else if (Msg == WM_LBUTTONUP) {
        if (FState.Contains(desDrawMode)) {
            EndDraw(true);
            FSelCtrls->SetVisible(true);
        }
    }
    return Consumed;
}

// What a left or right press on the design surface selects, and which operation it starts.
void TEngine::PressOnDesignSurface(TControl* Sender, TMessage& Message, bool Consumed) {
    // The panel's inner form around a root that is not a form is not part of the design.
    if (Sender == FForm && FForm != FRoot)
        return;
    // A left press first tries an insertion; when one starts, nothing is selected.
    const bool Left = Message.Msg == WM_LBUTTONDOWN;
    if (Left && StartInsertion(Sender))
        return;
    const TShiftState Shift = KeysToShiftState(LOWORD(Message.WParam));
    TControl* Target = FindDesignControl(Sender);
    if (!Target)
        return;
    // Shift toggles Target. The root is added only to an empty selection, and a selection that
    // ends up empty gets the root. For example, with only Button1 selected, a shift-click on
    // Button1 leaves the root selected.
    if (Shift.Contains(ssShift)) {
        TSelUpdateScope Update(*FSelCtrls);
        if (FSelCtrls->IndexOf(Target) >= 0)
            FSelCtrls->Remove(Target);
        else if (Target != FRoot || FSelCtrls->GetCount() == 0)
            FSelCtrls->Add(Target);
        if (FSelCtrls->GetCount() == 0)
            FSelCtrls->Add(FRoot);
        return;
    }
    // A press on the root or with Ctrl selects the root alone; a consumed left press inside a
    // container then starts a rubber band there.
    if (Target == FRoot || Shift.Contains(ssCtrl)) {
        FSelCtrls->ClearExcept(FRoot);
        if (Consumed && Left)
            if (TWinControl* Container = FindContainer(Sender, false))
                StartDraw(MakeSelectHandler, Container, false, false);
        return;
    }
    // An unselected Target is taken alone. An already selected one keeps only the selected
    // controls under its design parent, so the whole group moves together.
    TList List;
    if (FSelCtrls->IndexOf(Target) < 0) {
        List.Add(Target);
    } else {
        FSelCtrls->ClearNotChildrensOf(GetDesignParent(Target));
        FSelCtrls->GetControls(&List);
    }
    bool AnyMovable = false;
    for (void* Item : List)
        AnyMovable =
            AnyMovable || !ControlLockMode(static_cast<TControl*>(Item)).Contains(lmNoMove);
    // A move starts only when Target itself may move. Members locked against moving are dropped
    // from the list, so they are deselected and stay in place.
    if (Consumed && Left && !ControlLockMode(Target).Contains(lmNoMove) && AnyMovable) {
        for (int I = List.Count() - 1; I >= 0; --I)
            if (ControlLockMode(static_cast<TControl*>(List.Items(I))).Contains(lmNoMove))
                List.Delete(I);
        FSelCtrls->SetVisible(false);
        SetSelection(&List);
        StartDraw(MakeMoveHandler, GetDesignParent(Target), false, false);
        return;
    }
    // Right presses, presses the control keeps, and presses on a locked Target only change the
    // selection.
    SetSelection(&List);
}

// A class chosen by the insertion service or the host starts an insertion into the container
// under the press, unless that container is locked against insertions.
bool TEngine::StartInsertion(TControl* Sender) {
    // The insertion goes into the nearest container that accepts controls and is not an inline
    // frame or owned by one. Its owning component comes from ComponentOfChildParent.
    TWinControl* Container = FindContainer(Sender, true);
    if (!Container)
        return false;
    TComponent* Owner = ComponentOfChildParent(Container);
    if (!Owner)
        return false;
    TControl* OwnerControl = GetControlOf(Owner);
    if (OwnerControl && ControlLockMode(OwnerControl).Contains(lmNoInsertIn))
        return false;
    // Cleared before asking, so a handler that chooses nothing leaves it null and no earlier class
    // is reused.
    FInsertingComponentClass = nullptr;
    FDesigner->DoComponentInserting(FInsertingComponentClass);
    if (!FInsertingComponentClass)
        return false;
    StartDraw(MakeInsertHandler, Container, false, false);
    return true;
}

// The first hint over a component waits for the hint pause; moving straight to another one while
// a hint shows replaces it at once.
void TEngine::UpdateComponentHint(TControl* Sender, bool ADesignerHandles) {
    TControl* X = FindDesignControl(Sender);
    if (!X)
        return;
    // The root, the inner form, and controls whose messages the control keeps cancel any hint.
    if (X == FRoot || X == FForm || !ADesignerHandles) {
        FHint->CancelHint();
    } else if (X != FHintControl) {
        if (FDesigner->Hints().Contains(dhComponent)) {
            TComponent* Component = GetComponentOf(X);
            // A placeholder of a class the program lacks is named by the class of the file.
            const IComponentPlaceholder* Placeholder = AsPlaceholder(Component);
            // The text reads like "Button1: TButton". DoComponentHint may change it, and an
            // emptied text cancels the hint.
            TRVXString Text = Component->Name() + ": " +
                              (Placeholder ? Placeholder->OriginalClassName()
                                           : TRVXString(Component->ClassName()));
            FDesigner->DoComponentHint(Component, Text);
            if (!Text.empty())
                FHint->ActivateHint(!FHint->Active(), true, true, X, Text);
            else
                FHint->CancelHint();
        } else {
            FHint->CancelHint();
        }
    }
    // The control is forgotten when the designer does not handle it, so coming back to it starts a
    // new hint.
    FHintControl = ADesignerHandles ? X : nullptr;
}

// The handler is created and initialised before desDrawMode is set, so an InitDraw that throws
// leaves the engine outside draw mode.
void TEngine::StartDraw(TEngDrawHandlerFactory AHandlerClass, TWinControl* AContainer,
                        bool ASkipXCursorMoving, bool ASkipYCursorMoving) {
    FDrawHandler = AHandlerClass(this, AContainer, ASkipXCursorMoving, ASkipYCursorMoving);
    FDrawHandler->InitDraw();
    FState.Include(desDrawMode);
}

// Callers make sure draw mode is on, so FDrawHandler is set. TLeave frees the handler and clears
// draw mode even when FinDraw throws.
void TEngine::EndDraw(bool AApply) {
    struct TLeave {
        TEngine& E;
        ~TLeave() {
            E.FDrawHandler.reset();
            E.FState.Exclude(desDrawMode);
        }
    } Leave{*this};
    FDrawHandler->FinDraw(AApply);
}

// Cancelling goes through ProcessMouse with the root as sender, so it takes the same path as a
// posted cancel message.
void TEngine::CancelDraw() {
    if (!FState.Contains(desDrawMode))
        return;
    TMessage Cancel{CancelMessage(), 0, 0, 0};
    ProcessMouse(FRoot, Cancel);
}

void TEngine::ShowContextMenu(TPoint APoint) {
    // Any running operation is cancelled before the menu opens.
    CancelDraw();
    FDesigner->PopupContextMenu(APoint);
}
