// Text helpers: comparison with and without regard to case, case mapping, trimming and the
// conversions between numbers, Booleans and text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Without regard to case: simple Unicode case folding ("ß" and "SS" differ, "K" (Kelvin) and "k"
// agree). CompareText orders by folded code points with ASCII letters as upper case, as the
// platform does, so "_" sorts after letters; a malformed byte equals only itself and sorts after
// every character. ASCII takes a byte-wise fast path.
int CompareText(std::string_view A, std::string_view B); // <0, 0, >0
bool SameText(std::string_view A, std::string_view B);
// The folded form of Text: equal for texts that SameText calls equal (a hash key).
std::string FoldCase(std::string_view Text);
bool StartsText(std::string_view SubText, std::string_view Text);

// With regard to case: ordinal comparison of the bytes.
int CompareStr(std::string_view A, std::string_view B);

// Simple Unicode mappings, character by character; malformed bytes are kept as they are.
std::string UpperCase(std::string_view Text);
std::string LowerCase(std::string_view Text);
std::string Trim(std::string_view Text); // removes characters <= ' ' at both ends
std::string TrimLeft(std::string_view Text);
std::string TrimRight(std::string_view Text);
std::string QuotedStr(std::string_view Text); // 'It''s'

std::string IntToStr(int64_t Value);
std::string IntToHex(int64_t Value, int Digits); // upper case, zero-padded to Digits
// Decimal or "$" / "0x" hexadecimal, after optional spaces and a sign, with nothing after. Decimal
// text must fit the type; hexadecimal may fill every bit ("$FFFFFFFF" is -1 in 32 bits). Bad text
// raises EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view Text);
int64_t StrToInt64(std::string_view Text);
int32_t StrToIntDef(std::string_view Text, int32_t Default);
bool TryStrToInt(std::string_view Text, int32_t& Value);
bool TryStrToInt64(std::string_view Text, int64_t& Value);

// "0" is false, any other integer true (also one too long for 64 bits), "True"/"False" in any case;
// anything else raises EConvertError "'%s' is not a valid boolean value".
bool StrToBool(std::string_view Text);
bool TryStrToBool(std::string_view Text, bool& Value);
std::string BoolToStr(bool Value, bool UseBoolStrs = false); // "-1"/"0" or "True"/"False"

// Shortest text that reads back as the same double (15 significant digits as the platform's
// FloatToStr, more only when needed): "0.1", "1E20", "0.30000000000000004", "NAN", "-INF".
// StrToFloat reads that and decimal text with "." and an optional exponent, spaces around allowed;
// bad or out-of-range text raises EConvertError "'%s' is not a valid floating point value".
std::string FloatToStr(double Value);
double StrToFloat(std::string_view Text);
