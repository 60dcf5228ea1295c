// UTF-8 / UTF-16 conversion and the character classes the platform needs (simple case folding,
// letters and digits), for text that may hold any Unicode letter.
//
// UTF-8 here is read generously: an encoded surrogate (ED A0 80 .. ED BF BF) decodes to that
// surrogate, so UTF-16 text with unpaired surrogates goes to UTF-8 and back unchanged. Overlong
// forms, values above U+10FFFF and cut sequences are malformed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the code point at Pos and advances Pos past it. A malformed sequence yields the single
// byte's value (so raw 8-bit text survives) and advances by one byte.
char32_t DecodeUtf8(std::string_view Text, size_t& Pos);

// A malformed byte B as DecodeUtf8OrRaw reports it: RawByteBase + B, apart from every code point.
inline constexpr char32_t RawByteBase = 0x80000000;
inline constexpr bool IsRawByte(char32_t C) {
    return C >= RawByteBase && C < RawByteBase + 0x100;
}
// The part of DecodeUtf8OrRaw past ASCII: Text[Pos] is 0x80 or above.
char32_t DecodeUtf8Sequence(std::string_view Text, size_t& Pos);
// As DecodeUtf8, but a malformed byte is told apart from the code point of the same value, so that
// case mapping and comparison leave raw bytes exactly as they are. ASCII is decoded inline: hot
// loops over names (mostly ASCII) pay no call for it.
inline char32_t DecodeUtf8OrRaw(std::string_view Text, size_t& Pos) {
    const auto Byte = static_cast<unsigned char>(Text[Pos]);
    if (Byte >= 0x80)
        return DecodeUtf8Sequence(Text, Pos);
    ++Pos;
    return Byte;
}

// Writes CodePoint as UTF-8 (a surrogate as its three bytes); a raw byte (IsRawByte) is written
// back as that byte; anything else above U+10FFFF becomes U+FFFD.
void AppendUtf8(std::string& Out, char32_t CodePoint);

// Unpaired surrogates and malformed bytes are carried through, never dropped: a malformed byte
// becomes the UTF-16 unit of the same value, an unpaired surrogate its three UTF-8 bytes.
std::u16string Utf8ToUtf16(std::string_view Text);
std::string Utf16ToUtf8(std::u16string_view Text);

// Characters as DecodeUtf8 reads them (a malformed byte counts as one).
size_t Utf8CharCount(std::string_view Text);
// The first Count characters of Text (all of it when shorter).
std::string_view Utf8Prefix(std::string_view Text, size_t Count);

// Simple (one to one) Unicode mappings; code points without a mapping map to themselves.
char32_t FoldCaseChar(char32_t C);
char32_t UpperCaseChar(char32_t C);
char32_t LowerCaseChar(char32_t C);
bool IsLetterChar(char32_t C); // general categories L*
bool IsDigitChar(char32_t C);  // general category Nd
bool IsAsciiText(std::string_view Text);
