#include "Identifiers.h"

#include "Unicode.h"

namespace {

bool IsAsciiLetter(char32_t C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

// ASCII is decided here; only other characters need the Unicode tables.
bool StartsIdent(char32_t C) {
    return IsAsciiLetter(C) || C == '_' || (C >= 0x80 && IsLetterChar(C));
}
bool ContinuesIdent(char32_t C) {
    return StartsIdent(C) || (C >= '0' && C <= '9') || (C >= 0x80 && IsDigitChar(C));
}

} // namespace

bool IsValidIdent(std::string_view Ident, bool AllowDots) {
    bool AtStart = true; // of the whole name, or just after a dot
    for (size_t Pos = 0; Pos < Ident.size();) {
        const char32_t C = DecodeUtf8OrRaw(Ident, Pos);
        if (AllowDots && C == '.' && !AtStart) {
            AtStart = true;
        } else if (AtStart ? StartsIdent(C) : ContinuesIdent(C)) {
            AtStart = false;
        } else {
            return false;
        }
    }
    return !AtStart;
}
