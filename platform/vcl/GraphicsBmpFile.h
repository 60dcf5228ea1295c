// The BMP file format: decoding every uncompressed kind (1, 4, 8, 16, 24, 32 bits per pixel,
// core and info headers, bit fields) into 0x00RRGGBB pixels, and encoding 1, 24 and 32 bits.
#pragma once

#include "rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

RVX_EXCEPTION(EInvalidGraphic, Exception);

struct TBmpImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    std::vector<uint32_t> Pixels; // top row first, 0x00RRGGBB
    // Bytes of the file the image took (headers, palette and pixels), whatever its size field says.
    size_t ByteSize = 0;
};

// The largest side and pixel count a bitmap may have; bigger images are refused.
inline constexpr int MaxBitmapDimension = 32767;
inline constexpr int64_t MaxBitmapPixels = int64_t(1) << 26;

// Raises EInvalidGraphic "Bitmap image is not valid" for anything it cannot read.
TBmpImage DecodeBmp(const uint8_t* Data, size_t Size);
// BitCount 1 writes black for pixel 0 and white for anything else.
std::string EncodeBmp(const TBmpImage& Image, int BitCount);
