/*
 * Implements an image list that stores each image as its own pixel vector with a transparency flag
 * per pixel, all images sharing FWidth x FHeight. Images come in by cutting a bitmap strip
 * (AddFrom), by Assign, or by ReadData from the form-file Bitmap property, and WriteData packs
 * them back four to a row. Draw renders one image into a temporary bitmap and, when the mask
 * applies, blits a monochrome mask with SRCAND and then the image with SRCPAINT. Change tells each
 * registered TChangeLink and then OnChange; the list and its links clear each other's pointers on
 * destruction.
 */
#include "GraphicsImageList.h"

#include "classes/Filer.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint16_t ImageListMagic = 0x4C49; // "IL"
constexpr uint16_t ImageListVersion = 0x0101;
constexpr size_t ImageListHeaderSize = 28;
// Used only by WriteData; ReadData takes its column count from the strip width.
constexpr int ImagesPerRow = 4;
constexpr uint16_t IlcMask = 0x0001;
constexpr uint16_t IlcColor24 = 0x0018;

uint16_t Get16(const uint8_t* P) {
    return uint16_t(P[0] | P[1] << 8);
}
void Put16(std::string& Out, uint32_t V) {
    Out.push_back(char(V & 0xFF));
    Out.push_back(char((V >> 8) & 0xFF));
}

// Weighted average of each of the low three bytes, with the top byte dropped. Example: channels
// 200 and 0 at PercentB 25 give (200 * 75 + 0 * 25) / 100 = 150.
uint32_t Blend(uint32_t A, uint32_t B, int PercentB) {
    uint32_t Out = 0;
    for (int Shift = 0; Shift < 24; Shift += 8) {
        uint32_t CA = (A >> Shift) & 0xFF, CB = (B >> Shift) & 0xFF;
        Out |= ((CA * uint32_t(100 - PercentB) + CB * uint32_t(PercentB)) / 100) << Shift;
    }
    return Out;
}

// Swaps byte 0 and byte 2 of ColorToRGB's value so it can be compared with and stored among the
// 0x00RRGGBB pixels of TImage.
uint32_t PixelOf(TColor Color) {
    uint32_t C = ColorToRGB(Color);
    return (C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF);
}

// The look of a disabled image: its brightness in light greys.
uint32_t Disabled(uint32_t P) {
    // The weights 30, 59 and 11 sum to 100, so Luma stays in 0 to 255 and G in 128 to 213; white
    // gives 128 + 85 = 213.
    uint32_t Luma = (((P >> 16) & 0xFF) * 30 + ((P >> 8) & 0xFF) * 59 + (P & 0xFF) * 11) / 100;
    uint32_t G = 128 + Luma / 3;
    return G << 16 | G << 8 | G;
}

// Fills a bitmap of the image size from a pixel source.
template <class F>
void FillBitmap(TBitmap& Bitmap, int Width, int Height, F Pixel) {
    Bitmap.SetSize(Width, Height);
    for (int Y = 0; Y < Height; ++Y) {
        uint32_t* Row = Bitmap.ScanLine(Y);
        for (int X = 0; X < Width; ++X)
            Row[X] = Pixel(size_t(Y) * size_t(Width) + size_t(X));
    }
}

TBmpImage ImageOf(TBitmap* Bitmap) {
    TBmpImage Image;
    // A null or empty bitmap gives a 0 x 0 image, which AddFrom adds nothing from, because the
    // list size is at least 1.
    if (!Bitmap || Bitmap->Empty())
        return Image;
    Image.Width = Bitmap->Width();
    Image.Height = Bitmap->Height();
    for (int Y = 0; Y < Image.Height; ++Y) {
        const uint32_t* Row = Bitmap->ScanLine(Y);
        Image.Pixels.insert(Image.Pixels.end(), Row, Row + Image.Width);
    }
    return Image;
}
} // namespace

void TChangeLink::Change() {
    OnChange(FSender);
}

// Unregisters so the list never calls back into a destroyed link.
TChangeLink::~TChangeLink() {
    if (FSender)
        FSender->UnRegisterChanges(this);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

// Clears each link's sender so a link destroyed later does not call UnRegisterChanges on this
// destroyed list.
TCustomImageList::~TCustomImageList() {
    for (TChangeLink* Link : FLinks)
        Link->SetSender(nullptr);
}

// Copies every setting and all images, but not the registered links. Change fires once at the end;
// other source types go to the inherited Assign.
void TCustomImageList::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomImageList*>(Source);
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    FWidth = Other->FWidth;
    FHeight = Other->FHeight;
    FBkColor = Other->FBkColor;
    FBlendColor = Other->FBlendColor;
    FDrawingStyle = Other->FDrawingStyle;
    FImageType = Other->FImageType;
    FMasked = Other->FMasked;
    FAllocBy = Other->FAllocBy;
    FImages = Other->FImages;
    Change();
}

void TCustomImageList::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Bitmap", [this](TStream& S) { ReadData(S); }, [this](TStream& S) { WriteData(S); },
        Count() > 0);
}

void TCustomImageList::SetSize(int AWidth, int AHeight) {
    // An unchanged size returns early and keeps the images; any other accepted size discards every
    // image.
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    // Out-of-range sizes throw before anything changes.
    if (AWidth < 1 || AHeight < 1 || AWidth > 1024 || AHeight > 1024)
        throw EInvalidOperation("Invalid image size");
    FWidth = AWidth;
    FHeight = AHeight;
    FImages.clear();
    Change();
}

// These setters fire Change only on a real change; SetBlendColor and SetAllocBy assign without
// firing Change.
void TCustomImageList::SetBkColor(TColor Value) {
    if (ChangeField(FBkColor, Value))
        Change();
}
void TCustomImageList::SetDrawingStyle(TDrawingStyle Value) {
    if (ChangeField(FDrawingStyle, Value))
        Change();
}
void TCustomImageList::SetImageType(TImageType Value) {
    if (ChangeField(FImageType, Value))
        Change();
}
void TCustomImageList::SetMasked(bool Value) {
    if (ChangeField(FMasked, Value))
        Change();
}

TCustomImageList::TImage& TCustomImageList::At(int Index) {
    if (Index < 0 || Index >= Count())
        throw EInvalidOperation("Invalid ImageList Index");
    return FImages[size_t(Index)];
}

int TCustomImageList::AddFrom(const TBmpImage& Image, const TBmpImage* Mask,
                              const TColor* MaskColor) {
    // The index the first new image will get; it is also returned when nothing is added.
    int First = Count();
    // A strip smaller than the image size adds nothing and fires no Change.
    if (Image.Width < FWidth || Image.Height < FHeight)
        return First;
    // When MaskColor is given, Mask is ignored and only exact colour matches become transparent.
    uint32_t Key = MaskColor ? PixelOf(*MaskColor) : 0;
    // Only whole images are cut: a strip 40 wide with FWidth 16 yields images at 0 and 16, and the
    // last 8 columns are dropped.
    for (int Left = 0; Left + FWidth <= Image.Width; Left += FWidth) {
        TImage Out;
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X) {
                size_t From = size_t(Y) * size_t(Image.Width) + size_t(Left + X);
                uint32_t P = Image.Pixels[From] & 0xFFFFFF;
                // With a mask, any non-black mask pixel marks transparent; pixels beyond a shorter
                // mask stay opaque.
                bool Clear = MaskColor ? P == Key
                                       : Mask && From < Mask->Pixels.size() &&
                                             (Mask->Pixels[From] & 0xFFFFFF) != 0;
                Out.Pixels.push_back(P);
                Out.Transparent.push_back(Clear);
            }
        FImages.push_back(std::move(Out));
    }
    Change();
    return First;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
    // MaskImage lives in this frame so the pointer passed to AddFrom stays valid for the whole
    // call.
    TBmpImage MaskImage = ImageOf(Mask);
    return AddFrom(ImageOf(Image), Mask ? &MaskImage : nullptr, nullptr);
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
    return AddFrom(ImageOf(Image), nullptr, &MaskColor);
}

void TCustomImageList::Delete(int Index) {
    // Called only to throw on a bad index before erasing.
    At(Index);
    FImages.erase(FImages.begin() + Index);
    Change();
}

void TCustomImageList::Clear() {
    FImages.clear();
    Change();
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) {
    const TImage& Source = At(Index);
    // Copies colours only; transparency is not carried into Image.
    FillBitmap(*Image, FWidth, FHeight, [&](size_t I) { return Source.Pixels[I]; });
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
    Draw(Canvas, X, Y, Index, FDrawingStyle, FImageType, Enabled);
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle ADrawingStyle,
                            TImageType AImageType, bool Enabled) {
    // Unlike At, an out-of-range index is silently ignored.
    if (Index < 0 || Index >= Count())
        return;
    const TImage& Source = FImages[size_t(Index)];
    // With FMasked, the mask applies for every style except dsNormal, and for dsNormal only when
    // BkColor is clNone. Otherwise transparent pixels are painted in BkColor.
    bool UseMask = FMasked && (ADrawingStyle == dsTransparent || FBkColor == clNone ||
                               ADrawingStyle != dsNormal);
    TColor BlendWith = FBlendColor == clNone ? clHighlight : FBlendColor;
    // dsSelected mixes in 50 percent of the blend colour, dsFocus 25 percent, and the other styles
    // none.
    int BlendPercent = ADrawingStyle == dsSelected ? 50 : ADrawingStyle == dsFocus ? 25 : 0;
    auto Colour = [&](size_t I) {
        if (AImageType == itMask)
            return Source.Transparent[I] ? 0xFFFFFFu : 0u;
        uint32_t P = Source.Pixels[I];
        // Transparent pixels become black for the masked blit, so the OR leaves the canvas there.
        // Without FMasked the transparency flags are ignored.
        if (Source.Transparent[I] && FMasked)
            return UseMask ? 0u : PixelOf(FBkColor);
        if (BlendPercent)
            P = Blend(P, PixelOf(BlendWith), BlendPercent);
        return Enabled ? P : Disabled(P);
    };
    TOwnedPtr<TBitmap> Image(TBitmap::Create());
    FillBitmap(*Image, FWidth, FHeight, Colour);
    HDC Dest = Canvas->Handle();
    if (!UseMask || AImageType == itMask) {
        BitBlt(Dest, X, Y, FWidth, FHeight, Image->Canvas()->Handle(), 0, 0, SRCCOPY);
        return;
    }
    TOwnedPtr<TBitmap> Mask(TBitmap::Create());
    FillBitmap(*Mask, FWidth, FHeight,
               [&](size_t I) { return Source.Transparent[I] ? 0xFFFFFFu : 0u; });
    // SRCAND keeps the canvas under white mask pixels and zeroes it under opaque ones; SRCPAINT
    // then ORs in the image, whose transparent pixels are 0.
    BitBlt(Dest, X, Y, FWidth, FHeight, Mask->Canvas()->Handle(), 0, 0, SRCAND);
    BitBlt(Dest, X, Y, FWidth, FHeight, Image->Canvas()->Handle(), 0, 0, SRCPAINT);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
    // Registering the same link twice is ignored.
    if (std::find(FLinks.begin(), FLinks.end(), Value) != FLinks.end())
        return;
    Value->SetSender(this);
    FLinks.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
    auto It = std::find(FLinks.begin(), FLinks.end(), Value);
    if (It == FLinks.end())
        return;
    FLinks.erase(It);
    Value->SetSender(nullptr);
}

void TCustomImageList::Change() {
    // A link may unregister itself while it is told.
    std::vector<TChangeLink*> Links = FLinks;
    // Iterating a copy keeps the loop valid if a handler changes FLinks; the find skips links
    // removed by an earlier handler.
    for (TChangeLink* Link : Links)
        if (std::find(FLinks.begin(), FLinks.end(), Link) != FLinks.end())
            Link->Change();
    // OnChange runs after every link has been told.
    OnChange(this);
}

void TCustomImageList::ReadData(TStream& Stream) {
    // Treats everything from the current position to the end of the stream as the property's
    // bytes.
    Int64 Available = Stream.Size() - Stream.Position();
    if (Available < Int64(ImageListHeaderSize))
        throw EInvalidGraphic("Image list data is not valid");
    std::string Data(static_cast<size_t>(Available), '\0');
    Stream.ReadBuffer(Data.data(), Available);
    const auto* Bytes = reinterpret_cast<const uint8_t*>(Data.data());
    if (Get16(Bytes) != ImageListMagic)
        throw EInvalidGraphic("Image list data is not valid");
    // Offsets follow WriteData's layout of fourteen 16-bit words (28 bytes): count at 4, image
    // width and height at 10 and 12, flags at 20.
    int ImageCount = Get16(Bytes + 4);
    int Cx = Get16(Bytes + 10), Cy = Get16(Bytes + 12);
    bool HasMask = Get16(Bytes + 20) & IlcMask;
    TBmpImage Colours = DecodeBmp(Bytes + ImageListHeaderSize, Data.size() - ImageListHeaderSize);
    TBmpImage Masks;
    if (HasMask) {
        // The mask BMP starts right after the colour BMP's ByteSize bytes.
        size_t MaskAt = ImageListHeaderSize + Colours.ByteSize;
        Masks = DecodeBmp(Bytes + MaskAt, Data.size() - MaskAt);
    }
    // Example: a strip 64 wide with Cx 16 has 4 columns; ImageCount must fit in Columns times
    // Height / Cy cells.
    int Columns = Cx > 0 ? Colours.Width / Cx : 0;
    if (Cx < 1 || Cy < 1 || Columns < 1 || ImageCount > Columns * (Colours.Height / Cy) ||
        (HasMask && (Masks.Width != Colours.Width || Masks.Height != Colours.Height)))
        throw EInvalidGraphic("Image list data is not valid");

    // Every check and decode that can throw has already run, so invalid data leaves the list
    // unchanged.
    FWidth = Cx;
    FHeight = Cy;
    FMasked = HasMask;
    FImages.clear();
    for (int I = 0; I < ImageCount; ++I) {
        // Example: with 4 columns and 16 x 16 images, image 5 starts at Left 16, Top 16.
        int Left = (I % Columns) * Cx, Top = (I / Columns) * Cy;
        TImage Out;
        for (int Y = 0; Y < Cy; ++Y)
            for (int X = 0; X < Cx; ++X) {
                size_t From = size_t(Top + Y) * size_t(Colours.Width) + size_t(Left + X);
                Out.Pixels.push_back(Colours.Pixels[From]);
                Out.Transparent.push_back(HasMask && (Masks.Pixels[From] & 0xFFFFFF) != 0);
            }
        FImages.push_back(std::move(Out));
    }
    Change();
}

void TCustomImageList::WriteData(TStream& Stream) {
    // At least one row, so an empty list still writes a strip; five 16 x 16 images give 2 rows in
    // a 64 x 32 strip.
    int Rows = std::max(1, (Count() + ImagesPerRow - 1) / ImagesPerRow);
    TBmpImage Colours, Masks;
    Colours.Width = Masks.Width = FWidth * ImagesPerRow;
    Colours.Height = Masks.Height = FHeight * Rows;
    Colours.Pixels.assign(size_t(Colours.Width) * size_t(Colours.Height), 0);
    Masks.Pixels.assign(Colours.Pixels.size(), 0);
    for (int I = 0; I < Count(); ++I) {
        int Left = (I % ImagesPerRow) * FWidth, Top = (I / ImagesPerRow) * FHeight;
        for (int Y = 0; Y < FHeight; ++Y)
            for (int X = 0; X < FWidth; ++X) {
                size_t To = size_t(Top + Y) * size_t(Colours.Width) + size_t(Left + X);
                size_t From = size_t(Y) * size_t(FWidth) + size_t(X);
                Colours.Pixels[To] = FImages[size_t(I)].Pixels[From];
                Masks.Pixels[To] = FImages[size_t(I)].Transparent[From] ? 0xFFFFFF : 0;
            }
    }
    std::string Out;
    Put16(Out, ImageListMagic);
    Put16(Out, ImageListVersion);
    // The count is written twice; ReadData reads only the first copy, at byte 4.
    Put16(Out, uint32_t(Count()));
    Put16(Out, uint32_t(Count()));
    Put16(Out, uint32_t(FAllocBy));
    Put16(Out, uint32_t(FWidth));
    Put16(Out, uint32_t(FHeight));
    // The background colour is split into two 16-bit halves, with clNone written as CLR_INVALID.
    uint32_t Bk = FBkColor == clNone ? CLR_INVALID : ColorToRGB(FBkColor);
    Put16(Out, Bk & 0xFFFF);
    Put16(Out, Bk >> 16);
    Put16(Out, IlcColor24 | (FMasked ? IlcMask : 0));
    for (int I = 0; I < 4; ++I)
        Put16(Out, 0xFFFF);
    // Colours go out as a 24-bit BMP, dropping the top byte. The 1-bit mask follows only when
    // FMasked, matching the flag ReadData checks.
    Out += EncodeBmp(Colours, 24);
    if (FMasked)
        Out += EncodeBmp(Masks, 1);
    Stream.WriteBuffer(Out.data(), static_cast<Int64>(Out.size()));
}

void TImageList::Publish(TPublisher<TImageList>& P) {
    // The published defaults match the field initialisers in the header.
    P.Property("AllocBy", &TCustomImageList::AllocBy, &TCustomImageList::SetAllocBy).Default(4);
    P.Property("BlendColor", &TCustomImageList::BlendColor, &TCustomImageList::SetBlendColor)
        .Default(clNone);
    P.Property("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor)
        .Default(clNone);
    P.Property("DrawingStyle", &TCustomImageList::DrawingStyle, &TCustomImageList::SetDrawingStyle)
        .Default(dsNormal);
    P.Property("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
    P.Property("ImageType", &TCustomImageList::ImageType, &TCustomImageList::SetImageType)
        .Default(itImage);
    P.Property("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(true);
    P.Property("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
    P.Property("OnChange", &TCustomImageList::OnChange);
}
