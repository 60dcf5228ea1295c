// UTF-8 / UTF-16 conversion and the character classes the platform needs (simple case folding,
// letters and digits), for text that may hold any Unicode letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the code point at Pos and advances Pos past it. A malformed sequence yields the single
// byte's value (so raw 8-bit text survives) and advances by one byte.
char32_t DecodeUtf8(std::string_view Text, size_t& Pos);
void AppendUtf8(std::string& Out, char32_t CodePoint);

// Unpaired surrogates and malformed bytes are carried through, never dropped.
std::u16string Utf8ToUtf16(std::string_view Text);
std::string Utf16ToUtf8(std::u16string_view Text);

// Simple (one to one) Unicode mappings.
char32_t FoldCaseChar(char32_t C);
char32_t UpperCaseChar(char32_t C);
char32_t LowerCaseChar(char32_t C);
bool IsLetterChar(char32_t C);      // general categories L*
bool IsDigitChar(char32_t C);       // general category Nd
bool IsAsciiText(std::string_view Text);
