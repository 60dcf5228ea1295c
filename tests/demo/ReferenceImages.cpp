/*
 * Cuts a screen region out of screenshots into pixel buffers and compares them pixel by pixel.
 * Each colour channel may be off by a small amount, and a small share of pixels may differ
 * outright. RegionsMatch compares the same region of two shots. CompareWithReference compares a
 * shot with a stored PNG: it writes the reference instead when asked through the environment, and
 * on a mismatch it leaves the actual picture beside the report.
 */
#include "ReferenceImages.h"

#include "win32/Png.h"

#include "rtl/Exceptions.h"

#include <cstdlib>
#include <filesystem>

namespace {
// A channel may be off by this much before the pixel counts as different.
constexpr int ChannelTolerance = 8;
// The share of pixels that may differ: antialiased text edges.
constexpr double DifferingShare = 0.004;

std::string ReferencePath(const std::string& Name) {
    return std::string(RVX_REFERENCE_DIR) + "/" + Name + ".png";
}

// Pixels of the region that lie outside the shot become 0, so the buffer always has the region's
// full size even when the region runs past the shot's edge.
TPixelBuffer Crop(const TScreenShot& Shot, const TRect& Region) {
    TPixelBuffer Buffer;
    Buffer.Resize(Region.Width(), Region.Height());
    TSurface S = Buffer.Surface();
    for (Integer Y = 0; Y < Region.Height(); ++Y)
        for (Integer X = 0; X < Region.Width(); ++X) {
            Integer SX = Region.Left + X, SY = Region.Top + Y;
            bool Inside = SX >= 0 && SY >= 0 && SX < Shot.Width && SY < Shot.Height;
            S.At(X, Y) = Inside ? Shot.At(SX, SY) : 0;
        }
    return Buffer;
}

// Only the three low bytes are compared (shifts 0, 8, 16), and the top byte is ignored; e.g.
// 0x102030 against 0x182030 differs by 8 in one channel and still counts as near, while a
// difference of 9 does not.
bool Near(uint32_t A, uint32_t B) {
    for (int Shift : {0, 8, 16}) {
        int D = int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF);
        if (D > ChannelTolerance || D < -ChannelTolerance)
            return false;
    }
    return true;
}
// Walks B by A's pixel count, so B must hold at least as many pixels; both callers make the sizes
// equal first.
size_t CountDiffering(const TPixelBuffer& A, const TPixelBuffer& B) {
    size_t Differing = 0, Total = size_t(A.Width()) * size_t(A.Height());
    for (size_t I = 0; I < Total; ++I)
        Differing += !Near(A.Data()[I], B.Data()[I]);
    return Differing;
}

// E.g. a 100x50 region has 5000 pixels and may have up to 20 differing pixels (0.004 × 5000).
bool FewDiffer(size_t Differing, const TPixelBuffer& Picture) {
    return double(Differing) <= DifferingShare * double(Picture.Width()) * double(Picture.Height());
}
} // namespace

bool RegionsMatch(const TScreenShot& A, const TScreenShot& B, const TRect& Region) {
    // Both buffers are cropped from the same region, so they always have the same size and can be
    // counted directly.
    TPixelBuffer First = Crop(A, Region), Second = Crop(B, Region);
    return FewDiffer(CountDiffering(First, Second), First);
}

std::string CompareWithReference(const TScreenShot& Shot, const TRect& Region,
                                 const std::string& Name,
                                 const std::filesystem::path& ActualFolder) {
    TPixelBuffer Actual = Crop(Shot, Region);
    const char* Update = std::getenv("RVX_UPDATE_REFERENCES");
    // In update mode the crop becomes the new reference, and the call reports a match without
    // comparing anything.
    if (Update && std::string(Update) == "1") {
        WritePng(ReferencePath(Name), Actual.Surface());
        return {};
    }
    TPixelBuffer Expected;
    try {
        ReadPng(ReferencePath(Name), Expected);
    } catch (const Exception& E) {
        return "no reference picture " + Name + ": " + E.Message();
    }
    const std::string ActualPath = (ActualFolder / (Name + ".png")).string();
    // Sizes are checked before counting because CountDiffering indexes both buffers by the actual
    // picture's pixel count.
    if (Expected.Width() != Actual.Width() || Expected.Height() != Actual.Height()) {
        WritePng(ActualPath, Actual.Surface());
        return Name + ": size " + std::to_string(Actual.Width()) + "x" +
               std::to_string(Actual.Height()) + ", the reference is " +
               std::to_string(Expected.Width()) + "x" + std::to_string(Expected.Height()) +
               " (actual picture: " + ActualPath + ")";
    }
    const size_t Differing = CountDiffering(Actual, Expected);
    const size_t Total = size_t(Actual.Width()) * size_t(Actual.Height());
    if (FewDiffer(Differing, Actual))
        return {};
    WritePng(ActualPath, Actual.Surface());
    return Name + ": " + std::to_string(Differing) + " of " + std::to_string(Total) +
           " pixels differ (actual picture: " + ActualPath + ")";
}
