/*
 * Implements TGraphic's shared behaviour: change tracking through Modified and OnChange, file
 * loading and saving routed through the subclasses' stream methods, and storing the graphic's
 * bytes as the form-file property Data.
 */
#include "GraphicsGraphic.h"

#include "classes/FileStream.h"
#include "classes/Filer.h"

void TGraphic::SetTransparent(bool Value) {
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

// Setting true goes through Changed, so it also fires OnChange; clearing fires nothing.
void TGraphic::SetModified(bool Value) {
    if (Value)
        Changed();
    else
        FModified = false;
}

void TGraphic::Changed() {
    FModified = true;
    OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(Stream);
}

void TGraphic::SaveToFile(const std::string& FileName) {
    TFileStream Stream(FileName, fmCreate);
    SaveToStream(Stream);
}

void TGraphic::DefineProperties(TFiler* Filer) {
    // The last argument writes Data only when the graphic is not empty.
    Filer->DefineBinaryProperty(
        "Data", [this](TStream& S) { ReadData(S); }, [this](TStream& S) { WriteData(S); },
        !Empty());
}
