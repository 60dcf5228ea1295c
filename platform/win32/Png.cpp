/*
 * Converts between PNG files and 32-bit pixel surfaces with libpng, taking red, green and blue
 * from bits 16, 8 and 0 of each pixel. libpng errors reach PngError, which throws EOSError. The
 * exception unwinds back to the caller, and TCleanup and TFile free the libpng structures and
 * close the file on the way. Warnings are dropped.
 */
#include "Png.h"

#include "rtl/Exceptions.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct TFileCloser {
    void operator()(FILE* F) const { std::fclose(F); }
};
using TFile = std::unique_ptr<FILE, TFileCloser>;

// Throwing here replaces libpng's default longjmp error path, so no setjmp is needed.
[[noreturn]] void PngError(png_structp, png_const_charp Message) {
    throw EOSError(std::string("PNG: ") + Message);
}
void PngWarning(png_structp, png_const_charp) {}
} // namespace

void WritePng(const std::string& Path, const TSurface& S) {
    TFile F(std::fopen(Path.c_str(), "wb"));
    if (!F)
        throw EOSError("Cannot create PNG file " + Path);
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop Info = png_create_info_struct(Png);
    // It holds references, so png_destroy_write_struct sees the live pointers. It is declared
    // after F, so it runs before the file is closed.
    struct TCleanup {
        png_structp& P;
        png_infop& I;
        ~TCleanup() { png_destroy_write_struct(&P, &I); }
    } Cleanup{Png, Info};
    png_init_io(Png, F.get());
    png_set_IHDR(Png, Info, png_uint_32(S.Width), png_uint_32(S.Height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(Png, Info);
    // Three bytes per pixel are written, and the top byte of each pixel is dropped.
    std::vector<png_byte> Row(size_t(S.Width) * 3);
    for (Integer Y = 0; Y < S.Height; ++Y) {
        const uint32_t* In = S.Row(Y);
        for (Integer X = 0; X < S.Width; ++X) {
            Row[size_t(X) * 3] = png_byte(In[X] >> 16);
            Row[size_t(X) * 3 + 1] = png_byte(In[X] >> 8);
            Row[size_t(X) * 3 + 2] = png_byte(In[X]);
        }
        png_write_row(Png, Row.data());
    }
    png_write_end(Png, nullptr);
}

void ReadPng(const std::string& Path, TPixelBuffer& Buffer) {
    TFile F(std::fopen(Path.c_str(), "rb"));
    if (!F)
        throw EOSError("Cannot open PNG file " + Path);
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop Info = png_create_info_struct(Png);
    struct TCleanup {
        png_structp& P;
        png_infop& I;
        ~TCleanup() { png_destroy_read_struct(&P, &I, nullptr); }
    } Cleanup{Png, Info};
    png_init_io(Png, F.get());
    png_read_info(Png, Info);
    // These transforms turn every input into 8-bit RGB: palette and low-depth gray are expanded,
    // 16-bit channels are cut to 8, gray is copied to all three channels, and alpha is removed.
    // Each row is then 3 bytes per pixel, as the loop below expects.
    png_set_expand(Png);
    png_set_strip_16(Png);
    png_set_gray_to_rgb(Png);
    png_set_strip_alpha(Png);
    // This must follow the transforms so that width, height and row bytes reflect them.
    png_read_update_info(Png, Info);
    auto W = Integer(png_get_image_width(Png, Info)), H = Integer(png_get_image_height(Png, Info));
    Buffer.Resize(W, H);
    TSurface S = Buffer.Surface();
    std::vector<png_byte> Row(png_get_rowbytes(Png, Info));
    for (Integer Y = 0; Y < H; ++Y) {
        png_read_row(Png, Row.data(), nullptr);
        // Each pixel is stored as 0x00RRGGBB, with the top byte zero.
        for (Integer X = 0; X < W; ++X)
            S.At(X, Y) = (uint32_t(Row[size_t(X) * 3]) << 16) |
                         (uint32_t(Row[size_t(X) * 3 + 1]) << 8) | Row[size_t(X) * 3 + 2];
    }
}
