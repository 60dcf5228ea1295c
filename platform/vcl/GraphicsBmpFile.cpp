/*
 * Reads and writes BMP file bytes. DecodeBmp checks the file header, lets ReadHeader parse the
 * core or info header and its masks, reads the palette for 8 bits or fewer, checks that the pixel
 * rows fit, and expands every pixel to 0x00RRGGBB, raising EInvalidGraphic for anything else.
 * EncodeBmp goes the other way: a 40-byte info header, a two-entry palette for 1 bit, then
 * bottom-up rows padded to four bytes. Both read and write little-endian fields through U16/U32
 * and Put16/Put32.
 */
#include "GraphicsBmpFile.h"

#include <cstring>

namespace {
constexpr size_t FileHeaderSize = 14;
constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiBitFields = 3;

[[noreturn]] void Invalid() {
    throw EInvalidGraphic("Bitmap image is not valid");
}

uint32_t U16(const uint8_t* P) {
    return uint32_t(P[0]) | uint32_t(P[1]) << 8;
}
uint32_t U32(const uint8_t* P) {
    return U16(P) | U16(P + 2) << 16;
}

// Scales a masked channel to 8 bits.
uint32_t Channel(uint32_t Value, uint32_t Mask) {
    if (!Mask)
        return 0;
    int Shift = 0;
    while (!((Mask >> Shift) & 1))
        ++Shift;
    uint32_t Max = Mask >> Shift;
    return ((Value & Mask) >> Shift) * 255 / Max;
}

struct THeader {
    int64_t Width = 0;
    int64_t Height = 0;
    int BitCount = 0;
    uint32_t Compression = BiRgb;
    uint32_t ColorsUsed = 0;
    // These 5-5-5 defaults serve 16-bit BI_RGB images; 32-bit BI_RGB replaces them below, and bit
    // fields read their own.
    uint32_t Masks[3] = {0x7C00, 0x03E0, 0x001F};
    size_t HeaderSize = 0;
    size_t PaletteEntrySize = 4;
};

// Info points just past the 14-byte file header, and Available counts the bytes after it, so every
// read is checked against the end of the data.
THeader ReadHeader(const uint8_t* Info, size_t Available) {
    if (Available < 4)
        Invalid();
    THeader H;
    H.HeaderSize = U32(Info);
    // A 12-byte core header holds a 16-bit width and height and uses three-byte palette entries;
    // its height is read as signed, so a negative value still marks top-down rows.
    if (H.HeaderSize == 12) {
        if (Available < 12)
            Invalid();
        H.Width = U16(Info + 4);
        H.Height = static_cast<int16_t>(U16(Info + 6));
        H.BitCount = int(U16(Info + 10));
        H.PaletteEntrySize = 3;
        return H;
    }
    // Any other header must be at least the 40-byte info header and fit in the data; larger
    // headers are read through their first 40 bytes.
    if (H.HeaderSize < 40 || H.HeaderSize > Available)
        Invalid();
    H.Width = static_cast<int32_t>(U32(Info + 4));
    H.Height = static_cast<int32_t>(U32(Info + 8));
    H.BitCount = int(U16(Info + 14));
    H.Compression = U32(Info + 16);
    H.ColorsUsed = U32(Info + 32);
    if (H.BitCount == 32 && H.Compression == BiRgb) {
        H.Masks[0] = 0xFF0000;
        H.Masks[1] = 0x00FF00;
        H.Masks[2] = 0x0000FF;
    }
    if (H.Compression == BiBitFields) {
        // The masks follow a plain info header, or sit at the same place inside larger ones.
        if (40 + 12 > Available)
            Invalid();
        for (int I = 0; I < 3; ++I)
            H.Masks[I] = U32(Info + 40 + 4 * I);
        // With a plain 40-byte header the masks lie outside it, so counting them in HeaderSize
        // keeps the palette read and the pixel-offset check past them.
        if (H.HeaderSize == 40)
            H.HeaderSize += 12;
    }
    return H;
}
} // namespace

TBmpImage DecodeBmp(const uint8_t* Data, size_t Size) {
    if (Size < FileHeaderSize || Data[0] != 'B' || Data[1] != 'M')
        Invalid();
    const uint8_t* Info = Data + FileHeaderSize;
    size_t InfoAvailable = Size - FileHeaderSize;
    THeader H = ReadHeader(Info, InfoAvailable);
    // A negative height stores the top row first; a positive height stores the bottom row first.
    bool TopDown = H.Height < 0;
    int64_t Height = TopDown ? -H.Height : H.Height;
    // The side and pixel-count limits keep the int64 product and the later size_t arithmetic small
    // before anything is allocated.
    if (H.Width <= 0 || Height <= 0 || H.Width > MaxBitmapDimension ||
        Height > MaxBitmapDimension || H.Width * Height > MaxBitmapPixels)
        Invalid();
    bool Supported = H.BitCount == 1 || H.BitCount == 4 || H.BitCount == 8 || H.BitCount == 16 ||
                     H.BitCount == 24 || H.BitCount == 32;
    bool Uncompressed = H.Compression == BiRgb ||
                        (H.Compression == BiBitFields && (H.BitCount == 16 || H.BitCount == 32));
    if (!Supported || !Uncompressed)
        Invalid();

    std::vector<uint32_t> Palette;
    if (H.BitCount <= 8) {
        // A ColorsUsed of 0 means a full palette of 2^BitCount entries; more than 256 entries are
        // refused.
        size_t Entries = H.ColorsUsed ? H.ColorsUsed : size_t(1) << H.BitCount;
        if (Entries > 256)
            Invalid();
        size_t PaletteSize = Entries * H.PaletteEntrySize;
        if (H.HeaderSize + PaletteSize > InfoAvailable)
            Invalid();
        const uint8_t* P = Info + H.HeaderSize;
        for (size_t I = 0; I < Entries; ++I, P += H.PaletteEntrySize)
            Palette.push_back(uint32_t(P[2]) << 16 | uint32_t(P[1]) << 8 | P[0]);
        // Padding with black to 2^BitCount entries keeps every index a pixel can hold in range,
        // even when ColorsUsed lists fewer.
        Palette.resize(size_t(1) << H.BitCount, 0);
    }

    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits take 120 bits, (120 + 31) / 32 =
    // 4 words, so 16 bytes per row.
    size_t Stride = ((size_t(H.Width) * size_t(H.BitCount) + 31) / 32) * 4;
    // The offset of the pixels, taken from the file header, must lie past the headers and leave
    // room for every row.
    size_t Offset = U32(Data + 10);
    if (Offset < FileHeaderSize + H.HeaderSize || Offset > Size ||
        Stride * size_t(Height) > Size - Offset)
        Invalid();

    TBmpImage Image;
    Image.Width = int(H.Width);
    Image.Height = int(Height);
    Image.BitCount = H.BitCount;
    // Counts up to the end of the last row, so bytes that follow the image are not included.
    Image.ByteSize = Offset + Stride * size_t(Height);
    Image.Pixels.resize(size_t(H.Width) * size_t(Height));
    for (int64_t Row = 0; Row < Height; ++Row) {
        const uint8_t* Src = Data + Offset + Stride * size_t(Row);
        int64_t Y = TopDown ? Row : Height - 1 - Row;
        uint32_t* Out = Image.Pixels.data() + size_t(Y) * size_t(H.Width);
        for (int64_t X = 0; X < H.Width; ++X) {
            uint32_t P = 0;
            switch (H.BitCount) {
            case 1:
                // In 1-bit rows the leftmost pixel is the high bit of its byte; in 4-bit rows it
                // is the high nibble.
                P = Palette[(Src[X / 8] >> (7 - X % 8)) & 1];
                break;
            case 4:
                P = Palette[(Src[X / 2] >> (X % 2 ? 0 : 4)) & 0xF];
                break;
            case 8:
                P = Palette[Src[X]];
                break;
            case 24:
                // 24-bit pixels are stored blue, green, red.
                P = uint32_t(Src[X * 3 + 2]) << 16 | uint32_t(Src[X * 3 + 1]) << 8 | Src[X * 3];
                break;
            default: {
                // 16- and 32-bit pixels go through the masks; for 32-bit BI_RGB these pick out the
                // three low bytes unchanged.
                uint32_t V = H.BitCount == 16 ? U16(Src + X * 2) : U32(Src + X * 4);
                P = Channel(V, H.Masks[0]) << 16 | Channel(V, H.Masks[1]) << 8 |
                    Channel(V, H.Masks[2]);
            }
            }
            Out[X] = P;
        }
    }
    return Image;
}

namespace {
void Put16(std::string& Out, uint32_t V) {
    Out.push_back(char(V & 0xFF));
    Out.push_back(char((V >> 8) & 0xFF));
}
void Put32(std::string& Out, uint32_t V) {
    Put16(Out, V & 0xFFFF);
    Put16(Out, V >> 16);
}
} // namespace

std::string EncodeBmp(const TBmpImage& Image, int BitCount) {
    // Any other depth is written as 24 bits.
    if (BitCount != 1 && BitCount != 24 && BitCount != 32)
        BitCount = 24;
    size_t Stride = ((size_t(Image.Width) * size_t(BitCount) + 31) / 32) * 4;
    // The 1-bit palette holds two four-byte entries: black at index 0 and white at index 1.
    size_t PaletteSize = BitCount == 1 ? 8 : 0;
    size_t Offset = FileHeaderSize + 40 + PaletteSize;
    size_t Total = Offset + Stride * size_t(Image.Height);
    std::string Out;
    Out.reserve(Total);
    Out += "BM";
    Put32(Out, uint32_t(Total));
    Put32(Out, 0);
    Put32(Out, uint32_t(Offset));
    Put32(Out, 40);
    Put32(Out, uint32_t(Image.Width));
    // A positive height marks bottom-up rows, which is why the loop below starts at the last image
    // row.
    Put32(Out, uint32_t(Image.Height));
    Put16(Out, 1);
    Put16(Out, uint32_t(BitCount));
    Put32(Out, BiRgb);
    Put32(Out, uint32_t(Stride * size_t(Image.Height)));
    Put32(Out, 0);
    Put32(Out, 0);
    Put32(Out, BitCount == 1 ? 2 : 0);
    Put32(Out, 0);
    if (BitCount == 1) {
        Put32(Out, 0x000000);
        Put32(Out, 0xFFFFFF);
    }
    std::string Row(Stride, '\0');
    for (int Y = Image.Height - 1; Y >= 0; --Y) {
        // The row buffer is reused, so it is cleared for the padding bytes and for 1-bit pixels
        // that stay unset.
        std::memset(Row.data(), 0, Stride);
        const uint32_t* In = Image.Pixels.data() + size_t(Y) * size_t(Image.Width);
        for (int X = 0; X < Image.Width; ++X) {
            uint32_t P = In[X] & 0xFFFFFF;
            if (BitCount == 1) {
                if (P)
                    Row[X / 8] = char(uint8_t(Row[X / 8]) | (0x80 >> (X % 8)));
            } else {
                // Each pixel is written low byte first (blue, green, red); in 32-bit rows the
                // fourth byte is 0.
                size_t Bytes = size_t(BitCount / 8);
                for (size_t B = 0; B < Bytes; ++B)
                    Row[X * Bytes + B] = char(B < 3 ? (P >> (8 * B)) & 0xFF : 0);
            }
        }
        Out += Row;
    }
    return Out;
}
