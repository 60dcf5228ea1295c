// The three registries of the service provider.
#include "RVXSvcPvdr.h"

namespace {
constexpr const char* SServiceAlreadyRegistered = "Service %s already registered.";
constexpr const char* SServiceNotRegistered = "Service %s is not registered.";
} // namespace

// A linear scan in registration order. InheritsFrom lets an object of a derived class answer a
// query for its base class.
TObject* TRVXProviderRegistry::FindFirstOf(TClass AClass) const {
    for (void* Item : FItems)
        if (static_cast<TObject*>(Item)->InheritsFrom(AClass))
            return static_cast<TObject*>(Item);
    return nullptr;
}

TOwnedPtr<TList> TRVXProviderRegistry::ListOf(TClass AClass) const {
    TOwnedPtr<TList> Result(TList::Create());
    for (void* Item : FItems)
        if (static_cast<TObject*>(Item)->InheritsFrom(AClass))
            Result->Add(Item);
    return Result;
}

// A null service is ignored. Registering the same object twice throws, because it matches its own
// class.
void TRVXServices::RegisterService(TObject* AService) {
    if (!AService)
        return;
    if (Find(AService->ClassType()))
        throw ERVXServiceProvider(SServiceAlreadyRegistered, {AService->ClassName()});
    FItems.Add(AService);
}

void TRVXServices::UnregisterService(TObject* AService) {
    FItems.Remove(AService);
}

TObject* TRVXServices::Get(TClass AClass) const {
    TObject* Service = Find(AClass);
    if (!Service)
        throw ERVXServiceProvider(SServiceNotRegistered,
                                  {AClass ? AClass->ClassName() : std::string("nil")});
    return Service;
}

void TRVXNotifiers::RegisterNotifier(TObject* ANotifier) {
    // Null and duplicate notifiers are ignored silently, unlike duplicate services, which throw.
    if (ANotifier && !Contains(ANotifier))
        FItems.Add(ANotifier);
}

void TRVXNotifiers::UnregisterNotifier(TObject* ANotifier) {
    FItems.Remove(ANotifier);
}

template <class F>
void TRVXMembers::TellServicesNotifiers(F&& Tell) {
    // Without a provider or a notifiers registry, nobody is told.
    TRVXNotifiers* Notifiers = Provider() ? Provider()->Notifiers() : nullptr;
    if (!Notifiers)
        return;
    // A fresh list for this one call; a notifier that another one unregistered meanwhile may be
    // gone already and is skipped.
    TOwnedPtr<TList> Listeners = Notifiers->GetList(IRVXServicesNotifier::StaticClass());
    // The loop runs over a snapshot. A notifier registered during the loop is not told this time,
    // while IsRegistered checks the live list for ones removed.
    for (void* Item : *Listeners)
        if (Notifiers->IsRegistered(static_cast<TObject*>(Item)))
            Tell(static_cast<IRVXServicesNotifier*>(static_cast<TObject*>(Item)));
}

void TRVXMembers::RegisterMember(TObject* AMember) {
    // Null and current members are ignored, so notifiers hear of each member once for each
    // membership.
    if (!AMember || IsMember(AMember))
        return;
    FItems.Add(AMember);
    TellServicesNotifiers(
        [AMember](IRVXServicesNotifier* Listener) { Listener->AfterMemberAddition(AMember); });
}

void TRVXMembers::UnregisterMember(TObject* AMember) {
    if (!AMember || !IsMember(AMember))
        return;
    // Notifiers are told before the removal, so IsMember still holds for the leaving member while
    // they react.
    TellServicesNotifiers(
        [AMember](IRVXServicesNotifier* Listener) { Listener->BeforeMemberRemoving(AMember); });
    FItems.Remove(AMember);
}
