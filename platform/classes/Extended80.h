// The 10-byte x87 extended value of the binary form and the host's long double.
#pragma once

#include "rtl/Types.h"

#include <cfloat>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "Extended needs the x87 80-bit long double");

inline constexpr size_t ExtendedSize = 10;

inline Extended ExtendedFromBytes(const void* Bytes) {
    Extended Value = 0;
    std::memcpy(&Value, Bytes, ExtendedSize);
    return Value;
}

inline void ExtendedToBytes(Extended Value, void* Bytes) {
    std::memcpy(Bytes, &Value, ExtendedSize);
}
