// Decoded pixels with alpha, as icons and PNG images give them.
#pragma once

#include <cstdint>
#include <vector>

struct TArgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels; // top row first, 0xAARRGGBB
};
