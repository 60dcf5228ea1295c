// Loading with placeholders: the option, the report of what was kept, and the baselines that let
// a save write unchanged parts back as they were read.
#include "ModulePrivate.h"

#include "classes/MemoryStream.h"
#include "classes/StreamImage.h"
#include "vcl/ControlPlaceholder.h"

#include <map>
#include <set>
#include <vector>

bool TRVXModule::Placeholders() const {
    return FPrivate->FPlaceholders;
}

void TRVXModule::SetPlaceholders(bool Value) {
    if (Value)
        RegisterControlPlaceholders();
    FPrivate->FPlaceholders = Value;
}

const std::vector<TKeptPart>& TRVXModule::KeptParts() const {
    return FPrivate->FKeptParts;
}

namespace {
// The images of components the last read brought: they have no baseline yet.
void CollectNewImages(TComponent* AOwner, std::vector<TStreamImage*>& AImages) {
    for (TComponent* Component : AOwner->ComponentList()) {
        if (TStreamImage* Image = StreamImageOf(Component); Image && !Image->HasBaseline())
            AImages.push_back(Image);
        CollectNewImages(Component, AImages);
    }
}
} // namespace

// A paste changes what it read before anyone sees it (new names, a place one grid step away,
// the next tab order), so its components compare with what the clipboard said: those changes
// are written as they are now. A load compares with what was set right after reading.
void TRVXModulePrivate::EndKeepingPaste(const TReader& AReader) {
    std::vector<TStreamImage*> Pasted;
    if (AReader.KeepUnknown())
        CollectNewImages(FRoot, Pasted);
    EndKeepingRead(AReader);
    for (TStreamImage* Image : Pasted)
        Image->TakeReadValuesIntoBaseline();
}

void TRVXModulePrivate::EndKeepingRead(const TReader& AReader) {
    if (!AReader.KeepUnknown()) {
        FKeptParts.clear();
        return;
    }
    FKeptParts = AReader.KeptParts();
    TMemoryStream Scratch;
    WriteRoot(Scratch, true);
    if (!FKeptParts.empty())
        FModule.OnPartsKept(&FModule);
}

TRVXString TRVXModule::KeptPartsSummary() const {
    // Class name -> components kept as placeholders; "Class.Property" once each.
    std::map<TRVXString, int> Classes;
    std::set<TRVXString> Properties;
    for (const TKeptPart& Part : FPrivate->FKeptParts) {
        if (Part.Property.empty())
            ++Classes[Part.ClassName];
        else
            Properties.insert(Part.ClassName.empty() ? Part.Property
                                                     : Part.ClassName + "." + Part.Property);
    }
    TRVXString Text;
    auto Line = [&Text](const TRVXString& Title, const std::vector<TRVXString>& Items) {
        if (Items.empty())
            return;
        Text += Title;
        for (size_t I = 0; I < Items.size(); ++I)
            Text += (I ? ", " : " ") + Items[I];
        Text += ".\n";
    };
    std::vector<TRVXString> ClassItems;
    for (const auto& [Name, Count] : Classes)
        ClassItems.push_back(Count > 1 ? Name + " (" + std::to_string(Count) + ")" : Name);
    Line("Kept as placeholders, saved back unchanged:", ClassItems);
    Line("Properties kept as read:", {Properties.begin(), Properties.end()});
    return Text;
}
