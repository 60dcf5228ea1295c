// Number helpers with the platform's rules.
#pragma once

#include <cmath>
#include <cstdint>

// Rounds to the nearest integer, an exact half to the even neighbour: Round(2.5) = 2.
inline int64_t Round(long double X) { return static_cast<int64_t>(std::nearbyintl(X)); }
// Truncates toward zero.
inline int64_t Trunc(long double X) { return static_cast<int64_t>(X); }
