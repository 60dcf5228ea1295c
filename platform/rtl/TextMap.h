// Hash maps keyed by text compared without regard to case (names of components, classes,
// properties, methods). Lookups take a string_view and allocate nothing.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct TTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const;
};

struct TTextEqual {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const;
};

template <class V>
using TTextMap = std::unordered_map<std::string, V, TTextHash, TTextEqual>;
