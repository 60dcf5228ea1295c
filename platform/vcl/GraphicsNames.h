// Lookups in the tables of names that form files use for integer values (colours, character
// sets): a value's name and a name's value, names compared without regard to case.
#pragma once

#include "rtl/StrUtils.h"

#include <cstdint>
#include <string>
#include <string_view>

template <class Table>
bool ValueToName(const Table& Names, int32_t Value, std::string& Name) {
    for (const auto& Entry : Names)
        if (static_cast<int32_t>(Entry.Value) == Value) {
            Name = Entry.Name;
            return true;
        }
    return false;
}

template <class Table>
bool NameToValue(const Table& Names, std::string_view Name, int32_t& Value) {
    for (const auto& Entry : Names)
        if (SameText(Entry.Name, Name)) {
            Value = static_cast<int32_t>(Entry.Value);
            return true;
        }
    return false;
}
