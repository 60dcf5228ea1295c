/*
 * Colour helpers for the engine: BlendColors mixes two colours channel by channel, and the style
 * queries report no styling, returning the plain system window colours.
 */
#include "EngineColors.h"

#include <algorithm>
#include <cmath>

TColor BlendColors(TColor A, TColor B, int P) {
    const uint32_t RgbA = ColorToRGB(A);
    const uint32_t RgbB = ColorToRGB(B);
    // P is a percentage clamped to 0..100. With P = 25, mixing a channel of 0 with one of 200
    // gives 50.
    const double T = std::clamp(P / 100.0, 0.0, 1.0);
    uint32_t Result = 0;
    for (int Byte = 0; Byte < 4; ++Byte) {
        const double ValueA = (RgbA >> (8 * Byte)) & 0xFF;
        const double ValueB = (RgbB >> (8 * Byte)) & 0xFF;
        const auto Mixed = static_cast<uint32_t>(std::nearbyint(ValueA * (1 - T) + ValueB * T));
        Result |= (Mixed & 0xFF) << (8 * Byte);
    }
    return MakeColor(Result);
}

bool IsEngineStyled(const TEngine*) {
    return false;
}

TColor StyleWindowColor() {
    return clWindow;
}

TColor StyleWindowTextColor() {
    return clWindowText;
}
