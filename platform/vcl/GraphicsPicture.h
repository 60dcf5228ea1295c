// TPicture: holds one graphic (a bitmap) for a component such as an image; in form files its
// Data property is the graphic's class name as a short string followed by the graphic's data.
#pragma once

#include "GraphicsBitmap.h"

class TPicture : public TPersistent {
    RVX_CLASS(TPicture, TPersistent)
public:
    TPicture() = default;
    ~TPicture() override;
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler* Filer) override;

    TGraphic* Graphic() const { return FGraphic; }
    // Stores a copy of Value (none clears the picture).
    void SetGraphic(TGraphic* Value);
    // The graphic as a bitmap; a picture without one gets an empty bitmap.
    TBitmap* Bitmap();
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);
    // The Data property's bytes; EInvalidGraphic for a graphic class the platform lacks.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* Dest) override;

private:
    void Replace(TGraphic* NewGraphic);
    void GraphicChanged(TObject*);

    TGraphic* FGraphic = nullptr;
};
