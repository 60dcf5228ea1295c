// The designer's lock methods and the deletion of the selection, which honours the locks.
#include "LockModes.h"

#include "designer/DesignerMessages.h"
#include "designer/engine/Engine.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"

void TRVXCustomDesigner::LockComponent(TComponent* AComponent, TRVXDesignerLockMode ALockMode) {
    CheckActive();
    // Resolves the component to the control that holds its lock bits. SetControlLockMode leaves
    // the root and controls that are not design controls unchanged.
    FEng->SetControlLockMode(FEng->GetControlOrRaise(AComponent), ALockMode);
}

void TRVXCustomDesigner::LockAll(TRVXDesignerLockMode ALockMode) {
    CheckActive();
    // Only components the root owns directly are covered, walked over a copy of the list.
    // Components without a control are skipped instead of making GetControlOrRaise raise.
    for (TComponent* Component : std::vector<TComponent*>(FEng->Root()->ComponentList()))
        if (FEng->GetControlOf(Component))
            LockComponent(Component, ALockMode);
}

void TRVXCustomDesigner::LockSelected(TRVXDesignerLockMode ALockMode) {
    CheckActive();
    for (int I = 0; I < FSelection->Count(); ++I)
        if (auto* Component = dynamic_cast<TComponent*>(FSelection->Item(I)))
            LockComponent(Component, ALockMode);
}

TRVXDesignerLockMode TRVXCustomDesigner::GetLockMode(TComponent* AComponent) {
    if (!FEng)
        return {};
    return ControlLockMode(FEng->GetControlOrRaise(AComponent));
}

bool TRVXCustomDesigner::TryGetLockMode(TComponent* AComponent, TRVXDesignerLockMode& ALockMode) {
    ALockMode = {};
    // Unlike GetLockMode this never raises. With no engine, a null component, or a component
    // without a control, it returns false and an empty set.
    TControl* Control = FEng && AComponent ? FEng->GetControlOf(AComponent) : nullptr;
    if (!Control)
        return false;
    ALockMode = ControlLockMode(Control);
    return true;
}

void TRVXCustomDesigner::ClearAllLocks() {
    CheckActive();
    FEng->ClearAllLocks();
}

void TRVXCustomDesigner::DeleteSelectedComponents() {
    CheckActive();
    FEng->DeleteSelection();
}

void TEngine::DeleteSelection() {
    CancelDraw();
    const int Count = FSelCtrls->GetCount();
    // Nothing is deleted when the selection is empty or holds only the root.
    if (Count == 0 || (Count == 1 && FSelCtrls->GetItems(0) == FRoot))
        return;
    {
        TSelUpdateScope Update(*FSelCtrls);
        TControl* FirstLocked = nullptr;
        bool SeveralLocked = false;
        for (int I = 0; I < Count; ++I) {
            TControl* Control = FSelCtrls->GetItems(I);
            // A control counts as locked when it or one of its direct children has lmNoDelete. The
            // root is passed over because it is never deleted.
            if (Control == FRoot || !ControlTreeLockMode(Control).Contains(lmNoDelete))
                continue;
            if (FirstLocked)
                SeveralLocked = true;
            else
                FirstLocked = Control;
        }
        // All locks are checked before any component is freed, so a refused deletion removes
        // nothing.
        if (SeveralLocked)
            throw ERVXDesigner(SSomeComponentsLocked);
        if (FirstLocked)
            throw ERVXDesigner(Format(SComponentLocked, {GetComponentOf(FirstLocked)->Name()}));
        // The walk runs from the end. Freeing one component can take more than one control out of
        // the selection, so each step clamps the index to the current count.
        for (int I = FSelCtrls->GetCount() - 1; I >= 0;
             I = std::min(I - 1, FSelCtrls->GetCount() - 1)) {
            TControl* Control = FSelCtrls->GetItems(I);
            if (Control != FRoot)
                GetComponentOf(Control)->Free();
        }
    }
    Modified();
}
