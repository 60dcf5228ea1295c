/*
 * Produces TDecimalDigits by printing the magnitude with std::to_chars in scientific form and
 * reading that text back. DecimalDigits asks for a fixed number of significant digits, and
 * ShortestDecimalDigits asks for the shortest text that reads back as the value. Both go through
 * FromScientific, which drops the point and the trailing zeros.
 */
#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Reads the scientific text of std::to_chars ("1.2345e+02", "5e-324") of a non-negative value.
TDecimalDigits FromScientific(std::string_view Text, bool Negative) {
    TDecimalDigits D;
    D.Negative = Negative;
    const size_t E = Text.find('e');
    for (char C : Text.substr(0, E))
        if (C != '.')
            D.Digits += C;
    std::string_view ExponentText = Text.substr(E + 1);
    if (ExponentText.front() == '+')
        ExponentText.remove_prefix(1);
    int Exponent = 0;
    std::from_chars(ExponentText.data(), ExponentText.data() + ExponentText.size(), Exponent);
    // to_chars gives d.ddd x 10^e, while TDecimalDigits means 0.dddd x 10^Exponent, hence the +1:
    // "1.2345e+02" becomes digits 12345 with exponent 3.
    D.Exponent = Exponent + 1;
    StripTrailingZeros(D);
    return D;
}

} // namespace

void StripTrailingZeros(TDecimalDigits& D) {
    while (!D.Digits.empty() && D.Digits.back() == '0')
        D.Digits.pop_back();
    if (D.Digits.empty())
        D.Exponent = 0;
}

TDecimalDigits DecimalDigits(long double Value, int Significant) {
    char Buffer[128];
    auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(Value),
                                std::chars_format::scientific, std::clamp(Significant, 1, 64) - 1);
    return FromScientific({Buffer, Result.ptr}, std::signbit(Value));
}

TDecimalDigits ShortestDecimalDigits(double Value) {
    char Buffer[64];
    auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(Value),
                                std::chars_format::scientific);
    return FromScientific({Buffer, Result.ptr}, std::signbit(Value));
}
