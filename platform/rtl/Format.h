// Format: the platform's formatting function with its conversions (%d %u %x %X %s %e %f %g %n %m
// %p %c, index, width, precision, "*", "-") over an argument list of typed values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of Format, as the platform's "array of const" element.
class TVarRec {
public:
    enum TKind { vtInteger, vtInt64, vtExtended, vtString, vtPointer, vtChar, vtBoolean };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, char32_t> && !std::is_same_v<T, char16_t>)
    TVarRec(T Value)
        : FKind(sizeof(T) <= 4 && std::is_signed_v<T> ? vtInteger : vtInt64),
          FInt(static_cast<int64_t>(Value)) {}
    TVarRec(double Value) : FKind(vtExtended), FFloat(Value) {}
    TVarRec(long double Value) : FKind(vtExtended), FFloat(Value) {}
    TVarRec(const char* Value) : FKind(vtString), FString(Value) {}
    TVarRec(const std::string& Value) : FKind(vtString), FString(Value) {}
    TVarRec(std::string_view Value) : FKind(vtString), FString(Value) {}
    TVarRec(const void* Value) : FKind(vtPointer), FPointer(Value) {}
    TVarRec(char Value) : FKind(vtChar), FInt(static_cast<unsigned char>(Value)) {}
    TVarRec(char16_t Value) : FKind(vtChar), FInt(Value) {}
    TVarRec(char32_t Value) : FKind(vtChar), FInt(Value) {}
    TVarRec(bool Value) : FKind(vtBoolean), FInt(Value) {}

    TKind Kind() const { return FKind; }
    int64_t AsInteger() const { return FInt; }
    long double AsExtended() const { return FFloat; }
    std::string_view AsString() const { return FString; }
    const void* AsPointer() const { return FPointer; }

private:
    TKind FKind;
    int64_t FInt = 0;
    long double FFloat = 0;
    std::string_view FString;
    const void* FPointer = nullptr;
};

// Formats Fmt with Args. A conversion that does not fit its argument, or a missing argument, raises
// EConvertError "Format '<Fmt>' invalid or incompatible with argument"; so does a width, precision
// or index above 65535 (no format may ask for unbounded padding). Unused arguments are ignored.
// - %d %u %x: integers. A precision pads with zeros. %x and %X both write upper-case digits. %u and
//   %x show a 32-bit argument's 32-bit pattern (%x of -1 is FFFFFFFF).
// - %e %f %g %n %m: floating-point values, laid out as FloatLayouts.h says. %e and %g default to 15
//   significant digits, %f %n %m to 2 decimals. %n separates thousands with ",". %m writes
//   "$1,234.50", a negative value "($1,234.50)".
// - %s: a string or a character; a precision cuts. %c: a character or a code point.
// - %p: a pointer as 16 upper-case hexadecimal digits.
// Width and precision of text count characters, not bytes. "%%" writes "%".
std::string Format(std::string_view Fmt, std::initializer_list<TVarRec> Args);
