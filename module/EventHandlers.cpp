// The module's handler records: creation with fresh ids, lookup, purge of unused records,
// rename, deletion, and the watch on their owners.
#include "EventIterator.h"
#include "ModulePrivate.h"
#include "ModuleStreamMessages.h"

#include <algorithm>

int TRVXModule::EventHandlerCount() const {
    return static_cast<int>(FPrivate->FEventHandlers.size());
}

TEventHandler* TRVXModule::EventHandlers(int Index) const {
    // at() raises std::out_of_range for an index outside 0..EventHandlerCount()-1.
    return FPrivate->FEventHandlers.at(Index).get();
}

TEventHandler* TRVXModule::FindEventHandler(TComponent* AOwner, const TRVXString& AName) const {
    // The key is the owner and name pair, so the same name under two owners gives two separate
    // records.
    auto It = FPrivate->FHandlersByOwnerName.find({AOwner, AName});
    return It == FPrivate->FHandlersByOwnerName.end() ? nullptr : It->second;
}

TEventHandler* TRVXModule::FindEventHandlerById(int32_t AId) const {
    auto It = FPrivate->FHandlersById.find(AId);
    return It == FPrivate->FHandlersById.end() ? nullptr : It->second;
}

TEventHandler* TRVXModule::GetOrCreateEventHandler(TComponent* AOwner, const TRVXString& AName) {
    if (TEventHandler* Found = FindEventHandler(AOwner, AName))
        return Found;
    // A purge runs whenever the count is a multiple of 32, including an empty list. For example,
    // with 32 records a purge runs before the 33rd is created, and it may shrink the list first.
    if (FPrivate->FEventHandlers.size() % 32 == 0)
        PurgeUnusedEventHandlers();
    // Ids are never reused: a stale value in some property must not name a new handler.
    if (FPrivate->FNextEventHandlerId == 0)
        throw ERVXModule(SRVXTooManyEventHandlers, {AName});
    // A next id of zero stops creation with an error, so id zero is never handed out.
    auto Handler = std::make_unique<TEventHandler>(AOwner, AName, FPrivate->FNextEventHandlerId++);
    TEventHandler* Result = Handler.get();
    // The vector, both lookup maps and the per-owner count must stay in step. DeleteEventHandler
    // undoes each of these steps.
    FPrivate->FEventHandlers.push_back(std::move(Handler));
    FPrivate->FHandlersByOwnerName.emplace(std::pair(AOwner, AName), Result);
    FPrivate->FHandlersById.emplace(Result->Id, Result);
    ++FPrivate->FHandlerCountByOwner[AOwner];
    FPrivate->WatchIfNeeded(AOwner);
    return Result;
}

// An unknown pointer is ignored. Ownership is moved out before the erase, so the record stays
// alive while its Owner, Name and Id are used to clear the maps.
void TRVXModulePrivate::DeleteEventHandler(TEventHandler* AHandler) {
    auto It = std::find_if(FEventHandlers.begin(), FEventHandlers.end(),
                           [&](const auto& H) { return H.get() == AHandler; });
    if (It == FEventHandlers.end())
        return;
    std::unique_ptr<TEventHandler> Doomed = std::move(*It);
    FEventHandlers.erase(It);
    FHandlersByOwnerName.erase({Doomed->Owner, Doomed->Name});
    FHandlersById.erase(Doomed->Id);
    // The owner's key is dropped when its count reaches zero, so WatchIfNeeded can remove the free
    // notification.
    if (--FHandlerCountByOwner[Doomed->Owner] == 0)
        FHandlerCountByOwner.erase(Doomed->Owner);
    WatchIfNeeded(Doomed->Owner);
}

// The purge does nothing while reading, while renaming, or without a root.
void TRVXModule::PurgeUnusedEventHandlers() {
    if (FPrivate->FState.Contains(msReading) || FPrivate->FState.Contains(msEvtHdrRenaming) ||
        !FPrivate->FRoot)
        return;
    // The traits set MarkFlag on each record that is still in use. Unmarked records are collected
    // first and deleted afterwards, because deleting erases from the vector that is being scanned.
    // Marks are cleared so the next purge starts fresh.
    FPrivate->FTraits->MarkEventHandlers();
    std::vector<TEventHandler*> Unused;
    for (size_t I = FPrivate->FEventHandlers.size(); I-- > 0;) {
        TEventHandler* Handler = FPrivate->FEventHandlers[I].get();
        if (Handler->MarkFlag)
            Handler->MarkFlag = false;
        else
            Unused.push_back(Handler);
    }
    for (TEventHandler* Handler : Unused)
        FPrivate->DeleteEventHandler(Handler);
}

void TRVXModule::RenameEventHandler(TComponent* AOwner, const TRVXString& ANewName,
                                    const TRVXString& AOldName) {
    // The renaming state keeps purges out during the rename, and the destructor clears it on every
    // exit, including an exception.
    FPrivate->FState.Include(msEvtHdrRenaming);
    struct TEndRename {
        TRVXModuleState& State;
        ~TEndRename() { State.Exclude(msEvtHdrRenaming); }
    } EndRename{FPrivate->FState};
    TEventHandler* Old = FindEventHandler(AOwner, AOldName);
    TEventHandler* New = FindEventHandler(AOwner, ANewName);
    if (!Old || Old == New)
        return;
    // When the new name is free, the record is only re-keyed. Its id is unchanged, so the
    // properties bound to it follow the new name.
    if (!New) {
        FPrivate->FHandlersByOwnerName.erase({AOwner, AOldName});
        Old->Name = ANewName;
        FPrivate->FHandlersByOwnerName.emplace(std::pair(AOwner, ANewName), Old);
        return;
    }
    // The old record stays until a purge finds it unused.
    if (FPrivate->FRoot)
        FPrivate->ForEachBoundEvent(
            [&](TPersistent* Instance, PPropInfo PropInfo, TEventHandler* Handler) {
                if (Handler == Old)
                    FPrivate->FTraits->SetEventProp(Instance, PropInfo, New);
            });
}

// The module asks to be notified when the root, a mapped frame or any owner of records is freed,
// and withdraws that request otherwise. The module itself is never watched.
void TRVXModulePrivate::WatchIfNeeded(TComponent* AComponent) {
    if (!AComponent || AComponent == &FModule)
        return;
    bool Needed = AComponent == FRoot || HasFrameEntry(AComponent) ||
                  FHandlerCountByOwner.contains(AComponent);
    if (Needed)
        AComponent->FreeNotification(&FModule);
    else
        AComponent->RemoveFreeNotification(&FModule);
}

void TRVXModulePrivate::ForEachBoundEvent(
    const std::function<void(TPersistent*, PPropInfo, TEventHandler*)>& AProc) {
    TEventIterator::Iterate(FRoot, [&](TPersistent* Instance, PPropInfo PropInfo) {
        if (TEventHandler* Handler = FTraits->GetEventProp(Instance, PropInfo))
            AProc(Instance, PropInfo, Handler);
    });
}

TComponent* TRVXModule::ReadingEventOwner() const {
    return FPrivate->FReadingEventOwner;
}

IModuleTraits* TRVXModule::Traits() const {
    return FPrivate->FTraits.get();
}
