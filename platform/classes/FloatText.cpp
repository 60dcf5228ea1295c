/*
 * Turns floating-point values into the text form's notations and parses them back. Both formatters
 * get digits from DecimalDigits through ExactDecimal, which adds digits until ParseFloatText reads
 * the text back as the same value, and then lay them out as fixed or scientific notation. Parsing
 * goes through the locale-taking strtod family with a cached C numeric locale, so the decimal
 * separator is a point whatever locale the process uses.
 */
#include "FloatText.h"

#include "rtl/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace {
constexpr int FixedPrecision = 16;
constexpr int FixedDecimals = 18;
// Longer text is refused without parsing; the limit also sizes the stack buffer ParseFloatText
// copies into.
constexpr size_t MaxNumberText = 400;

locale_t ClassicLocale() {
    // Created once, on the first call, and kept for the life of the process.
    static locale_t Locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return Locale;
}

// Built without printf: this runs for every value the text form writes.
template <class T>
bool ReadsBack(const TDecimalDigits& D, T Value) {
    // Builds "0.<digits>e<exponent>": digits "15" with exponent 1 give "0.15e1", which is 1.5, so
    // Exponent counts the digits before the decimal point.
    std::string Text = std::signbit(Value) ? "-0." : "0.";
    Text += D.Digits;
    Text += 'e';
    char Exponent[16];
    Text.append(Exponent, std::to_chars(Exponent, Exponent + sizeof Exponent, D.Exponent).ptr);
    T Back;
    return ParseFloatText(Text, Back) && Back == Value;
}

// The digits of Value at Precision, or at the fewest more digits that read back as Value.
template <class T>
TDecimalDigits ExactDecimal(T Value, int Precision) {
    for (int Digits = Precision;; ++Digits) {
        TDecimalDigits D = DecimalDigits(Value, Digits);
        // The max_digits10 bound (9 for float, 17 for double, 21 for the 80-bit long double) ends
        // the loop even if no shorter text reads back.
        if (Digits >= std::numeric_limits<T>::max_digits10 || ReadsBack(D, Value))
            return D;
    }
}

template <class T>
bool AppendSpecial(std::string& Out, T Value) {
    if (std::isnan(Value))
        Out += "NAN";
    else if (std::isinf(Value))
        Out += Value < 0 ? "-INF" : "INF";
    else
        return false;
    return true;
}

int Count(const TDecimalDigits& D) {
    return static_cast<int>(D.Digits.size());
}

void AppendDigits(std::string& Out, const TDecimalDigits& D, int From, int To) {
    // Positions past the stored digits give '0': digits "15" with exponent 4 over 0..4 yield
    // "1500".
    for (int I = From; I < To; ++I)
        Out.push_back(I < Count(D) ? D.Digits[I] : '0');
}

// Digits as fixed notation with at least MinDecimals decimals (none when 0 and the value is
// whole).
void AppendFixed(std::string& Out, const TDecimalDigits& D, int MinDecimals) {
    // Decimals is the digit count after the point, raised to MinDecimals; digits "15" with
    // exponent 1 give max(0, 2-1) = 1, written "1.5".
    int Decimals = std::max(MinDecimals, Count(D) - D.Exponent);
    // Values below 1: digits "5" with exponent -2 give Decimals 3, two leading zeros, then one
    // digit: "0.005".
    if (D.Exponent <= 0) {
        Out += "0.";
        Out.append(static_cast<size_t>(std::min(-D.Exponent, Decimals)), '0');
        AppendDigits(Out, D, 0, Decimals + D.Exponent);
        return;
    }
    AppendDigits(Out, D, 0, D.Exponent);
    if (Decimals > 0) {
        Out.push_back('.');
        AppendDigits(Out, D, D.Exponent, D.Exponent + Decimals);
    }
}

void AppendScientific(std::string& Out, const TDecimalDigits& D) {
    Out.push_back(D.Digits[0]);
    if (Count(D) > 1) {
        Out.push_back('.');
        AppendDigits(Out, D, 1, Count(D));
    }
    Out.push_back('E');
    // One less than Exponent because scientific form puts the point after the first digit: digits
    // "1" with exponent 21 give "1E20".
    Out += std::to_string(D.Exponent - 1);
}
} // namespace

template <class T>
bool ParseFloatText(std::string_view Text, T& Value) {
    if (Text.empty() || Text.size() > MaxNumberText)
        return false;
    char Buffer[MaxNumberText + 1];
    Text.copy(Buffer, Text.size());
    Buffer[Text.size()] = '\0';
    char* End = nullptr;
    if constexpr (std::is_same_v<T, float>)
        Value = strtof_l(Buffer, &End, ClassicLocale());
    else if constexpr (std::is_same_v<T, double>)
        Value = strtod_l(Buffer, &End, ClassicLocale());
    else
        Value = strtold_l(Buffer, &End, ClassicLocale());
    // True only when strtod consumed the whole text; trailing characters make the parse fail.
    return End == Buffer + Text.size();
}

template <class T>
void AppendGeneralFloat(std::string& Out, T Value, int Precision) {
    if (AppendSpecial(Out, Value))
        return;
    TDecimalDigits D = ExactDecimal(Value, Precision);
    if (std::signbit(Value))
        Out.push_back('-');
    // When DecimalDigits returns no digits, only "0" is written, after the minus sign if the sign
    // bit is set.
    if (Count(D) == 0) {
        Out.push_back('0');
        return;
    }
    // With Precision 15, exponent 21 (1E20) goes scientific; digits "1" at exponent -4 print
    // "0.00001", at -5 "1E-6".
    if (D.Exponent > Precision || D.Exponent < -4)
        AppendScientific(Out, D);
    else
        AppendFixed(Out, D, 0);
}

void AppendFixedFloat(std::string& Out, Extended Value) {
    if (AppendSpecial(Out, Value))
        return;
    TDecimalDigits D = ExactDecimal(Value, FixedPrecision);
    // 1.5 has exponent 1 and needs one decimal, so it stays fixed and is padded to
    // "1.500000000000000000"; 17 integer digits or 19 needed decimals take the general path.
    if (D.Exponent > FixedPrecision || Count(D) - D.Exponent > FixedDecimals) {
        AppendGeneralFloat(Out, Value, FixedPrecision);
        return;
    }
    if (std::signbit(Value))
        Out.push_back('-');
    AppendFixed(Out, D, FixedDecimals);
}

// Explicit instantiations, since the template bodies live only in this file.
template void AppendGeneralFloat<float>(std::string&, float, int);
template void AppendGeneralFloat<double>(std::string&, double, int);
template void AppendGeneralFloat<Extended>(std::string&, Extended, int);
template bool ParseFloatText<float>(std::string_view, float&);
template bool ParseFloatText<double>(std::string_view, double&);
template bool ParseFloatText<Extended>(std::string_view, Extended&);
