// Text helpers: comparison with and without regard to case, case mapping, trimming and the
// conversions between numbers, Booleans and text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Without regard to case: simple Unicode case folding.
int CompareText(std::string_view A, std::string_view B); // <0, 0, >0
bool SameText(std::string_view A, std::string_view B);
// The folded form of Text: equal for texts that SameText calls equal (a hash key).
std::string FoldCase(std::string_view Text);
bool StartsText(std::string_view SubText, std::string_view Text);

// With regard to case: ordinal comparison of the bytes.
int CompareStr(std::string_view A, std::string_view B);

std::string UpperCase(std::string_view Text);
std::string LowerCase(std::string_view Text);
std::string Trim(std::string_view Text); // removes characters <= ' ' at both ends
std::string TrimLeft(std::string_view Text);
std::string TrimRight(std::string_view Text);
std::string QuotedStr(std::string_view Text); // 'It''s'

std::string IntToStr(int64_t Value);
std::string IntToHex(int64_t Value, int Digits); // upper case, zero-padded to Digits
// Decimal or "$" / "0x" hexadecimal; raises EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view Text);
int64_t StrToInt64(std::string_view Text);
int32_t StrToIntDef(std::string_view Text, int32_t Default);
bool TryStrToInt(std::string_view Text, int32_t& Value);
bool TryStrToInt64(std::string_view Text, int64_t& Value);

// "0" is false, any other integer true, "True"/"False" in any case; anything else raises
// EConvertError "'%s' is not a valid boolean value".
bool StrToBool(std::string_view Text);
bool TryStrToBool(std::string_view Text, bool& Value);
std::string BoolToStr(bool Value, bool UseBoolStrs = false); // "-1"/"0" or "True"/"False"

// Shortest text that reads back as the same double (15 significant digits as the platform's
// FloatToStr, more only when needed); StrToFloat raises EConvertError on bad text.
std::string FloatToStr(double Value);
double StrToFloat(std::string_view Text);
