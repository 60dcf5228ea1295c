// The program's icon, as a window manager shows it: a small classic window, a blue caption over
// a grey face, drawn here so that no image file is needed.
#include "BackendServices.h"

std::vector<uint32_t> ApplicationIconPixels() {
    constexpr int N = ApplicationIconSize;
    constexpr uint32_t Clear = 0x00000000, Frame = 0xFF000000, Face = 0xFFC0C0C0,
                       Caption = 0xFF000080, Light = 0xFFFFFFFF, Field = 0xFFFFFFFF;
    std::vector<uint32_t> Pixels(size_t(N * N), Clear);
    auto Fill = [&](int L, int T, int R, int B, uint32_t C) {
        for (int Y = T; Y < B; ++Y)
            for (int X = L; X < R; ++X)
                Pixels[size_t(Y * N + X)] = C;
    };
    Fill(2, 4, 30, 28, Frame);
    Fill(3, 5, 29, 27, Face);
    Fill(4, 6, 28, 11, Caption);
    Fill(24, 7, 27, 10, Light); // the close button
    Fill(6, 14, 26, 18, Field); // an edit
    Fill(6, 21, 16, 25, Light); // a button
    return Pixels;
}
