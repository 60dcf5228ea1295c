#include "DefaultIconResource.h"

#include "vcl/GraphicsBitmap.h"

#include <cstdint>
#include <string>

namespace {
constexpr int Size = 24;

void PutLe(std::string& Out, uint32_t Value, int Bytes) {
    for (int I = 0; I < Bytes; ++I)
        Out.push_back(static_cast<char>((Value >> (8 * I)) & 0xFF));
}

// A neutral picture: a grey box with a raised edge and three pins on each side, on a magenta
// background that the bitmap's automatic transparency leaves out.
uint32_t PixelAt(int X, int Y) {
    constexpr uint32_t Background = 0xFF00FF;
    constexpr uint32_t Face = 0xC0C0C0;
    constexpr uint32_t Light = 0xFFFFFF;
    constexpr uint32_t Dark = 0x404040;
    const bool InBox = X >= 6 && X <= 17 && Y >= 5 && Y <= 18;
    const bool Pin = (Y == 8 || Y == 12 || Y == 16) && ((X >= 3 && X < 6) || (X > 17 && X <= 20));
    if (Pin)
        return Dark;
    if (!InBox)
        return Background;
    if (X == 6 || Y == 5)
        return Light;
    if (X == 17 || Y == 18)
        return Dark;
    return Face;
}

std::string DefaultIconBmp() {
    const int RowBytes = Size * 3; // 72: already a multiple of four
    const uint32_t ImageBytes = static_cast<uint32_t>(RowBytes * Size);
    std::string Bmp = "BM";
    PutLe(Bmp, 54 + ImageBytes, 4);
    PutLe(Bmp, 0, 4);
    PutLe(Bmp, 54, 4);
    PutLe(Bmp, 40, 4);
    PutLe(Bmp, Size, 4);
    PutLe(Bmp, Size, 4);
    PutLe(Bmp, 1, 2);
    PutLe(Bmp, 24, 2);
    PutLe(Bmp, 0, 4);
    PutLe(Bmp, ImageBytes, 4);
    PutLe(Bmp, 2835, 4);
    PutLe(Bmp, 2835, 4);
    PutLe(Bmp, 0, 4);
    PutLe(Bmp, 0, 4);
    for (int Row = Size - 1; Row >= 0; --Row)
        for (int X = 0; X < Size; ++X)
            PutLe(Bmp, PixelAt(X, Row), 3); // blue, green, red
    return Bmp;
}

} // namespace

void EnsureDefaultIconResource() {
    static const bool Registered = [] {
        RegisterBitmapResource(DefaultIconResourceName, DefaultIconBmp());
        return true;
    }();
    (void)Registered;
}
