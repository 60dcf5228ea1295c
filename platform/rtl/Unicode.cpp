/*
 * Decodes and encodes UTF-8, converts to and from UTF-16, and answers case and character-class
 * queries. A malformed byte is reported as RawByteBase plus the byte; AppendUtf8 writes it back
 * unchanged, and DecodeUtf8 turns it into the code point of that value. Non-ASCII case and class
 * lookups binary-search the sorted range tables.
 */
#include "Unicode.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// Code points First..Last (every other one when Alternate) map to code point + Delta.
struct TCaseRange {
    char32_t First;
    char32_t Last;
    int32_t Delta;
    bool Alternate;
};

struct TCodeRange {
    char32_t First;
    char32_t Last;
};

#include "UnicodeTables.inc"

constexpr char32_t ReplacementChar = 0xFFFD;
constexpr char32_t MaxCodePoint = 0x10FFFF;

// The last range that starts at or before C, or nullptr.
template <class Range>
const Range* RangeAtOrBefore(std::span<const Range> Ranges, char32_t C) {
    // upper_bound finds the first range starting after C, so Ranges must be sorted by First; the
    // range just before it is the only candidate.
    auto After = std::upper_bound(Ranges.begin(), Ranges.end(), C,
                                  [](char32_t Value, const Range& R) { return Value < R.First; });
    return After == Ranges.begin() ? nullptr : &*(After - 1);
}

// ASCII maps its 26 letters from AsciiFirst by AsciiDelta without searching.
char32_t MapCase(std::span<const TCaseRange> Ranges, char32_t C, char32_t AsciiFirst,
                 int32_t AsciiDelta) {
    // With AsciiFirst 'A' and AsciiDelta 32, 'Q' becomes 'q' and '[' stays.
    if (C < 0x80)
        return C >= AsciiFirst && C < AsciiFirst + 26
                   ? static_cast<char32_t>(static_cast<int32_t>(C) + AsciiDelta)
                   : C;
    const TCaseRange* R = RangeAtOrBefore(Ranges, C);
    // Past the nearest range, or at an odd offset in an alternating one: unmapped.
    if (R == nullptr || C > R->Last || (R->Alternate && (C - R->First) % 2 != 0))
        return C;
    return static_cast<char32_t>(static_cast<int32_t>(C) + R->Delta);
}

bool InRanges(std::span<const TCodeRange> Ranges, char32_t C) {
    const TCodeRange* R = RangeAtOrBefore(Ranges, C);
    return R != nullptr && C <= R->Last;
}

struct TSequence {
    size_t Length; // 0: the byte starts no sequence
    char32_t LeadBits;
    char32_t Smallest; // anything below is an overlong form
};

// C0 and C1 could only start overlong forms, and F5 and up only values past U+10FFFF; other
// overlongs and F4 excesses are caught by Smallest and MaxCodePoint.
TSequence SequenceStartedBy(unsigned char Lead) {
    if (Lead >= 0xC2 && Lead <= 0xDF)
        return {2, Lead & 0x1Fu, 0x80};
    if (Lead >= 0xE0 && Lead <= 0xEF)
        return {3, Lead & 0x0Fu, 0x800};
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return {4, Lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

} // namespace

char32_t DecodeUtf8Sequence(std::string_view Text, size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos]);
    const TSequence Sequence = SequenceStartedBy(Lead);
    if (Sequence.Length == 0 || Text.size() - Pos < Sequence.Length) {
        ++Pos;
        return RawByteBase + Lead;
    }
    char32_t C = Sequence.LeadBits;
    for (size_t I = 1; I < Sequence.Length; ++I) {
        const auto Byte = static_cast<unsigned char>(Text[Pos + I]);
        // On a bad continuation byte only the lead is consumed, so the next byte is decoded afresh
        // (it may be ASCII).
        if ((Byte & 0xC0) != 0x80) {
            ++Pos;
            return RawByteBase + Lead;
        }
        C = (C << 6) | (Byte & 0x3F);
    }
    // Overlong: E0 80 80 decodes to 0, below 0x800, so E0 comes back as a raw byte.
    if (C < Sequence.Smallest || C > MaxCodePoint) {
        ++Pos;
        return RawByteBase + Lead;
    }
    Pos += Sequence.Length;
    return C;
}

char32_t DecodeUtf8(std::string_view Text, size_t& Pos) {
    char32_t C = DecodeUtf8OrRaw(Text, Pos);
    // A raw byte loses its tag: malformed 0xE9 becomes U+00E9.
    return IsRawByte(C) ? C - RawByteBase : C;
}

void AppendUtf8(std::string& Out, char32_t C) {
    if (IsRawByte(C)) {
        Out += static_cast<char>(C - RawByteBase);
        return;
    }
    if (C > MaxCodePoint)
        C = ReplacementChar;
    // Example: U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view Text) {
    std::u16string Out;
    // Each UTF-8 byte yields at most one UTF-16 unit (a four-byte sequence yields two), so
    // Text.size() is an upper bound.
    Out.reserve(Text.size());
    for (size_t Pos = 0; Pos < Text.size();) {
        char32_t C = DecodeUtf8(Text, Pos);
        if (C < 0x10000) {
            Out += static_cast<char16_t>(C);
        } else {
            // U+1F600 becomes 0xF600; 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200
            // gives DE00.
            C -= 0x10000;
            Out += static_cast<char16_t>(0xD800 + (C >> 10));
            Out += static_cast<char16_t>(0xDC00 + (C & 0x3FF));
        }
    }
    return Out;
}

std::string Utf16ToUtf8(std::u16string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        char32_t C = Text[I];
        const bool HighSurrogate = C >= 0xD800 && C <= 0xDBFF;
        // Only a high surrogate followed by a low one combines; any other surrogate goes to
        // AppendUtf8 alone and becomes three bytes.
        if (HighSurrogate && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 && Text[I + 1] <= 0xDFFF)
            C = 0x10000 + ((C - 0xD800) << 10) + (Text[++I] - 0xDC00);
        AppendUtf8(Out, C);
    }
    return Out;
}

size_t Utf8CharCount(std::string_view Text) {
    size_t Count = 0;
    for (size_t Pos = 0; Pos < Text.size(); ++Count)
        DecodeUtf8OrRaw(Text, Pos);
    return Count;
}

std::string_view Utf8Prefix(std::string_view Text, size_t Count) {
    size_t Pos = 0;
    for (; Pos < Text.size() && Count > 0; --Count)
        DecodeUtf8OrRaw(Text, Pos);
    return Text.substr(0, Pos);
}

char32_t FoldCaseChar(char32_t C) {
    return MapCase(FoldRanges, C, 'A', 32);
}
char32_t UpperCaseChar(char32_t C) {
    return MapCase(UpperRanges, C, 'a', -32);
}
char32_t LowerCaseChar(char32_t C) {
    return MapCase(LowerRanges, C, 'A', 32);
}

bool IsLetterChar(char32_t C) {
    // C | 0x20 lowers an upper-case letter; '[' (0x5B) becomes '{' (0x7B), outside a..z, so it is
    // no letter.
    if (C < 0x80)
        return (C | 0x20) >= 'a' && (C | 0x20) <= 'z';
    return InRanges(LetterRanges, C);
}

bool IsDigitChar(char32_t C) {
    if (C < 0x80)
        return C >= '0' && C <= '9';
    return InRanges(DigitRanges, C);
}

bool IsAsciiText(std::string_view Text) {
    // OR of all bytes: the high bit is set exactly when some byte is 0x80 or above; empty text
    // counts as ASCII.
    unsigned char Any = 0;
    for (char Ch : Text)
        Any |= static_cast<unsigned char>(Ch);
    return Any < 0x80;
}
