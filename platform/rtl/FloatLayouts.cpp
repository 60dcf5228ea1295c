/*
 * Builds the text of each layout in two steps. First it takes the decimal digits of the value: 18
 * significant digits for extended values, or the shortest digits that read back for
 * FloatToTextShortest. Then RoundTo cuts them to what the layout shows, and a layout function
 * places them around the point, the exponent and the separators. Signed, or the parentheses for
 * currency, comes last and applies only to digits that survived rounding, so a value rounded to
 * zero shows no sign.
 */
#include "FloatLayouts.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The precision FloatToTextShortest uses to choose between the fixed and scientific layouts.
constexpr int GeneralFloatDigits = 15;
// Beyond this the general layout stops writing zeros after the point and goes scientific.
constexpr int SmallestFixedExponent = -3;

TDecimalDigits ExtendedDigits(long double Value) {
    return DecimalDigits(Value, MaxFloatDigits);
}

// Keeps Count significant digits, a half rounded away from zero.
void RoundTo(TDecimalDigits& D, int Count) {
    if (Count >= static_cast<int>(D.Digits.size()))
        return;
    if (Count < 0) {
        D.Digits.clear();
        D.Exponent = 0;
        return;
    }
    const bool Up = D.Digits[Count] >= '5';
    D.Digits.resize(Count);
    if (Up) {
        int I = Count - 1;
        while (I >= 0 && D.Digits[I] == '9')
            D.Digits[I--] = '0';
        if (I >= 0) {
            ++D.Digits[I];
        } else {
            D.Digits.insert(0, 1, '1');
            ++D.Exponent;
        }
    }
    StripTrailingZeros(D);
}

// Digit I counted from the first significant one; zeros past either end.
char DigitAt(const TDecimalDigits& D, int I) {
    return I >= 0 && I < static_cast<int>(D.Digits.size()) ? D.Digits[I] : '0';
}

// ExponentPart(3, true, 3) gives "E+003", and ExponentPart(-7, false, 0) gives "E-7".
std::string ExponentPart(int Exponent, bool AlwaysSigned, size_t MinDigits) {
    std::string Digits = std::to_string(Exponent < 0 ? -Exponent : Exponent);
    std::string Text = "E";
    if (Exponent < 0)
        Text += '-';
    else if (AlwaysSigned)
        Text += '+';
    if (Digits.size() < MinDigits)
        Text.append(MinDigits - Digits.size(), '0');
    return Text + Digits;
}

std::string SpecialText(long double Value) {
    if (std::isnan(Value))
        return "NAN";
    return Value < 0 ? "-INF" : "INF";
}

std::string Signed(const TDecimalDigits& D, std::string Body) {
    return D.Negative && !D.Digits.empty() ? "-" + Body : Body;
}

// Fixed unless the integer part has more than Precision digits or the value is very small.
std::string GeneralLayout(const TDecimalDigits& D, int Precision) {
    // Traced: 1.5e-7 is digits "15" with exponent -6, giving "1.5E-7". 0.025 has exponent -1,
    // giving "0.025". 1200 is digits "12" with exponent 4, padded to "1200". 1e20 has exponent 21,
    // which is above 15, giving "1E20".
    if (D.Digits.empty())
        return "0";
    const int Count = static_cast<int>(D.Digits.size());
    if (D.Exponent > Precision || D.Exponent < SmallestFixedExponent) {
        std::string Text(1, D.Digits[0]);
        if (Count > 1)
            Text += "." + D.Digits.substr(1);
        return Text + ExponentPart(D.Exponent - 1, false, 0);
    }
    if (D.Exponent <= 0)
        return "0." + std::string(-D.Exponent, '0') + D.Digits;
    std::string Text = D.Digits.substr(0, std::min(Count, D.Exponent));
    Text.append(std::max(0, D.Exponent - Count), '0');
    if (Count > D.Exponent)
        Text += "." + D.Digits.substr(D.Exponent);
    return Text;
}

std::string GeneralBody(TDecimalDigits& D, int Precision) {
    RoundTo(D, Precision);
    return GeneralLayout(D, Precision);
}

std::string WithThousandsSeparators(std::string_view Integer) {
    std::string Text;
    for (size_t I = 0; I < Integer.size(); ++I) {
        // A comma goes before each group of three digits counted from the right: "1234567" gives
        // "1,234,567".
        if (I > 0 && (Integer.size() - I) % 3 == 0)
            Text += ',';
        Text += Integer[I];
    }
    return Text;
}

std::string FixedBody(TDecimalDigits& D, int Decimals, bool Thousands) {
    // An integer part longer than 18 digits falls back to the general layout, which is then
    // scientific; Decimals is ignored.
    if (D.Exponent > MaxFloatDigits)
        return GeneralBody(D, MaxFloatDigits);
    Decimals = std::clamp(Decimals, 0, MaxFloatDigits);
    // The rounding is at Decimals places after the point. Example: 9.996 with 2 decimals is digits
    // "9996" with exponent 1. Rounding to 3 digits carries to "1" with exponent 2, which gives
    // "10.00".
    RoundTo(D, D.Exponent + Decimals);
    std::string Integer;
    // DigitAt pads with zeros past the stored digits. For an exponent of 0 or less the loop adds
    // nothing, and the integer part becomes "0".
    for (int I = 0; I < D.Exponent; ++I)
        Integer += DigitAt(D, I);
    if (Integer.empty())
        Integer = "0";
    std::string Text = Thousands ? WithThousandsSeparators(Integer) : Integer;
    if (Decimals > 0) {
        Text += '.';
        for (int I = 0; I < Decimals; ++I)
            Text += DigitAt(D, D.Exponent + I);
    }
    return Text;
}

} // namespace

std::string FloatToTextExponent(long double Value, int Precision) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    Precision = std::clamp(Precision, 1, MaxFloatDigits);
    TDecimalDigits D = ExtendedDigits(Value);
    RoundTo(D, Precision);
    std::string Body(1, DigitAt(D, 0));
    if (Precision > 1) {
        Body += '.';
        for (int I = 1; I < Precision; ++I)
            Body += DigitAt(D, I);
    }
    // Missing digits are shown as zeros up to Precision. Zero has no digits, so it takes exponent
    // 0: "0.00000000000000E+000".
    Body += ExponentPart(D.Digits.empty() ? 0 : D.Exponent - 1, true, 3);
    return Signed(D, std::move(Body));
}

std::string FloatToTextFixed(long double Value, int Decimals) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    TDecimalDigits D = ExtendedDigits(Value);
    return Signed(D, FixedBody(D, Decimals, false));
}

std::string FloatToTextNumber(long double Value, int Decimals) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    TDecimalDigits D = ExtendedDigits(Value);
    return Signed(D, FixedBody(D, Decimals, true));
}

std::string FloatToTextCurrency(long double Value, int Decimals) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    TDecimalDigits D = ExtendedDigits(Value);
    std::string Body = "$" + FixedBody(D, Decimals, true);
    // A negative currency is put in parentheses instead of having a minus sign.
    return D.Negative && !D.Digits.empty() ? "(" + Body + ")" : Body;
}

std::string FloatToTextGeneral(long double Value, int Precision) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    TDecimalDigits D = ExtendedDigits(Value);
    return Signed(D, GeneralBody(D, std::clamp(Precision, 1, MaxFloatDigits)));
}

std::string FloatToTextShortest(double Value) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    // The 15-digit layout rule, keeping the up to 17 digits that reading back may need.
    const TDecimalDigits D = ShortestDecimalDigits(Value);
    // GeneralLayout does no rounding, so all of the shortest digits, up to 17, are shown.
    return Signed(D, GeneralLayout(D, GeneralFloatDigits));
}
