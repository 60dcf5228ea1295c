// TIcon: an icon file (one or more images) kept as read.
#pragma once

#include "GraphicsIconFile.h"
#include "GraphicsStoredImage.h"

class TIcon : public TStoredImage {
    RVX_CLASS(TIcon, TStoredImage)
public:
    TIcon() = default;

protected:
    TArgbImage Decode(const uint8_t* Data, size_t Size) const override {
        return DecodeIcon(Data, Size);
    }
};
