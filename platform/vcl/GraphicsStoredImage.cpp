/*
 * Keeps an image as its original file bytes plus the decoded pixels, with subclasses supplying
 * Decode. Loading decodes before storing, so a decode failure leaves both fields untouched, and
 * saving writes the bytes back unchanged.
 */
#include "GraphicsStoredImage.h"

#include "GraphicsBmpFile.h"
#include "GraphicsCanvas.h"

#include "classes/Stream.h"

#include <algorithm>

void TStoredImage::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TStoredImage*>(Source);
    // Only null, which clears the image, or an image of exactly the same class is copied here;
    // anything else goes to the inherited Assign.
    if (Source && (!Other || Other->ClassType() != ClassType())) {
        inherited::Assign(Source);
        return;
    }
    FData = Other ? Other->FData : std::string();
    FImage = Other ? Other->FImage : TArgbImage();
    Changed();
}

void TStoredImage::SetWidth(int) {
    throw EInvalidGraphic("Cannot change the size of a %s", {ClassName()});
}

void TStoredImage::SetHeight(int Value) {
    SetWidth(Value);
}

void TStoredImage::LoadFromStream(TStream& Stream) {
    Int64 Rest = Stream.Size() - Stream.Position();
    std::string Data(static_cast<size_t>(std::max<Int64>(Rest, 0)), '\0');
    Stream.ReadBuffer(Data.data(), static_cast<Int64>(Data.size()));
    TArgbImage Image = Decode(reinterpret_cast<const uint8_t*>(Data.data()), Data.size());
    FData = std::move(Data);
    FImage = std::move(Image);
    Changed();
}

void TStoredImage::SaveToStream(TStream& Stream) {
    Stream.WriteBuffer(FData.data(), static_cast<Int64>(FData.size()));
}

void TStoredImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (Empty() || Rect.Width() <= 0 || Rect.Height() <= 0)
        return;
    for (int Y = 0; Y < Rect.Height(); ++Y) {
        const uint32_t* Row =
            FImage.Pixels.data() + size_t(Y * FImage.Height / Rect.Height()) * size_t(FImage.Width);
        for (int X = 0; X < Rect.Width(); ++X) {
            uint32_t P = Row[X * FImage.Width / Rect.Width()];
            // Pixels under half alpha are skipped, not blended.
            if ((P >> 24) < 0x80)
                continue;
            // 0x00RRGGBB to a colour (0x00BBGGRR).
            TColor Color = MakeColor((P & 0xFF) << 16 | (P & 0xFF00) | ((P >> 16) & 0xFF));
            ACanvas->SetPixels(Rect.Left + X, Rect.Top + Y, Color);
        }
    }
}
