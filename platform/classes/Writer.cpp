// The structure of what the writer writes: components with their flags, children and the
// ancestors they are compared with.
#include "Writer.h"

#include "Collection.h"
#include "Component.h"
#include "MemoryStream.h"
#include "Placeholder.h"

#include "rtl/StrUtils.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Marks a component and what it owns as being written for the length of a scope.
class TWritingScope {
public:
    explicit TWritingScope(TComponent* Component) : FComponent(Component) { Mark(true); }
    ~TWritingScope() { Mark(false); }

private:
    void Mark(bool Value) {
        // csWriting is set or cleared on the component and on each component in its ComponentList,
        // and on none beyond those.
        auto Apply = [Value](TComponent* C) {
            if (Value)
                C->IncludeState(csWriting);
            else
                C->ExcludeState(csWriting);
        };
        Apply(FComponent);
        for (TComponent* Owned : FComponent->ComponentList())
            Apply(Owned);
    }
    TComponent* FComponent;
};
} // namespace

// The ancestor's children, found by name for each child written.
struct TWriter::TAncestorChildren {
    std::vector<TComponent*> List;
    TTextMap<size_t> ByName;

    TComponent* Find(std::string_view Name) const {
        auto It = ByName.find(Name);
        return It == ByName.end() ? nullptr : List[It->second];
    }
    size_t IndexOf(TComponent* Child) const {
        auto It = ByName.find(Child->Name());
        // List.size() means not found: the name is missing, or it belongs to another component.
        return It != ByName.end() && List[It->second] == Child ? It->second : List.size();
    }
};

TWriter::TWriter(TStream& Stream, Longint BufSize)
    : TFiler(Stream, BufSize), FValues(Stream, BufSize) {}

TWriter::~TWriter() = default;

void TWriter::SetRoot(TComponent* Value) {
    TFiler::SetRoot(Value);
    FLookupRoot = Value;
}

void TWriter::WriteDescendent(TComponent* ARoot, TComponent* AAncestor) {
    FRootAncestor = AAncestor;
    FAncestor = AAncestor;
    SetRoot(ARoot);
    WriteSignature();
    WriteComponent(ARoot);
}

void TWriter::WriteComponent(TComponent* Component) {
    TRestoreOnExit KeepAncestor(FAncestor);
    TRestoreOnExit KeepRootAncestor(FRootAncestor);
    TWritingScope Writing(Component);
    // The ancestor is the parent ancestor's child of the same name, and null when there is none.
    if (FAncestorList)
        FAncestor = FAncestorList->Find(Component->Name());
    auto* AncestorComponent = dynamic_cast<TComponent*>(FAncestor);
    // The callback may replace the ancestor when there is none or it is a TComponent; whatever it
    // leaves becomes FAncestor.
    if (OnFindAncestor && (!FAncestor || AncestorComponent)) {
        OnFindAncestor(this, Component, Component->Name(), AncestorComponent, FRootAncestor);
        FAncestor = AncestorComponent;
    }
    Component->WriteState(this);
}

void TWriter::WriteData(TComponent* Instance) {
    TFilerFlags Flags;
    const TComponentState State = Instance->ComponentState();
    if (!State.Contains(csInline)) {
        if (FAncestor)
            Flags.Include(ffInherited);
    } else if (FAncestor && FAncestorList && State.Contains(csAncestor)) {
        // A frame that came with an ancestor form already exists when the stream is read.
        Flags.Include(ffInherited);
    } else {
        // A placed frame is created on reading; its ancestor (the frame's own design) only
        // decides which of its properties are stored.
        Flags.Include(ffInline);
    }
    auto* AncestorComponent = dynamic_cast<TComponent*>(FAncestor);
    // A child out of its ancestor's order (or new before inherited ones) carries its position.
    if (FAncestorList && FAncestorPos < FAncestorList->List.size() &&
        (!AncestorComponent || FAncestorList->List[FAncestorPos] != AncestorComponent))
        Flags.Include(ffChildPos);
    TStreamImage* Image = StreamImageOf(Instance);
    IComponentPlaceholder* Placeholder = AsPlaceholder(Instance);
    // With FWriteReadFlags, an image's flags and position go out as they were read.
    if (Image && FWriteReadFlags)
        FValues.WritePrefix(Image->Flags, Image->ChildPos);
    else
        FValues.WritePrefix(Flags, FChildPos);
    FValues.WriteStr(Placeholder ? Placeholder->OriginalClassName() : Instance->ClassName());
    // A placeholder whose name another component had keeps it in its image only.
    FValues.WriteStr(Image && Instance->Name().empty() ? Image->Name : Instance->Name());
    if (FAncestorList && AncestorComponent) {
        size_t Index = FAncestorList->IndexOf(AncestorComponent);
        if (Index < FAncestorList->List.size())
            FAncestorPos = Index + 1;
    }
    ++FChildPos;
    if (Image)
        WriteImageProperties(Instance, *Image);
    else
        WriteProperties(Instance);
    WriteListEnd();
    if (!FIgnoreChildren)
        WriteChildren(Instance);
    WriteListEnd();
}

void TWriter::WriteChildren(TComponent* Instance) {
    // The ancestor list, positions and roots belong to one level of children; each is restored
    // when that level ends.
    TRestoreOnExit KeepList(FAncestorList);
    TRestoreOnExit KeepPos(FAncestorPos);
    TRestoreOnExit KeepChildPos(FChildPos);
    TRestoreOnExit KeepRoot(FRoot);
    TRestoreOnExit KeepLookupRoot(FLookupRoot);
    TRestoreOnExit KeepRootAncestor(FRootAncestor);
    TAncestorChildren AncestorChildren;
    FAncestorList = nullptr;
    if (auto* AncestorComponent = dynamic_cast<TComponent*>(FAncestor)) {
        if (AncestorComponent->ComponentState().Contains(csInline))
            FRootAncestor = AncestorComponent;
        AncestorComponent->GetChildren(
            [&](TComponent* Child) {
                // emplace keeps the first child of a name, so Find returns the earliest of
                // duplicates.
                AncestorChildren.ByName.emplace(Child->Name(), AncestorChildren.List.size());
                AncestorChildren.List.push_back(Child);
            },
            FRootAncestor);
        FAncestorList = &AncestorChildren;
    }
    FAncestorPos = 0;
    FChildPos = 0;
    // An inline component (a frame on a form) is the root of what it owns.
    if (Instance->ComponentState().Contains(csInline) && Instance != FRoot) {
        FRoot = Instance;
        FLookupRoot = Instance;
    }
    const TStreamImage* Image = StreamImageOf(Instance);
    // Without read children to follow, children are written in their current order.
    if (!Image || Image->Children.empty()) {
        Instance->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FRoot);
        return;
    }
    for (TComponent* Child : ChildrenInReadOrder(Instance, *Image))
        WriteComponent(Child);
}

std::vector<TComponent*> TWriter::ChildrenInReadOrder(TComponent* Instance,
                                                      const TStreamImage& Image) {
    std::unordered_map<const TComponent*, size_t> ReadIndex;
    for (size_t I = 0; I < Image.Children.size(); ++I)
        ReadIndex.emplace(Image.Children[I], I);
    // Each child read, with the children listed after it that were not read (added since).
    struct TGroup {
        size_t Index;
        std::vector<TComponent*> Members;
    };
    // Children listed before any child that was read keep their place at the front. For example,
    // read order B, A and current order A, X, B, Y give groups {A, X} at index 1 and {B, Y} at
    // index 0, so the result is B, Y, A, X.
    std::vector<TComponent*> Leading;
    std::vector<TGroup> Groups;
    Instance->GetChildren(
        [&](TComponent* Child) {
            auto It = ReadIndex.find(Child);
            if (It != ReadIndex.end())
                Groups.push_back({It->second, {Child}});
            else if (Groups.empty())
                Leading.push_back(Child);
            else
                Groups.back().Members.push_back(Child);
        },
        FRoot);
    std::stable_sort(Groups.begin(), Groups.end(),
                     [](const TGroup& A, const TGroup& B) { return A.Index < B.Index; });
    std::vector<TComponent*> Result = std::move(Leading);
    for (const TGroup& Group : Groups)
        Result.insert(Result.end(), Group.Members.begin(), Group.Members.end());
    return Result;
}

void TWriter::WriteImageProperties(TComponent* Instance, TStreamImage& Image) {
    // What the writer stores now, taken back from the output and merged with what was read.
    const Int64 Start = FValues.Position();
    // The hold keeps the new property bytes in the buffer so TakeBack can remove them. Release
    // must balance it even when writing throws.
    FValues.Hold();
    std::string Written;
    try {
        WriteProperties(Instance);
        Written = FValues.TakeBack(Start);
    } catch (...) {
        FValues.Release();
        throw;
    }
    FValues.Release();
    TStreamedProperties Now = SplitPropertyList(Written);
    // The first write with FCaptureBaseline set records what the writer produced as the image's
    // baseline; later writes keep it.
    if (FCaptureBaseline && !Image.HasBaseline())
        Image.SetBaseline(Now);
    std::string Merged;
    JoinPropertyList(Image.Merge(Now), Merged);
    FValues.Write(Merged.data(), Merged.size());
}

void TWriter::WriteCollection(TCollection* Value) {
    TRestoreOnExit KeepAncestor(FAncestor);
    TRestoreOnExit KeepPath(FPropPath);
    // Collection items are written with no ancestor and no property path prefix; both are restored
    // on exit.
    FAncestor = nullptr;
    FPropPath.clear();
    FValues.WriteValue(vaCollection);
    if (Value)
        for (int I = 0; I < Value->Count(); ++I) {
            WriteListBegin();
            WriteProperties(Value->Items(I));
            WriteListEnd();
        }
    WriteListEnd();
}

void TWriter::WriteChar(char16_t Value) {
    // An ASCII character becomes a one-byte string; any other becomes a one-unit wide string.
    if (Value < 0x80) {
        char Byte = static_cast<char>(Value);
        FValues.WriteString(std::string_view(&Byte, 1));
    } else {
        FValues.WriteWideString(std::u16string_view(&Value, 1));
    }
}

void TWriter::WriteCurrency(Extended Value) {
    // The value is scaled and rounded to the nearest: 1.23456 gives 12345.6, stored as 12346.
    FValues.WriteCurrency(static_cast<Int64>(std::llround(static_cast<double>(Value * 10000))));
}

void TWriter::WritePropName(std::string_view Name) {
    if (FPropPath.empty())
        FValues.WriteStr(Name);
    else
        FValues.WriteStr(FPropPath + std::string(Name));
}

void TWriter::DefineProperty(const std::string& Name, const TReaderProc&,
                             const TWriterProc& WriteData, bool HasData) {
    // A property with no data, or no write procedure, leaves nothing in the stream, not even its
    // name.
    if (!HasData || !WriteData)
        return;
    WritePropName(Name);
    WriteData(this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, const TStreamProc&,
                                   const TStreamProc& WriteData, bool HasData) {
    if (!HasData || !WriteData)
        return;
    WritePropName(Name);
    // The data goes to a memory stream first because the binary value's length must precede its
    // bytes.
    TMemoryStream Data;
    WriteData(Data);
    FValues.WriteBinary(Data.Memory(), static_cast<size_t>(Data.Size()));
}
