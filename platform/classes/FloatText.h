// Floating-point values as the text form writes and reads them.
#pragma once

#include "rtl/Types.h"

#include <string>
#include <string_view>

// Fixed notation with 18 decimals and 16 significant digits ("1.500000000000000000"); values of
// more than 16 integer digits, or too small for 18 decimals, take the general notation.
void AppendFixedFloat(std::string& Out, Extended Value);
// The shortest of fixed and scientific notation with Precision significant digits and no
// trailing zeros ("0.75", "36526.9391921296", "1E20", "8.291432057990202E248"); scientific when
// the value has more than Precision integer digits or is below 0.00001. T is the type the value
// is stored in.
template <class T>
void AppendGeneralFloat(std::string& Out, T Value, int Precision);
// Both use more digits where the given ones would not read back as the same value, so that no
// value changes on its way through the text form.

// Decimal text ("-1.5", "2.5e+3") to the nearest value of type T, whatever the C locale says;
// false for text that is not a number.
template <class T>
bool ParseFloatText(std::string_view Text, T& Value);
