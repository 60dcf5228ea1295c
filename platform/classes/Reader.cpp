// The structure of what the reader reads: roots, components with their flags, entries of a
// component list, and the bookkeeping that ends every read (fix-ups, then Loaded).
#include "Reader.h"

#include "Component.h"
#include "StreamFormat.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <algorithm>

TReader::TReadScope::TReadScope(TReader& Reader) : FReader(Reader) {
    if (++FReader.FDepth > MaxStreamNesting) {
        --FReader.FDepth;
        throw EReadError("Components or values nested more than %d deep (at byte offset %d)",
                         {static_cast<Integer>(MaxStreamNesting), FReader.Position()});
    }
}

TReader::TReader(TStream& Stream, Longint BufSize)
    : TFiler(Stream, BufSize), FValues(Stream, BufSize) {}

TReader::~TReader() = default;

void TReader::SetRoot(TComponent* Value) {
    TFiler::SetRoot(Value);
    FLookupRoot = Value;
}

TComponent* TReader::ReadRootComponent(TComponent* ARoot) {
    ReadSignature();
    TFilerFlags Flags;
    Integer Position = 0;
    FValues.ReadPrefix(Flags, Position);
    std::string ClassName = ReadStr();
    std::string Name = ReadStr();
    TComponent* Result = ARoot;
    TOwnedPtr<TComponent> Created;
    if (!Result) {
        Created.reset(CreateComponent(FindComponentClass(ClassName), nullptr));
        Result = Created.get();
    }
    TRestoreOnExit KeepReadingData(FReadingData);
    FReadingData = false;
    try {
        Result->IncludeState(csLoading);
        // A designing root keeps its own name: the stream's name is that of the saved design.
        if (!Result->ComponentState().Contains(csDesigning)) {
            Result->IncludeState(csReading);
            Result->SetName(UniqueRootName(Result, Name));
        }
        SetRoot(Result);
        FTopRoot = Result;
        FOwner = Result;
        FParent = nullptr;
        AddLoaded(Result);
        Result->IncludeState(csReading);
        Result->ReadState(this);
        Result->ExcludeState(csReading);
        CompleteLoaded();
    } catch (...) {
        AbandonLoad();
        throw;
    }
    Created.release();
    return Result;
}

void TReader::ReadComponents(TComponent* AOwner, TComponent* AParent,
                             const TReadComponentsProc& Proc) {
    SetRoot(AOwner);
    FTopRoot = AOwner;
    FOwner = AOwner;
    FParent = AParent;
    TRestoreOnExit KeepReadingData(FReadingData);
    // References are resolved once, after the last entry.
    FReadingData = true;
    try {
        while (!EndOfList()) {
            ReadSignature();
            TComponent* Component = ReadComponent(nullptr);
            if (Component && Proc)
                Proc(Component);
        }
        ReadListEnd();
        FixupReferences();
        CompleteLoaded();
    } catch (...) {
        AbandonLoad();
        throw;
    }
}

// A component's level is counted where its data is read or skipped, once, as the conversions
// count an object.
TComponent* TReader::ReadComponent(TComponent* Component) {
    TFilerFlags Flags;
    Integer Position = 0;
    FValues.ReadPrefix(Flags, Position);
    std::string ClassName = ReadStr();
    std::string Name = ReadStr();
    TComponent* Result = Component;
    bool Created = false;
    if (!Result) {
        try {
            Result = CreateNamedComponent(Flags, ClassName, Name, Created);
        } catch (const Exception& E) {
            // Nothing of the component's data is read yet: a handled error skips all of it.
            if (!Error(E.Message()))
                throw;
            SkipComponentRest();
            return nullptr;
        }
    }
    size_t LoadedMark = FLoaded.size();
    size_t FixupMark = FFixups.size();
    try {
        TRestoreOnExit KeepRoot(FRoot);
        TRestoreOnExit KeepLookupRoot(FLookupRoot);
        Result->IncludeState(csLoading);
        Result->IncludeState(csReading);
        if (Flags.Contains(ffInline))
            Result->SetInline(true);
        AddLoaded(Result);
        // An inline component (a frame) is the root of what it owns.
        if (Result->ComponentState().Contains(csInline) && Result != FRoot) {
            FRoot = Result;
            FLookupRoot = Result;
        }
        Result->ReadState(this);
        Result->ExcludeState(csReading);
        if (Flags.Contains(ffChildPos) && FParent)
            FParent->SetChildOrder(Result, Position);
    } catch (...) {
        if (Created) {
            // What was read under the component goes with it.
            for (size_t I = LoadedMark; I < FLoaded.size(); ++I)
                FLoadedSet.erase(FLoaded[I]);
            FLoaded.resize(LoadedMark);
            FFixups.resize(FixupMark);
            Result->Free();
        }
        throw;
    }
    return Result;
}

TComponent* TReader::CreateNamedComponent(TFilerFlags Flags, const std::string& ClassName,
                                          const std::string& Name, bool& Created) {
    if (Flags.Contains(ffInherited)) {
        TComponent* Existing = FOwner ? FOwner->FindComponent(Name) : nullptr;
        if (!Existing)
            throw EReadError("Ancestor for '%s' not found", {Name});
        return Existing;
    }
    TClass Class = FindComponentClass(ClassName);
    TComponent* Result = nullptr;
    if (OnCreateComponent)
        OnCreateComponent(this, Class, Result);
    if (!Result) {
        Result = CreateComponent(Class, FOwner);
        Created = true;
    }
    try {
        Result->IncludeState(csLoading);
        if (Flags.Contains(ffInline))
            Result->SetInline(true);
        std::string NewName = Name;
        if (OnSetName)
            OnSetName(this, Result, NewName);
        Result->SetName(NewName);
    } catch (...) {
        if (Created)
            Result->Free();
        Created = false;
        throw;
    }
    return Result;
}

void TReader::ReadData(TComponent* Instance) {
    TRestoreOnExit KeepReadingData(FReadingData);
    bool Outermost = !FReadingData;
    FReadingData = true;
    ReadDataInner(Instance);
    if (Outermost)
        FixupReferences();
}

void TReader::ReadDataInner(TComponent* Instance) {
    TReadScope Nesting(*this);
    {
        TRestoreOnExit KeepCurrent(FCurrent);
        FCurrent = Instance;
        while (!EndOfList())
            ReadProperty(Instance);
        ReadListEnd();
    }
    TRestoreOnExit KeepParent(FParent);
    TRestoreOnExit KeepOwner(FOwner);
    FParent = Instance->GetChildParent();
    FOwner = Instance->GetChildOwner();
    if (!FOwner)
        FOwner = FRoot;
    while (!EndOfList())
        ReadComponent(nullptr);
    ReadListEnd();
}

void TReader::SkipComponentRest() {
    TReadScope Nesting(*this);
    while (!EndOfList()) {
        FValues.ReadStrView();
        SkipValue();
    }
    ReadListEnd();
    while (!EndOfList()) {
        TFilerFlags Flags;
        Integer Position = 0;
        FValues.ReadPrefix(Flags, Position);
        FValues.ReadStrView();
        FValues.ReadStrView();
        SkipComponentRest();
    }
    ReadListEnd();
}

TClass TReader::FindComponentClass(const std::string& ClassName) {
    TClass Result = FindFieldClass(FRoot, ClassName);
    if (!Result && FTopRoot != FRoot)
        Result = FindFieldClass(FTopRoot, ClassName);
    if (!Result)
        Result = GetClass(ClassName);
    if (!Result && OnFindComponentClass)
        OnFindComponentClass(this, ClassName, Result);
    if (!Result || !Result->InheritsFrom(TComponent::StaticClass()))
        throw EClassNotFound("Class %s not found", {ClassName});
    return Result;
}

TClass TReader::FindFieldClass(TComponent* Root, std::string_view ClassName) {
    if (!Root)
        return nullptr;
    // Built once per root class, the most derived declaration first: a large form costs one pass.
    auto [Entry, Added] = FFieldClasses.try_emplace(Root->ClassType());
    if (Added)
        for (TClass C = Root->ClassType(); C; C = C->ClassParent())
            for (const TFieldInfo& Field : C->OwnFields())
                Entry->second.emplace(Field.FieldClass->ClassName(), Field.FieldClass);
    auto It = Entry->second.find(ClassName);
    return It == Entry->second.end() ? nullptr : It->second;
}

std::string TReader::UniqueRootName(TComponent* Root, const std::string& Name) {
    // Another form of the application may already carry the name: Name_1, Name_2 ...
    std::string Result = Name;
    for (int I = 1; !Name.empty(); ++I) {
        TComponent* Other = FindGlobalComponent(Result);
        if (!Other || Other == Root)
            break;
        if (I > 10000)
            throw EReadError("No free name for %s", {Name});
        Result = Name + "_" + std::to_string(I);
    }
    return Result;
}

bool TReader::Error(const std::string& Message) {
    bool Handled = false;
    if (OnError)
        OnError(this, Message, Handled);
    return Handled;
}

bool TReader::ReadBoolean() {
    switch (ReadValue()) {
    case vaTrue:
        return true;
    case vaFalse:
        return false;
    default:
        FValues.Error("Invalid property value");
    }
}

Extended TReader::ReadCurrency() {
    return static_cast<Extended>(FValues.ReadCurrency()) / 10000;
}

void TReader::AddLoaded(TComponent* Component) {
    if (FLoadedSet.insert(Component).second)
        FLoaded.push_back(Component);
}

void TReader::CompleteLoaded() {
    std::vector<TComponent*> Loaded;
    Loaded.swap(FLoaded);
    FLoadedSet.clear();
    for (TComponent* Component : Loaded)
        Component->ExcludeState(csReading);
    for (TComponent* Component : Loaded)
        Component->Loaded();
}

void TReader::AbandonLoad() {
    // A failed read leaves what it read in place, no longer marked as being read.
    for (TComponent* Component : FLoaded) {
        Component->ExcludeState(csReading);
        Component->ExcludeState(csLoading);
    }
    FLoaded.clear();
    FLoadedSet.clear();
    FFixups.clear();
}
