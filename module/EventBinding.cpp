// What hosts do with event properties: read and bind them by handler name, name new handlers,
// validate names and handlers, and hook every bound event.
#include "EventIterator.h"
#include "ModuleMessages.h"
#include "ModulePrivate.h"
#include "ModuleStreamMessages.h"

#include "rtl/Identifiers.h"
#include "rtl/StrUtils.h"

// Without a root this returns an empty value, which means no handler. Otherwise the traits'
// handler record is turned into its owner and name.
TRVXEventValue TRVXModule::GetEventProp(TPersistent* AInstance, PPropInfo APropInfo) {
    if (!FPrivate->FRoot)
        return {};
    if (TEventHandler* Handler = FPrivate->FTraits->GetEventProp(AInstance, APropInfo))
        return {Handler->Owner, Handler->Name};
    return {};
}

// Validation runs before any record is created, so a rejected name leaves nothing behind. An empty
// owner means the root, and an empty name unbinds the property by passing nullptr.
void TRVXModule::SetEventProp(TPersistent* AInstance, PPropInfo APropInfo,
                              const TRVXEventValue& AValue) {
    RequireRoot();
    CheckEventHandler(AValue);
    TComponent* Owner = AValue.Owner ? AValue.Owner : FPrivate->FRoot;
    TEventHandler* Handler =
        AValue.Name.empty() ? nullptr : GetOrCreateEventHandler(Owner, AValue.Name);
    FPrivate->FTraits->SetEventProp(AInstance, APropInfo, Handler);
}

// For the root, the class name loses a leading 'T', so a root of class TForm1 with event "OnClick"
// gives "Form1Click". For other instances, the name path is copied without '-', '.', '>', '[' and
// ']', so "Panel1.Font" becomes "Panel1Font". A null instance yields only the event part. The host
// may rewrite the result.
TRVXString TRVXModule::GetEventHandlerName(TPersistent* AInstance, const TRVXString& AEventName,
                                           PTypeInfo AEventTypeInfo) {
    TRVXString Base;
    if (AInstance && AInstance == FPrivate->FRoot) {
        Base = FPrivate->FRoot->ClassName();
        if (!Base.empty() && Base[0] == 'T')
            Base.erase(0, 1);
    } else if (AInstance) {
        for (char C : AInstance->GetNamePath())
            if (C != '-' && C != '.' && C != '>' && C != '[' && C != ']')
                Base += C;
    }
    TRVXString EventPart = AEventName;
    // Names shorter than two characters are kept whole. The match ignores case, so "onClick" also
    // loses its prefix.
    if (EventPart.size() > 1 && SameText(EventPart.substr(0, 2), "On"))
        EventPart.erase(0, 2);
    TRVXString Result = Base + EventPart;
    OnGetEventHandlerName(this, AInstance, AEventName, AEventTypeInfo, Result);
    return Result;
}

// A name is rejected if it is not an identifier or if it matches a method the root class exposes.
// After that the host may veto. IsValid starts true, so without a host handler the name is
// accepted.
bool TRVXModule::IsValidEventHandlerName(const TRVXString& AName) {
    if (!IsValidIdent(AName, false))
        return false;
    if (FPrivate->FRoot && FPrivate->FRoot->MethodAddress(AName))
        return false;
    bool IsValid = true;
    OnValidateEventHandlerName(this, AName, IsValid);
    return IsValid;
}

// Walks up the owner chain and succeeds only if it reaches the root through inline components
// alone. A frame on the root passes, because the frame is inline and its owner is the root. A
// button on the root fails at its first step, and a null owner fails.
bool TRVXModule::IsValidEventHandlerOwner(TComponent* AOwner) const {
    for (TComponent* C = AOwner; C; C = C->Owner()) {
        if (C == FPrivate->FRoot)
            return true;
        if (!C->ComponentState().Contains(csInline))
            return false;
    }
    return false;
}

// The owner defaults to the root, as in SetEventProp, so a missing root raises the owner error. An
// empty name passes because it means unbind.
void TRVXModule::CheckEventHandler(const TRVXEventValue& AValue) {
    TComponent* Owner = AValue.Owner ? AValue.Owner : FPrivate->FRoot;
    if (!Owner || !IsValidEventHandlerOwner(Owner))
        throw ERVXModule(SRVXInvalidEventHandlerOwner, {AValue.Name});
    if (!AValue.Name.empty() && !IsValidEventHandlerName(AValue.Name))
        throw ERVXModule(SRVXInvalidEventHandlerName, {AValue.Name});
}

void TRVXModule::GetEventHandlerList(PTypeInfo AEventTypeInfo, TStrings* AResult) {
    OnGetEventHandlerList(this, AEventTypeInfo, AResult);
}

void TRVXModule::EnsureEventHandlerSource(const TRVXString& AName, const TRVXString& AOldName,
                                          PTypeInfo AEventTypeInfo, bool AShowSource) {
    if (!OnEnsureEventHandlerSource)
        return;
    bool IsRenamed = false;
    OnEnsureEventHandlerSource(this, AName, AOldName, AEventTypeInfo, AShowSource, IsRenamed);
    // A rename happens only if the host reports one and both names are non-empty and different. It
    // applies only to records owned by the root.
    if (IsRenamed && !AName.empty() && !AOldName.empty() && AName != AOldName)
        RenameEventHandler(FPrivate->FRoot, AName, AOldName);
}

// Only named handlers owned by the root are offered to the host. The first cancel throws out of
// the walk, so the remaining properties are not visited. Only that exception is turned into false;
// any other exception propagates.
bool TRVXModule::ValidateEventHandlers() {
    RequireRoot();
    try {
        FPrivate->ForEachBoundEvent(
            [this](TPersistent* Instance, PPropInfo PropInfo, TEventHandler* Handler) {
                if (Handler->Owner != FPrivate->FRoot || Handler->Name.empty())
                    return;
                bool Cancel = false;
                OnValidateEventHandler(this, Instance, PropInfo, Handler->Name, Cancel);
                if (Cancel)
                    throw ECancelHandlerValidation("");
            });
    } catch (const ECancelHandlerValidation&) {
        return false;
    }
    return true;
}

// Without a host handler the walk is skipped entirely.
void TRVXModule::HookEvents() {
    RequireRoot();
    if (!OnHookEvent)
        return;
    FPrivate->ForEachBoundEvent(
        [this](TPersistent* Instance, PPropInfo PropInfo, TEventHandler* Handler) {
            OnHookEvent(this, Instance, PropInfo, TRVXEventValue{Handler->Owner, Handler->Name});
        });
}

void TRVXModule::PublishStreamingEvents(TPublisher<TRVXModule>& P) {
    P.Property("OnEnsureEventHandlerSource", &TRVXModule::OnEnsureEventHandlerSource);
    P.Property("OnGetEventHandlerList", &TRVXModule::OnGetEventHandlerList);
    P.Property("OnGetEventHandlerName", &TRVXModule::OnGetEventHandlerName);
    P.Property("OnGetLoadingCompRef", &TRVXModule::OnGetLoadingCompRef);
    P.Property("OnHookEvent", &TRVXModule::OnHookEvent);
    P.Property("OnLoadError", &TRVXModule::OnLoadError);
    P.Property("OnQueryFrameData", &TRVXModule::OnQueryFrameData);
    P.Property("OnValidateEventHandler", &TRVXModule::OnValidateEventHandler);
    P.Property("OnValidateEventHandlerName", &TRVXModule::OnValidateEventHandlerName);
}
