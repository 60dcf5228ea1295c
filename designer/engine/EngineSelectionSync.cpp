// Keeping the engine selection and the designer's Selection list equal in both directions,
// rebuilding AllComponents, and refreshing grab handles.
#include "Engine.h"

#include "designer/selection/MouseHandles.h"
#include "designer/selection/SelCtrls.h"

#include <unordered_set>

void TEngine::SetSelection(TList* AList) {
    // Items missing from AList are deleted from the end, so the remaining indices stay valid; then
    // every list item is added, all inside one update scope.
    TSelUpdateScope Update(*FSelCtrls);
    std::unordered_set<const void*> Wanted(AList->begin(), AList->end());
    for (int I = FSelCtrls->GetCount() - 1; I >= 0; --I)
        if (!Wanted.count(FSelCtrls->GetItems(I)))
            FSelCtrls->Delete(I);
    for (void* Item : *AList)
        FSelCtrls->Add(static_cast<TControl*>(Item));
}

void TEngine::SelectAllComponents() {
    TSelUpdateScope Update(*FSelCtrls);
    // Iterates a copy of the root's component list, so changes to that list during Add do not
    // disturb the loop.
    for (TComponent* Component : std::vector<TComponent*>(FRoot->ComponentList())) {
        TControl* Control = GetControlOf(Component);
        if (Control && IsDesignControl(Control, true))
            FSelCtrls->Add(Control);
    }
}

void TEngine::UpdateAllHandles() {
    // Does nothing before the selection exists; the handle list is iterated as a snapshot under a
    // defer scope.
    if (!FSelCtrls)
        return;
    TDeferScope Defer(*FSelCtrls);
    for (TMouseHandleBase* Handle : FMouseHandles.Snapshot())
        Handle->Update();
}

// Every handle belongs to the selection item of its control: the item's eight are the ones.
void TEngine::UpdateControlHandles(TControl* AControl) {
    TDeferScope Defer(*FSelCtrls);
    if (TSelCtrlItem* Item = FSelCtrls->ItemOf(AControl))
        for (int Pos = ppTopLeft; Pos <= ppLeft; ++Pos)
            Item->Handle(TMouseHandlePos(Pos))->Update();
}

namespace {
// Sets a state flag for its lifetime, also when an error leaves early.
class TStateFlag {
public:
    // Not copyable, so each flag is set and cleared exactly once.
    TStateFlag(TEngState& AState, TEngStateItem AItem) : FState(AState), FItem(AItem) {
        FState.Include(FItem);
    }
    ~TStateFlag() { FState.Exclude(FItem); }
    TStateFlag(const TStateFlag&) = delete;
    TStateFlag& operator=(const TStateFlag&) = delete;

private:
    TEngState& FState;
    TEngStateItem FItem;
};
} // namespace

void TEngine::SyncDesignerSelection() {
    // The two update flags break the loop between the two selections: setting the designer's
    // Selection may call back into SyncEngineSelection, which returns while desUpdatingDesSeln is
    // set.
    if (FState.Contains(desUpdatingEngSeln))
        return;
    TStateFlag Flag(FState, desUpdatingDesSeln);
    TList Comps;
    FSelCtrls->GetComps(&Comps);
    if (FDesigner->ExcludeRoot())
        Comps.Remove(FRoot);
    FDesigner->Selection()->SetItems(&Comps);
}

void TEngine::SyncEngineSelection() {
    if (FState.Contains(desUpdatingDesSeln))
        return;
    TStateFlag Flag(FState, desUpdatingEngSeln);
    TList Comps;
    FDesigner->Selection()->GetComps(&Comps);
    // Walked from the end so deletions keep indices valid. Controls stay only if they are design
    // controls, other components only if they have an icon.
    for (int I = Comps.Count() - 1; I >= 0; --I) {
        auto* Component = static_cast<TComponent*>(Comps.Items(I));
        auto* Control = dynamic_cast<TControl*>(Component);
        const bool Keep = Control ? IsDesignControl(Control, true) : FindIcon(Component) != nullptr;
        if (!Keep)
            Comps.Delete(I);
    }
    TList Controls;
    // After that filter, GetControlOrRaise finds a control or icon for each item, so it does not
    // throw here.
    for (void* Item : Comps)
        Controls.Add(GetControlOrRaise(static_cast<TComponent*>(Item)));
    SetSelection(&Controls);
}

void TEngine::UpdateAllComponents() {
    TRVXDesignObjects* All = FDesigner->AllComponents();
    if (!All)
        return;
    TList List;
    // The root comes first unless the designer excludes it; then come the components it owns, in
    // order.
    if (!FDesigner->ExcludeRoot())
        List.Add(FRoot);
    CollectComponents(FRoot, List, true);
    All->SetItems(&List);
}

// Skips components being destroyed and controls the designer makes transparent. It watches each
// collected component when AWatch is set and follows inline frames, so a frame's components come
// right after the frame.
void TEngine::CollectComponents(TComponent* AOwner, TList& AResult, bool AWatch) {
    for (TComponent* Component : AOwner->ComponentList()) {
        if (Component->ComponentState().Contains(csDestroying))
            continue;
        if (auto* Control = dynamic_cast<TControl*>(Component))
            if (FDesigner->DoGetTransparence(Control))
                continue;
        if (AWatch)
            FCompNotifier->AddComp(Component);
        AResult.Add(Component);
        if (IsInlineFrame(Component))
            CollectComponents(Component, AResult, AWatch);
    }
}

void TEngine::MoveControlTo(TControl* AControl, Integer ALeft, Integer ATop) {
    // The root and non-design controls are never moved; the width and height are kept.
    if (AControl == FRoot || !IsDesignControl(AControl, false))
        return;
    AControl->SetBounds(ALeft, ATop, AControl->Width(), AControl->Height());
    Modified();
}

void TEngine::FocusForm() {
    if (FForm->HandleAllocated())
        ::SetFocus(FForm->Handle());
}

bool TEngine::IsFormFocused() {
    return FForm->Focused();
}

bool TEngine::CanFocusForm() {
    return FForm->CanFocus();
}

bool TEngine::IsRootVisible() {
    // A root without a window handle counts as hidden, and no handle is created just to ask.
    return FRoot->HandleAllocated() && IsWindowVisible(FRoot->Handle());
}

void TEngine::ShowRoot(bool AVisible) {
    ShowWindow(FRoot->Handle(), AVisible ? SW_SHOW : SW_HIDE);
}

TEngCompNotifier::TEngCompNotifier(TEngine* ADEng) : TComponent(nullptr), FDEng(ADEng) {}

TEngCompNotifier::~TEngCompNotifier() {
    Clear();
}

void TEngCompNotifier::AddComp(TComponent* AComp) {
    // A null component or one already in the set is ignored, so FreeNotification is requested once
    // per component.
    if (!AComp || !FWatched.insert(AComp).second)
        return;
    AComp->FreeNotification(this);
}

void TEngCompNotifier::RemoveComp(TComponent* AComp) {
    if (!FWatched.erase(AComp))
        return;
    AComp->RemoveFreeNotification(this);
}

void TEngCompNotifier::Clear() {
    // The set is emptied before any RemoveFreeNotification call, so a notification arriving
    // meanwhile finds nothing to erase.
    std::unordered_set<TComponent*> Watched;
    Watched.swap(FWatched);
    for (TComponent* Comp : Watched)
        Comp->RemoveFreeNotification(this);
}

void TEngCompNotifier::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Each event is forwarded to the engine; a removed component is then no longer watched.
    FDEng->Notification(AComponent, Operation);
    if (Operation == opRemove)
        RemoveComp(AComponent);
}
