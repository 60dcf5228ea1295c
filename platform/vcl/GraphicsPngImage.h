// TPngImage: a PNG file kept as read.
#pragma once

#include "GraphicsPngFile.h"
#include "GraphicsStoredImage.h"

class TPngImage : public TStoredImage {
    RVX_CLASS(TPngImage, TStoredImage)
public:
    TPngImage() = default;

protected:
    TArgbImage Decode(const uint8_t* Data, size_t Size) const override {
        return DecodePng(Data, Size);
    }
};
