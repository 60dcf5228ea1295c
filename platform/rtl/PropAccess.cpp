/*
 * Gives free functions for reading and writing published properties. The overloads that take a
 * property info forward to that property's Access object. Enum and set properties go through their
 * ordinal, converted to and from text by the type information. The by-name overloads resolve the
 * name with FindPropInfo, which throws when the property is missing; GetPropInfo instead returns
 * null.
 */
#include "PropAccess.h"

#include "Exceptions.h"

PPropInfo GetPropInfo(TClass Class, std::string_view Name) {
    return Class->FindPropInfo(Name);
}

PPropInfo GetPropInfo(const TObject* Instance, std::string_view Name) {
    return GetPropInfo(Instance->ClassType(), Name);
}

// Built from the sorted list, so the result is ordered by name without regard to case, filtered to
// the requested kinds.
TPropList GetPropList(TClass Class, TTypeKinds Kinds) {
    TPropList List;
    for (PPropInfo P : Class->SortedPropInfos())
        if (Kinds.Contains(P->Kind()))
            List.push_back(P);
    return List;
}

TPropList GetPropList(const TObject* Instance, TTypeKinds Kinds) {
    return GetPropList(Instance->ClassType(), Kinds);
}

bool IsStoredProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->IsStored(Instance);
}

int64_t GetOrdProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetOrd(Instance);
}
void SetOrdProp(TObject* Instance, PPropInfo PropInfo, int64_t Value) {
    PropInfo->Access->SetOrd(Instance, Value);
}
// Uses the same ordinal accessors as GetOrdProp, which already carry 64-bit values.
int64_t GetInt64Prop(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetOrd(Instance);
}
void SetInt64Prop(TObject* Instance, PPropInfo PropInfo, int64_t Value) {
    PropInfo->Access->SetOrd(Instance, Value);
}

std::string GetEnumProp(TObject* Instance, PPropInfo PropInfo) {
    return GetEnumName(PropInfo->PropType, GetOrdProp(Instance, PropInfo));
}

void SetEnumProp(TObject* Instance, PPropInfo PropInfo, std::string_view Value) {
    // A negative ordinal means the name is unknown; the check runs before any setter, so the
    // property stays unchanged on failure.
    int64_t Ord = GetEnumValue(PropInfo->PropType, Value);
    if (Ord < 0)
        throw EPropertyConvertError(Format("Invalid enumeration name: %s", {Value}));
    SetOrdProp(Instance, PropInfo, Ord);
}

std::string GetSetProp(TObject* Instance, PPropInfo PropInfo, bool Brackets) {
    // The ordinal is reinterpreted as the set's bit pattern.
    return SetToString(PropInfo->PropType, static_cast<uint64_t>(GetOrdProp(Instance, PropInfo)),
                       Brackets);
}

void SetSetProp(TObject* Instance, PPropInfo PropInfo, std::string_view Value) {
    // The bit pattern from StringToSet is stored back through the ordinal setter.
    SetOrdProp(Instance, PropInfo, static_cast<int64_t>(StringToSet(PropInfo->PropType, Value)));
}

long double GetFloatProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetFloat(Instance);
}
void SetFloatProp(TObject* Instance, PPropInfo PropInfo, long double Value) {
    PropInfo->Access->SetFloat(Instance, Value);
}
std::string GetStrProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetStr(Instance);
}
void SetStrProp(TObject* Instance, PPropInfo PropInfo, const std::string& Value) {
    PropInfo->Access->SetStr(Instance, Value);
}
TObject* GetObjectProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetObject(Instance);
}
void SetObjectProp(TObject* Instance, PPropInfo PropInfo, TObject* Value) {
    PropInfo->Access->SetObject(Instance, Value);
}
TMethod GetMethodProp(TObject* Instance, PPropInfo PropInfo) {
    return PropInfo->Access->GetMethod(Instance);
}
void SetMethodProp(TObject* Instance, PPropInfo PropInfo, const TMethod& Value) {
    PropInfo->Access->SetMethod(Instance, Value);
}

// Unlike GetPropInfo, this never returns null, so the by-name overloads below can use its result
// directly.
PPropInfo FindPropInfo(const TObject* Instance, std::string_view Name) {
    PPropInfo Info = GetPropInfo(Instance, Name);
    if (!Info)
        throw EPropertyError(Format("Property %s does not exist", {Name}));
    return Info;
}

int64_t GetOrdProp(TObject* Instance, std::string_view Name) {
    return GetOrdProp(Instance, FindPropInfo(Instance, Name));
}
void SetOrdProp(TObject* Instance, std::string_view Name, int64_t Value) {
    SetOrdProp(Instance, FindPropInfo(Instance, Name), Value);
}
std::string GetStrProp(TObject* Instance, std::string_view Name) {
    return GetStrProp(Instance, FindPropInfo(Instance, Name));
}
void SetStrProp(TObject* Instance, std::string_view Name, const std::string& Value) {
    SetStrProp(Instance, FindPropInfo(Instance, Name), Value);
}
TObject* GetObjectProp(TObject* Instance, std::string_view Name) {
    return GetObjectProp(Instance, FindPropInfo(Instance, Name));
}
TMethod GetMethodProp(TObject* Instance, std::string_view Name) {
    return GetMethodProp(Instance, FindPropInfo(Instance, Name));
}
void SetMethodProp(TObject* Instance, std::string_view Name, const TMethod& Value) {
    SetMethodProp(Instance, FindPropInfo(Instance, Name), Value);
}
