/*
 * Keeps a registry from integer type information to a pair of conversion functions, held in one
 * map that Register, Unregister and both Find functions share. The two table lookups scan a
 * caller's array from the front and report the first match.
 */
#include "IntegerConsts.h"

#include "StrUtils.h"

#include <unordered_map>

namespace {
struct TMapping {
    TIdentToInt ToInt;
    TIntToIdent ToIdent;
};

// Built on first call, so registration from other static initialisers works whatever their order.
std::unordered_map<PTypeInfo, TMapping>& Mappings() {
    static std::unordered_map<PTypeInfo, TMapping> Map;
    return Map;
}

const TMapping* FindMapping(PTypeInfo IntegerType) {
    auto It = Mappings().find(IntegerType);
    return It == Mappings().end() ? nullptr : &It->second;
}
} // namespace

void RegisterIntegerConsts(PTypeInfo IntegerType, TIdentToInt IdentToInt, TIntToIdent IntToIdent) {
    Mappings().insert_or_assign(IntegerType,
                                TMapping{std::move(IdentToInt), std::move(IntToIdent)});
}

void UnregisterIntegerConsts(PTypeInfo IntegerType) {
    Mappings().erase(IntegerType);
}

const TIdentToInt* FindIdentToInt(PTypeInfo IntegerType) {
    const TMapping* M = FindMapping(IntegerType);
    // A registered but empty function counts as no mapping, so a type may register only one
    // direction.
    return M && M->ToInt ? &M->ToInt : nullptr;
}

const TIntToIdent* FindIntToIdent(PTypeInfo IntegerType) {
    const TMapping* M = FindMapping(IntegerType);
    return M && M->ToIdent ? &M->ToIdent : nullptr;
}

// On no match Value is left as it was; when two entries share a name, the first one wins.
bool IdentToInt(std::string_view Ident, int64_t& Value, const TIdentMapEntry* Map, size_t Count) {
    for (size_t I = 0; I < Count; ++I)
        if (SameText(Ident, Map[I].Name)) {
            Value = Map[I].Value;
            return true;
        }
    return false;
}

bool IntToIdent(int64_t Value, std::string& Ident, const TIdentMapEntry* Map, size_t Count) {
    for (size_t I = 0; I < Count; ++I)
        if (Map[I].Value == Value) {
            Ident = Map[I].Name;
            return true;
        }
    return false;
}
