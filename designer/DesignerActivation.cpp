// Switching the designer on and off, and the public operations that need it active.
#include "RVXDsgDesigner.h"

#include "DesignerMessages.h"
#include "RVXDsgPanel.h"
#include "engine/Engine.h"
#include "locks/LockModes.h"
#include "selection/SelCtrls.h"

#include "rtl/Format.h"
#include "vcl/DragDrop.h"

// Checks run in order: the module needs a TWinControl root, then a selection must exist, then a
// non-form root must have no parent and needs a design panel, and last the panel must not already
// be in use. Each failure throws ERVXDesigner before any state changes.
void TRVXCustomDesigner::CheckActivation() {
    if (!FModule || !FModule->Root() || !dynamic_cast<TWinControl*>(FModule->Root()))
        throw ERVXDesigner(SDesignControlNotSpecified);
    if (!FSelection)
        throw ERVXDesigner(SSelectionNotSpecified);
    auto* Root = static_cast<TWinControl*>(FModule->Root());
    // A form root is designed in place; any other root control has to be parentless and placed
    // through the design panel.
    if (!dynamic_cast<TCustomForm*>(Root)) {
        if (Root->Parent())
            throw ERVXDesigner(SDesignControlParentMustBeNil);
        if (!FDesignPanel)
            throw ERVXDesigner(SDesignPanelNotSpecified);
    }
    if (FDesignPanel && FDesignPanel->IsUsed())
        throw ERVXDesigner(Format(SDesignPanelUsed, {FDesignPanel->Name()}));
}

void TRVXCustomDesigner::SetActive(bool Value) {
    // A repeated value returns at once, so calling this twice does not rebuild the engine.
    if (Value == FActive)
        return;
    if (Value) {
        // The engine is built only after every check passes. If CheckActivation throws, FActive
        // stays false and no engine exists.
        CheckActivation();
        FEng = std::make_unique<TEngine>(this, static_cast<TWinControl*>(FModule->Root()),
                                         FDesignPanel);
    } else {
        FEng.reset();
    }
    // FActive is set before the engine set-up below: locks are cleared first, then the selection
    // is synced, then every component is updated.
    FActive = Value;
    if (FActive) {
        FEng->ClearAllLocks();
        FEng->SyncEngineSelection();
        FEng->UpdateAllComponents();
    }
    NotifyActiveChanged();
}

void TRVXCustomDesigner::NotifyActiveChanged() {
    if (!FServiceProvider)
        return;
    TOwnedPtr<TList> Notifiers = DesignerNotifiers();
    // Every notifier hears ActiveChanged first. Focus is then sent in a second pass, with Focused
    // checked again for each notifier.
    for (void* Item : *Notifiers)
        static_cast<IRVXDesignerNotifier*>(Item)->ActiveChanged(this);
    for (void* Item : *Notifiers)
        if (Focused())
            static_cast<IRVXDesignerNotifier*>(Item)->Focus(this);
}

bool TRVXCustomDesigner::Focused() const {
    // Unlike SetFocus, Focused and CanFocus return false when the designer is inactive instead of
    // calling CheckActive.
    return FActive && FEng && FEng->IsFormFocused();
}

bool TRVXCustomDesigner::CanFocus() const {
    return FActive && FEng && FEng->CanFocusForm();
}

void TRVXCustomDesigner::SetFocus() {
    CheckActive();
    FEng->FocusForm();
}

bool TRVXCustomDesigner::RootVisible() const {
    CheckActive();
    return FEng->IsRootVisible();
}

void TRVXCustomDesigner::SetRootVisible(bool Value) {
    CheckActive();
    FEng->ShowRoot(Value);
}

void TRVXCustomDesigner::DragDrop(TObject* ASource, Integer AX, Integer AY) {
    OnDragDrop(this, ASource, AX, AY);
}

TComponent* TRVXCustomDesigner::ComponentAtPos(const TPoint& APos) {
    CheckActive();
    // The position is taken in the module's client coordinates and turned into screen coordinates.
    // The control found there is mapped to its design control and then to its component, with null
    // when either step finds nothing.
    TControl* Control = FindDragTarget(FModule->ClientToScreen(APos), true);
    if (!Control)
        return nullptr;
    TControl* Design = FEng->FindDesignControl(Control);
    return Design ? FEng->GetComponentOf(Design) : nullptr;
}

bool TRVXCustomDesigner::IsDesignComponent(TComponent* AComponent) {
    CheckActive();
    TControl* Control = FEng->GetControlOf(AComponent);
    return Control && FEng->IsDesignControl(Control, true);
}

void TRVXCustomDesigner::GetComponentPosition(TComponent* AComponent, Integer& ALeft,
                                              Integer& ATop) {
    CheckActive();
    // The outputs are zeroed first, so a component without a control reports 0,0.
    ALeft = 0;
    ATop = 0;
    if (TControl* Control = FEng->GetControlOf(AComponent)) {
        ALeft = Control->Left();
        ATop = Control->Top();
    }
}

void TRVXCustomDesigner::SetComponentPosition(TComponent* AComponent, Integer ALeft, Integer ATop) {
    CheckActive();
    if (TControl* Control = FEng->GetControlOf(AComponent))
        FEng->MoveControlTo(Control, ALeft, ATop);
}

void TRVXCustomDesigner::CancelMode() {
    CheckActive();
    FEng->CancelDraw();
}

void TRVXCustomDesigner::UpdateComponent(Integer AIndex) {
    CheckActive();
    // AIndex indexes the engine's list of selected controls.
    FEng->UpdateControlHandles(FEng->SelCtrls()->GetItems(AIndex));
}

void TRVXCustomDesigner::SelectAll() {
    CheckActive();
    FEng->SelectAllComponents();
}

void TRVXCustomDesigner::UpdateSelected() {
    CheckActive();
    FEng->UpdateAllHandles();
}

void TRVXCustomDesigner::UpdateNonvisualComponents() {
    // Unlike its neighbours, this makes no CheckActive call. It does nothing when there is no
    // engine or when non-visual components are hidden.
    if (FEng && FShowNonvisualComponents)
        FEng->RecreateIcons();
}

void TRVXCustomDesigner::UpdateAllComponentsCollection() {
    if (FEng)
        FEng->UpdateAllComponents();
}
