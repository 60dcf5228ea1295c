/*
 * Decodes a PNG held in memory into 32-bit BGRA pixels with libpng's simplified API, refusing
 * empty or oversized images before any pixel buffer is allocated.
 */
#include "GraphicsPngFile.h"

#include "GraphicsBmpFile.h"

#include <png.h>

#include <cstring>

TArgbImage DecodePng(const uint8_t* Data, size_t Size) {
    png_image Image;
    std::memset(&Image, 0, sizeof Image);
    Image.version = PNG_IMAGE_VERSION;
    // Each failure frees libpng's state before throwing.
    auto Invalid = [&Image] {
        png_image_free(&Image);
        return EInvalidGraphic("PNG image is not valid");
    };
    if (!png_image_begin_read_from_memory(&Image, Data, Size))
        throw Invalid();
    if (Image.width == 0 || Image.height == 0 || Image.width > MaxPngDimension ||
        Image.height > MaxPngDimension)
        throw Invalid();
    Image.format = PNG_FORMAT_BGRA; // little-endian 0xAARRGGBB words
    TArgbImage Out;
    Out.Width = int(Image.width);
    Out.Height = int(Image.height);
    Out.Pixels.resize(size_t(Out.Width) * size_t(Out.Height));
    // A row stride of 0 asks libpng for rows packed at Width pixels.
    if (!png_image_finish_read(&Image, nullptr, Out.Pixels.data(), 0, nullptr))
        throw Invalid();
    return Out;
}
