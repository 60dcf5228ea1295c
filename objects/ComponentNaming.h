// The numbered names the designer gives new components: a stem from a class or base name, then
// 1, 2, 3, ... ("TButton" -> "Button1").
#pragma once

#include <string>
#include <string_view>

// The base name without its first character when it has at least two characters and starts with
// "T" or "t"; otherwise the base name unchanged ("T" stays "T", "Table" gives "able").
std::string UniqueNameStem(std::string_view ABaseName);
// Stem followed by N in decimal, no padding.
std::string NumberedName(std::string_view AStem, int N);
