/*
 * Keeps a bitmap's pixels in a 32-bit top-down DIB section that FBits points into, and rebuilds
 * the section whenever the size or content is replaced. A TBitmapCanvas draws on that section
 * through a memory DC it makes on demand, and Rebuild releases that DC before the old section is
 * deleted. The bytes a bitmap was loaded from stay in FSourceData and are written back unchanged
 * until Changed clears them; after that SaveToStream encodes the pixels as a 24-bit BMP.
 * LoadFromResourceName ignores the instance handle and looks the name up in a process-wide table
 * filled by RegisterBitmapResource.
 */
#include "GraphicsBitmap.h"

#include "classes/MemoryStream.h"
#include "rtl/TextMap.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The canvas of a bitmap draws through a memory device context that holds the bitmap.
class TBitmapCanvas : public TCanvas {
    RVX_CLASS(TBitmapCanvas, TCanvas)
public:
    explicit TBitmapCanvas(TBitmap* Bitmap) : FBitmap(Bitmap) {}
    ~TBitmapCanvas() override { ReleaseContext(); }

    // Clears the canvas's handle, then selects the DC's original bitmap back before deleting the
    // DC, so the bitmap is no longer selected into it.
    void ReleaseContext() {
        HDC DC = HandleAllocated() ? Handle() : nullptr;
        if (!DC)
            return;
        SetHandle(nullptr);
        SelectObject(DC, FOldBitmap);
        DeleteDC(DC);
    }

protected:
    void CreateHandle() override {
        HDC DC = CreateCompatibleDC(nullptr);
        FOldBitmap = FBitmap->FHandle ? SelectObject(DC, FBitmap->FHandle) : nullptr;
        SetHandle(DC);
    }

private:
    TBitmap* FBitmap;
    HGDIOBJ FOldBitmap = nullptr;
};

namespace {
TTextMap<std::string>& BitmapResources() {
    // A function-local static exists before the first registration, whatever order static objects
    // are built in.
    static TTextMap<std::string> Resources;
    return Resources;
}
} // namespace

void RegisterBitmapResource(const std::string& Name, std::string BmpData) {
    // Registering a name again replaces its data.
    BitmapResources()[Name] = std::move(BmpData);
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int AWidth, int AHeight) {
    SetSize(AWidth, AHeight);
}

TBitmap::~TBitmap() {
    if (FCanvas)
        FCanvas->Free();
    if (FHandle)
        DeleteObject(FHandle);
}

void TBitmap::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TBitmap*>(Source);
    // A null Source clears the bitmap; a source that is not a TBitmap goes to the inherited
    // Assign.
    if (Source && !Other) {
        inherited::Assign(Source);
        return;
    }
    if (Other) {
        Rebuild(Other->FWidth, Other->FHeight, Other->FBits, Other->FWidth, Other->FHeight);
        FTransparentMode = Other->FTransparentMode;
        FTransparentColor = Other->FTransparentColor;
        SetTransparent(Other->Transparent());
    } else {
        Rebuild(0, 0, nullptr, 0, 0);
    }
    Changed();
    // Set after Changed, which clears FSourceData.
    FSourceData = Other ? Other->FSourceData : std::string();
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    // The product is taken in 64 bits so a large width times height cannot overflow the check.
    if (AWidth > MaxBitmapDimension || AHeight > MaxBitmapDimension ||
        int64_t(AWidth) * AHeight > MaxBitmapPixels)
        throw EInvalidGraphic("Bitmap size %dx%d is too large", {AWidth, AHeight});
    // The pixels are copied out because Rebuild deletes the section FBits points into. Going from
    // 4×3 to 2×5 keeps the first 2 columns of all 3 rows and fills rows 3 and 4.
    std::vector<uint32_t> Old(FBits, FBits + size_t(FWidth) * size_t(FHeight));
    Rebuild(AWidth, AHeight, Old.data(), FWidth, FHeight);
    Changed();
}

void TBitmap::Rebuild(int AWidth, int AHeight, const uint32_t* Pixels, int SourceWidth,
                      int SourceHeight) {
    if (FCanvas)
        static_cast<TBitmapCanvas*>(FCanvas)->ReleaseContext();
    HBITMAP NewHandle = nullptr;
    void* NewBits = nullptr;
    if (AWidth > 0 && AHeight > 0) {
        BITMAPINFO Info;
        Info.bmiHeader.biWidth = AWidth;
        // A negative height makes the section top-down, so row 0 is at FBits.
        Info.bmiHeader.biHeight = -AHeight;
        Info.bmiHeader.biBitCount = 32;
        NewHandle = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &NewBits, nullptr, 0);
        if (!NewHandle)
            throw EOutOfMemory("Out of system resources");
        auto* Out = static_cast<uint32_t*>(NewBits);
        std::fill(Out, Out + size_t(AWidth) * size_t(AHeight), 0x00FFFFFFu);
        int CopyWidth = std::min(AWidth, SourceWidth);
        for (int Y = 0; Pixels && Y < std::min(AHeight, SourceHeight); ++Y)
            std::memcpy(Out + size_t(Y) * size_t(AWidth), Pixels + size_t(Y) * size_t(SourceWidth),
                        size_t(CopyWidth) * sizeof(uint32_t));
    }
    if (FHandle)
        DeleteObject(FHandle);
    FHandle = NewHandle;
    FBits = static_cast<uint32_t*>(NewBits);
    // With no section, the size stays 0×0.
    FWidth = NewHandle ? AWidth : 0;
    FHeight = NewHandle ? AHeight : 0;
}

TCanvas* TBitmap::Canvas() {
    // Made on first use; its OnChange calls Changed, so drawing drops FSourceData.
    if (!FCanvas) {
        FCanvas = CreateObject<TBitmapCanvas>(this);
        FCanvas->OnChange = MakeEvent<&TBitmap::CanvasChanged>(this);
    }
    return FCanvas;
}

uint32_t* TBitmap::ScanLine(int Y) {
    if (Y < 0 || Y >= FHeight)
        throw EInvalidGraphic("Scan line index out of range");
    return FBits + size_t(Y) * size_t(FWidth);
}

void TBitmap::CanvasChanged(TObject*) {
    Changed();
}

void TBitmap::Changed() {
    FSourceData.clear();
    inherited::Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (ChangeField(FTransparentMode, Value))
        Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == tmFixed && FTransparentColor != clDefault)
        return FTransparentColor;
    if (Empty())
        return clDefault;
    // In auto mode, or with no fixed colour, the bottom-left pixel is used with its alpha dropped:
    // 0x80102030 gives RGB(0x10, 0x20, 0x30).
    uint32_t P = FBits[size_t(FHeight - 1) * size_t(FWidth)];
    return MakeColor(RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF));
}

void TBitmap::SetTransparentColor(TColor Value) {
    FTransparentColor = Value;
    // Passing clDefault switches back to tmAuto.
    FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::LoadBmp(const uint8_t* Data, size_t Size) {
    TBmpImage Image = DecodeBmp(Data, Size);
    Rebuild(Image.Width, Image.Height, Image.Pixels.data(), Image.Width, Image.Height);
    Changed();
    // Kept after Changed so a save writes these exact bytes.
    FSourceData.assign(reinterpret_cast<const char*>(Data), Size);
}

void TBitmap::LoadFromStream(TStream& Stream) {
    Int64 Size = Stream.Size() - Stream.Position();
    // The rest of the stream is checked against the largest bitmap before the buffer is allocated.
    if (Size < 0 || Size > MaxBitmapPixels * 4 + 4096)
        throw EInvalidGraphic("Bitmap image is not valid");
    std::string Data(static_cast<size_t>(Size), '\0');
    Stream.ReadBuffer(Data.data(), Size);
    LoadBmp(reinterpret_cast<const uint8_t*>(Data.data()), Data.size());
}

void TBitmap::SaveToStream(TStream& Stream) {
    // An empty bitmap writes nothing.
    if (Empty())
        return;
    if (FSourceData.empty()) {
        TBmpImage Image;
        Image.Width = FWidth;
        Image.Height = FHeight;
        Image.Pixels.assign(FBits, FBits + size_t(FWidth) * size_t(FHeight));
        std::string Data = EncodeBmp(Image, 24);
        Stream.WriteBuffer(Data.data(), static_cast<Int64>(Data.size()));
        return;
    }
    Stream.WriteBuffer(FSourceData.data(), static_cast<Int64>(FSourceData.size()));
}

// Reads a 4-byte length, then that many BMP bytes, as WriteData writes them; a length of 0 clears
// the bitmap, and one longer than the bytes left throws before allocating.
void TBitmap::ReadData(TStream& Stream) {
    uint32_t Size = 0;
    Stream.ReadBuffer(&Size, 4);
    if (Size > Stream.Size() - Stream.Position())
        throw EInvalidGraphic("Bitmap image is not valid");
    if (Size == 0) {
        Rebuild(0, 0, nullptr, 0, 0);
        Changed();
        return;
    }
    std::string Data(Size, '\0');
    Stream.ReadBuffer(Data.data(), Size);
    LoadBmp(reinterpret_cast<const uint8_t*>(Data.data()), Data.size());
}

void TBitmap::WriteData(TStream& Stream) {
    // Saved to memory first because the length has to precede the bytes.
    TMemoryStream Bytes;
    SaveToStream(Bytes);
    auto Size = static_cast<uint32_t>(Bytes.Size());
    Stream.WriteBuffer(&Size, 4);
    if (Size)
        Stream.WriteBuffer(Bytes.Memory(), Size);
}

void TBitmap::LoadFromResourceName(HINSTANCE, const std::string& ResName) {
    auto It = BitmapResources().find(ResName);
    if (It == BitmapResources().end())
        throw EResNotFound("Resource %s not found", {ResName});
    const std::string& Data = It->second;
    LoadBmp(reinterpret_cast<const uint8_t*>(Data.data()), Data.size());
}

// Stretches the whole bitmap to Rect; a transparent bitmap skips pixels of TransparentColor.
// Canvas()->Handle() makes the canvas and its DC if needed.
void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (Empty())
        return;
    HDC Source = Canvas()->Handle();
    HDC Dest = ACanvas->Handle();
    if (Transparent())
        TransparentBlt(Dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Source, 0, 0, FWidth,
                       FHeight, ColorToRGB(TransparentColor()));
    else
        StretchBlt(Dest, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Source, 0, 0, FWidth,
                   FHeight, ACanvas->CopyMode());
}
