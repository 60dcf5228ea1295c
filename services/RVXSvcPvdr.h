// The service provider: lets independent tools cooperate through three registries, looked up by
// class (an object matches class C when its class is C or derives from C):
// - services, objects that offer an operation (one per class);
// - notifiers, objects that want to hear about events;
// - members, the tools that take part; services notifiers hear when members come and go.
// The provider owns none of the registered objects.
#pragma once

#include "classes/Component.h"
#include "classes/List.h"

class TRVXServiceProvider;

RVX_EXCEPTION(ERVXServiceProvider, Exception);

// Hears about the members of a provider it is registered with as a notifier.
class IRVXServicesNotifier : public TObject {
    RVX_CLASS(IRVXServicesNotifier, TObject)
public:
    virtual void AfterMemberAddition(TObject* AMember) = 0;
    virtual void BeforeMemberRemoving(TObject* AMember) = 0;
};

// What the three registries share: an ordered list of objects and the lookup by class.
class TRVXProviderRegistry : public TObject {
    RVX_CLASS(TRVXProviderRegistry, TObject)
public:
    explicit TRVXProviderRegistry(TRVXServiceProvider* AProvider) : FProvider(AProvider) {}
    TRVXServiceProvider* Provider() const { return FProvider; }
    // Empties the list without notifying anybody.
    void Clear() { FItems.Clear(); }

protected:
    // The first object, in registration order, that matches AClass; none if there is none.
    TObject* FindFirstOf(TClass AClass) const;
    // A new list, owned by the caller, of the objects that match AClass, in registration order.
    TOwnedPtr<TList> ListOf(TClass AClass) const;
    bool Contains(const TObject* AObject) const { return FItems.IndexOf(AObject) >= 0; }
    TObject* At(int AIndex) const { return static_cast<TObject*>(FItems.Items(AIndex)); }

    TList FItems;

private:
    TRVXServiceProvider* FProvider;
};

class TRVXServices : public TRVXProviderRegistry {
    RVX_CLASS(TRVXServices, TRVXProviderRegistry)
public:
    using TRVXProviderRegistry::TRVXProviderRegistry;
    // ERVXServiceProvider "Service %s already registered." when a registered service matches the
    // class of AService (a service of a derived class blocks one of its base class, not the
    // other way round).
    void RegisterService(TObject* AService);
    void UnregisterService(TObject* AService);
    bool IsRegistered(TClass AClass) const { return Find(AClass) != nullptr; }
    TObject* Find(TClass AClass) const { return FindFirstOf(AClass); }
    // Like Find; ERVXServiceProvider "Service %s is not registered." when there is none.
    TObject* Get(TClass AClass) const;
};

class TRVXNotifiers : public TRVXProviderRegistry {
    RVX_CLASS(TRVXNotifiers, TRVXProviderRegistry)
public:
    using TRVXProviderRegistry::TRVXProviderRegistry;
    void RegisterNotifier(TObject* ANotifier); // once per object
    void UnregisterNotifier(TObject* ANotifier);
    bool IsRegistered(const TObject* ANotifier) const { return Contains(ANotifier); }
    TOwnedPtr<TList> GetList(TClass AClass) const { return ListOf(AClass); }
};

class TRVXMembers : public TRVXProviderRegistry {
    RVX_CLASS(TRVXMembers, TRVXProviderRegistry)
public:
    using TRVXProviderRegistry::TRVXProviderRegistry;
    // A new member is listed before the services notifiers hear of it; a leaving member is
    // listed until they have heard. Exceptions of a notifier propagate.
    void RegisterMember(TObject* AMember);
    void UnregisterMember(TObject* AMember);
    bool IsMember(const TObject* AObject) const { return Contains(AObject); }
    TOwnedPtr<TList> GetList(TClass AClass) const { return ListOf(AClass); }
    TObject* FindFirst(TClass AClass) const { return FindFirstOf(AClass); }
    int Count() const { return FItems.Count(); }
    TObject* Items(int AIndex) const { return At(AIndex); }
    TObject* operator[](int AIndex) const { return At(AIndex); }

private:
    template <class F>
    void TellServicesNotifiers(F&& Tell);
};

class TRVXServiceProvider : public TComponent {
    RVX_CLASS(TRVXServiceProvider, TComponent)
public:
    explicit TRVXServiceProvider(TComponent* AOwner);
    ~TRVXServiceProvider() override;
    // The inherited destruction runs first, so connected tools unregister while the registries
    // still exist; then the registries are emptied without notifying anybody.
    void BeforeDestruction() override;

    TRVXServices* Services() const { return FServices.get(); }
    TRVXNotifiers* Notifiers() const { return FNotifiers.get(); }
    TRVXMembers* Members() const { return FMembers.get(); }

private:
    TOwnedPtr<TRVXServices> FServices;
    TOwnedPtr<TRVXNotifiers> FNotifiers;
    TOwnedPtr<TRVXMembers> FMembers;
};

// The first service of AProvider (which may be none) that matches AClass; false when there is
// none.
bool FindProviderService(const TRVXServiceProvider* AProvider, TClass AClass, TObject*& AService);
