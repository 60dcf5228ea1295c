/*
 * Derives a designer name stem from a class or base name and appends a decimal number to it.
 */
#include "ComponentNaming.h"

#include "rtl/Format.h"

std::string UniqueNameStem(std::string_view ABaseName) {
    if (ABaseName.size() >= 2 && (ABaseName[0] == 'T' || ABaseName[0] == 't'))
        ABaseName.remove_prefix(1);
    return std::string(ABaseName);
}

std::string NumberedName(std::string_view AStem, int N) {
    return Format("%s%d", {AStem, N});
}
