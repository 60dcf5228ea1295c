// A graphic kept as the bytes of its file, so a form file saves it back byte for byte; the image
// shown is decoded from them (icons, PNG images).
#pragma once

#include "GraphicsArgbImage.h"
#include "GraphicsGraphic.h"

class TStoredImage : public TGraphic {
    RVX_CLASS(TStoredImage, TGraphic)
public:
    TStoredImage() = default;
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FData.empty(); }
    int Width() const override { return FImage.Width; }
    int Height() const override { return FImage.Height; }
    // The size is the decoded image's: EInvalidGraphic.
    void SetWidth(int Value) override;
    void SetHeight(int Value) override;
    // The pixels shown, 0xAARRGGBB, top row first.
    const TArgbImage& Image() const { return FImage; }

    // The rest of the stream is the file; bad data raises EInvalidGraphic and keeps the image as
    // it was.
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) override;
    // Draws the pixels of half or more alpha, stretched into Rect.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

protected:
    virtual TArgbImage Decode(const uint8_t* Data, size_t Size) const = 0;

private:
    std::string FData;
    TArgbImage FImage;
};
