/*
 * Supplies TPropAccessor's default for every get and set, which raises EPropertyError "Invalid
 * property type", so an accessor overrides only the pair of its own kind; TMethodTable keeps one
 * entry vector with a name index and a code index into it.
 */
#include "PropInfo.h"

#include "Exceptions.h"

void TPropAccessor::WrongKind() {
    throw EPropertyError("Invalid property type");
}
void TPropAccessor::ReadOnly() {
    throw EPropertyError("Property is read-only");
}

int64_t TPropAccessor::GetOrd(TObject*) const {
    WrongKind();
}
void TPropAccessor::SetOrd(TObject*, int64_t) const {
    WrongKind();
}
long double TPropAccessor::GetFloat(TObject*) const {
    WrongKind();
}
void TPropAccessor::SetFloat(TObject*, long double) const {
    WrongKind();
}
std::string TPropAccessor::GetStr(TObject*) const {
    WrongKind();
}
void TPropAccessor::SetStr(TObject*, const std::string&) const {
    WrongKind();
}
TObject* TPropAccessor::GetObject(TObject*) const {
    WrongKind();
}
void TPropAccessor::SetObject(TObject*, TObject*) const {
    WrongKind();
}
TMethod TPropAccessor::GetMethod(TObject*) const {
    WrongKind();
}
void TPropAccessor::SetMethod(TObject*, const TMethod&) const {
    WrongKind();
}

void TMethodTable::Add(TMethodEntry Entry) {
    size_t Index = FEntries.size();
    // The first entry of a name or code wins, as a lookup through the table in order would.
    FByName.emplace(Entry.Name, Index);
    // emplace leaves an existing key alone, so a later entry with a repeated name or code is
    // reachable only by its index.
    FByCode.emplace(Entry.Code, Index);
    FEntries.push_back(std::move(Entry));
}

const TMethodEntry* TMethodTable::FindByName(std::string_view Name) const {
    auto It = FByName.find(Name);
    // The pointer points into FEntries, so a later Add may invalidate it when push_back
    // reallocates.
    return It == FByName.end() ? nullptr : &FEntries[It->second];
}

const TMethodEntry* TMethodTable::FindByCode(const void* Code) const {
    auto It = FByCode.find(Code);
    return It == FByCode.end() ? nullptr : &FEntries[It->second];
}
