// The decimal digits of a floating-point value, the common ground of every text layout of
// numbers (Format, FloatToStr, form files).
#pragma once

#include <string>

// |Value| = 0.Digits x 10^Exponent. Digits has no trailing zeros and is empty for zero.
struct TDecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// Value correctly rounded to Significant digits (at least 1). Value must be finite.
TDecimalDigits DecimalDigits(long double Value, int Significant);
// The fewest digits that read back as Value. Value must be finite.
TDecimalDigits ShortestDecimalDigits(double Value);
// Drops zeros at the end of the digits; zero gets exponent 0.
void StripTrailingZeros(TDecimalDigits& D);
