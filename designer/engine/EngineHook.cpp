// The engine's answers to the platform's designer callbacks: modification, component insertion
// and removal, renaming, unique names, and the root form's close request.
#include "Engine.h"

#include "designer/DesignerMessages.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"
#include "vcl/Application.h"

// Increments the components serial first, so the handle and icon refreshes, the editor windows and
// the DoChange handler all run after the count has already moved on.
void TEngine::Modified() {
    ++FComponentsSerial;
    UpdateAllHandles();
    UpdateIcons();
    FDesigner->EditorWindows()->UpdateAll();
    FDesigner->DoChange();
}

// Every notification bumps the serial. A removed control leaves the engine selection. An inserted
// non-control gets an icon only when nonvisual components are shown, it has no icon yet and the
// designer does not hide it. Any other operation on a non-control frees its icon. Each component
// removal rebuilds AllComponents, and the designer hears of every object last, components or not.
void TEngine::Notification(TPersistent* AnObject, TOperation Operation) {
    ++FComponentsSerial;
    if (auto* Component = dynamic_cast<TComponent*>(AnObject)) {
        if (auto* Control = dynamic_cast<TControl*>(Component)) {
            if (Operation == opRemove && FSelCtrls)
                FSelCtrls->Remove(Control);
        } else if (Operation == opInsert) {
            if (FDesigner->ShowNonvisualComponents() && !FindIcon(Component) &&
                !FDesigner->IsHiddenComponent(Component))
                CreateIcon(Component);
        } else {
            FreeIcon(Component);
        }
        if (Operation == opRemove)
            UpdateAllComponents();
    }
    FDesigner->DoNotification(AnObject, Operation);
}

TCustomForm* TEngine::GetCustomForm() {
    return dynamic_cast<TCustomForm*>(FRoot);
}

void TEngine::SetCustomForm(TCustomForm*) {
    throw ERVXDesigner(SNotImplemented);
}

bool TEngine::GetIsControl() {
    return FRoot->IsControl();
}

void TEngine::SetIsControl(bool Value) {
    FRoot->SetIsControl(Value);
}

// A null component stands for the root. Only design controls with a non-empty new name are checked
// against the module; for any other component, the new name only reaches its icon.
void TEngine::ValidateRename(TComponent* AComponent, const std::string&,
                             const std::string& NewName) {
    if (!AComponent)
        AComponent = FRoot;
    auto* Control = dynamic_cast<TControl*>(AComponent);
    if (Control) {
        if (!IsDesignControl(Control, true) || NewName.empty())
            return;
        TRVXModule* Module = FDesigner->Module();
        TRVXString ErrorMsg;
        if (!Module->IsValidCompName(AComponent, NewName, ErrorMsg))
            throw ERVXDesigner(ErrorMsg.empty() ? Format(SInvalidComponentName, {NewName})
                                                : ErrorMsg);
        // A rename that only changes letter case renames the component to itself.
        TComponent* Holder =
            AComponent->Owner() ? AComponent->Owner()->FindComponent(NewName) : nullptr;
        if (Holder != AComponent && !Module->IsUniqueCompName(NewName))
            throw ERVXDesigner(Format(SComponentNameExists, {NewName}));
        return;
    }
    if (TNonvisualControl* Icon = FindIcon(AComponent))
        Icon->Renaming(NewName);
}

std::string TEngine::UniqueName(const std::string& BaseName) {
    return FDesigner->Module()->GetUniqueCompName(BaseName);
}

// The root form never closes by itself: the host decides what a close request does.
void TEngine::CloseRoot() {
    // caHide is the default that DoDesignFormClose may change; caNone stops everything that
    // follows.
    TCloseAction Action = caHide;
    FDesigner->DoDesignFormClose(Action);
    if (Action == caNone)
        return;
    // Callers reach this only for a root that is a form, which is what makes the static cast hold.
    // When that form is the application's main form, any action but caNone ends the application.
    auto* RootForm = static_cast<TCustomForm*>(FRoot);
    if (Application && Application->MainForm() == RootForm) {
        Application->Terminate();
        return;
    }
    switch (Action) {
    case caHide:
        ShowRoot(false);
        break;
    case caFree:
        RootForm->Release();
        break;
    case caMinimize:
        // Minimizing is skipped for a root whose window is not shown, so a hidden root is not made
        // visible as an icon.
        if (IsRootVisible())
            ShowWindow(RootForm->Handle(), SW_SHOWMINIMIZED);
        break;
    case caNone:
        break;
    }
}
