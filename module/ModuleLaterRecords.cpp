// The module's event handler records and frame map as the root's lifecycle clears them.
#include "ModulePrivate.h"

#include <algorithm>

// Unbinds every property that used a record (while the root lives on), then drops all records.
void TRVXModulePrivate::ClearEventHandlers() {
    if (FRoot && !FRoot->ComponentState().Contains(csDestroying) && !FEventHandlers.empty())
        ForEachBoundEvent([this](TPersistent* Instance, PPropInfo PropInfo, TEventHandler*) {
            FTraits->SetEventProp(Instance, PropInfo, nullptr);
        });
    FTraits->ClearEventHandlers(nullptr);
    std::vector<TComponent*> Owners;
    for (const auto& [Owner, Count] : FHandlerCountByOwner)
        Owners.push_back(Owner);
    FEventHandlers.clear();
    FHandlersByOwnerName.clear();
    FHandlersById.clear();
    FHandlerCountByOwner.clear();
    for (TComponent* Owner : Owners)
        WatchIfNeeded(Owner);
}

void TRVXModulePrivate::DeleteEventHandlersOf(TComponent* AOwner) {
    FTraits->ClearEventHandlers(AOwner);
    for (size_t I = FEventHandlers.size(); I-- > 0;)
        if (FEventHandlers[I]->Owner == AOwner)
            DeleteEventHandler(FEventHandlers[I].get());
}

void TRVXModulePrivate::ClearFramesMap() {
    std::vector<std::unique_ptr<TFrameMapItem>> Items;
    Items.swap(FFramesMap);
    for (const auto& Item : Items)
        WatchIfNeeded(Item->Frame);
}

void TRVXModulePrivate::RemoveFrameOf(TComponent* AComponent) {
    auto It = std::find_if(FFramesMap.begin(), FFramesMap.end(),
                           [&](const auto& Item) { return Item->Frame == AComponent; });
    if (It == FFramesMap.end())
        return;
    FFramesMap.erase(It);
    WatchIfNeeded(AComponent);
}
