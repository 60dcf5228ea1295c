// The 10-byte x87 extended value of the binary form and the host's long double.
#pragma once

#include "rtl/Types.h"

#include <cfloat>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "Extended needs the x87 80-bit long double");

inline constexpr size_t ExtendedSize = 10;

// The encodings the processor itself produces: the explicit integer bit is set exactly when the
// exponent is not zero. Others (pseudo-denormals, unnormals) have no decimal text that reads back.
inline bool IsCanonicalExtended(const void* Bytes) {
    const auto* B = static_cast<const unsigned char*>(Bytes);
    bool IntegerBit = (B[7] & 0x80) != 0;
    bool ZeroExponent = B[8] == 0 && (B[9] & 0x7F) == 0;
    return IntegerBit != ZeroExponent;
}

inline Extended ExtendedFromBytes(const void* Bytes) {
    Extended Value = 0;
    std::memcpy(&Value, Bytes, ExtendedSize);
    return Value;
}

inline void ExtendedToBytes(Extended Value, void* Bytes) {
    std::memcpy(Bytes, &Value, ExtendedSize);
}
