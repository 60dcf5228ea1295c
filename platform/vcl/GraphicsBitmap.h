// TBitmap: a 32-bit device-independent bitmap with a canvas, read from and written to BMP data,
// optionally transparent (automatic transparent colour: the bottom-left pixel).
#pragma once

#include "GraphicsCanvas.h"
#include "GraphicsGraphic.h"

#include "win32/Win32Types.h"

RVX_ENUM(TTransparentMode, tmAuto, tmFixed)

class TBitmap : public TGraphic {
    RVX_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    TBitmap(int AWidth, int AHeight);
    ~TBitmap() override;
    void Assign(TPersistent* Source) override;

    bool Empty() const override { return FWidth == 0 || FHeight == 0; }
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void SetWidth(int Value) override { SetSize(Value, FHeight); }
    void SetHeight(int Value) override { SetSize(FWidth, Value); }
    // Keeps the overlapping part of the image; new pixels are white.
    void SetSize(int AWidth, int AHeight);

    HBITMAP Handle() const { return FHandle; }
    TCanvas* Canvas();
    // Row Y of the pixels as 0x00RRGGBB values, top row first.
    uint32_t* ScanLine(int Y);

    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);
    // tmAuto: the bottom-left pixel; tmFixed: the colour set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);

    // BMP file data. An unchanged bitmap writes back exactly the bytes it was read from.
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) override;
    // In form files: a 32-bit byte count, then the BMP file.
    void ReadData(TStream& Stream) override;
    void WriteData(TStream& Stream) override;
    // A bitmap resource of the program (see RegisterBitmapResource); EResNotFound when absent.
    void LoadFromResourceName(HINSTANCE Instance, const std::string& ResName);

    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

protected:
    void Changed() override;

private:
    friend class TBitmapCanvas;
    void Rebuild(int AWidth, int AHeight, const uint32_t* Pixels, int SourceWidth,
                 int SourceHeight);
    void LoadBmp(const uint8_t* Data, size_t Size);
    void CanvasChanged(TObject*);

    HBITMAP FHandle = nullptr;
    uint32_t* FBits = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    TCanvas* FCanvas = nullptr;
    TTransparentMode FTransparentMode = tmAuto;
    TColor FTransparentColor = clDefault;
    // The BMP bytes the image came from, until it changes.
    std::string FSourceData;
};

RVX_EXCEPTION(EResNotFound, Exception);

// Embeds a BMP file as a named resource of the program (names without regard to case).
void RegisterBitmapResource(const std::string& Name, std::string BmpData);
