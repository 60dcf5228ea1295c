// The module's handler records: creation with fresh ids, lookup, purge of unused records,
// rename, deletion, and the watch on their owners.
#include "ModuleStreamMessages.h"
#include "RVXDsgModule.h"

#include <algorithm>

TEventHandler* TRVXModule::FindEventHandler(TComponent* AOwner, const TRVXString& AName) const {
    auto It = FHandlersByOwnerName.find({AOwner, AName});
    return It == FHandlersByOwnerName.end() ? nullptr : It->second;
}

TEventHandler* TRVXModule::FindEventHandlerById(int32_t AId) const {
    auto It = FHandlersById.find(AId);
    return It == FHandlersById.end() ? nullptr : It->second;
}

TEventHandler* TRVXModule::GetOrCreateEventHandler(TComponent* AOwner, const TRVXString& AName) {
    if (TEventHandler* Found = FindEventHandler(AOwner, AName))
        return Found;
    if (FEventHandlers.size() % 32 == 0)
        PurgeUnusedEventHandlers();
    // Ids are never reused: a stale value in some property must not name a new handler.
    if (FNextEventHandlerId == 0)
        throw ERVXModule(SRVXTooManyEventHandlers, {AName});
    auto Handler = std::make_unique<TEventHandler>(AOwner, AName, FNextEventHandlerId++);
    TEventHandler* Result = Handler.get();
    FEventHandlers.push_back(std::move(Handler));
    FHandlersByOwnerName.emplace(std::pair(AOwner, AName), Result);
    FHandlersById.emplace(Result->Id, Result);
    ++FHandlerCountByOwner[AOwner];
    WatchIfNeeded(AOwner);
    return Result;
}

void TRVXModule::DeleteEventHandler(TEventHandler* AHandler) {
    auto It = std::find_if(FEventHandlers.begin(), FEventHandlers.end(),
                           [&](const auto& H) { return H.get() == AHandler; });
    if (It == FEventHandlers.end())
        return;
    std::unique_ptr<TEventHandler> Doomed = std::move(*It);
    FEventHandlers.erase(It);
    FHandlersByOwnerName.erase({Doomed->Owner, Doomed->Name});
    FHandlersById.erase(Doomed->Id);
    if (--FHandlerCountByOwner[Doomed->Owner] == 0)
        FHandlerCountByOwner.erase(Doomed->Owner);
    WatchIfNeeded(Doomed->Owner);
}

void TRVXModule::PurgeUnusedEventHandlers() {
    if (FState.Contains(msReading) || FState.Contains(msEvtHdrRenaming) || !FRoot)
        return;
    FTraits->MarkEventHandlers();
    std::vector<TEventHandler*> Unused;
    for (size_t I = FEventHandlers.size(); I-- > 0;) {
        TEventHandler* Handler = FEventHandlers[I].get();
        if (Handler->MarkFlag)
            Handler->MarkFlag = false;
        else
            Unused.push_back(Handler);
    }
    for (TEventHandler* Handler : Unused)
        DeleteEventHandler(Handler);
}

void TRVXModule::RenameEventHandler(TComponent* AOwner, const TRVXString& ANewName,
                                    const TRVXString& AOldName) {
    FState.Include(msEvtHdrRenaming);
    struct TEndRename {
        TRVXModuleState& State;
        ~TEndRename() { State.Exclude(msEvtHdrRenaming); }
    } EndRename{FState};
    TEventHandler* Old = FindEventHandler(AOwner, AOldName);
    TEventHandler* New = FindEventHandler(AOwner, ANewName);
    if (!Old || Old == New)
        return;
    if (!New) {
        FHandlersByOwnerName.erase({AOwner, AOldName});
        Old->Name = ANewName;
        FHandlersByOwnerName.emplace(std::pair(AOwner, ANewName), Old);
        return;
    }
    // The old record stays until a purge finds it unused.
    if (FRoot)
        ForEachBoundEvent([&](TPersistent* Instance, PPropInfo PropInfo, TEventHandler* Handler) {
            if (Handler == Old)
                FTraits->SetEventProp(Instance, PropInfo, New);
        });
}

void TRVXModule::WatchIfNeeded(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    bool Needed = AComponent == FRoot || HasFrameEntry(AComponent) ||
                  FHandlerCountByOwner.contains(AComponent);
    if (Needed)
        AComponent->FreeNotification(this);
    else
        AComponent->RemoveFreeNotification(this);
}

void TRVXModule::ForEachBoundEvent(
    const std::function<void(TPersistent*, PPropInfo, TEventHandler*)>& AProc) {
    TEventIterator::Iterate(FRoot, [&](TPersistent* Instance, PPropInfo PropInfo) {
        if (TEventHandler* Handler = FTraits->GetEventProp(Instance, PropInfo))
            AProc(Instance, PropInfo, Handler);
    });
}
