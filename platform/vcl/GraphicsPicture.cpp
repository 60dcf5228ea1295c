#include "GraphicsPicture.h"

#include "classes/Filer.h"
#include "rtl/StrUtils.h"

TPicture::~TPicture() {
    if (FGraphic)
        FGraphic->Free();
}

void TPicture::Replace(TGraphic* NewGraphic) {
    TGraphic* Old = FGraphic;
    FGraphic = NewGraphic;
    if (FGraphic)
        FGraphic->OnChange = MakeEvent<&TPicture::GraphicChanged>(this);
    if (Old)
        Old->Free();
    OnChange(this);
}

void TPicture::GraphicChanged(TObject*) {
    OnChange(this);
}

void TPicture::SetGraphic(TGraphic* Value) {
    TGraphic* Copy = nullptr;
    if (Value) {
        // Bitmaps are the only graphic kind of the platform.
        Copy = TBitmap::Create();
        try {
            Copy->Assign(Value);
        } catch (...) {
            Copy->Free();
            throw;
        }
    }
    Replace(Copy);
}

TBitmap* TPicture::Bitmap() {
    if (auto* B = dynamic_cast<TBitmap*>(FGraphic))
        return B;
    Replace(TBitmap::Create());
    return static_cast<TBitmap*>(FGraphic);
}

void TPicture::Assign(TPersistent* Source) {
    if (!Source)
        SetGraphic(nullptr);
    else if (auto* Other = dynamic_cast<TPicture*>(Source))
        SetGraphic(Other->FGraphic);
    else if (auto* Graphic = dynamic_cast<TGraphic*>(Source))
        SetGraphic(Graphic);
    else
        inherited::Assign(Source);
}

void TPicture::AssignTo(TPersistent* Dest) {
    if (auto* Graphic = dynamic_cast<TGraphic*>(Dest); Graphic && FGraphic)
        Graphic->Assign(FGraphic);
    else
        inherited::AssignTo(Dest);
}

void TPicture::DefineProperties(TFiler* Filer) {
    Filer->DefineBinaryProperty(
        "Data", [this](TStream& S) { ReadData(S); }, [this](TStream& S) { WriteData(S); },
        FGraphic != nullptr);
}

void TPicture::ReadData(TStream& Stream) {
    uint8_t Length = 0;
    Stream.ReadBuffer(&Length, 1);
    std::string ClassName(Length, '\0');
    Stream.ReadBuffer(ClassName.data(), Length);
    if (ClassName.empty()) {
        Replace(nullptr);
        return;
    }
    if (!SameText(ClassName, "TBitmap"))
        throw EInvalidGraphic("Unsupported graphic class %s", {ClassName});
    TOwnedPtr<TBitmap> Graphic(TBitmap::Create());
    Graphic->ReadData(Stream);
    Replace(Graphic.release());
}

void TPicture::WriteData(TStream& Stream) {
    std::string ClassName = FGraphic ? FGraphic->ClassName() : std::string();
    auto Length = static_cast<uint8_t>(ClassName.size());
    Stream.WriteBuffer(&Length, 1);
    Stream.WriteBuffer(ClassName.data(), Length);
    if (FGraphic)
        FGraphic->WriteData(Stream);
}

void TPicture::LoadFromFile(const std::string& FileName) {
    TOwnedPtr<TBitmap> Graphic(TBitmap::Create());
    Graphic->LoadFromFile(FileName);
    Replace(Graphic.release());
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (FGraphic)
        FGraphic->SaveToFile(FileName);
}
