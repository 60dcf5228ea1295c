/*
 * Implements the platform's text helpers: case-insensitive comparison, case mapping, trimming,
 * quoting, and conversion between text and integers, booleans and floats. CompareText, SameText
 * and StartsText share FirstFoldedMismatch, which walks both texts byte by byte while they are
 * ASCII and then decodes and folds whole characters. Case mapping follows the same split in
 * MapChars. Integer parsing goes through ParseInteger, and the raising conversions turn a failure
 * into EConvertError quoting the offending text.
 */
#include "StrUtils.h"

#include "Exceptions.h"
#include "FloatLayouts.h"
#include "Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr unsigned char AsciiLower(unsigned char C) {
    // 'A' (65) becomes 'a' (97); bytes outside A to Z, every byte from 0x80 included, pass
    // unchanged.
    return C >= 'A' && C <= 'Z' ? static_cast<unsigned char>(C + 32) : C;
}
constexpr unsigned char AsciiUpper(unsigned char C) {
    return C >= 'a' && C <= 'z' ? static_cast<unsigned char>(C - 32) : C;
}

// The next character of Text at Pos, folded; ASCII without leaving this unit.
char32_t NextFolded(std::string_view Text, size_t& Pos) {
    const char32_t C = DecodeUtf8OrRaw(Text, Pos);
    return C < 0x80 ? AsciiLower(static_cast<unsigned char>(C)) : FoldCaseChar(C);
}

// Where two texts stop agreeing when both are read as folded characters.
struct TFoldedMismatch {
    size_t PosA;
    size_t PosB;
    int Order; // of the first differing characters; 0 when one text ran out
};

// Order as the platform's CompareText: letters compare as upper case, so "_" sorts after them.
char32_t OrderKey(char32_t C) {
    // Both sides arrive folded to lower case; raising ASCII back to upper makes 'a' compare as 'A'
    // (0x41), below '_' (0x5F), where 'a' (0x61) would sort after it.
    return C < 0x80 ? AsciiUpper(static_cast<unsigned char>(C)) : C;
}

TFoldedMismatch FirstFoldedMismatch(std::string_view A, std::string_view B) {
    // ASCII byte by byte, folding only bytes that differ. The first byte of any other character
    // sends both texts on to decoding; both sit on a character boundary there, as all before was
    // ASCII.
    const size_t Common = std::min(A.size(), B.size());
    size_t I = 0;
    for (; I < Common; ++I) {
        const auto CA = static_cast<unsigned char>(A[I]);
        const auto CB = static_cast<unsigned char>(B[I]);
        // A byte from 0x80 on either side starts a multi-byte character, so the byte loop stops
        // and decoding resumes at the same index.
        if ((CA | CB) >= 0x80)
            break;
        // Equal bytes skip folding; 'a' against 'A' folds equal and goes on, 'a' against 'b'
        // returns -1.
        if (CA != CB && AsciiLower(CA) != AsciiLower(CB))
            return {I, I, AsciiUpper(CA) < AsciiUpper(CB) ? -1 : 1};
    }
    size_t PosA = I;
    size_t PosB = I;
    while (PosA < A.size() && PosB < B.size()) {
        const size_t StartA = PosA;
        const size_t StartB = PosB;
        const char32_t CA = NextFolded(A, PosA);
        const char32_t CB = NextFolded(B, PosB);
        // The positions returned are the starts of the differing characters, not where decoding
        // stopped.
        if (CA != CB)
            return {StartA, StartB, OrderKey(CA) < OrderKey(CB) ? -1 : 1};
    }
    // No character differed: Order is 0 and the positions tell the caller which text, if any, has
    // characters left.
    return {PosA, PosB, 0};
}

// Maps Text character by character; ASCII stays on the byte path.
template <unsigned char (*AsciiMap)(unsigned char)>
std::string MapChars(std::string_view Text, char32_t (*Map)(char32_t)) {
    std::string Out(Text);
    size_t Ascii = 0;
    // The leading ASCII run is mapped in place in the copy.
    for (; Ascii < Out.size() && static_cast<unsigned char>(Out[Ascii]) < 0x80; ++Ascii)
        Out[Ascii] = static_cast<char>(AsciiMap(static_cast<unsigned char>(Out[Ascii])));
    if (Ascii == Out.size())
        return Out;
    // From the first non-ASCII byte the rest is rebuilt, since a mapped character may take a
    // different number of bytes.
    Out.resize(Ascii);
    for (size_t Pos = Ascii; Pos < Text.size();) {
        const char32_t C = DecodeUtf8OrRaw(Text, Pos);
        if (C < 0x80)
            Out += static_cast<char>(AsciiMap(static_cast<unsigned char>(C)));
        else
            AppendUtf8(Out, Map(C));
    }
    return Out;
}

bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

enum class TParse { Ok, Invalid, OutOfRange };

// Decimal, or hexadecimal after "$" or "0x", with an optional sign and leading spaces. Decimal
// text must fit the type; hexadecimal may use every bit ("$FFFFFFFF" is -1 in 32 bits).
template <class T>
TParse ParseInteger(std::string_view Text, T& Value) {
    using TUnsigned = std::make_unsigned_t<T>;
    // Only spaces are skipped before the sign; a leading tab makes the text invalid.
    size_t Pos = Text.find_first_not_of(' ');
    if (Pos == std::string_view::npos)
        return TParse::Invalid;
    const bool Negative = Text[Pos] == '-';
    if (Text[Pos] == '-' || Text[Pos] == '+')
        ++Pos;
    const std::string_view Rest = Text.substr(Pos);
    // The prefix follows the sign, so "-$10" parses as -16 and "$-10" is invalid.
    const size_t HexPrefix = Rest.starts_with('$')                              ? 1
                             : Rest.starts_with("0x") || Rest.starts_with("0X") ? 2
                                                                                : 0;
    const int Base = HexPrefix > 0 ? 16 : 10;
    const char* First = Rest.data() + HexPrefix;
    const char* Last = Rest.data() + Rest.size();
    TUnsigned Magnitude = 0;
    auto Result = std::from_chars(First, Last, Magnitude, Base);
    // Missing digits ("$", "-") give invalid_argument and trailing characters ("12a") leave ptr
    // short of Last; both count as invalid.
    if (Result.ptr != Last || Result.ec == std::errc::invalid_argument)
        return TParse::Invalid;
    if (Result.ec == std::errc::result_out_of_range)
        return TParse::OutOfRange;
    // Decimal may reach the type's maximum, or one more when negative: for int32_t 2147483648 only
    // as "-2147483648". Hexadecimal skips this test, so "$FFFFFFFF" gives -1.
    const TUnsigned Limit = static_cast<TUnsigned>(std::numeric_limits<T>::max()) + Negative;
    if (Base == 10 && Magnitude > Limit)
        return TParse::OutOfRange;
    // Negating in the unsigned type wraps instead of overflowing, which yields the minimum value
    // and full-width hexadecimal correctly.
    Value = static_cast<T>(Negative ? TUnsigned{0} - Magnitude : Magnitude);
    return TParse::Ok;
}

template <class T>
T StrToIntOrRaise(std::string_view Text) {
    T Value = 0;
    if (ParseInteger(Text, Value) != TParse::Ok)
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return Value;
}

} // namespace

int CompareText(std::string_view A, std::string_view B) {
    const TFoldedMismatch M = FirstFoldedMismatch(A, B);
    if (M.Order != 0)
        return M.Order;
    // Equal up to where one ran out: the longer text sorts after, so "ab" against "abc" gives 0 -
    // 1 = -1.
    return static_cast<int>(M.PosA < A.size()) - static_cast<int>(M.PosB < B.size());
}

bool SameText(std::string_view A, std::string_view B) {
    const TFoldedMismatch M = FirstFoldedMismatch(A, B);
    // Equal only when no character differed and both texts were read to the end.
    return M.Order == 0 && M.PosA == A.size() && M.PosB == B.size();
}

bool StartsText(std::string_view SubText, std::string_view Text) {
    const TFoldedMismatch M = FirstFoldedMismatch(SubText, Text);
    // Only SubText must be used up; Text may go on, and an empty SubText always matches.
    return M.Order == 0 && M.PosA == SubText.size();
}

std::string FoldCase(std::string_view Text) {
    return MapChars<AsciiLower>(Text, FoldCaseChar);
}
std::string UpperCase(std::string_view Text) {
    return MapChars<AsciiUpper>(Text, UpperCaseChar);
}
std::string LowerCase(std::string_view Text) {
    return MapChars<AsciiLower>(Text, LowerCaseChar);
}

int CompareStr(std::string_view A, std::string_view B) {
    const int Order = A.compare(B);
    // Byte order, case-sensitive, reduced to -1, 0 or 1.
    return (Order > 0) - (Order < 0);
}

std::string TrimLeft(std::string_view Text) {
    size_t First = 0;
    // Every byte up to the space, control characters included, counts as blank.
    while (First < Text.size() && IsBlank(Text[First]))
        ++First;
    return std::string(Text.substr(First));
}

std::string TrimRight(std::string_view Text) {
    size_t Last = Text.size();
    while (Last > 0 && IsBlank(Text[Last - 1]))
        --Last;
    return std::string(Text.substr(0, Last));
}

std::string Trim(std::string_view Text) {
    return TrimLeft(TrimRight(Text));
}

std::string QuotedStr(std::string_view Text) {
    std::string Out = "'";
    for (char C : Text) {
        // Each quote is doubled, so it's becomes 'it''s'.
        if (C == '\'')
            Out += '\'';
        Out += C;
    }
    return Out + "'";
}

std::string IntToStr(int64_t Value) {
    return std::to_string(Value);
}

std::string IntToHex(int64_t Value, int Digits) {
    // A negative digit count is raised to 0 before formatting.
    return Format("%.*x", {std::max(Digits, 0), Value});
}

int32_t StrToInt(std::string_view Text) {
    return StrToIntOrRaise<int32_t>(Text);
}
int64_t StrToInt64(std::string_view Text) {
    return StrToIntOrRaise<int64_t>(Text);
}

int32_t StrToIntDef(std::string_view Text, int32_t Default) {
    int32_t Value = 0;
    // Default is returned for invalid and for out-of-range text alike.
    return TryStrToInt(Text, Value) ? Value : Default;
}

bool TryStrToInt(std::string_view Text, int32_t& Value) {
    return ParseInteger(Text, Value) == TParse::Ok;
}

bool TryStrToInt64(std::string_view Text, int64_t& Value) {
    return ParseInteger(Text, Value) == TParse::Ok;
}

bool TryStrToBool(std::string_view Text, bool& Value) {
    int64_t Number = 0;
    switch (ParseInteger(Text, Number)) {
    case TParse::Ok:
        Value = Number != 0;
        return true;
    case TParse::OutOfRange: // too long for 64 bits, so not zero
        Value = true;
        return true;
    case TParse::Invalid:
        break;
    }
    // The words are tried only after the text fails as a number; "true" and "FALSE" match
    // regardless of case.
    if (SameText(Text, "True") || SameText(Text, "False")) {
        Value = SameText(Text, "True");
        return true;
    }
    return false;
}

bool StrToBool(std::string_view Text) {
    bool Value = false;
    if (!TryStrToBool(Text, Value))
        throw EConvertError("'" + std::string(Text) + "' is not a valid boolean value");
    return Value;
}

std::string BoolToStr(bool Value, bool UseBoolStrs) {
    if (UseBoolStrs)
        return Value ? "True" : "False";
    // Without the words, true is written as -1, not 1.
    return Value ? "-1" : "0";
}

std::string FloatToStr(double Value) {
    return FloatToTextShortest(Value);
}

double StrToFloat(std::string_view Text) {
    // Blanks are trimmed first, but the error message quotes Text as given.
    const std::string Trimmed = Trim(Text);
    std::string_view Number = Trimmed;
    // from_chars takes no "+"; a second sign after it stays invalid.
    if (!Number.empty() && Number.front() == '+' && Number.substr(1, 1) != "-")
        Number.remove_prefix(1);
    double Value = 0;
    auto Result = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
    // Out-of-range values and trailing characters such as "1.5x" raise as well as empty text.
    if (Number.empty() || Result.ec != std::errc() || Result.ptr != Number.data() + Number.size())
        throw EConvertError("'" + std::string(Text) + "' is not a valid floating point value");
    return Value;
}
