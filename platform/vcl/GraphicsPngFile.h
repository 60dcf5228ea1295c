// The PNG file format, decoded from memory.
#pragma once

#include "GraphicsArgbImage.h"

#include <cstddef>

// The largest side a PNG image may have here; bigger images are refused.
inline constexpr int MaxPngDimension = 4096;

// Raises EInvalidGraphic "PNG image is not valid" for anything it cannot read.
TArgbImage DecodePng(const uint8_t* Data, size_t Size);
