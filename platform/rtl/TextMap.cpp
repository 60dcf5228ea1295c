/*
 * Hash and equality functors for TTextMap: the hash folds each character before mixing, so keys
 * that SameText calls equal hash alike.
 */
#include "TextMap.h"

#include "StrUtils.h"
#include "Unicode.h"

size_t TTextHash::operator()(std::string_view Text) const {
    // FNV-1a over folded code points; ASCII folds inline.
    size_t Hash = 14695981039346656037ull;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        unsigned char Byte = static_cast<unsigned char>(Text[Pos]);
        char32_t C;
        if (Byte < 0x80) {
            C = (Byte >= 'A' && Byte <= 'Z') ? Byte + 32 : Byte;
            ++Pos;
        } else {
            // A malformed byte hashes as the code point of its value.
            C = FoldCaseChar(DecodeUtf8(Text, Pos));
        }
        Hash = (Hash ^ C) * 1099511628211ull;
    }
    return Hash;
}

bool TTextEqual::operator()(std::string_view A, std::string_view B) const {
    return SameText(A, B);
}
