/*
 * Keeps an ordered list of design objects and reports each change to its listeners, then OnChange.
 * Every mutating method ends in Change, which only marks the change while a BeginUpdate is open;
 * the EndUpdate that brings the count to zero sends one pending notification. DoChange stays
 * silent once the component is destroying.
 */
#include "RVXDsgObjects.h"

TRVXDesignObjects::TRVXDesignObjects(TComponent* AOwner)
    : TComponent(AOwner), FNotifiers(std::make_unique<TListenerList<IRVXDsgObjsNotifier>>()) {}

void TRVXDesignObjects::BeforeDestruction() {
    Destroying();
    // The listener list is freed here, so AddNotifier and RemoveNotifier find it null during the
    // inherited destruction and do nothing.
    FNotifiers.reset();
    TComponent::BeforeDestruction();
}

void TRVXDesignObjects::AddNotifier(IRVXDsgObjsNotifier* ANotifier) {
    if (FNotifiers)
        FNotifiers->Add(ANotifier);
}

void TRVXDesignObjects::RemoveNotifier(IRVXDsgObjsNotifier* ANotifier) {
    if (FNotifiers)
        FNotifiers->Remove(ANotifier);
}

void TRVXDesignObjects::Clear() {
    FItems.Clear();
    Change();
}

void TRVXDesignObjects::Add(TPersistent* AItem) {
    FItems.Add(AItem);
    Change();
}

void TRVXDesignObjects::Delete(int AIndex) {
    FItems.Delete(AIndex);
    Change();
}

void TRVXDesignObjects::Remove(TPersistent* AItem) {
    FItems.Remove(AItem);
    Change();
}

void TRVXDesignObjects::SetItems(const TList* AItems) {
    FItems.Clear();
    if (AItems)
        for (void* Item : *AItems)
            FItems.Add(Item);
    Change();
}

void TRVXDesignObjects::SetOne(TPersistent* AItem) {
    FItems.Clear();
    FItems.Add(AItem);
    Change();
}

void TRVXDesignObjects::CopyFrom(const TRVXDesignObjects* AObjects) {
    if (AObjects) {
        // Counted first: copying a list into itself doubles it once.
        const int N = AObjects->Count();
        for (int I = 0; I < N; ++I)
            FItems.Add(AObjects->Item(I));
    }
    Change();
}

void TRVXDesignObjects::GetItems(TList* AResult) const {
    for (void* Item : FItems)
        AResult->Add(Item);
}

void TRVXDesignObjects::GetComps(TList* AResult) const {
    // Items that are not components, null included, are left out by the dynamic_cast.
    for (void* Item : FItems)
        if (auto* Component = dynamic_cast<TComponent*>(static_cast<TPersistent*>(Item)))
            AResult->Add(Component);
}

void TRVXDesignObjects::EndUpdate() {
    --FUpdateCount;
    if (FUpdateCount == 0 && FChanged)
        Change();
}

void TRVXDesignObjects::Change() {
    // Cleared first so a notification sent now leaves nothing pending; inside an update it is set
    // again, and EndUpdate then sends one notification for any number of changes.
    FChanged = false;
    if (FUpdateCount != 0) {
        FChanged = true;
        return;
    }
    DoChange();
}

void TRVXDesignObjects::DoChange() {
    if (ComponentState().Contains(csDestroying))
        return;
    if (FNotifiers)
        FNotifiers->ForEach([this](IRVXDsgObjsNotifier* Notifier) { Notifier->Changed(this); });
    OnChange(this);
}

void TRVXDesignObjects::Publish(TPublisher<TRVXDesignObjects>& P) {
    P.Property("OnChange", &TRVXDesignObjects::OnChange);
}
