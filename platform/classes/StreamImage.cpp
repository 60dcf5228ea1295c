/*
 * Keeps stream images in one process-wide map keyed by component pointer, and merges an image's
 * read property list with what the writer stores now. SplitPropertyList and JoinPropertyList
 * convert between a binary property list and name-value pairs. Merge chooses the read bytes, the
 * written bytes or nothing for each property, using the baseline to tell what changed.
 * RenameKeptReference and TakeReadValuesIntoBaseline adjust an image after a paste so that this
 * comparison still holds.
 */
#include "StreamImage.h"

#include "MemoryStream.h"
#include "ValueReader.h"

#include <unordered_map>

namespace {
// Beside the components rather than in them: only components read by a keeping reader have one.
std::unordered_map<const TComponent*, std::unique_ptr<TStreamImage>>& Images() {
    static std::unordered_map<const TComponent*, std::unique_ptr<TStreamImage>> Map;
    return Map;
}

// The first property of each name: a list that names a property twice keeps the first place.
std::unordered_map<std::string_view, const TStreamedProperty*>
IndexByName(const TStreamedProperties& Properties) {
    std::unordered_map<std::string_view, const TStreamedProperty*> Index;
    Index.reserve(Properties.size());
    for (const TStreamedProperty& P : Properties)
        Index.emplace(P.Name, &P);
    return Index;
}

const TStreamedProperty*
Find(const std::unordered_map<std::string_view, const TStreamedProperty*>& Index,
     std::string_view Name) {
    auto It = Index.find(Name);
    return It == Index.end() ? nullptr : It->second;
}
} // namespace

TStreamImage* StreamImageOf(const TComponent* Component) {
    auto& Map = Images();
    if (Map.empty())
        return nullptr;
    auto It = Map.find(Component);
    return It == Map.end() ? nullptr : It->second.get();
}

void SetStreamImage(const TComponent* Component, std::unique_ptr<TStreamImage> Image) {
    auto& Map = Images();
    // A null image removes the component's entry.
    if (Image)
        Map[Component] = std::move(Image);
    else if (!Map.empty())
        Map.erase(Component);
}

void TStreamImage::SetBaseline(TStreamedProperties Written) {
    FBaseline = std::move(Written);
    FHasBaseline = true;
}

void TStreamImage::ClearBaseline() {
    FBaseline.clear();
    FHasBaseline = false;
}

// Example: read A=1, B=2, X; baseline A=1, B=2; written A=1, B=3, C=5. C is new and follows B in
// the writer's order, so it goes after B. A is unchanged and keeps its read bytes, B changed and
// takes the written bytes, and X, in neither Now nor Before, stays. The result is A (as read),
// B=3, C=5, X.
TStreamedProperties TStreamImage::Merge(const TStreamedProperties& Written) const {
    const auto Read = IndexByName(Properties);
    const auto Now = IndexByName(Written);
    const auto Before = IndexByName(FBaseline);
    auto Unchanged = [&](const TStreamedProperty& P) {
        const TStreamedProperty* Then = Find(Before, P.Name);
        return Then && Then->Value == P.Value;
    };
    // Properties the writer stores and the stream did not have go after the nearest property
    // before them (in the writer's order) that the stream had.
    std::unordered_map<std::string_view, std::vector<const TStreamedProperty*>> Added;
    std::string_view After;
    for (const TStreamedProperty& P : Written) {
        // A written property the stream lacks counts as added only when it differs from the
        // baseline; an empty After places it before every read property.
        if (Find(Read, P.Name))
            After = P.Name;
        else if (!Unchanged(P))
            Added[After].push_back(&P);
    }
    TStreamedProperties Result;
    Result.reserve(Properties.size() + Written.size());
    auto AddAfter = [&](std::string_view Name) {
        auto It = Added.find(Name);
        if (It == Added.end())
            return;
        for (const TStreamedProperty* P : It->second)
            Result.push_back(*P);
        Added.erase(It);
    };
    AddAfter({});
    for (const TStreamedProperty& P : Properties) {
        // For a name read twice, only the first place takes a changed value; later duplicates are
        // kept while unchanged and dropped once changed.
        const bool First = Find(Read, P.Name) == &P;
        // A read property in the baseline but no longer in the writer's list went back to its
        // default and is dropped.
        if (const TStreamedProperty* Current = Find(Now, P.Name)) {
            if (Unchanged(*Current))
                Result.push_back(P);
            else if (First)
                Result.push_back(*Current);
        } else if (!Find(Before, P.Name)) {
            // Nothing the writer stores: a property no class took, kept as it was read.
            Result.push_back(P);
        }
        if (First)
            AddAfter(P.Name);
    }
    return Result;
}

TStreamedProperties SplitPropertyList(std::string_view Bytes) {
    TStreamedProperties Result;
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    Stream.SetPosition(0);
    // Offsets in the memory stream equal offsets in Bytes, since it was filled from position 0;
    // each value runs from after its name to where SkipValue stops, type byte included.
    TValueReader Values(Stream, 4096);
    while (Values.BytesLeft() > 0) {
        TStreamedProperty P;
        P.Name = Values.ReadStr();
        const Int64 Start = Values.Position();
        Values.SkipValue();
        const Int64 End = Values.Position();
        P.Value.assign(Bytes.substr(static_cast<size_t>(Start), static_cast<size_t>(End - Start)));
        Result.push_back(std::move(P));
    }
    return Result;
}

void JoinPropertyList(const TStreamedProperties& Properties, std::string& Bytes) {
    for (const TStreamedProperty& P : Properties) {
        // Each name is written as one length byte and its characters, followed by the value bytes
        // unchanged.
        Bytes += static_cast<char>(P.Name.size());
        Bytes += P.Name;
        Bytes += P.Value;
    }
}

namespace {
// An identifier value as the binary form has it: its type and its short string.
std::string IdentValue(std::string_view Name) {
    std::string Value(1, static_cast<char>(vaIdent));
    Value += static_cast<char>(static_cast<unsigned char>(Name.size()));
    Value += Name;
    return Value;
}
} // namespace

void RenameKeptReference(TStreamImage& Image, std::string_view Property, std::string_view From,
                         std::string_view To) {
    // A name over 255 bytes cannot stand behind a single length byte, so nothing is renamed.
    if (From.size() > 255 || To.size() > 255)
        return;
    const std::string Old = IdentValue(From);
    // Only values that are exactly the identifier From, tag and length byte included, change;
    // other values of the same property stay.
    for (TStreamedProperty& Kept : Image.Properties)
        if (Kept.Name == Property && Kept.Value == Old)
            Kept.Value = IdentValue(To);
}

void TStreamImage::TakeReadValuesIntoBaseline() {
    std::unordered_map<std::string_view, const std::string*> Read;
    // emplace keeps the first read value of a name, as IndexByName does.
    for (const TStreamedProperty& Property : Properties)
        Read.emplace(Property.Name, &Property.Value);
    // Only baseline entries that were read change; properties that only the writer stores keep
    // their baseline value.
    for (TStreamedProperty& Property : FBaseline)
        if (auto It = Read.find(Property.Name); It != Read.end())
            Property.Value = *It->second;
}
