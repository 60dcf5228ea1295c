/*
 * Tokenizes text held as one byte range: TParser skips a UTF-8 byte-order mark and on each
 * NextToken classifies the next token as a symbol (dotted names included), an integer, a float, a
 * quoted or #-coded string, or a single punctuation character, leaving its value in parser fields.
 * Strings build a TTextString, which keeps narrow bytes until a code of 128 or more converts it to
 * UTF-16 units. Errors throw EParserError with the line and column of the current token start.
 */
#include "TextParser.h"

#include "FloatText.h"
#include "MemoryStream.h"
#include "rtl/Exceptions.h"
#include "rtl/Unicode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr uint32_t MaxCode = 0x10FFFF;

constexpr bool IsIdentStart(unsigned char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C >= 0x80;
}
constexpr bool IsIdentChar(unsigned char C) {
    return IsIdentStart(C) || (C >= '0' && C <= '9');
}
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
int HexValue(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}
bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= ' ' && C != '\0';
}

} // namespace

// First result: Name is identifiers joined by single dots; second: all ASCII. Allowed becomes
// First after a dot, Later otherwise: a.b passes, a..b fails at the second dot, and an empty or
// dot-ended name fails as Allowed ends as First.
TNameShape ShapeOfName(std::string_view Name) {
    // What each byte may be: 1 a symbol's first character, 2 a later one (the dot included).
    constexpr uint8_t First = 1, Later = 2;
    static constexpr auto Kinds = [] {
        std::array<uint8_t, 256> K{};
        for (int C = 0; C < 256; ++C)
            K[C] = static_cast<uint8_t>(
                (IsIdentStart(static_cast<unsigned char>(C)) ? First : 0) |
                (IsIdentChar(static_cast<unsigned char>(C)) || C == '.' ? Later : 0));
        return K;
    }();
    uint8_t Allowed = First;
    unsigned char Seen = 0;
    for (char Ch : Name) {
        const auto C = static_cast<unsigned char>(Ch);
        if (!(Kinds[C] & Allowed))
            return {false, IsAsciiText(Name)};
        Allowed = C == '.' ? First : Later;
        Seen |= C;
    }
    return {Allowed == Later, Seen < 0x80};
}

// Narrow strings take bytes as they are; once wide, the bytes are decoded as UTF-8 into code
// points.
void TTextString::AppendRaw(std::string_view Bytes) {
    if (!FWide) {
        FBytes += Bytes;
        return;
    }
    for (size_t Pos = 0; Pos < Bytes.size();)
        AppendCode(DecodeUtf8(Bytes, Pos));
}

// Codes above 0x10FFFF are refused. ASCII stays narrow; others widen first. Above 0xFFFF a
// surrogate pair is written: 0x1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
bool TTextString::AppendCode(uint32_t Code) {
    if (Code > MaxCode)
        return false;
    if (Code < 128 && !FWide) {
        FBytes.push_back(static_cast<char>(Code));
        return true;
    }
    if (!FWide)
        Widen();
    if (Code >= 0x10000) {
        Code -= 0x10000;
        FUnits.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
        FUnits.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
    } else {
        FUnits.push_back(static_cast<char16_t>(Code));
    }
    return true;
}

void TTextString::Append(const TTextString& Other) {
    if (!Other.FWide) {
        AppendRaw(Other.FBytes);
        return;
    }
    if (!FWide)
        Widen();
    FUnits += Other.FUnits;
}

void TTextString::Widen() {
    FWide = true;
    std::string Bytes;
    Bytes.swap(FBytes);
    AppendRaw(Bytes);
}

// A memory stream is used in place from its position and seeked to its end, as if read; other
// streams' remaining bytes go into an owned buffer.
TParser::TParser(TStream& Stream) {
    Int64 Left = std::max<Int64>(Stream.Size() - Stream.Position(), 0);
    if (auto* Memory = dynamic_cast<TMemoryStream*>(&Stream)) {
        std::string_view All = Memory->Bytes();
        FText = All.substr(std::min(static_cast<size_t>(Memory->Position()), All.size()));
        Memory->Seek(0, soEnd);
    } else {
        FOwnedBytes.reset(new char[static_cast<size_t>(Left)]);
        Stream.ReadBuffer(FOwnedBytes.get(), Left);
        FText = {FOwnedBytes.get(), static_cast<size_t>(Left)};
    }
    Start();
}

TParser::TParser(std::string Text) : FOwnedText(std::move(Text)) {
    FText = FOwnedText;
    Start();
}

void TParser::Start() {
    FPos = FText.data();
    FEnd = FPos + FText.size();
    if (FText.starts_with("\xEF\xBB\xBF"))
        FPos += 3;
    NextToken();
}

void TParser::SkipBlanks() {
    while (FPos < FEnd && IsBlank(*FPos))
        ++FPos;
}

// A minus sign starts a number only before a digit, otherwise it is a one-character token; NUL is
// rejected, and any other character becomes a token coded by itself.
char TParser::NextToken() {
    SkipBlanks();
    FTokenStart = FPos;
    FFloatType = 0;
    if (FPos >= FEnd) {
        FTokenEnd = FPos;
        return FToken = toEOF;
    }
    char C = *FPos;
    if (IsIdentStart(static_cast<unsigned char>(C)))
        ReadSymbol();
    else if (IsDigit(C) || (C == '-' && FPos + 1 < FEnd && IsDigit(FPos[1])))
        ReadNumber();
    else if (C == '$')
        ReadHexNumber();
    else if (C == '\'' || C == '#')
        ReadString();
    else if (C == '\0')
        Error("Invalid character #0");
    else {
        ++FPos;
        FToken = C;
    }
    FTokenEnd = FPos;
    return FToken;
}

// A dot joins the name only before an identifier start, so Form1.Button1 is one symbol and a
// trailing dot is left for the next token.
void TParser::ReadSymbol() {
    for (;;) {
        while (FPos < FEnd && IsIdentChar(static_cast<unsigned char>(*FPos)))
            ++FPos;
        if (FPos + 1 < FEnd && *FPos == '.' && IsIdentStart(static_cast<unsigned char>(FPos[1])))
            ++FPos;
        else
            break;
    }
    FToken = toSymbol;
}

void TParser::ReadNumber() {
    bool Negative = *FPos == '-';
    if (Negative)
        ++FPos;
    uint64_t Value = 0;
    bool Overflow = false;
    for (; FPos < FEnd && IsDigit(*FPos); ++FPos) {
        unsigned Digit = static_cast<unsigned>(*FPos - '0');
        // Detects that Value*10+Digit would pass UINT64_MAX before the wrapping multiply.
        Overflow |= Value > (UINT64_MAX - Digit) / 10;
        Value = Value * 10 + Digit;
    }
    FToken = toInteger;
    if (FPos < FEnd && *FPos == '.') {
        FToken = toFloat;
        for (++FPos; FPos < FEnd && IsDigit(*FPos);)
            ++FPos;
    }
    if (FPos < FEnd && (*FPos == 'e' || *FPos == 'E')) {
        const char* Exponent = FPos + 1;
        if (Exponent < FEnd && (*Exponent == '+' || *Exponent == '-'))
            ++Exponent;
        if (Exponent < FEnd && IsDigit(*Exponent)) {
            FToken = toFloat;
            for (FPos = Exponent; FPos < FEnd && IsDigit(*FPos);)
                ++FPos;
        }
    }
    // A trailing s, c or d in either case marks a float, so 12d is a float token whose text keeps
    // the suffix.
    if (FPos < FEnd) {
        char Suffix = static_cast<char>(*FPos | 0x20);
        if (Suffix == 's' || Suffix == 'c' || Suffix == 'd') {
            FFloatType = Suffix;
            FToken = toFloat;
            ++FPos;
        }
    }
    if (FPos < FEnd && IsIdentChar(static_cast<unsigned char>(*FPos)))
        Error("Invalid number");
    if (FToken != toInteger)
        return;
    // Negatives may reach 2^63, so -9223372036854775808 is accepted and 0 - Value wraps to
    // INT64_MIN; positives above INT64_MAX set FQWord, keeping the bits (18446744073709551615 is
    // stored as -1).
    if (Overflow || (Negative && Value > uint64_t{1} << 63))
        Error("Integer out of range");
    FQWord = !Negative && Value > static_cast<uint64_t>(INT64_MAX);
    FInteger = static_cast<Int64>(Negative ? 0 - Value : Value);
}

// More than 16 digits is out of range even with leading zeros; a value with its top bit set sets
// FQWord.
void TParser::ReadHexNumber() {
    ++FPos;
    uint64_t Value = 0;
    int Digits = 0;
    for (; FPos < FEnd && HexValue(*FPos) >= 0; ++FPos, ++Digits)
        Value = (Value << 4) | static_cast<uint64_t>(HexValue(*FPos));
    if (Digits == 0 || (FPos < FEnd && IsIdentChar(static_cast<unsigned char>(*FPos))))
        Error("Invalid hexadecimal number");
    if (Digits > 16)
        Error("Integer out of range");
    FInteger = static_cast<Int64>(Value);
    FQWord = Value > static_cast<uint64_t>(INT64_MAX);
    FToken = toInteger;
}

// Concatenates quoted runs and #decimal codes, e.g. 'It''s'#13#10'ok'.
void TParser::ReadString() {
    FString.Clear();
    while (FPos < FEnd && (*FPos == '\'' || *FPos == '#')) {
        if (*FPos == '#') {
            const char* Start = ++FPos;
            uint32_t Code = 0;
            // Stops once Code exceeds 0x10FFFF, so the multiply cannot wrap; AppendCode then
            // refuses it.
            for (; FPos < FEnd && IsDigit(*FPos) && Code <= MaxCode; ++FPos)
                Code = Code * 10 + static_cast<uint32_t>(*FPos - '0');
            if (FPos == Start)
                Error("Character code expected");
            if (!FString.AppendCode(Code))
                Error("Invalid character code");
            continue;
        }
        for (++FPos;;) {
            const char* Run = FPos;
            // A quoted run may not cross CR or LF.
            while (FPos < FEnd && *FPos != '\'' && *FPos != '\n' && *FPos != '\r')
                ++FPos;
            FString.AppendRaw({Run, static_cast<size_t>(FPos - Run)});
            if (FPos >= FEnd || *FPos != '\'') {
                FTokenEnd = FPos;
                Error("Unterminated string");
            }
            ++FPos;
            if (FPos < FEnd && *FPos == '\'') {
                FString.AppendRaw("'");
                ++FPos;
                continue;
            }
            break;
        }
    }
    FToken = toString;
}

bool TParser::TokenSymbolIs(std::string_view Symbol) const {
    if (FToken != toSymbol || TokenString().size() != Symbol.size())
        return false;
    std::string_view Text = TokenString();
    for (size_t I = 0; I < Symbol.size(); ++I)
        if ((Text[I] | 0x20) != (Symbol[I] | 0x20))
            return false;
    return true;
}

// Drops the type suffix before parsing, and rejects non-finite results such as an exponent too
// large for T.
template <class T>
T TParser::TokenFloat() const {
    std::string_view Text = TokenString();
    if (FFloatType)
        Text.remove_suffix(1);
    T Value{};
    if (!ParseFloatText(Text, Value))
        Error("Invalid number");
    if (!std::isfinite(Value))
        Error("Number out of range");
    return Value;
}

template float TParser::TokenFloat<float>() const;
template double TParser::TokenFloat<double>() const;
template Extended TParser::TokenFloat<Extended>() const;

void TParser::CheckToken(char Expected) const {
    if (FToken == Expected)
        return;
    switch (Expected) {
    case toSymbol:
        Error("Identifier expected");
    case toString:
        Error("String expected");
    case toInteger:
    case toFloat:
        Error("Number expected");
    default:
        Error(std::string("'") + Expected + "' expected");
    }
}

void TParser::CheckTokenSymbol(std::string_view Symbol) const {
    if (!TokenSymbolIs(Symbol))
        Error("'" + std::string(Symbol) + "' expected");
}

// Expects the current token '{', already passed by NextToken; reads hex digit pairs, blanks
// allowed only between pairs, until '}', then reads the next token. FTokenStart moves to each pair
// so errors point at it.
void TParser::ReadHexBinary(std::string& Out) {
    CheckToken('{');
    for (;;) {
        SkipBlanks();
        FTokenStart = FPos;
        if (FPos >= FEnd)
            Error("Unterminated binary value");
        if (*FPos == '}')
            break;
        int High = HexValue(*FPos);
        int Low = FPos + 1 < FEnd ? HexValue(FPos[1]) : -1;
        if (High < 0 || Low < 0)
            Error("Invalid binary value");
        Out.push_back(static_cast<char>((High << 4) | Low));
        FPos += 2;
    }
    ++FPos;
    NextToken();
}

// Scans from the text start on each call; columns are 1-based byte offsets from the last newline.
int TParser::SourceLine() const {
    int Line = 1;
    for (const char* P = FText.data(); P < FTokenStart; ++P)
        Line += *P == '\n';
    return Line;
}

int TParser::SourceColumn() const {
    const char* LineStart = FTokenStart;
    while (LineStart > FText.data() && LineStart[-1] != '\n')
        --LineStart;
    return static_cast<int>(FTokenStart - LineStart) + 1;
}

void TParser::Error(std::string_view Message) const {
    throw EParserError(std::string(Message) + " (line " + std::to_string(SourceLine()) +
                       ", column " + std::to_string(SourceColumn()) + ")");
}
