// The text form to the binary form. Strings keep the bytes the text spells between quotes; one
// that needs a character code from 128 up becomes UTF-8 text (vaUTF8String), as current Delphi
// versions store it, or UTF-16 (vaWString) when it holds unpaired surrogates.
#include "StreamFormat.h"

#include "MemoryStream.h"
#include "TextParser.h"
#include "ValueWriter.h"
#include "rtl/Format.h"
#include "rtl/Unicode.h"

#include <cmath>

namespace {

// Returns true only if every surrogate is paired. A high surrogate (D800–DBFF) directly followed
// by a low one (DC00–DFFF) is skipped as a pair. Any other surrogate unit makes it false: a lone
// low unit, or a high unit that is last or not followed by a low one. An empty view is well
// formed. For example, {D83D, DE00} passes, while {DE00} and {D83D, 0041} fail.
bool WellFormedUtf16(std::u16string_view Units) {
    for (size_t I = 0; I < Units.size(); ++I) {
        char16_t U = Units[I];
        if (U >= 0xD800 && U <= 0xDBFF && I + 1 < Units.size() && Units[I + 1] >= 0xDC00 &&
            Units[I + 1] <= 0xDFFF)
            ++I;
        else if (U >= 0xD800 && U <= 0xDFFF)
            return false;
    }
    return true;
}

// A recursive-descent converter. Each Convert method starts with the parser on the first token of
// its construct, writes that construct's binary form, and leaves the parser on the token after it.
// FDepth counts the objects, lists and collections that are open. Each one raises it through Enter
// and lowers it again when it finishes.
class TTextToBinary {
public:
    TTextToBinary(TStream& Input, TStream& Output) : FParser(Input), FWriter(Output, 1 << 16) {}

    // Writes the signature, then exactly one root object. Any token other than end of text after
    // the root's 'end' is an error. FlushBuffer comes last so the bytes the writer still holds
    // reach the output.
    void Convert() {
        FWriter.WriteSignature();
        ConvertObject();
        if (FParser.Token() != toEOF)
            FParser.Error("End of text expected after the root object");
        FWriter.FlushBuffer();
    }

private:
    // Increments before comparing, so a depth of exactly MaxStreamNesting is accepted and the next
    // level in is rejected.
    void Enter() {
        if (++FDepth > MaxStreamNesting)
            FParser.Error(Format("Objects or values nested more than %d deep",
                                 {static_cast<Integer>(MaxStreamNesting)}));
    }

    // These three keywords open a nested object. ConvertObject uses them to tell where the
    // properties stop and the child objects begin.
    bool AtObjectStart() const {
        return FParser.TokenSymbolIs("object") || FParser.TokenSymbolIs("inherited") ||
               FParser.TokenSymbolIs("inline");
    }

    // Converts "object|inherited|inline [Name:] Class [n]", then its properties, then its
    // children, then 'end'. It writes the prefix (flags and child position), the class name, the
    // name, the properties, a list end, the children and a second list end. Properties are only
    // accepted before the first child, because the second loop takes nothing but objects.
    void ConvertObject() {
        Enter();
        TFilerFlags Flags;
        if (FParser.TokenSymbolIs("inherited"))
            Flags += ffInherited;
        else if (FParser.TokenSymbolIs("inline"))
            Flags += ffInline;
        else
            FParser.CheckTokenSymbol("object");
        FParser.NextToken();
        FParser.CheckToken(toSymbol);
        std::string_view Name;
        std::string_view ClassName = FParser.TokenString();
        // With "Button1: TButton" the first symbol becomes the name and the second the class. With
        // a lone "TButton" the name stays empty.
        if (FParser.NextToken() == ':') {
            Name = ClassName;
            FParser.NextToken();
            FParser.CheckToken(toSymbol);
            ClassName = FParser.TokenString();
            FParser.NextToken();
        }
        // Only a bracketed "[n]" sets ffChildPos. The value must fit in 32 bits, and ChildPos
        // stays 0 otherwise.
        Integer ChildPos = 0;
        if (FParser.Token() == '[') {
            FParser.NextToken();
            ChildPos = ReadIntegerIn(INT32_MIN, INT32_MAX);
            FParser.CheckToken(']');
            FParser.NextToken();
            Flags += ffChildPos;
        }
        // A length byte from $F0 up would read as the flags byte.
        if (ClassName.size() >= 0xF0)
            FParser.Error("Class name longer than 239 bytes");
        FWriter.WritePrefix(Flags, ChildPos);
        FWriter.WriteStr(ClassName);
        FWriter.WriteStr(Name);
        while (!FParser.TokenSymbolIs("end") && !AtObjectStart()) {
            if (FParser.Token() == toEOF)
                FParser.Error("'end' expected");
            ConvertProperty();
        }
        FWriter.WriteListEnd();
        while (!FParser.TokenSymbolIs("end")) {
            if (!AtObjectStart())
                FParser.Error("'end' expected");
            ConvertObject();
        }
        FWriter.WriteListEnd();
        // Consumes this object's 'end'. By then both list ends have been written.
        FParser.NextToken();
        --FDepth;
    }

    // Accepts only an integer token within Low..High inclusive, then moves past it.
    Int64 ReadIntegerIn(Int64 Low, Int64 High) {
        FParser.CheckToken(toInteger);
        Int64 Value = FParser.TokenInt();
        if (Value < Low || Value > High)
            FParser.Error("Integer out of range");
        FParser.NextToken();
        return Value;
    }

    // A property is "Name = value". The name goes out as a string, followed by the value.
    void ConvertProperty() {
        FParser.CheckToken(toSymbol);
        FWriter.WriteStr(CheckedName(FParser.TokenString()));
        FParser.NextToken();
        FParser.CheckToken('=');
        FParser.NextToken();
        ConvertValue();
    }

    // Caps names at 255 bytes, the most a one-byte length can count.
    std::string_view CheckedName(std::string_view Name) const {
        if (Name.size() > 255)
            FParser.Error("Identifier longer than 255 bytes");
        return Name;
    }

    // In a list, Null stays an identifier: the null value's byte would end the list.
    void ConvertValue(bool InList = false) {
        // Every case leaves the parser past the value. Strings, sets, lists and collections
        // advance the parser themselves.
        switch (FParser.Token()) {
        case toInteger:
            if (FParser.TokenIsQWord())
                FWriter.WriteQWord(static_cast<uint64_t>(FParser.TokenInt()));
            else
                FWriter.WriteInteger(FParser.TokenInt());
            FParser.NextToken();
            break;
        case toFloat:
            ConvertFloat();
            FParser.NextToken();
            break;
        case toString:
            ConvertString();
            break;
        case toSymbol:
            if (InList && FParser.TokenSymbolIs("Null")) {
                FWriter.WriteValue(vaIdent);
                FWriter.WriteStr(FParser.TokenString());
            } else {
                FWriter.WriteIdent(CheckedName(FParser.TokenString()));
            }
            FParser.NextToken();
            break;
        case '[':
            ConvertSet();
            break;
        case '(':
            ConvertList();
            break;
        // FBinary is reused from one binary value to the next, so it is cleared before each read.
        case '{':
            FBinary.clear();
            FParser.ReadHexBinary(FBinary);
            FWriter.WriteBinary(FBinary.data(), FBinary.size());
            break;
        case '<':
            ConvertCollection();
            break;
        default:
            FParser.Error("Invalid property value");
        }
    }

    // The float token's suffix picks the type: 's' gives single, 'c' gives currency and 'd' gives
    // date. Anything else is written as extended.
    void ConvertFloat() {
        switch (FParser.FloatType()) {
        case 's':
            FWriter.WriteSingle(FParser.TokenFloat<float>());
            break;
        case 'c':
            FWriter.WriteCurrency(ScaledCurrency());
            break;
        case 'd':
            FWriter.WriteDate(FParser.TokenFloat<double>());
            break;
        default:
            FWriter.WriteFloat(FParser.TokenFloat<Extended>());
        }
    }

    // Exact for the usual decimal text (at most four decimals); through a float otherwise.
    Int64 ScaledCurrency() const {
        // Drops the trailing type letter. For example, "-12.5c" gives Negative, Whole "12" and
        // Fraction "5", padded to "125000", which yields -125000.
        std::string_view Text = FParser.TokenString();
        Text.remove_suffix(1);
        bool Negative = Text.starts_with('-');
        std::string_view Digits = Text.substr(Negative ? 1 : 0);
        size_t Point = Digits.find('.');
        std::string_view Whole = Digits.substr(0, Point);
        std::string_view Fraction = Point == Digits.npos ? "" : Digits.substr(Point + 1);
        bool Plain = Digits.find_first_of("eE") == Digits.npos && Fraction.size() <= 4;
        if (Plain) {
            uint64_t Scaled = 0;
            bool Overflow = false;
            std::string Padded =
                std::string(Whole) + std::string(Fraction) + std::string(4 - Fraction.size(), '0');
            for (char C : Padded) {
                // The flag is set before the multiply that would wrap, and it stays set even
                // though Scaled keeps changing.
                Overflow |= Scaled > (UINT64_MAX - 9) / 10;
                Scaled = Scaled * 10 + static_cast<uint64_t>(C - '0');
            }
            // Positive values may reach 2^63-1, and negative magnitudes may reach 2^63, so
            // INT64_MIN is reachable.
            if (Overflow || Scaled > (uint64_t{1} << 63) - (Negative ? 0 : 1))
                FParser.Error("Currency value out of range");
            // The unsigned 0 - Scaled wraps to the two's-complement value, so a magnitude of 2^63
            // becomes INT64_MIN.
            return static_cast<Int64>(Negative ? 0 - Scaled : Scaled);
        }
        Extended Scaled = FParser.TokenFloat<Extended>() * CurrencyScale;
        // Written as !(<) so that NaN is rejected along with huge values. The result is rounded to
        // the nearest integer.
        if (!(std::fabs(Scaled) < 9.2e18L))
            FParser.Error("Currency value out of range");
        return static_cast<Int64>(std::llroundl(Scaled));
    }

    // Joins 'a' + 'b' + …; every '+' must be followed by another string token. A byte string is
    // kept as bytes, well-formed wide text becomes UTF-8, and wide text with unpaired surrogates
    // stays UTF-16.
    void ConvertString() {
        FString.Clear();
        for (;;) {
            FString.Append(FParser.TokenStringValue());
            if (FParser.NextToken() != '+')
                break;
            FParser.NextToken();
            FParser.CheckToken(toString);
        }
        if (!FString.Wide())
            FWriter.WriteByteString(FString.Bytes());
        else if (WellFormedUtf16(FString.Units()))
            FWriter.WriteUTF8Str(Utf16ToUtf8(FString.Units()));
        else
            FWriter.WriteWideString(FString.Units());
    }

    // "[a, b]" writes vaSet, then each element's text, then an empty string as the terminator.
    // "[]" writes only vaSet and the terminator. "[a,]" is an error because the element check runs
    // after each comma.
    void ConvertSet() {
        FWriter.WriteValue(vaSet);
        if (FParser.NextToken() != ']') {
            for (;;) {
                if (FParser.Token() != toInteger)
                    FParser.CheckToken(toSymbol);
                FWriter.WriteStr(CheckedName(FParser.TokenString()));
                if (FParser.NextToken() == ']')
                    break;
                FParser.CheckToken(',');
                FParser.NextToken();
            }
        }
        FWriter.WriteStr("");
        FParser.NextToken();
    }

    // Reads values as list items until ')'. Reaching end of text first is an error.
    void ConvertList() {
        Enter();
        FWriter.WriteListBegin();
        FParser.NextToken();
        while (FParser.Token() != ')') {
            if (FParser.Token() == toEOF)
                FParser.Error("')' expected");
            ConvertValue(true);
        }
        FWriter.WriteListEnd();
        FParser.NextToken();
        --FDepth;
    }

    // Converts "<item [n] props end …>". An optional integer index is written before each item's
    // property list, and the closing '>' writes the final list end.
    void ConvertCollection() {
        Enter();
        FWriter.WriteValue(vaCollection);
        FParser.NextToken();
        while (FParser.Token() != '>') {
            FParser.CheckTokenSymbol("item");
            if (FParser.NextToken() == '[') {
                FParser.NextToken();
                FWriter.WriteInteger(ReadIntegerIn(INT32_MIN, INT32_MAX));
                FParser.CheckToken(']');
                FParser.NextToken();
            }
            FWriter.WriteListBegin();
            while (!FParser.TokenSymbolIs("end"))
                ConvertProperty();
            FWriter.WriteListEnd();
            FParser.NextToken();
        }
        FWriter.WriteListEnd();
        FParser.NextToken();
        --FDepth;
    }

    // FString and FBinary are scratch buffers that are reused for each value.
    TParser FParser;
    TValueWriter FWriter;
    TTextString FString;
    std::string FBinary;
    size_t FDepth = 0;
};
} // namespace

// Converts into memory first and copies the result to Output only after Convert returns. The
// capacity is a guess of 3/5 of the remaining input, for example 10000 text bytes reserve 6000.
void ObjectTextToBinary(TStream& Input, TStream& Output) {
    TMemoryStream Binary;
    Binary.SetCapacity((Input.Size() - Input.Position()) * 3 / 5); // binary is about 55 % of text
    TTextToBinary(Input, Binary).Convert();
    Binary.SaveToStream(Output);
}
