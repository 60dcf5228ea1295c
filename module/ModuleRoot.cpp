// The module's lifetime, its root and the notifiers that hear about the root.
#include "ModuleMessages.h"
#include "RVXDsgModule.h"
#include "RootGeometry.h"

TRVXModule::TRVXModule(TComponent* AOwner)
    : TComponent(AOwner), FNotifiers(std::make_unique<TListenerList<IRVXModuleNotifier>>()) {
    RegisterCompChangeNotification(this, MakeEvent<&TRVXModule::CompsChanged>(this));
}

TRVXModule::~TRVXModule() {
    // Also when deleted without Free: the whole destruction runs here, while the members live,
    // so whoever hears of it (a designer unregistering its notifier) finds the module whole.
    TRVXModule::BeforeDestruction();
}

void TRVXModule::BeforeDestruction() {
    Teardown();
    TComponent::BeforeDestruction();
}

void TRVXModule::Teardown() {
    if (FTornDown)
        return;
    FTornDown = true;
    Destroying();
    UnregisterCompChangeNotification(this);
    SetRoot(nullptr);
    ClearEventHandlers();
    ClearFramesMap();
    FNotifiers.reset();
}

void TRVXModule::SetRoot(TComponent* Value) {
    if (Value == FRoot)
        return;
    ClearEventHandlers();
    ClearFramesMap();
    if (FRoot)
        FRoot->RemoveFreeNotification(this);
    FRoot = Value;
    FNameIndex.Attach(FRoot);
    if (FRoot)
        FRoot->FreeNotification(this);
    DoRootChange();
}

void TRVXModule::SetModuleName(const TRVXString& Value) {
    if (Value != FModuleName)
        FModuleName = Value;
}

void TRVXModule::AddNotifier(IRVXModuleNotifier* ANotifier) {
    if (FNotifiers)
        FNotifiers->Add(ANotifier);
}

void TRVXModule::RemoveNotifier(IRVXModuleNotifier* ANotifier) {
    if (FNotifiers)
        FNotifiers->Remove(ANotifier);
}

void TRVXModule::DoRootChange() {
    if (FNotifiers)
        FNotifiers->ForEach([this](IRVXModuleNotifier* Notifier) { Notifier->RootChange(this); });
}

void TRVXModule::DoRootReloaded() {
    if (FNotifiers)
        FNotifiers->ForEach([this](IRVXModuleNotifier* Notifier) { Notifier->RootReloaded(this); });
}

void TRVXModule::DoCompsModified() {
    OnCompsModified(this);
}

void TRVXModule::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent == this || !AComponent)
        return;
    if (AComponent == FRoot)
        SetRoot(nullptr);
    else
        DeleteEventHandlersOf(AComponent);
    RemoveFrameOf(AComponent);
}

void TRVXModule::CompsChanged(TObject* Sender, TList* AChangedComps) {
    if (Sender == this || !FRoot || !AChangedComps)
        return;
    for (void* Item : *AChangedComps)
        if (IsOwnedByRoot(dynamic_cast<TPersistent*>(static_cast<TObject*>(Item)))) {
            DoCompsModified();
            return;
        }
}

bool TRVXModule::IsOwnedByRoot(TPersistent* APersistent) const {
    for (TPersistent* P = APersistent; P; P = P->GetOwner())
        if (P == FRoot)
            return true;
    return false;
}

void TRVXModule::RequireRoot() const {
    RVX_ASSERT(FRoot, SRVXRootNotAssigned, SRVXModuleUnit);
}

TPoint TRVXModule::ClientToScreen(const TPoint& APoint) const {
    RequireRoot();
    return RootClientToScreen(FRoot, APoint);
}

TPoint TRVXModule::ScreenToClient(const TPoint& APoint) const {
    RequireRoot();
    return RootScreenToClient(FRoot, APoint);
}

void TRVXModule::Publish(TPublisher<TRVXModule>& P) {
    P.Property("OnCompsModified", &TRVXModule::OnCompsModified);
    P.Property("OnGetCompRef", &TRVXModule::OnGetCompRef);
    P.Property("OnGetCompRefList", &TRVXModule::OnGetCompRefList);
    P.Property("OnGetCompRefName", &TRVXModule::OnGetCompRefName);
    P.Property("OnGetUniqueCompName", &TRVXModule::OnGetUniqueCompName);
    P.Property("OnValidateCompName", &TRVXModule::OnValidateCompName);
    PublishStreamingEvents(P);
}
