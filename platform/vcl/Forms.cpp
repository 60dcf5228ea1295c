// TCustomForm: window styles from the border settings, showing and positioning, painting (or the
// designer's grid), focus bookkeeping, close requests and deferred release, designer plumbing.
#include "Forms.h"

#include "Application.h"
#include "GraphicsIcon.h"
#include "Menus.h"
#include "Screen.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

// Forms start hidden with their own colour and font and are added to Screen at once; the canvas is
// bound to the form so PaintWindow can draw through it.
TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csDoubleClicks};
    FVisible = false;
    FParentColor = false;
    FParentFont = false;
    FColor = clBtnFace;
    FWidth = 320;
    FHeight = 240;
    SetHearsOwnerBroadcasts(true); // forms are few, and their designer hook hears everything
    FIcon = TIcon::Create();
    FCanvas = TControlCanvas::Create();
    static_cast<TControlCanvas*>(FCanvas)->SetControl(this);
    Screen->AddForm(this);
}

// The system menu may still be null here; the canvas and icon always exist because the constructor
// creates them.
TCustomForm::~TCustomForm() {
    if (FSystemMenu)
        FSystemMenu->Free();
    FCanvas->Free();
    FIcon->Free();
}

void TCustomForm::AfterConstruction() {
    inherited::AfterConstruction();
    OnCreate(this);
}

// OnDestroy runs while the form is still listed by Screen and before the inherited teardown.
void TCustomForm::BeforeDestruction() {
    OnDestroy(this);
    Screen->RemoveForm(this);
    inherited::BeforeDestruction();
    FDesigner = nullptr;
}

void TCustomForm::SetDesigner(IDesignerHook* Value) {
    FDesigner = Value;
}

void TCustomForm::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // A form with a parent control or a ParentWindow stays a child window; only top-level forms
    // drop the child and tab-stop styles.
    bool Embedded = FParent || FParentWindow;
    if (!Embedded)
        Params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
    switch (FBorderStyle) {
    case bsNone:
        if (!Embedded)
            Params.Style |= WS_POPUP;
        break;
    case bsSingle:
    case bsToolWindow:
        Params.Style |= WS_CAPTION | WS_BORDER;
        break;
    case bsSizeable:
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        Params.Style |= WS_POPUP | WS_CAPTION;
        Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin)
        Params.ExStyle |= WS_EX_TOOLWINDOW;
    // Caption buttons apply only with a border, and dialogs can take the system menu but never the
    // minimise or maximise box.
    if (FBorderStyle != bsNone) {
        if (FBorderIcons.Contains(biSystemMenu))
            Params.Style |= WS_SYSMENU;
        if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMinimize))
            Params.Style |= WS_MINIMIZEBOX;
        if (FBorderStyle != bsDialog && FBorderIcons.Contains(biMaximize))
            Params.Style |= WS_MAXIMIZEBOX;
    }
}

void TCustomForm::CreateWnd() {
    inherited::CreateWnd();
    // The caption goes to the window once it exists; an empty text is not written.
    if (FText.size())
        SetWindowText(FHandle, FText.c_str());
    if (FMenu)
        ApplyMenu();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // Border styles are fixed when the window is created, so the handle is rebuilt and shown again
    // if it was visible; nothing happens while the form is being destroyed.
    if (HandleAllocated() && !ComponentState().Contains(csDestroying)) {
        bool Shown = IsWindowVisible(FHandle);
        DestroyHandle();
        HandleNeeded();
        if (Shown)
            ShowWindow(FHandle, SW_SHOW);
    }
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    FBorderIcons = Value;
    // Embedded forms and forms without a window only store the set; CreateParams reads it when the
    // window is made.
    if (!HandleAllocated() || FParent || FParentWindow)
        return;
    // The caption's buttons follow at once.
    TCreateParams Params;
    CreateParams(Params);
    constexpr DWORD Icons = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const DWORD Style = DWORD(GetWindowLongPtr(FHandle, GWL_STYLE));
    // Only the three caption-button bits come from a fresh CreateParams, and the other bits of the
    // live style stay; SWP_FRAMECHANGED makes the frame take them.
    SetWindowLongPtr(FHandle, GWL_STYLE, LONG_PTR((Style & ~Icons) | (Params.Style & Icons)));
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TCustomForm::SetWindowState(TWindowState Value) {
    FWindowState = Value;
    // A hidden window only keeps the state; ApplyShowing applies it when the form is shown.
    if (!HandleAllocated() || !IsWindowVisible(FHandle))
        return;
    ShowWindow(FHandle, Value == wsMinimized   ? SW_SHOWMINIMIZED
                        : Value == wsMaximized ? SW_SHOWMAXIMIZED
                                               : SW_RESTORE);
}

void TCustomForm::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Example: a 320 by 240 form whose adjusted frame is 16 wide and 39 tall answers 0, 0, 304, 201; a
// frame larger than the bounds gives 0.
TRect TCustomForm::ClientRect() {
    if (HandleAllocated() || FParent || FParentWindow)
        return inherited::ClientRect();
    TCreateParams Params;
    CreateParams(Params);
    RECT Frame{0, 0, 0, 0};
    AdjustWindowRectEx(&Frame, Params.Style, FMenu != nullptr, Params.ExStyle);
    return {0, 0, std::max(0, FWidth - Frame.Width()), std::max(0, FHeight - Frame.Height())};
}

void TCustomForm::ApplyShowing(bool Show) {
    if (FParent || FParentWindow) {
        inherited::ApplyShowing(Show);
        return;
    }
    // Showing a shown window or hiding a hidden one does nothing, so OnShow and OnHide run once
    // per change.
    if (Show == static_cast<bool>(IsWindowVisible(FHandle)))
        return;
    if (Show) {
        // Centring happens only before the first show, and all four centre positions centre on the
        // screen. Example: a 320-wide form on a 1920-wide screen gets Left 800.
        if (!FPositioned && (FPosition == poScreenCenter || FPosition == poDesktopCenter ||
                             FPosition == poMainFormCenter || FPosition == poOwnerFormCenter)) {
            SetBounds((GetSystemMetrics(SM_CXSCREEN) - FWidth) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - FHeight) / 2, FWidth, FHeight);
        }
        FPositioned = true;
        OnShow(this);
        ShowWindow(FHandle, SW_SHOW);
        // The state is applied after ShowWindow because SetWindowState ignores a window that is
        // not visible.
        if (FWindowState != wsNormal)
            SetWindowState(FWindowState);
    } else {
        OnHide(this);
        ShowWindow(FHandle, SW_HIDE);
    }
}

void TCustomForm::Show() {
    SetVisible(true);
    BringToFront();
}

// A top-level form is raised and activated only when its window exists and is visible.
void TCustomForm::BringToFront() {
    if (FParent) {
        inherited::BringToFront();
        return;
    }
    if (FHandle && IsWindowVisible(FHandle)) {
        SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetActiveWindow(FHandle);
    }
}

void TCustomForm::Paint() {
    OnPaint(this);
}

void TCustomForm::PaintWindow(HDC DC) {
    auto* Canvas = static_cast<TControlCanvas*>(FCanvas);
    // With a designer hook the designer's grid is painted and Paint, with OnPaint, is not run.
    if (FDesigner)
        Canvas->PaintOn(DC, [this] { FDesigner->PaintGrid(); });
    else
        Canvas->PaintOn(DC, [this] { Paint(); });
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    if (FActiveControl == Control)
        return;
    // Only a control on this form, other than the form itself, may become active; the focus moves
    // to it only while the form is active.
    if (Control && (Control == this || GetParentForm(Control) != this))
        throw EInvalidOperation("Invalid active control");
    FActiveControl = Control;
    if (Control && FActive && Control->CanFocus())
        Control->SetFocus();
}

// Never refuses. Focus on the form itself leaves the active control as it was, and Screen is told
// of a null focus only while this form is its active form.
bool TCustomForm::SetFocusedControl(TWinControl* Control) {
    FFocusedControl = Control;
    if (Control != this)
        FActiveControl = Control;
    if (Control)
        Screen->SetActive(this, Control);
    else if (Screen->ActiveForm() == this)
        Screen->SetActive(this, nullptr);
    return true;
}

void TCustomForm::FocusControl(TWinControl* Control) {
    FActiveControl = Control == this ? nullptr : Control;
    // The active control is recorded even while the form is hidden; the window focus moves only
    // when the form is shown.
    if (HandleAllocated() && IsWindowVisible(FHandle))
        ::SetFocus(Control->Handle());
}

bool TCustomForm::CanFocus() {
    if (FParent)
        return inherited::CanFocus();
    // A top-level form can take the focus only when it is visible and enabled and its window
    // exists and is shown.
    return FVisible && FEnabled && HandleAllocated() && IsWindowVisible(FHandle);
}

void TCustomForm::SetFocus() {
    if (FParent) {
        inherited::SetFocus();
        return;
    }
    // A top-level form gives the focus to its active control, or takes it itself when none is set.
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    ::SetFocus(FActiveControl ? FActiveControl->Handle() : Handle());
}

void TCustomForm::Activated(bool Value) {
    // Repeated activation messages with the same state run OnActivate or OnDeactivate only once.
    if (FActive == Value)
        return;
    FActive = Value;
    if (Value) {
        Screen->SetActive(this, FActiveControl);
        OnActivate(this);
    } else {
        OnDeactivate(this);
    }
}

bool TCustomForm::CloseQuery() {
    bool CanClose = true;
    OnCloseQuery(this, CanClose);
    return CanClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
    OnClose(this, Action);
}

void TCustomForm::Close() {
    // A modal form is not closed here: the modal loop sees the mrCancel and closes it.
    if (FFormState.Contains(fsModal)) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    // MDI children minimise when they have a minimise button and otherwise stay open; other forms
    // hide. OnClose may change the action.
    TCloseAction Action = FFormStyle == fsMDIChild
                              ? (FBorderIcons.Contains(biMinimize) ? caMinimize : caNone)
                              : caHide;
    DoClose(Action);
    if (Action == caNone)
        return;
    // Closing the main form ends the application whatever action OnClose chose, unless it chose
    // caNone.
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (Action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    // caFree releases the form after the current message.
    default:
        Release();
        break;
    }
}

void TCustomForm::Release() {
    // Posting lets the code that called Release finish with the form still alive; Dispatch frees
    // the form when CM_RELEASE arrives.
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::Dispatch(TMessage& Message) {
    // Menu and frame messages go first and end dispatch when either reports it handled the
    // message.
    if (MenuMessage(Message) || FrameMessage(Message))
        return;
    switch (Message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case CM_RELEASE:
        Free();
        return;
    case WM_ACTIVATE:
        Activated(LOWORD(Message.WParam) != WA_INACTIVE);
        // OnActivate may have activated another window (a form it showed): the focus and the
        // place on top stay with that one.
        if (LOWORD(Message.WParam) != WA_INACTIVE && GetActiveWindow() != FHandle)
            return;
        inherited::Dispatch(Message);
        // The window took the focus; it belongs to the active control (the first tab stop
        // when none was chosen), as when the form was last active.
        if (LOWORD(Message.WParam) != WA_INACTIVE && !ComponentState().Contains(csDesigning)) {
            if (!FActiveControl)
                FActiveControl = FindNextControl(nullptr, true, true, false);
            if (FActiveControl && FActiveControl->CanFocus())
                ::SetFocus(FActiveControl->Handle());
        }
        return;
    default:
        break;
    }
    inherited::Dispatch(Message);
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // References to a removed component are cleared so the form holds no pointer to it; a removed
    // menu is detached from the window through SetMenu.
    if (Operation == opRemove) {
        if (AComponent == FActiveControl)
            FActiveControl = nullptr;
        if (AComponent == FFocusedControl)
            FFocusedControl = nullptr;
        if (AComponent == FMenu)
            SetMenu(nullptr);
    }
    // The designer hears every notification, insertions as well as removals.
    if (FDesigner)
        FDesigner->Notification(AComponent, Operation);
}

void TCustomForm::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                 const std::string& NewName) {
    inherited::ValidateRename(AComponent, CurName, NewName);
    // The designer checks the rename too, after the inherited check.
    if (FDesigner)
        FDesigner->ValidateRename(AComponent, CurName, NewName);
}

void TCustomForm::GetChildren(TGetChildProc Proc, TComponent* Root) {
    // The controls, then the components without a parent (menus, timers, ...), as form files
    // list them.
    inherited::GetChildren(Proc, Root);
    // Components with a parent were already passed on as controls, so only those without one are
    // added, in the order of the component list.
    for (TComponent* C : ComponentList())
        if (!C->HasParent())
            Proc(C);
}
