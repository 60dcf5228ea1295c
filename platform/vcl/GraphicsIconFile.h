// The ICO file format: a directory of images, each a DIB (colour bits and a transparency mask,
// or 32-bit colour with alpha) or a PNG file.
#pragma once

#include "GraphicsArgbImage.h"

#include <cstddef>

// The image a form shows of an icon file: the 32 x 32 one when there is one, else the largest.
// Raises EInvalidGraphic "Icon image is not valid" for anything it cannot read.
TArgbImage DecodeIcon(const uint8_t* Data, size_t Size);
