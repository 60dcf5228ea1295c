// Unique and valid component names, and component references by name.
#include "ModuleMessages.h"
#include "ModulePrivate.h"

#include "objects/ComponentNaming.h"

#include "rtl/Identifiers.h"

// Without a root, every name counts as unique.
bool TRVXModule::IsUniqueCompName(const TRVXString& AName) const {
    return !FPrivate->FRoot || !FPrivate->FRoot->FindComponent(AName);
}

bool TRVXModule::IsValidCompName(TComponent* AComponent, const TRVXString& AName,
                                 TRVXString& AErrorMsg) {
    // Non-identifiers are refused before the host is asked. The host can veto a name and supply
    // its own message.
    if (!IsValidIdent(AName, false))
        return false;
    bool IsValid = true;
    OnValidateCompName(this, AComponent, AName, IsValid, AErrorMsg);
    return IsValid;
}

void TRVXModule::CheckCompName(TComponent* AComponent, const TRVXString& AName) {
    // An empty name is accepted. A host message is preferred over the generic text.
    if (AName.empty())
        return;
    TRVXString ErrorMsg;
    if (IsValidCompName(AComponent, AName, ErrorMsg))
        return;
    if (ErrorMsg.empty())
        throw ERVXModule(SRVXInvalidCompName, {AName});
    throw ERVXModule(ErrorMsg);
}

TRVXString TRVXModule::GetUniqueCompName(const TRVXString& ABaseName) {
    TRVXString Result;
    OnGetUniqueCompName(this, ABaseName, Result);
    // A non-empty host answer wins. Otherwise the stem takes the lowest free number, so if Stem1
    // and Stem3 are taken the result is Stem2.
    if (!Result.empty())
        return Result;
    // The same answer as trying Stem1, Stem2, ... with IsUniqueCompName, without the trying.
    const std::string Stem = UniqueNameStem(ABaseName);
    return NumberedName(Stem, FPrivate->FNameIndex.LowestFreeNumber(Stem));
}

TComponent* TRVXModule::GetCompRef(const TRVXString& ACompName) {
    // The host sees the default lookup and may replace it, including a null result.
    TComponent* Result = FPrivate->FRoot ? FPrivate->FRoot->FindComponent(ACompName) : nullptr;
    OnGetCompRef(this, ACompName, Result);
    return Result;
}

TRVXString TRVXModule::GetCompRefName(TComponent* AComponent) {
    TRVXString Result = AComponent ? AComponent->Name() : TRVXString();
    OnGetCompRefName(this, AComponent, Result);
    return Result;
}

void TRVXModule::GetCompRefList(TComponentClass AClass, TList* AResult) {
    // Components owned by the root that inherit from the class are added first; the host may then
    // change the list. A null class adds nothing before the host is called.
    if (FPrivate->FRoot && AClass)
        for (TComponent* Owned : FPrivate->FRoot->ComponentList())
            if (Owned->InheritsFrom(AClass))
                AResult->Add(Owned);
    OnGetCompRefList(this, AClass, AResult);
}
