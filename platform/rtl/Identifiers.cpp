#include "Identifiers.h"

#include "Unicode.h"

namespace {

bool StartsIdent(char32_t C) {
    return C == '_' || IsLetterChar(C);
}
bool ContinuesIdent(char32_t C) {
    return C == '_' || IsLetterChar(C) || IsDigitChar(C);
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
