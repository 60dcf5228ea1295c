/*
 * Builds the provider's three registries, each held by the provider and given a pointer back to
 * it. It empties them during destruction once the inherited destruction steps have run.
 * FindProviderService also accepts a null provider and then reports no service.
 */
#include "RVXSvcPvdr.h"

TRVXServiceProvider::TRVXServiceProvider(TComponent* AOwner)
    : TComponent(AOwner), FServices(TRVXServices::Create(this)),
      FNotifiers(TRVXNotifiers::Create(this)), FMembers(TRVXMembers::Create(this)) {}

TRVXServiceProvider::~TRVXServiceProvider() = default;

void TRVXServiceProvider::BeforeDestruction() {
    TComponent::BeforeDestruction();
    FServices->Clear();
    FNotifiers->Clear();
    FMembers->Clear();
}

bool FindProviderService(const TRVXServiceProvider* AProvider, TClass AClass, TObject*& AService) {
    AService = AProvider ? AProvider->Services()->Find(AClass) : nullptr;
    return AService != nullptr;
}
