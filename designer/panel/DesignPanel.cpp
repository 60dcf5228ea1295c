/*
 * Hosts a borderless inner form as a child window of this panel, and the engine attaches its
 * design root to that form's window. The panel keeps the form filling its client area on every
 * resize and when the panel's window is made. It parents the form only while IsUsed holds and the
 * panel has a window. It passes focus, mouse presses and colour, cursor and font changes on to the
 * form. FScrollCtrl is a child of the form that UpdateScrollCtrl sizes to the root's bounds, or to
 * nothing when there is no root.
 */
#include "designer/RVXDsgPanel.h"

#include "designer/engine/Engine.h"

#include "vcl/StockPublish.h"

TDesignPanelForm::TDesignPanelForm(TRVXCustomDesignPanel* ADesignPanel)
    : TCustomForm(nullptr), FDesignPanel(ADesignPanel) {
    SetBorderStyle(bsNone);
    HorzScrollBar()->SetVisible(false);
    VertScrollBar()->SetVisible(false);
}

bool TDesignPanelForm::SetFocusedControl(TWinControl*) {
    // Reports success without calling the base, so the form never takes focus for a control.
    return true;
}

void TDesignPanelForm::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    // The popup, caption and frame styles are removed and WS_CHILD is added, so the form's window
    // can sit inside the panel's window.
    Params.Style &=
        ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    Params.Style |= WS_CHILD | WS_GROUP | WS_TABSTOP;
    Params.ExStyle &= ~(WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE);
}

void TDesignPanelForm::CreateHandle() {
    TCustomForm::CreateHandle();
    // The root is attached to the new window only after the base has made it.
    if (FDesignPanel && FDesignPanel->IsUsed())
        FDesignPanel->Engine()->AttachRootToPanelForm(Handle());
}

void TDesignPanelForm::WndProc(TMessage& Message) {
    if (FDesignPanel && FDesignPanel->IsUsed()) {
        switch (Message.Msg) {
        case WM_DESTROY:
            // The root is detached while the form's window still exists, before the base handles
            // WM_DESTROY.
            FDesignPanel->Engine()->AttachRootToPanelForm(nullptr);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // A press with any mouse button on the form brings the engine's form into focus.
            FDesignPanel->Engine()->FocusForm();
            break;
        default:
            break;
        }
    }
    TCustomForm::WndProc(Message);
}

TRVXCustomDesignPanel::TRVXCustomDesignPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
    // Sets the default size of 185 x 41 and keeps the current position.
    SetBounds(Left(), Top(), 185, 41);
    // The inner form is shown once it is embedded in the panel's window (a child window cannot
    // exist before that).
    FForm = TDesignPanelForm::Create(this);
    // FScrollCtrl starts with zero size; UpdateScrollCtrl later gives it the root's bounds.
    FScrollCtrl = TControl::Create(FForm);
    FScrollCtrl->SetBounds(0, 0, 0, 0);
    FScrollCtrl->SetParent(FForm);
}

TRVXCustomDesignPanel::~TRVXCustomDesignPanel() {
    // FreeAndNil clears FForm, so the later FForm checks in DestroyWnd and WndProc skip the form.
    FreeAndNil(FForm);
}

void TRVXCustomDesignPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth,
                                      Integer AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    UpdateFormBounds();
}

void TRVXCustomDesignPanel::SetEngine(TEngine* AEngine) {
    FEng = AEngine;
    // The form is parented first, so the focus that is passed next can reach the new engine.
    UpdateFormParent();
    PassFocus();
}

void TRVXCustomDesignPanel::UpdateScrollCtrl() {
    TWinControl* Root = FEng ? FEng->Root() : nullptr;
    if (Root)
        FScrollCtrl->SetBounds(Root->Left(), Root->Top(), Root->Width(), Root->Height());
    else
        FScrollCtrl->SetBounds(0, 0, 0, 0);
}

TPopupMenu* TRVXCustomDesignPanel::GetPopupMenu() {
    // While the panel is in use it offers no popup menu of its own.
    return IsUsed() ? nullptr : TWinControl::GetPopupMenu();
}

void TRVXCustomDesignPanel::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
    // The classic look draws a single border as a sunken client edge.
    if (FBorderStyle == bsSingle) {
        if (Ctl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
    // Clearing CS_HREDRAW and CS_VREDRAW stops the whole window from being repainted on every size
    // change.
    Params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TRVXCustomDesignPanel::CreateHandle() {
    TWinControl::CreateHandle();
    // The form can be sized and parented only once the panel's window exists. It is shown only if
    // it actually got a parent window.
    UpdateFormBounds();
    UpdateFormParent();
    if (FForm->ParentWindow())
        ShowWindow(FForm->Handle(), SW_SHOW);
}

void TRVXCustomDesignPanel::DestroyWnd() {
    if (FForm)
        FForm->DestroyWindowHandle();
    TWinControl::DestroyWnd();
}

void TRVXCustomDesignPanel::UpdateFormBounds() {
    if (!HandleAllocated() || !FForm)
        return;
    RECT R;
    GetClientRect(Handle(), &R);
    FForm->SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TRVXCustomDesignPanel::UpdateFormParent() {
    if (!FForm)
        return;
    // A null parent detaches the form whenever the panel is not in use or has no window.
    const HWND Parent = IsUsed() && HandleAllocated() ? Handle() : nullptr;
    FForm->SetParentWindow(Parent);
    if (Parent)
        FForm->SetVisible(true);
}

void TRVXCustomDesignPanel::PassFocus() {
    // Focus is forwarded only while the panel is in use and holds focus itself.
    if (IsUsed() && Focused())
        FEng->FocusForm();
}

// The inner form takes over the panel's look, so the design surface around a root matches it.
void TRVXCustomDesignPanel::FollowAppearance(UINT Msg) {
    switch (Msg) {
    case CM_COLORCHANGED:
        FForm->SetColor(Color());
        break;
    case CM_CURSORCHANGED:
        FForm->SetCursor(Cursor());
        break;
    case CM_FONTCHANGED:
        FForm->SetFont(Font());
        break;
    default:
        break;
    }
}

void TRVXCustomDesignPanel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        // A left press takes focus only when the panel is a tab stop; a right press takes it
        // whenever the panel can be focused.
        if (TabStop() && CanFocus())
            SetFocus();
        break;
    case WM_RBUTTONDOWN:
        if (CanFocus())
            SetFocus();
        break;
    case WM_SETFOCUS:
        PassFocus();
        // WM_SETFOCUS returns early, so the base WndProc never sees it.
        return;
    default:
        // Every other message is checked for colour, cursor or font changes and then goes on to
        // the base.
        if (FForm)
            FollowAppearance(Message.Msg);
        break;
    }
    TWinControl::WndProc(Message);
}

void TRVXDesignPanel::Publish(TPublisher<TRVXDesignPanel>& P) {
    PublishWinControlBasics(P);
}
