/*
 * Implements Format. TFormatter walks the format once, copying literal text and turning "%%" into
 * "%". For each conversion it reads the index, justification, width and precision, takes the next
 * argument, converts it by its letter and pads it to the width. Arguments are consumed through the
 * FNextArg cursor, which an index moves and each "*" or value advances. A malformed specifier, a
 * missing argument or an argument of the wrong kind raises EConvertError quoting the whole format.
 */
#include "Format.h"

#include "Exceptions.h"
#include "FloatLayouts.h"
#include "Unicode.h"

#include <charconv>

namespace {

// Widths, precisions and indexes above this are refused rather than padded out.
constexpr int MaxFormatCount = 0xFFFF;
// %e and %g default to 15 significant digits; %f, %n and %m default to 2 decimals.
constexpr int DefaultFloatPrecision = 15;
constexpr int DefaultFloatDecimals = 2;
// %p always shows every hex digit of a pointer: 16 on a 64-bit build.
constexpr int PointerDigits = 2 * sizeof(void*);

// One conversion: "%" [index ":"] ["-"] [width] ["." precision] conversion.
struct TConversion {
    bool LeftJustify = false;
    int Width = -1; // -1: not given
    // Also -1 when not given; 0 is a real precision, as in "%.0f".
    int Precision = -1;
    char Kind = 0; // lower case: d u x e f g n m p s c
};

bool IsInteger(const TVarRec& Arg) {
    return Arg.Kind() == TVarRec::vtInteger || Arg.Kind() == TVarRec::vtInt64;
}

// A 32-bit argument shows its 32-bit pattern: %u and %x of -1 are 4294967295 and FFFFFFFF.
uint64_t UnsignedValue(const TVarRec& Arg) {
    const int64_t Value = Arg.AsInteger();
    return Arg.Kind() == TVarRec::vtInteger ? static_cast<uint32_t>(Value)
                                            : static_cast<uint64_t>(Value);
}

// At least Precision digits, zeros in front.
std::string DigitsOf(uint64_t Value, int Base, int Precision) {
    char Buffer[64];
    // to_chars writes lowercase hex letters, and the loop makes them uppercase; decimal output has
    // no letters.
    auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, Base);
    std::string Digits(Buffer, Result.ptr);
    for (char& C : Digits)
        if (C >= 'a' && C <= 'f')
            C = static_cast<char>(C - 'a' + 'A');
    if (Precision > static_cast<int>(Digits.size()))
        Digits.insert(0, Precision - Digits.size(), '0');
    return Digits;
}

std::string SignedDecimal(int64_t Value, int Precision) {
    const uint64_t Magnitude =
        Value < 0 ? uint64_t{0} - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    std::string Digits = DigitsOf(Magnitude, 10, Precision);
    return Value < 0 ? "-" + Digits : Digits;
}

std::string CharText(char32_t C) {
    std::string Text;
    AppendUtf8(Text, C);
    return Text;
}

void AppendPadded(std::string& Out, std::string_view Text, const TConversion& Conversion) {
    // Width counts UTF-8 characters, not bytes, so a two-byte character pads like one.
    const size_t Length = Conversion.Width > 0 ? Utf8CharCount(Text) : 0;
    const size_t Width = Conversion.Width > 0 ? static_cast<size_t>(Conversion.Width) : 0;
    const size_t Padding = Width > Length ? Width - Length : 0;
    if (!Conversion.LeftJustify)
        Out.append(Padding, ' ');
    Out += Text;
    if (Conversion.LeftJustify)
        Out.append(Padding, ' ');
}

class TFormatter {
public:
    TFormatter(std::string_view Fmt, std::initializer_list<TVarRec> Args)
        : FFmt(Fmt), FArgs(Args) {}

    std::string Run() {
        std::string Out;
        Out.reserve(FFmt.size() + 8 * FArgs.size());
        while (FPos < FFmt.size()) {
            const size_t Percent = FFmt.find('%', FPos);
            // When no '%' remains, the npos length takes the rest of the format.
            Out += FFmt.substr(FPos, Percent - FPos);
            if (Percent == std::string_view::npos)
                break;
            FPos = Percent + 1;
            if (At('%')) {
                Out += '%';
                ++FPos;
                continue;
            }
            const TConversion Conversion = ReadConversion();
            // A "*" width or precision has already taken its argument by now, so the value is the
            // argument after it.
            AppendPadded(Out, Convert(Conversion, TakeArg()), Conversion);
        }
        return Out;
    }

private:
    std::string_view FFmt;
    std::initializer_list<TVarRec> FArgs;
    size_t FPos = 0;
    size_t FNextArg = 0;

    [[noreturn]] void Fail() const {
        throw EConvertError("Format '" + std::string(FFmt) +
                            "' invalid or incompatible with argument");
    }

    bool At(char C) const { return FPos < FFmt.size() && FFmt[FPos] == C; }

    const TVarRec& TakeArg() {
        if (FNextArg >= FArgs.size())
            Fail();
        return FArgs.begin()[FNextArg++];
    }

    // A decimal number or "*" (the next argument); -1 when neither is there.
    int ReadCount() {
        if (At('*')) {
            ++FPos;
            const TVarRec& Arg = TakeArg();
            // A "*" argument must be an integer from 0 to 0xFFFF; a negative one is refused rather
            // than taken as left-justify.
            if (!IsInteger(Arg) || Arg.AsInteger() < 0 || Arg.AsInteger() > MaxFormatCount)
                Fail();
            return static_cast<int>(Arg.AsInteger());
        }
        if (FPos >= FFmt.size() || FFmt[FPos] < '0' || FFmt[FPos] > '9')
            return -1;
        int Count = 0;
        for (; FPos < FFmt.size() && FFmt[FPos] >= '0' && FFmt[FPos] <= '9'; ++FPos) {
            Count = Count * 10 + (FFmt[FPos] - '0');
            // Checked at each digit, so an overlong number fails before an int could overflow.
            if (Count > MaxFormatCount)
                Fail();
        }
        return Count;
    }

    TConversion ReadConversion() {
        TConversion Conversion;
        int Count = ReadCount();
        // A number followed by ':' is an index: "%1:s" moves the cursor to argument 1, and later
        // conversions continue from there.
        if (At(':')) {
            if (Count < 0)
                Fail();
            FNextArg = static_cast<size_t>(Count);
            ++FPos;
            Count = -1;
        }
        // '-' and the width are read only when no width was taken yet, that is, when nothing was
        // read or the number was an index: "%-5s", "%1:-5s".
        if (Count < 0) {
            if (At('-')) {
                Conversion.LeftJustify = true;
                ++FPos;
            }
            Count = ReadCount();
        }
        Conversion.Width = Count;
        if (At('.')) {
            ++FPos;
            Conversion.Precision = ReadCount();
            if (Conversion.Precision < 0)
                Fail();
        }
        // A format that ends inside a conversion fails.
        if (FPos >= FFmt.size())
            Fail();
        const char Kind = FFmt[FPos++];
        // Conversion letters are case-insensitive: "%D" works as "%d".
        Conversion.Kind = Kind >= 'A' && Kind <= 'Z' ? static_cast<char>(Kind - 'A' + 'a') : Kind;
        return Conversion;
    }

    int PrecisionOr(const TConversion& Conversion, int Default) const {
        return Conversion.Precision >= 0 ? Conversion.Precision : Default;
    }

    void Require(bool Fits) const {
        if (!Fits)
            Fail();
    }

    std::string Convert(const TConversion& Conversion, const TVarRec& Arg) const {
        // Only an extended argument passes the float conversions; an integer given to %f raises
        // EConvertError.
        const bool IsFloat = Arg.Kind() == TVarRec::vtExtended;
        const long double Float = Arg.AsExtended();
        switch (Conversion.Kind) {
        case 'd':
            Require(IsInteger(Arg));
            return SignedDecimal(Arg.AsInteger(), Conversion.Precision);
        case 'u':
            Require(IsInteger(Arg));
            return DigitsOf(UnsignedValue(Arg), 10, Conversion.Precision);
        case 'x':
            Require(IsInteger(Arg));
            return DigitsOf(UnsignedValue(Arg), 16, Conversion.Precision);
        case 'e':
            Require(IsFloat);
            return FloatToTextExponent(Float, PrecisionOr(Conversion, DefaultFloatPrecision));
        case 'f':
            Require(IsFloat);
            return FloatToTextFixed(Float, PrecisionOr(Conversion, DefaultFloatDecimals));
        case 'g':
            Require(IsFloat);
            return FloatToTextGeneral(Float, PrecisionOr(Conversion, DefaultFloatPrecision));
        case 'n':
            Require(IsFloat);
            return FloatToTextNumber(Float, PrecisionOr(Conversion, DefaultFloatDecimals));
        case 'm':
            Require(IsFloat);
            return FloatToTextCurrency(Float, PrecisionOr(Conversion, DefaultFloatDecimals));
        case 'p':
            Require(Arg.Kind() == TVarRec::vtPointer);
            return DigitsOf(reinterpret_cast<uintptr_t>(Arg.AsPointer()), 16, PointerDigits);
        case 's':
            return StringText(Conversion, Arg);
        case 'c':
            // %c takes a char or an integer code point from 0 to 0x10FFFF.
            Require(Arg.Kind() == TVarRec::vtChar ||
                    (IsInteger(Arg) && Arg.AsInteger() >= 0 && Arg.AsInteger() <= 0x10FFFF));
            return CharText(static_cast<char32_t>(Arg.AsInteger()));
        default:
            // An unknown conversion letter fails.
            Fail();
        }
    }

    std::string StringText(const TConversion& Conversion, const TVarRec& Arg) const {
        std::string Text;
        // %s accepts only strings and chars; a number fails.
        if (Arg.Kind() == TVarRec::vtString)
            Text = Arg.AsString();
        else if (Arg.Kind() == TVarRec::vtChar)
            Text = CharText(static_cast<char32_t>(Arg.AsInteger()));
        else
            Fail();
        // Precision keeps at most that many characters, cut at a UTF-8 boundary: "%.2s" of "abc"
        // gives "ab".
        if (Conversion.Precision >= 0)
            Text.resize(Utf8Prefix(Text, static_cast<size_t>(Conversion.Precision)).size());
        return Text;
    }
};

} // namespace

std::string Format(std::string_view Fmt, std::initializer_list<TVarRec> Args) {
    return TFormatter(Fmt, Args).Run();
}
