// TParser: the tokenizer of the text form. It holds the whole text and hands out tokens as views
// into it, so a token costs no allocation. Errors raise EParserError naming line and column.
#pragma once

#include "Stream.h"

#include <memory>
#include <string>
#include <string_view>

// Token kinds besides single characters (which stand for themselves).
inline constexpr char toEOF = 0;
inline constexpr char toSymbol = 1;
inline constexpr char toString = 2;
inline constexpr char toInteger = 3;
inline constexpr char toFloat = 4;

// A string value as the text spells it: quoted pieces are raw bytes of the text, #codes are
// characters. It stays a byte string until a code from 128 up makes it a UTF-16 one; raw bytes
// then count as UTF-8.
class TTextString {
public:
    void Clear() {
        FBytes.clear();
        FUnits.clear();
        FWide = false;
    }
    void AppendRaw(std::string_view Bytes);
    // False for a code beyond U+10FFFF.
    bool AppendCode(uint32_t Code);
    void Append(const TTextString& Other);

    bool Wide() const { return FWide; }
    const std::string& Bytes() const { return FBytes; }
    const std::u16string& Units() const { return FUnits; }

private:
    void Widen();

    std::string FBytes;
    std::u16string FUnits;
    bool FWide = false;
};

// How a name stands in the text form: whether it reads back as one symbol (a letter, underscore
// or non-ASCII byte, then those or digits, with single dots between such runs), and whether all
// its bytes are ASCII. The conversion to text asks both of every name: one pass answers them.
struct TNameShape {
    bool Symbol;
    bool Ascii;
};
TNameShape ShapeOfName(std::string_view Name);

class TParser {
public:
    // Reads the stream from its position to its end; a UTF-8 byte-order mark is skipped. A memory
    // stream's bytes are used where they are (the stream must stay unchanged meanwhile).
    explicit TParser(TStream& Stream);
    explicit TParser(std::string Text);

    char Token() const { return FToken; }
    char NextToken();
    // The text of the current token (symbols, numbers).
    std::string_view TokenString() const { return {FTokenStart, FTokenEnd}; }
    bool TokenSymbolIs(std::string_view Symbol) const;
    Int64 TokenInt() const { return FInteger; }
    // An integer above the Int64 range (then TokenInt holds its bits).
    bool TokenIsQWord() const { return FQWord; }
    // The value of a number token as T (float, double or Extended), rounded to nearest.
    template <class T>
    T TokenFloat() const;
    // The suffix of a number: 's' (single), 'c' (currency), 'd' (date) or 0.
    char FloatType() const { return FFloatType; }
    const TTextString& TokenStringValue() const { return FString; }

    void CheckToken(char Expected) const;
    void CheckTokenSymbol(std::string_view Symbol) const;
    // At a '{' token: reads hexadecimal digits pairs (white space allowed) up to the '}', appends
    // the bytes to Out and moves to the next token.
    void ReadHexBinary(std::string& Out);

    int SourceLine() const;
    int SourceColumn() const;
    [[noreturn]] void Error(std::string_view Message) const;

private:
    void SkipBlanks();
    void ReadSymbol();
    void ReadNumber();
    void ReadHexNumber();
    void ReadString();

    void Start();

    std::unique_ptr<char[]> FOwnedBytes;
    std::string FOwnedText;
    std::string_view FText;
    const char* FPos = nullptr;
    const char* FEnd = nullptr;
    const char* FTokenStart = nullptr;
    const char* FTokenEnd = nullptr;
    char FToken = toEOF;
    char FFloatType = 0;
    Int64 FInteger = 0;
    bool FQWord = false;
    TTextString FString;
};
