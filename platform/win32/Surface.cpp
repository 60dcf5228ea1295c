/*
 * Resizes the owned pixel storage and refuses negative or huge sizes with EOutOfMemory.
 */
#include "Surface.h"

#include "rtl/Exceptions.h"

// Larger buffers are refused rather than risking an unbounded allocation.
static constexpr int64_t MaxPixels = int64_t(16384) * 16384;

void TPixelBuffer::Resize(Integer Width, Integer Height, uint32_t Fill) {
    if (Width < 0 || Height < 0 || int64_t(Width) * Height > MaxPixels)
        throw EOutOfMemory(Format("Pixel buffer of %d x %d is too large", {Width, Height}));
    // An unchanged size returns early: the old pixels stay and Fill is not applied.
    if (Width == FWidth && Height == FHeight)
        return;
    FPixels.assign(size_t(Width) * size_t(Height), Fill);
    FWidth = Width;
    FHeight = Height;
}
