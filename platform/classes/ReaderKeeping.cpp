// The keeping reader: stream images of the components it reads, placeholders for what it cannot
// make, and properties kept as read when no class takes them.
#include "Placeholder.h"
#include "Reader.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

TComponent* TReader::CreatePlaceholder(const std::string& ClassName) {
    TComponent* Result = nullptr;
    if (TControlPlaceholderFactory Factory = ControlPlaceholderFactory();
        Factory && FParent && NextLooksLikeControl())
        Result = Factory(FOwner, FParent, ClassName);
    if (!Result) {
        Result = TComponentPlaceholder::Create(FOwner, ClassName);
        Result->SetParentComponent(FParent);
    }
    FLastPlaceholder = Result;
    return Result;
}

void TReader::NamePlaceholder(TComponent* Placeholder, const std::string& Name) {
    try {
        Placeholder->SetName(Name);
    } catch (const Exception& E) {
        // Two components of one name (a grid that owns its detail panel): the image keeps it.
        FPlaceholderReason += "; " + E.Message();
    }
}

bool TReader::NextLooksLikeControl() {
    // Only controls are read inside anything but a root (or inside non-visual components, which
    // cannot hold controls).
    if (FParent != FRoot)
        return true;
    const Int64 Start = Position();
    bool Sized = false, Placed = false;
    while (!EndOfList()) {
        std::string_view Name = FValues.ReadStrView();
        if (SameText(Name, "Width") || SameText(Name, "Height"))
            Sized = true;
        else if (SameText(Name, "Left") || SameText(Name, "Top"))
            Placed = true;
        FValues.SkipValue();
    }
    ReadListEnd();
    const bool HasChildren = !EndOfList();
    FValues.Seek(Start);
    // A non-visual component stores its designer position (Left, Top) and never a size.
    return Sized || (HasChildren && !Placed);
}

void TReader::BeginImage(TComponent* Instance, TFilerFlags Flags, Integer ChildPos,
                         const std::string& ClassName, const std::string& Name) {
    auto Image = std::make_unique<TStreamImage>();
    Image->Flags = Flags;
    Image->ChildPos = ChildPos;
    Image->ClassName = ClassName;
    Image->Name = Name;
    SetStreamImage(Instance, std::move(Image));
}

void TReader::ReadKeptProperty(TComponent* Instance, TStreamImage& Image) {
    FPropName = ReadStr();
    const std::string Name = FPropName;
    const Int64 ValueStart = Position();
    FValues.SkipValue();
    const Int64 ValueEnd = Position();
    FValues.Seek(ValueStart);
    const size_t Size = static_cast<size_t>(ValueEnd - ValueStart);
    Image.Properties.push_back(
        {Name, std::string(reinterpret_cast<const char*>(FValues.Take(Size)), Size)});
    FValues.Seek(ValueStart);
    if (IComponentPlaceholder* Placeholder = AsPlaceholder(Instance);
        Placeholder && !Placeholder->TakesProperty(Name)) {
        FValues.Seek(ValueEnd);
        return;
    }
    try {
        TRestoreOnExit KeepValueEnd(FValueEnd);
        FValueEnd = -1;
        ReadPropPath(Instance);
        if (Position() != ValueEnd)
            throw EReadError("The value of %s was not read as stored", {Name});
    } catch (const Exception& E) {
        Keep(Image.Name, Image.ClassName, Name, E.Message());
        FValues.Seek(ValueEnd);
    }
}

void TReader::SkipFailedValue(Int64 ValueStart) {
    FValues.Seek(ValueStart);
    FValues.SkipValue();
}

void TReader::Keep(const std::string& Component, const std::string& ClassName,
                   const std::string& Property, const std::string& Reason) {
    FKeptParts.push_back({Component, ClassName, Property, Reason});
}
