// The structure of what the reader reads: roots, components with their flags, entries of a
// component list, and the bookkeeping that ends every read (fix-ups, then Loaded).
#include "Reader.h"

#include "Component.h"
#include "Placeholder.h"
#include "StreamFormat.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <algorithm>
#include <utility>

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
    if (FKeepUnknown)
        BeginImage(Result, Flags, Position, ClassName, Name);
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
    const Int64 Start = Position();
    TFilerFlags Flags;
    Integer ChildPos = 0;
    FValues.ReadPrefix(Flags, ChildPos);
    std::string ClassName = ReadStr();
    std::string Name = ReadStr();
    TComponent* Result = Component;
    bool Created = false;
    // A component kept as read: its reading ends here and starts again as a placeholder.
    bool ReadAgain = false;
    if (!Result) {
        const bool Forced = FForcePlaceholder;
        try {
            Result = CreateNamedComponent(Flags, ClassName, Name, Created);
        } catch (const Exception& E) {
            FForcePlaceholder = false;
            if (FKeepUnknown && !Forced) {
                FPlaceholderReason = E.Message();
                ReadAgain = true;
            } else {
                // Nothing of the component's data is read yet: a handled error skips all of it.
                if (!Error(E.Message()))
                    throw;
                SkipComponentRest();
                return nullptr;
            }
        }
    }
    if (!ReadAgain) {
        if (FKeepUnknown)
            BeginImage(Result, Flags, ChildPos, ClassName, Name);
        ReadAgain = ReadComponentData(Result, Flags, ChildPos, Created);
    }
    if (!ReadAgain)
        return Result;
    FValues.Seek(Start);
    FForcePlaceholder = true;
    return ReadComponent(nullptr);
}

bool TReader::ReadComponentData(TComponent* Result, TFilerFlags Flags, Integer ChildPos,
                                bool Created) {
    size_t LoadedMark = FLoaded.size();
    size_t FixupMark = FFixups.size();
    auto Abandon = [&] {
        if (!Created)
            return;
        // What was read under the component goes with it.
        for (size_t I = LoadedMark; I < FLoaded.size(); ++I)
            FLoadedSet.erase(FLoaded[I]);
        FLoaded.resize(LoadedMark);
        FFixups.resize(FixupMark);
        Result->Free();
    };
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
            FParent->SetChildOrder(Result, ChildPos);
    } catch (const Exception& E) {
        // Keeping: a component of a known class that cannot take its data is kept as read.
        const bool ReadAgain = FKeepUnknown && Created && !AsPlaceholder(Result);
        Abandon();
        if (!ReadAgain)
            throw;
        FPlaceholderReason = E.Message();
        return true;
    } catch (...) {
        Abandon();
        throw;
    }
    return false;
}

TComponent* TReader::CreateNamedComponent(TFilerFlags Flags, const std::string& ClassName,
                                          const std::string& Name, bool& Created) {
    FLastPlaceholder = nullptr;
    TComponent* Result = nullptr;
    const bool Forced = std::exchange(FForcePlaceholder, false);
    if (!Forced)
        FPlaceholderReason = "Class " + ClassName + " not found";
    if (Forced) {
        Result = CreatePlaceholder(ClassName);
    } else if (Flags.Contains(ffInherited)) {
        TComponent* Existing = FOwner ? FOwner->FindComponent(Name) : nullptr;
        if (Existing)
            return Existing;
        if (!FKeepUnknown)
            throw EReadError("Ancestor for '%s' not found", {Name});
        // Keeping: made from its class, and flagged inherited again when written.
        FPlaceholderReason = "Ancestor for '" + Name + "' not found";
    }
    if (!Result) {
        TClass Class =
            FKeepUnknown ? LookupComponentClass(ClassName) : FindComponentClass(ClassName);
        if (Class && OnCreateComponent)
            OnCreateComponent(this, Class, Result);
        // A component the hook supplied (a host's frame) is not the reader's to free.
        if (!Result && Class) {
            Result = CreateComponent(Class, FOwner);
            Created = true;
        } else if (!Result) {
            Result = CreatePlaceholder(ClassName);
        }
    }
    // Placeholders the hook asked for are the reader's too.
    Created = Created || Result == FLastPlaceholder;
    try {
        Result->IncludeState(csLoading);
        if (Flags.Contains(ffInline))
            Result->SetInline(true);
        std::string NewName = Name;
        if (OnSetName)
            OnSetName(this, Result, NewName);
        if (Result == FLastPlaceholder)
            NamePlaceholder(Result, NewName);
        else
            Result->SetName(NewName);
    } catch (...) {
        if (Created)
            Result->Free();
        Created = false;
        throw;
    }
    if (Result == FLastPlaceholder || Flags.Contains(ffInherited))
        Keep(Name, ClassName, {}, FPlaceholderReason);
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
    TStreamImage* Image = FKeepUnknown ? StreamImageOf(Instance) : nullptr;
    {
        TRestoreOnExit KeepCurrent(FCurrent);
        FCurrent = Instance;
        while (!EndOfList())
            if (Image)
                ReadKeptProperty(Instance, *Image);
            else
                ReadProperty(Instance);
        ReadListEnd();
    }
    TRestoreOnExit KeepParent(FParent);
    TRestoreOnExit KeepOwner(FOwner);
    FParent = Instance->GetChildParent();
    FOwner = Instance->GetChildOwner();
    if (!FOwner)
        FOwner = FRoot;
    IComponentPlaceholder* Placeholder = Image ? AsPlaceholder(Instance) : nullptr;
    while (!EndOfList()) {
        TComponent* Child = ReadComponent(nullptr);
        if (!Image || !Child)
            continue;
        Image->Children.push_back(Child);
        // A child that wants a parent and did not take this one is written back by it.
        if (Placeholder && Child->HasParent() && Child->GetParentComponent() != Instance)
            Placeholder->AddStreamedChild(Child);
    }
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
    TClass Result = LookupComponentClass(ClassName);
    if (!Result)
        throw EClassNotFound("Class %s not found", {ClassName});
    return Result;
}

TClass TReader::LookupComponentClass(const std::string& ClassName) {
    TClass Result = FindFieldClass(FRoot, ClassName);
    if (!Result && FTopRoot != FRoot)
        Result = FindFieldClass(FTopRoot, ClassName);
    if (!Result)
        Result = GetClass(ClassName);
    if (!Result && OnFindComponentClass)
        OnFindComponentClass(this, ClassName, Result);
    if (!Result || !Result->InheritsFrom(TComponent::StaticClass()))
        return nullptr;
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
    for (TComponent* Component : Loaded) {
        if (!FKeepUnknown) {
            Component->Loaded();
            continue;
        }
        // Keeping: a component that cannot complete stays as read, the others complete.
        try {
            Component->Loaded();
        } catch (const Exception& E) {
            const TStreamImage* Image = StreamImageOf(Component);
            Keep(Component->Name(), Image ? Image->ClassName : std::string(), {}, E.Message());
        }
    }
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
