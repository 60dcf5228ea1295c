// TImageList: equally sized images with masks, drawn by index in a drawing style; TChangeLink
// tells its owner whenever the list it is registered with changes. In form files the images are
// the Bitmap property: an image-list header, the images side by side four to a row as one BMP,
// then the masks as a monochrome BMP.
#pragma once

#include "GraphicsBitmap.h"

#include "classes/Component.h"

#include <vector>

RVX_ENUM(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent)
RVX_ENUM(TImageType, itImage, itMask)

class TCustomImageList;

class TChangeLink : public TObject {
    RVX_CLASS(TChangeLink, TObject)
public:
    TChangeLink() = default;
    ~TChangeLink() override;
    TCustomImageList* Sender() const { return FSender; }
    void SetSender(TCustomImageList* Value) { FSender = Value; }
    virtual void Change();
    TNotifyEvent OnChange;

private:
    TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent {
    RVX_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler* Filer) override;

    int Count() const { return static_cast<int>(FImages.size()); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the size clears the list.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int AWidth, int AHeight);
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value);
    TColor BlendColor() const { return FBlendColor; }
    void SetBlendColor(TColor Value) { FBlendColor = Value; }
    TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle Value);
    TImageType ImageType() const { return FImageType; }
    void SetImageType(TImageType Value);
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value);
    int32_t AllocBy() const { return FAllocBy; }
    void SetAllocBy(int32_t Value) { FAllocBy = Value; }

    // Adds the images a bitmap holds side by side (its width a multiple of Width); a mask marks
    // transparent pixels in white. Answers the index of the first image added.
    int Add(TBitmap* Image, TBitmap* Mask);
    // As Add, with every pixel of MaskColor transparent.
    int AddMasked(TBitmap* Image, TColor MaskColor);
    void Delete(int Index);
    void Clear();
    // Copies image Index into Image (resized to the image size).
    void GetBitmap(int Index, TBitmap* Image);

    void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
    void Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle ADrawingStyle,
              TImageType AImageType, bool Enabled = true);

    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    // The Bitmap property's bytes; EInvalidGraphic for data it cannot read.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);

    TNotifyEvent OnChange;

protected:
    virtual void Change();

private:
    struct TImage {
        std::vector<uint32_t> Pixels; // 0x00RRGGBB
        std::vector<uint8_t> Transparent;
    };
    int AddFrom(const TBmpImage& Image, const TBmpImage* Mask, const TColor* MaskColor);
    TImage& At(int Index);

    int FWidth = 16;
    int FHeight = 16;
    TColor FBkColor = clNone;
    TColor FBlendColor = clNone;
    TDrawingStyle FDrawingStyle = dsNormal;
    TImageType FImageType = itImage;
    bool FMasked = true;
    int32_t FAllocBy = 4;
    std::vector<TImage> FImages;
    std::vector<TChangeLink*> FLinks;
};

class TImageList : public TCustomImageList {
    RVX_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
    static void Publish(TPublisher<TImageList>& P);
};
