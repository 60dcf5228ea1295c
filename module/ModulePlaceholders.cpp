// Loading with placeholders: the option, the report of what was kept, and the baselines that let
// a save write unchanged parts back as they were read.
#include "RVXDsgModule.h"

#include "classes/MemoryStream.h"
#include "vcl/ControlPlaceholder.h"

#include <map>
#include <set>

void TRVXModule::SetPlaceholders(bool Value) {
    if (Value)
        RegisterControlPlaceholders();
    FPlaceholders = Value;
}

void TRVXModule::EndKeepingRead(const TReader& AReader) {
    if (!AReader.KeepUnknown()) {
        FKeptParts.clear();
        return;
    }
    FKeptParts = AReader.KeptParts();
    TMemoryStream Scratch;
    WriteRoot(Scratch, true);
    if (!FKeptParts.empty())
        OnPartsKept(this);
}

TRVXString TRVXModule::KeptPartsSummary() const {
    // Class name -> components kept as placeholders; "Class.Property" once each.
    std::map<TRVXString, int> Classes;
    std::set<TRVXString> Properties;
    for (const TKeptPart& Part : FKeptParts) {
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
