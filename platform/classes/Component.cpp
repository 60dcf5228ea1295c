/*
 * Implements component ownership. Each owner holds its owned components in FComponents, a name
 * index in FComponentsByName, and the subset that hears its broadcasts in FBroadcastListeners,
 * kept in FComponents order. A component joins its owner in AfterConstruction through
 * InsertComponent (validate, Insert, set the owner's field, designing state, opInsert).
 * Destruction runs in BeforeDestruction: mark the tree, notify and drop free-notification
 * partners, destroy owned components last first, then leave the owner. Components with different
 * owners link through FFreeNotifies on both sides. Siblings instead hear each other through the
 * owner's Notification, which forwards to the broadcast listeners. IOwnedNamesListener objects are
 * told of every name that joins or leaves.
 */
#include "Component.h"

#include "List.h"
#include "StreamImage.h"

#include "rtl/Exceptions.h"
#include "rtl/Identifiers.h"
#include "rtl/StrUtils.h"

#include <algorithm>

namespace {

// Owned components mostly leave from the end (destruction runs last first): search from there.
void EraseFromEnd(std::vector<TComponent*>& List, TComponent* AComponent) {
    auto It = std::find(List.rbegin(), List.rend(), AComponent);
    if (It != List.rend())
        List.erase(std::next(It).base());
}

} // namespace

// FInOwner stays false until AfterConstruction, so the owner's lists do not contain this component
// yet.
TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {}

TComponent::~TComponent() {
    // Destroyed without Free (plain delete): do what BeforeDestruction would, as far as a
    // partly destroyed object still can.
    if (!FDestroyStarted)
        TComponent::BeforeDestruction();
    SetStreamImage(this, nullptr);
}

void TComponent::AfterConstruction() {
    if (FOwner && !FInOwner) {
        TComponent* Owner = FOwner;
        FOwner = nullptr;
        // Insert sets FOwner and FInOwner again.
        Owner->InsertComponent(this);
    }
}

void TComponent::BeforeDestruction() {
    // Makes a Free followed by the destructor run this only once.
    if (FDestroyStarted)
        return;
    FDestroyStarted = true;
    // Marking first means everything owned already carries csDestroying while the notifications
    // below run.
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner && FInOwner)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        ListIndexError(Index);
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    // -1 before joining an owner (during construction) and after leaving it.
    if (!FOwner || !FInOwner)
        return -1;
    const auto& Siblings = FOwner->FComponents;
    return static_cast<int>(std::find(Siblings.begin(), Siblings.end(), this) - Siblings.begin());
}

void TComponent::SetComponentIndex(int Value) {
    int Current = ComponentIndex();
    if (Current < 0)
        return;
    auto& Siblings = FOwner->FComponents;
    // With four siblings, a Value of 9 becomes 3.
    Value = std::clamp(Value, 0, static_cast<int>(Siblings.size()) - 1);
    if (Value == Current)
        return;
    Siblings.erase(Siblings.begin() + Current);
    Siblings.insert(Siblings.begin() + Value, this);
    // The broadcast list must keep FComponents order, so it is rebuilt after a move.
    if (FHearsOwnerBroadcasts)
        FOwner->RebuildBroadcastListeners();
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty())
        return nullptr;
    auto It = FComponentsByName.find(AName);
    return It == FComponentsByName.end() ? nullptr : It->second;
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName)
        return;
    // An empty name is allowed; it makes the component unnamed.
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("''%s'' is not a valid component name", {NewName});
    if (FOwner && FInOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    // The owner's field is cleared under the old name and set under the new one.
    SetReference(false);
    ChangeName(NewName);
    SetReference(true);
}

void TComponent::ChangeName(const std::string& NewName) {
    TComponent* Owner = FOwner && FInOwner ? FOwner : nullptr;
    if (Owner) {
        // The old name leaves the index and is reported before FName changes; the new one is
        // indexed and reported after.
        Owner->UnindexName(this);
        Owner->TellOwnedName(FName, false);
    }
    FName = NewName;
    if (Owner) {
        Owner->IndexName(this);
        Owner->TellOwnedName(FName, true);
    }
}

void TComponent::SetReference(bool Enable) {
    if (!FOwner || !FInOwner || FName.empty())
        return;
    // Only a field of the owner's class with exactly this name is set.
    if (const TFieldInfo* Field = FOwner->ClassType()->FindField(FName))
        Field->Set(FOwner, Enable ? this : nullptr);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
    // SameText lets a component change only the case of its own name: "button1" to "Button1"
    // passes even though FindComponent would find the component itself.
    if (AComponent && !SameText(CurName, NewName) && AComponent->FOwner == this &&
        FindComponent(NewName))
        throw EComponentError("A component named %s already exists", {NewName});
    // Designing components pass the check up their owner chain.
    if (FComponentState.Contains(csDesigning) && FOwner)
        FOwner->ValidateRename(AComponent, CurName, NewName);
}

void TComponent::IndexName(TComponent* AComponent) {
    // When the name is already indexed, the first holder stays findable and the counter records
    // the extra one.
    if (!AComponent->FName.empty() &&
        !FComponentsByName.emplace(AComponent->FName, AComponent).second)
        ++FUnindexedDuplicates;
}

void TComponent::UnindexName(TComponent* AComponent) {
    if (AComponent->FName.empty())
        return;
    auto It = FComponentsByName.find(AComponent->FName);
    // A component not indexed under its name was one of the counted duplicates.
    if (It == FComponentsByName.end() || It->second != AComponent) {
        if (FUnindexedDuplicates > 0)
            --FUnindexedDuplicates;
        return;
    }
    FComponentsByName.erase(It);
    // Names are unique within an owner, but a duplicate may have slipped in past the checks
    // (a name set while loading): keep the first one findable. Only then is a scan needed.
    if (FUnindexedDuplicates == 0)
        return;
    // Scanning in FComponents order puts the earliest remaining duplicate into the index.
    for (TComponent* Other : FComponents)
        if (Other != AComponent && SameText(Other->FName, AComponent->FName)) {
            FComponentsByName.emplace(Other->FName, Other);
            --FUnindexedDuplicates;
            break;
        }
}

void TComponent::AddOwnedNamesListener(IOwnedNamesListener* AListener) {
    // A null listener or one already present is ignored.
    if (AListener && std::find(FOwnedNamesListeners.begin(), FOwnedNamesListeners.end(),
                               AListener) == FOwnedNamesListeners.end())
        FOwnedNamesListeners.push_back(AListener);
}

void TComponent::RemoveOwnedNamesListener(IOwnedNamesListener* AListener) {
    std::erase(FOwnedNamesListeners, AListener);
}

void TComponent::TellOwnedName(const std::string& AName, bool Added) {
    if (AName.empty())
        return;
    for (IOwnedNamesListener* Listener : FOwnedNamesListeners)
        if (Added)
            Listener->OwnedNameAdded(this, AName);
        else
            Listener->OwnedNameRemoved(this, AName);
}

void TComponent::Insert(TComponent* AComponent) {
    // Both lists grow at the end, so the broadcast list stays in FComponents order.
    FComponents.push_back(AComponent);
    if (AComponent->FHearsOwnerBroadcasts)
        FBroadcastListeners.push_back(AComponent);
    AComponent->FOwner = this;
    AComponent->FInOwner = true;
    IndexName(AComponent);
    TellOwnedName(AComponent->FName, true);
}

void TComponent::Remove(TComponent* AComponent) {
    UnindexName(AComponent);
    TellOwnedName(AComponent->FName, false);
    EraseFromEnd(FComponents, AComponent);
    if (AComponent->FHearsOwnerBroadcasts)
        EraseFromEnd(FBroadcastListeners, AComponent);
    AComponent->FOwner = nullptr;
    AComponent->FInOwner = false;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    // A component owned elsewhere leaves that owner first.
    if (AComponent->FOwner && AComponent->FInOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    // An empty CurName marks a name that is joining the owner.
    ValidateRename(AComponent, std::string(), AComponent->FName);
    Insert(AComponent);
    AComponent->SetReference(true);
    // A designing owner makes the newcomer and everything it owns designing.
    if (FComponentState.Contains(csDesigning))
        AComponent->SetDesigning(true);
    // Sent last, so receivers see the component already inserted, named and referenced.
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    // An empty NewName finds no component, so only a derived class or a designing owner can object
    // here.
    ValidateRename(AComponent, AComponent->FName, std::string());
    // opRemove goes out while the component is still owned and listed.
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Instance = FComponents.back();
        // Removing before Free means the component's own BeforeDestruction finds FInOwner false
        // and does not remove it again.
        RemoveComponent(Instance);
        Instance->Free();
    }
}

void TComponent::Destroying() {
    // The guard stops a component already marked from marking its owned tree again.
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState.Include(csDestroying);
    for (TComponent* Owned : FComponents)
        Owned->Destroying();
}

void TComponent::AddFreeNotify(TComponent* AComponent) {
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
        FFreeNotifies.push_back(AComponent);
}

void TComponent::EraseFreeNotify(TComponent* AComponent) {
    std::erase(FFreeNotifies, AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    // Different owners, or no owner: the link is kept on both sides, so whichever is destroyed
    // first tells the other.
    if (!FOwner || AComponent->FOwner != FOwner) {
        AddFreeNotify(AComponent);
        AComponent->AddFreeNotify(this);
        AComponent->FComponentState.Include(csFreeNotification);
    } else {
        // Siblings hear of each other through the owner's broadcast.
        SetHearsOwnerBroadcasts(true);
        AComponent->SetHearsOwnerBroadcasts(true);
    }
    FComponentState.Include(csFreeNotification);
}

void TComponent::SetHearsOwnerBroadcasts(bool Value) {
    if (FHearsOwnerBroadcasts == Value)
        return;
    FHearsOwnerBroadcasts = Value;
    // The flag is stored even before joining an owner; Insert reads it later.
    if (!FOwner || !FInOwner)
        return;
    if (Value)
        FOwner->AddBroadcastListener(this);
    else
        EraseFromEnd(FOwner->FBroadcastListeners, this);
}

void TComponent::AddBroadcastListener(TComponent* AComponent) {
    // The newest component (the usual case: it is being read or set up) goes last; any other
    // needs its place in the owner's order.
    if (FComponents.back() == AComponent)
        FBroadcastListeners.push_back(AComponent);
    else
        RebuildBroadcastListeners();
}

void TComponent::RebuildBroadcastListeners() {
    FBroadcastListeners.clear();
    for (TComponent* Owned : FComponents)
        if (Owned->FHearsOwnerBroadcasts)
            FBroadcastListeners.push_back(Owned);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent)
        return;
    // Dropped on both sides, so neither component calls the other back.
    EraseFreeNotify(AComponent);
    AComponent->EraseFreeNotify(this);
}

void TComponent::RemoveFreeNotifications() {
    // Each link is dropped before its client hears, so the loop ends even when a client does not
    // call the inherited Notification, or frees itself inside it.
    while (!FFreeNotifies.empty()) {
        TComponent* Client = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Client->EraseFreeNotify(this);
        Client->Notification(this, opRemove);
    }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // Owned components may be destroyed by a notification: walk by index from the end and
    // clamp to what is left.
    int I = static_cast<int>(FBroadcastListeners.size()) - 1;
    while (I >= 0) {
        FBroadcastListeners[static_cast<size_t>(I)]->Notification(AComponent, Operation);
        --I;
        I = std::min(I, static_cast<int>(FBroadcastListeners.size()) - 1);
    }
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    if (Value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    // With SetChildren false, only this component changes.
    if (SetChildren)
        for (TComponent* Owned : FComponents)
            Owned->SetDesigning(Value, true);
}

void TComponent::SetAncestor(bool Value) {
    if (Value)
        FComponentState.Include(csAncestor);
    else
        FComponentState.Exclude(csAncestor);
    for (TComponent* Owned : FComponents)
        Owned->SetAncestor(Value);
}

void TComponent::SetInline(bool Value) {
    if (Value)
        FComponentState.Include(csInline);
    else
        FComponentState.Exclude(csInline);
}

void TComponent::SetDesignInstance(bool Value) {
    if (Value)
        FComponentState.Include(csDesignInstance);
    else
        FComponentState.Exclude(csDesignInstance);
}

void TComponent::SetSubComponent(bool IsSubComponent) {
    if (IsSubComponent)
        FComponentStyle.Include(csSubComponent);
    else
        FComponentStyle.Exclude(csSubComponent);
}

void TComponent::GetChildren(TGetChildProc, TComponent*) {}
void TComponent::SetChildOrder(TComponent*, int) {}
void TComponent::SetParentComponent(TComponent*) {}
void TComponent::Loaded() {
    // Only csLoading is cleared here.
    FComponentState.Exclude(csLoading);
}

void TComponent::Publish(TPublisher<TComponent>& P) {
    // Name is published, but the property is marked not stored.
    P.Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    P.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent* CreateComponent(TComponentClass AClass, TComponent* AOwner) {
    // The same checks as TCollection::Add; the constructor receives AOwner and the component joins
    // it in AfterConstruction.
    if (!AClass || !AClass->InheritsFrom(TComponent::StaticClass()) || !AClass->Constructor())
        throw EInvalidOperation("Cannot create an instance of class %s",
                                {AClass ? AClass->ClassName() : std::string("nil")});
    return static_cast<TComponent*>(AClass->Constructor()(AOwner));
}
