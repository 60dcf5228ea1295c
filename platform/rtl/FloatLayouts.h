// Text of floating-point values in the platform's layouts, for Format's %e %f %g %n %m and
// FloatToStr. The value is first taken to 18 significant digits (the platform's extended
// precision), then rounded to the digits asked for with halves away from zero, as the platform
// does: the %.2f of 0.125 is "0.13". NaN and the infinities read "NAN", "INF" and "-INF" in every
// layout. A value rounded to zero has no minus sign.
#pragma once

#include <string>

// "-1.23450000000000E+003": Precision significant digits, the exponent signed, at least 3 digits.
std::string FloatToTextExponent(long double Value, int Precision);
// "-1234.50": Decimals digits after the point.
std::string FloatToTextFixed(long double Value, int Decimals);
// "-1,234.50": as fixed, with thousands separators.
std::string FloatToTextNumber(long double Value, int Decimals);
// "$1,234.50", negative "($1,234.50)".
std::string FloatToTextCurrency(long double Value, int Decimals);
// "1234.5", "1E20", "1.5E-7": at most Precision significant digits, no trailing zeros; scientific
// when the integer part has more than Precision digits or the value is below 0.0001.
std::string FloatToTextGeneral(long double Value, int Precision);
// The general layout (of 15 digits) with the fewest digits that read back as Value: 15 significant
// digits at most, more only when needed ("0.30000000000000004").
std::string FloatToTextShortest(double Value);

// Fixed, number and currency layouts turn to the general one of this many digits when the integer
// part is longer; it is also the most digits any layout shows.
inline constexpr int MaxFloatDigits = 18;
