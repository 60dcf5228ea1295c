/*
 * Decodes an ICO file into one ARGB image. DecodeIcon checks the directory, keeps the entry Better
 * prefers, and passes entries that begin with the PNG signature to DecodePng and the rest to
 * DecodeDib. DecodeDib puts a BMP file header in front of the DIB so DecodeBmp reads the colour
 * part, then takes alpha from the 32-bit alpha bytes or from the AND mask. Malformed input ends in
 * EInvalidGraphic through Invalid, and PNG failures are raised again with the icon message.
 */
#include "GraphicsIconFile.h"

#include "GraphicsBmpFile.h"
#include "GraphicsPngFile.h"

#include <cstring>
#include <string>

namespace {

[[noreturn]] void Invalid() {
    throw EInvalidGraphic("Icon image is not valid");
}

// Little-endian reads; callers check that the bytes lie inside the buffer first.
uint32_t U16(const uint8_t* P) {
    return uint32_t(P[0]) | uint32_t(P[1]) << 8;
}
uint32_t U32(const uint8_t* P) {
    return U16(P) | U16(P + 2) << 16;
}

constexpr size_t DirectoryHeaderSize = 6;
constexpr size_t DirectoryEntrySize = 16;
constexpr size_t FileHeaderSize = 14;
// Caps the width, and half the DIB height, at 1024 pixels.
constexpr int32_t MaxIconSide = 1024;

struct TEntry {
    int Width; // 0 in the directory means 256
    int Height;
    int BitCount;
    size_t Offset;
    size_t Size;
};

// A DIB whose height covers the colour rows and the mask rows below them.
TArgbImage DecodeDib(const uint8_t* Data, size_t Size) {
    if (Size < 40)
        Invalid();
    uint32_t HeaderSize = U32(Data);
    int32_t Width = int32_t(U32(Data + 4));
    int32_t DoubleHeight = int32_t(U32(Data + 8));
    uint32_t BitCount = U16(Data + 14);
    uint32_t ColorsUsed = U32(Data + 32);
    if (HeaderSize < 40 || HeaderSize > Size || Width <= 0 || Width > MaxIconSide ||
        DoubleHeight <= 1 || DoubleHeight > 2 * MaxIconSide || BitCount == 0 || BitCount > 32 ||
        ColorsUsed > 256)
        Invalid();
    // For a 32 x 32 entry DoubleHeight is 64 and Height 32; an odd value rounds down.
    int32_t Height = DoubleHeight / 2;
    // Example: 4 bits with ColorsUsed 0 gives 1 << 4 = 16 entries, 64 bytes, so with a 40-byte
    // header the pixels start at 104.
    size_t PaletteEntries = BitCount <= 8 ? (ColorsUsed ? ColorsUsed : size_t(1) << BitCount) : 0;
    size_t PixelOffset = HeaderSize + PaletteEntries * 4;
    // A BMP file around the colour part, so the one BMP reader decodes every pixel format.
    std::string File(FileHeaderSize, '\0');
    File[0] = 'B';
    File[1] = 'M';
    uint32_t Offset = uint32_t(FileHeaderSize + PixelOffset);
    std::memcpy(&File[10], &Offset, 4);
    File.append(reinterpret_cast<const char*>(Data), Size);
    // Overwrites the DIB's height field with Height, so DecodeBmp reads only the colour rows and
    // not the mask below them.
    std::memcpy(&File[FileHeaderSize + 8], &Height, 4);
    TBmpImage Colour = DecodeBmp(reinterpret_cast<const uint8_t*>(File.data()), File.size());

    TArgbImage Out;
    Out.Width = Colour.Width;
    Out.Height = Colour.Height;
    Out.Pixels.resize(Colour.Pixels.size());
    // Rows are padded to 4 bytes: width 32 at 4 bits is (128 + 31) / 32 * 4 = 16 bytes, and the
    // 1-bit mask row for width 20 is 4 bytes.
    size_t ColourStride = ((size_t(Width) * BitCount + 31) / 32) * 4;
    size_t MaskStride = ((size_t(Width) + 31) / 32) * 4;
    size_t MaskOffset = PixelOffset + ColourStride * size_t(Height);
    // The mask is used only when all of its rows fit inside Size; otherwise pixels stay opaque
    // unless alpha says otherwise.
    bool HasMask = MaskOffset + MaskStride * size_t(Height) <= Size;
    // 32-bit images carry alpha; old ones leave it 0 and rely on the mask.
    bool AnyAlpha = false;
    // Stops at the first nonzero alpha byte; one is enough to trust alpha for every pixel.
    if (BitCount == 32)
        for (int32_t Row = 0; Row < Height && !AnyAlpha; ++Row)
            for (int32_t X = 0; X < Width && !AnyAlpha; ++X)
                AnyAlpha = Data[PixelOffset + ColourStride * size_t(Row) + size_t(X) * 4 + 3];
    for (int32_t Y = 0; Y < Height; ++Y) {
        // DIB rows are stored bottom-up, so output row Y reads stored row Height - 1 - Y from the
        // alpha bytes and the mask, while Colour.Pixels is indexed in output order.
        size_t Row = size_t(Height - 1 - Y); // bottom-up
        for (int32_t X = 0; X < Width; ++X) {
            uint32_t Alpha = 0xFF;
            if (AnyAlpha)
                Alpha = Data[PixelOffset + ColourStride * Row + size_t(X) * 4 + 3];
            else if (HasMask &&
                     (Data[MaskOffset + MaskStride * Row + size_t(X) / 8] >> (7 - X % 8)) & 1)
                Alpha = 0;
            size_t I = size_t(Y) * size_t(Width) + size_t(X);
            Out.Pixels[I] = Alpha << 24 | (Colour.Pixels[I] & 0xFFFFFF);
        }
    }
    return Out;
}

// The 32 x 32 entry first, then the largest, then the deepest colour.
bool Better(const TEntry& E, const TEntry* Chosen) {
    if (!Chosen)
        return true;
    bool Is32 = E.Width == 32 && E.Height == 32;
    bool Was32 = Chosen->Width == 32 && Chosen->Height == 32;
    if (Is32 != Was32)
        return Is32;
    if (E.Width * E.Height != Chosen->Width * Chosen->Height)
        return E.Width * E.Height > Chosen->Width * Chosen->Height;
    return E.BitCount > Chosen->BitCount;
}

} // namespace

TArgbImage DecodeIcon(const uint8_t* Data, size_t Size) {
    // The reserved field must be 0 and the type 1.
    if (Size < DirectoryHeaderSize || U16(Data) != 0 || U16(Data + 2) != 1)
        Invalid();
    size_t Count = U16(Data + 4);
    if (Count == 0 || DirectoryHeaderSize + Count * DirectoryEntrySize > Size)
        Invalid();
    std::vector<TEntry> Entries;
    Entries.reserve(Count);
    for (size_t I = 0; I < Count; ++I) {
        const uint8_t* E = Data + DirectoryHeaderSize + I * DirectoryEntrySize;
        TEntry Entry{E[0] ? E[0] : 256, E[1] ? E[1] : 256, int(U16(E + 6)), U32(E + 12),
                     U32(E + 8)};
        // Compares Size against Size - Offset so the sum Offset + Size is never formed; empty
        // entries are rejected.
        if (Entry.Offset > Size || Entry.Size > Size - Entry.Offset || Entry.Size == 0)
            Invalid();
        Entries.push_back(Entry);
    }
    const TEntry* Chosen = nullptr;
    for (const TEntry& E : Entries)
        if (Better(E, Chosen))
            Chosen = &E;
    // Chosen is never null here, because Count is at least 1 and Better accepts anything when
    // nothing has been chosen.
    const uint8_t* Image = Data + Chosen->Offset;
    if (Chosen->Size >= 8 && std::memcmp(Image, "\x89PNG\r\n\x1a\n", 8) == 0) {
        try {
            return DecodePng(Image, Chosen->Size);
        } catch (const EInvalidGraphic&) {
            Invalid();
        }
    }
    return DecodeDib(Image, Chosen->Size);
}
