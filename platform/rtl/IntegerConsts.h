// Identifier mappings of integer types: a colour or cursor property stores clBtnFace or crHandPoint
// in a form file instead of the number. The stream writer and reader ask here by the property's
// type information.
#pragma once

#include "TypeInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using TIdentToInt = std::function<bool(std::string_view Ident, int64_t& Value)>;
using TIntToIdent = std::function<bool(int64_t Value, std::string& Ident)>;

struct TIdentMapEntry {
    int64_t Value;
    const char* Name;
};

// Registering a type again replaces its mapping.
void RegisterIntegerConsts(PTypeInfo IntegerType, TIdentToInt IdentToInt, TIntToIdent IntToIdent);
void UnregisterIntegerConsts(PTypeInfo IntegerType);
// Null when the type has no mapping.
const TIdentToInt* FindIdentToInt(PTypeInfo IntegerType);
const TIntToIdent* FindIntToIdent(PTypeInfo IntegerType);

// Table lookups for mappings given as arrays; names compare without regard to case.
bool IdentToInt(std::string_view Ident, int64_t& Value, const TIdentMapEntry* Map, size_t Count);
bool IntToIdent(int64_t Value, std::string& Ident, const TIdentMapEntry* Map, size_t Count);
