/*
 * Wraps one owned TGraphic for a component and streams it. The graphic's class is picked from a
 * small table, by class name when copying or reading form data and by extension when loading a
 * file. Every change of the held graphic goes through Replace. Replace hooks the new graphic's
 * OnChange to GraphicChanged, frees the old graphic and fires the picture's OnChange, so listeners
 * hear of both a swapped graphic and edits inside one.
 */
#include "GraphicsPicture.h"

#include "GraphicsIcon.h"
#include "GraphicsPngImage.h"

#include "classes/Filer.h"
#include "rtl/StrUtils.h"

#include <cstring>

namespace {

// The graphic classes a picture holds, by the class name form files give and by file extension.
struct TGraphicKind {
    const char* ClassName;
    const char* Extension;
    TGraphic* (*Create)();
};

template <class G>
TGraphic* CreateGraphic() {
    return G::Create();
}

constexpr TGraphicKind GraphicKinds[] = {
    {"TBitmap", ".bmp", CreateGraphic<TBitmap>},
    {"TIcon", ".ico", CreateGraphic<TIcon>},
    {"TPngImage", ".png", CreateGraphic<TPngImage>},
};

const TGraphicKind* KindOfClass(std::string_view ClassName) {
    for (const TGraphicKind& Kind : GraphicKinds)
        if (SameText(ClassName, Kind.ClassName))
            return &Kind;
    return nullptr;
}

// Bitmaps unless the file names another kind.
const TGraphicKind& KindOfFile(const std::string& FileName) {
    // The length check keeps substr from starting before the name; extensions compare with
    // SameText, so Photo.PNG picks TPngImage and a name with no listed extension falls back to
    // TBitmap.
    for (const TGraphicKind& Kind : GraphicKinds)
        if (FileName.size() >= std::strlen(Kind.Extension) &&
            SameText(
                std::string_view(FileName).substr(FileName.size() - std::strlen(Kind.Extension)),
                Kind.Extension))
            return Kind;
    return GraphicKinds[0];
}

} // namespace

TPicture::~TPicture() {
    if (FGraphic)
        FGraphic->Free();
}

void TPicture::Replace(TGraphic* NewGraphic) {
    // The new graphic is installed before the old one is freed, so FGraphic does not point at a
    // freed object when OnChange fires.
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
        const TGraphicKind* Kind = KindOfClass(Value->ClassName());
        // An unlisted class is copied into a bitmap; if Assign throws, the copy is freed and the
        // picture keeps its old graphic.
        Copy = Kind ? Kind->Create() : TBitmap::Create();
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
    // A graphic that is not a bitmap, such as an icon, is discarded and replaced by an empty
    // bitmap.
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
    // Layout: one length byte, that many bytes of class name, then the graphic's own data; e.g. a
    // PNG starts with 9 and TPngImage. A zero length means no graphic.
    uint8_t Length = 0;
    Stream.ReadBuffer(&Length, 1);
    std::string ClassName(Length, '\0');
    Stream.ReadBuffer(ClassName.data(), Length);
    if (ClassName.empty()) {
        Replace(nullptr);
        return;
    }
    const TGraphicKind* Kind = KindOfClass(ClassName);
    if (!Kind)
        throw EInvalidGraphic("Unsupported graphic class %s", {ClassName});
    // TOwnedPtr frees the new graphic if its ReadData throws, and the current graphic stays in
    // place.
    TOwnedPtr<TGraphic> Graphic(Kind->Create());
    Graphic->ReadData(Stream);
    Replace(Graphic.release());
}

void TPicture::WriteData(TStream& Stream) {
    std::string ClassName = FGraphic ? FGraphic->ClassName() : std::string();
    // The name length takes a single byte, as ReadData expects.
    auto Length = static_cast<uint8_t>(ClassName.size());
    Stream.WriteBuffer(&Length, 1);
    Stream.WriteBuffer(ClassName.data(), Length);
    if (FGraphic)
        FGraphic->WriteData(Stream);
}

void TPicture::LoadFromFile(const std::string& FileName) {
    TOwnedPtr<TGraphic> Graphic(KindOfFile(FileName).Create());
    Graphic->LoadFromFile(FileName);
    Replace(Graphic.release());
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (FGraphic)
        FGraphic->SaveToFile(FileName);
}
