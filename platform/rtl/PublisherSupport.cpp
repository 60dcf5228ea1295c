/*
 * Raises EInvalidCast for typed object properties given an object of another class.
 */
#include "Publisher.h"

void rvx_detail::InvalidCast() {
    throw EInvalidCast("Invalid class typecast");
}
