// The module's lifetime, its root and the notifiers that hear about the root.
#include "ModuleMessages.h"
#include "ModulePrivate.h"
#include "RootGeometry.h"

TRVXModule::TRVXModule(TComponent* AOwner)
    : TComponent(AOwner), FPrivate(std::make_unique<TRVXModulePrivate>(*this)) {
    // The registration binds CompsChanged to the private part, so FPrivate must already exist; the
    // module itself is the key, so Teardown can unregister it with &FModule alone.
    RegisterCompChangeNotification(this,
                                   MakeEvent<&TRVXModulePrivate::CompsChanged>(FPrivate.get()));
}

TRVXModule::~TRVXModule() {
    // Also when deleted without Free: the whole destruction runs here, while the private part
    // lives, so whoever hears of it (a designer unregistering its notifier) finds the module whole.
    TRVXModule::BeforeDestruction();
}

// This runs twice when a module is freed (once from Free, once from the destructor), so Teardown
// guards itself with FTornDown.
void TRVXModule::BeforeDestruction() {
    FPrivate->Teardown();
    TComponent::BeforeDestruction();
}

// The order matters: unregistering first stops CompsChanged during the root change, and
// SetRoot(nullptr) sends RootChange while the notifiers still exist. Resetting FNotifiers last
// turns AddNotifier, RemoveNotifier and the Do… broadcasts into no-ops from then on.
void TRVXModulePrivate::Teardown() {
    if (FTornDown)
        return;
    FTornDown = true;
    FModule.Destroying();
    UnregisterCompChangeNotification(&FModule);
    FModule.SetRoot(nullptr);
    ClearEventHandlers();
    ClearFramesMap();
    FNotifiers.reset();
}

TComponent* TRVXModule::Root() const {
    return FPrivate->FRoot;
}

void TRVXModule::SetRoot(TComponent* Value) {
    if (Value == FPrivate->FRoot)
        return;
    // Handler records and frame entries belong to the old root, so they go before the swap.
    FPrivate->ClearEventHandlers();
    FPrivate->ClearFramesMap();
    // The free notification moves from the old root to the new one, so Notification can detect the
    // root's deletion.
    if (FPrivate->FRoot)
        FPrivate->FRoot->RemoveFreeNotification(this);
    FPrivate->FRoot = Value;
    FPrivate->FNameIndex.Attach(FPrivate->FRoot);
    if (FPrivate->FRoot)
        FPrivate->FRoot->FreeNotification(this);
    DoRootChange();
}

const TRVXString& TRVXModule::ModuleName() const {
    return FPrivate->FModuleName;
}

void TRVXModule::SetModuleName(const TRVXString& Value) {
    if (Value != FPrivate->FModuleName)
        FPrivate->FModuleName = Value;
}

TRVXModuleState TRVXModule::State() const {
    return FPrivate->FState;
}

void TRVXModule::AddNotifier(IRVXModuleNotifier* ANotifier) {
    if (FPrivate->FNotifiers)
        FPrivate->FNotifiers->Add(ANotifier);
}

void TRVXModule::RemoveNotifier(IRVXModuleNotifier* ANotifier) {
    if (FPrivate->FNotifiers)
        FPrivate->FNotifiers->Remove(ANotifier);
}

void TRVXModule::DoRootChange() {
    if (FPrivate->FNotifiers)
        FPrivate->FNotifiers->ForEach(
            [this](IRVXModuleNotifier* Notifier) { Notifier->RootChange(this); });
}

void TRVXModule::DoRootReloaded() {
    if (FPrivate->FNotifiers)
        FPrivate->FNotifiers->ForEach(
            [this](IRVXModuleNotifier* Notifier) { Notifier->RootReloaded(this); });
}

void TRVXModule::DoCompsModified() {
    OnCompsModified(this);
}

// Only removals of other components matter. A removed root takes all handler records with it
// through SetRoot(nullptr); any other component loses only its own. In both cases its frame entry
// goes.
void TRVXModule::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent == this || !AComponent)
        return;
    if (AComponent == FPrivate->FRoot)
        SetRoot(nullptr);
    else
        FPrivate->DeleteEventHandlersOf(AComponent);
    FPrivate->RemoveFrameOf(AComponent);
}

// This ignores changes the module reported itself, changes with no root, and a null list. It calls
// DoCompsModified at most once per call, at the first item owned under the root.
void TRVXModulePrivate::CompsChanged(TObject* Sender, TList* AChangedComps) {
    if (Sender == &FModule || !FRoot || !AChangedComps)
        return;
    for (void* Item : *AChangedComps)
        if (IsOwnedByRoot(dynamic_cast<TPersistent*>(static_cast<TObject*>(Item)))) {
            FModule.DoCompsModified();
            return;
        }
}

// This walks the GetOwner chain, and the root itself counts. Example: for a component owned by a
// panel on the root, the chain goes component, panel, root and returns true.
bool TRVXModulePrivate::IsOwnedByRoot(TPersistent* APersistent) const {
    for (TPersistent* P = APersistent; P; P = P->GetOwner())
        if (P == FRoot)
            return true;
    return false;
}

void TRVXModule::RequireRoot() const {
    RVX_ASSERT(FPrivate->FRoot, SRVXRootNotAssigned, SRVXModuleUnit);
}

TPoint TRVXModule::ClientToScreen(const TPoint& APoint) const {
    RequireRoot();
    return RootClientToScreen(FPrivate->FRoot, APoint);
}

TPoint TRVXModule::ScreenToClient(const TPoint& APoint) const {
    RequireRoot();
    return RootScreenToClient(FPrivate->FRoot, APoint);
}

// The streaming events are published by PublishStreamingEvents, after the module's own.
void TRVXModule::Publish(TPublisher<TRVXModule>& P) {
    P.Property("OnCompsModified", &TRVXModule::OnCompsModified);
    P.Property("OnGetCompRef", &TRVXModule::OnGetCompRef);
    P.Property("OnGetCompRefList", &TRVXModule::OnGetCompRefList);
    P.Property("OnGetCompRefName", &TRVXModule::OnGetCompRefName);
    P.Property("OnGetUniqueCompName", &TRVXModule::OnGetUniqueCompName);
    P.Property("OnValidateCompName", &TRVXModule::OnValidateCompName);
    PublishStreamingEvents(P);
}
