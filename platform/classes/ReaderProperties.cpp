// Property values as the reader reads them: the property path (Font.Name), the value kinds, and
// the errors a handler may skip (unknown properties, values that do not fit).
#include "Collection.h"
#include "Component.h"
#include "MemoryStream.h"
#include "Reader.h"

#include "rtl/Exceptions.h"
#include "rtl/IntegerConsts.h"
#include "rtl/PropAccess.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"

#include <unordered_set>

namespace {
[[noreturn]] void InvalidValue() {
    throw EReadError("Invalid property value");
}
} // namespace

// Reads one name and its value into Instance. FullName keeps the path as read, because
// ReadDefinedProperty and DefineProperty overwrite and clear FPropName. ValueStart is the position
// right after the name and tells below whether the failed value was touched at all.
void TReader::ReadProperty(TPersistent* Instance) {
    FPropName = ReadStr();
    const std::string FullName = FPropName;
    const Int64 ValueStart = Position();
    // Each level keeps its own end mark: a nested property (a collection item's) must not make
    // an error of this one look recoverable.
    TRestoreOnExit KeepValueEnd(FValueEnd);
    // -1 is never a stream position, so until an end is set for this level, only an error at
    // ValueStart passes the test below.
    FValueEnd = -1;
    try {
        ReadPropPath(Instance);
    } catch (const Exception& E) {
        // With FKeepUnknown set, every failure is recorded through Keep under the current
        // component's name, its read class name and the full path, and the value is skipped from
        // ValueStart; neither Error nor FCanHandleExcepts is consulted.
        if (FKeepUnknown) {
            // Kept as read in the image of the component the value is part of.
            const TStreamImage* Image = FCurrent ? StreamImageOf(FCurrent) : nullptr;
            Keep(FCurrent ? FCurrent->Name() : std::string(),
                 Image ? Image->ClassName : std::string(), FullName, E.Message());
            SkipFailedValue(ValueStart);
            return;
        }
        // Only an error at a value's start or end leaves the stream where reading can go on.
        bool AtStart = Position() == ValueStart;
        // Rethrows the original exception when handling is off, or when the stream stopped
        // somewhere inside the value.
        if (!FCanHandleExcepts || (!AtStart && Position() != FValueEnd))
            throw;
        // For component Button1 and path Font.Name the message reads "Error reading
        // Button1.Font.Name: " followed by the original text; an absent or unnamed component drops
        // the prefix.
        std::string Where = FCurrent && !FCurrent->Name().empty() ? FCurrent->Name() + "." : "";
        std::string Message = "Error reading " + Where + FullName + ": " + E.Message();
        // Error decides: false turns the failure into an EReadError with this message, true goes
        // on with the next property.
        if (!Error(Message))
            throw EReadError(Message);
        // At the start nothing of the value was taken, so it is skipped here; at FValueEnd the
        // stream is already past it.
        if (AtStart)
            SkipValue();
    }
}

void TReader::PropertyError(const std::string& Name) {
    throw EReadError("Property %s does not exist", {Name});
}

// Walks the dotted path one published property at a time. For Font.Name, Font is found, is
// tkClass, and its object becomes Target; Name has no dot after it, so its value is read into the
// font. When Dot is npos, Dot - Start wraps around and substr clamps it to the rest of the string.
void TReader::ReadPropPath(TPersistent* Instance) {
    const std::string Path = FPropName;
    TPersistent* Target = Instance;
    size_t Start = 0;
    for (;;) {
        size_t Dot = Path.find('.', Start);
        std::string_view Part = std::string_view(Path).substr(Start, Dot - Start);
        PPropInfo PropInfo = Target->ClassType()->FindPropInfo(Part);
        // A part that is not published ends the walk, and the path from that part on goes to the
        // object reached so far: Font.Extra with Extra unpublished gives the font and "Extra".
        if (!PropInfo)
            break;
        if (Dot == std::string::npos) {
            ReadPropValue(Target, PropInfo);
            return;
        }
        auto* Next = PropInfo->Kind() == tkClass
                         ? dynamic_cast<TPersistent*>(GetObjectProp(Target, PropInfo))
                         : nullptr;
        // An inner part must be a class property holding a TPersistent; a null object or any other
        // kind stops the read.
        if (!Next)
            throw EReadError("Invalid property path");
        Target = Next;
        Start = Dot + 1;
    }
    // Not published: the class may define it, also with a dotted name ("Prop.SubProp").
    ReadDefinedProperty(Target, Path.substr(Start));
}

// FPropName doubles as the request: DefineProperties offers each defined property to
// DefineProperty or DefineBinaryProperty, the matching one reads the value and clears the name, so
// a name still set afterwards means no definition matched.
void TReader::ReadDefinedProperty(TPersistent* Instance, const std::string& Name) {
    FPropName = Name;
    {
        // A defined property reads with code of its own: an error in it cannot be skipped.
        TRestoreOnExit KeepCanHandle(FCanHandleExcepts);
        // Any ReadProperty nested in the defining code sees false and rethrows; the flag comes
        // back on leaving the block, also when an exception leaves it.
        FCanHandleExcepts = false;
        Instance->DefineProperties(this);
    }
    // PropertyError is raised after the flag is restored and before any value byte is taken, so
    // ReadProperty sees it at ValueStart and may skip the value.
    if (!FPropName.empty())
        PropertyError(Name);
}

void TReader::DefineProperty(const std::string& Name, const TReaderProc& ReadData,
                             const TWriterProc&, bool) {
    // Names match case-insensitively. Once a definition has read the value, FPropName is empty, so
    // a later definition of the same name is ignored. The writer procedure and the flag play no
    // part when reading.
    if (!ReadData || FPropName.empty() || !SameText(Name, FPropName))
        return;
    ReadData(this);
    FPropName.clear();
}

void TReader::DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData,
                                   const TStreamProc&, bool) {
    if (!ReadData || FPropName.empty() || !SameText(Name, FPropName))
        return;
    // The value is the vaBinary tag, a length, then that many bytes; they are copied into a memory
    // stream rewound to 0, so ReadData sees only the property's data from its first byte.
    CheckValue(vaBinary);
    uint32_t Length = FValues.ReadLength();
    TMemoryStream Data;
    Data.WriteBuffer(FValues.Take(Length), Length);
    Data.SetPosition(0);
    ReadData(Data);
    FPropName.clear();
}

void TReader::ReadPropValue(TPersistent* Instance, PPropInfo PropInfo) {
    // Class properties are exempt because a collection is read into the object the property
    // already holds; ReadObjectValue checks writability itself for nil and for references.
    if (!PropInfo->Writable() && PropInfo->Kind() != tkClass)
        throw EReadError("Property %s is read-only", {PropInfo->Name});
    switch (PropInfo->Kind()) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
        ReadOrdValue(Instance, PropInfo);
        break;
    case tkSet:
        ReadSetValue(Instance, PropInfo);
        break;
    case tkInt64: {
        Int64 Value = ReadInt64();
        // In each branch the value's bytes are all taken before the setter runs, so an exception
        // from a setter leaves the stream past the value.
        ValueRead();
        SetInt64Prop(Instance, PropInfo, Value);
        break;
    }
    case tkFloat: {
        Extended Value = ReadFloat();
        ValueRead();
        SetFloatProp(Instance, PropInfo, Value);
        break;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: {
        std::string Value = ReadString();
        ValueRead();
        SetStrProp(Instance, PropInfo, Value);
        break;
    }
    case tkClass:
        ReadObjectValue(Instance, PropInfo);
        break;
    case tkMethod:
        ReadMethodValue(Instance, PropInfo);
        break;
    default:
        throw EReadError("Property %s has a type that cannot be read", {PropInfo->Name});
    }
}

void TReader::ReadOrdValue(TPersistent* Instance, PPropInfo PropInfo) {
    PTypeInfo Type = PropInfo->PropType;
    int64_t Value = 0;
    switch (Type->Kind) {
    case tkInteger:
        // An integer property may be stored as an identifier; the mapping registered for the type
        // turns it into a number, and a missing mapping or an unknown name is an invalid value.
        if (NextValue() == vaIdent) {
            std::string Ident = ReadIdent();
            ValueRead();
            const TIdentToInt* ToInt = FindIdentToInt(Type);
            if (!ToInt || !(*ToInt)(Ident, Value))
                InvalidValue();
        } else {
            Value = ReadInt64();
            ValueRead();
        }
        break;
    case tkChar:
    case tkWChar:
        Value = ReadChar();
        ValueRead();
        break;
    default:
        // Enumerations: GetEnumValue gives a negative result for a name the type lacks.
        Value = GetEnumValue(Type, ReadIdent());
        ValueRead();
        if (Value < 0)
            InvalidValue();
        break;
    }
    SetOrdProp(Instance, PropInfo, Value);
}

char16_t TReader::ReadChar() {
    switch (NextValue()) {
    case vaInt8:
    case vaInt16:
    case vaInt32:
        // A numeric char keeps only its low 16 bits: both 65 and 65601 give 'A'.
        return static_cast<char16_t>(ReadInteger());
    default:
        break;
    }
    std::u16string Units = Utf8ToUtf16(ReadString());
    // The string must convert to exactly one UTF-16 unit: "A" passes, but "AB" does not, and
    // neither does a character outside the Basic Multilingual Plane, which takes two surrogate
    // units.
    if (Units.size() != 1)
        InvalidValue();
    return Units[0];
}

void TReader::ReadSetValue(TPersistent* Instance, PPropInfo PropInfo) {
    CheckValue(vaSet);
    std::vector<std::string> Names;
    // All names up to the empty one are taken before any is checked, so an unknown name fails with
    // the whole set already consumed.
    for (std::string_view Name = FValues.ReadStrView(); !Name.empty(); Name = FValues.ReadStrView())
        Names.emplace_back(Name);
    ValueRead();
    PTypeInfo Elements = PropInfo->PropType->CompType;
    uint64_t Bits = 0;
    for (const std::string& Name : Names) {
        int64_t Element = Elements ? GetEnumValue(Elements, Name) : -1;
        // Element ordinals must fit the 64-bit mask: names with ordinals 0 and 3 give 1 | 8 = 9. A
        // type without element information gives -1 here, which fails.
        if (Element < 0 || Element >= 64)
            InvalidValue();
        Bits |= uint64_t{1} << Element;
    }
    SetOrdProp(Instance, PropInfo, static_cast<int64_t>(Bits));
}

void TReader::ReadObjectValue(TPersistent* Instance, PPropInfo PropInfo) {
    switch (NextValue()) {
    case vaCollection: {
        // A collection value fills the collection the property already holds; the property itself
        // is never assigned.
        auto* Collection = dynamic_cast<TCollection*>(GetObjectProp(Instance, PropInfo));
        if (!Collection)
            InvalidValue();
        ReadCollection(Collection);
        ValueRead();
        break;
    }
    case vaNil:
        if (!PropInfo->Writable())
            throw EReadError("Property %s is read-only", {PropInfo->Name});
        // ReadValue takes the vaNil tag.
        ReadValue();
        ValueRead();
        SetObjectProp(Instance, PropInfo, nullptr);
        break;
    case vaIdent: {
        TClass Class = PropInfo->PropType->ClassType();
        if (!PropInfo->Writable() || !Class || !Class->InheritsFrom(TComponent::StaticClass()))
            InvalidValue();
        // Resolved once every component is read: the name may come later in the stream.
        FFixups.push_back({Instance, PropInfo, ReadIdent(), FLookupRoot});
        ValueRead();
        break;
    }
    default:
        InvalidValue();
    }
}

void TReader::ReadMethodValue(TPersistent* Instance, PPropInfo PropInfo) {
    // vaNil clears the handler with an empty TMethod.
    if (NextValue() == vaNil) {
        ReadValue();
        ValueRead();
        SetMethodProp(Instance, PropInfo, TMethod{});
        return;
    }
    std::string Name = ReadIdent();
    ValueRead();
    // Names are looked up in the root's class; with no root every name fails unless OnFindMethod
    // clears Failed.
    TClass RootClass = FRoot ? FRoot->ClassType() : nullptr;
    const TMethodEntry* Entry = RootClass ? RootClass->FindMethod(Name) : nullptr;
    void* Address = Entry ? Entry->Code : nullptr;
    bool Failed = !Entry;
    // OnFindMethod may replace the address and set or clear Failed; clearing it while leaving the
    // address null ends with an empty handler.
    if (OnFindMethod)
        OnFindMethod(this, Name, Address, Failed);
    if (Failed)
        throw EReadError("Method %s not found in %s",
                         {Name, RootClass ? RootClass->ClassName() : std::string("nil")});
    // A real address is called with the root as its object: it must be one of the root's
    // published methods, with the parameters of the event.
    if (IsCallableCode(Address)) {
        // The address is looked up again, by code, among the root class's methods, and that
        // method's Signature must then equal the event type's.
        const TMethodEntry* Method = RootClass ? RootClass->FindMethodByCode(Address) : nullptr;
        if (!Method)
            throw EReadError("Method %s is not a published method of %s",
                             {Name, RootClass ? RootClass->ClassName() : std::string("nil")});
        PTypeInfo EventType = PropInfo->PropType;
        if (Method->Signature != EventType->Signature)
            throw EReadError("Method %s does not fit event %s of type %s (%s)",
                             {Method->Name, PropInfo->Name, EventType->Name, EventType->ParamText});
    }
    // The root becomes the method's object only when there is an address.
    TObject* Data = Address ? static_cast<TObject*>(FRoot) : nullptr;
    SetMethodProp(Instance, PropInfo, TMethod{Address, Data});
}

void TReader::ReadCollection(TCollection* Collection) {
    TReadScope Nesting(*this);
    CheckValue(vaCollection);
    // The guard calls EndUpdate on every exit, including an exception, so the BeginUpdate below is
    // always balanced.
    struct TUpdate {
        TCollection* C;
        ~TUpdate() { C->EndUpdate(); }
    } Update{Collection};
    Collection->BeginUpdate();
    // Pending references into the old items are dropped before Clear, while those items can still
    // be listed.
    DropFixupsOf(Collection);
    Collection->Clear();
    while (!EndOfList()) {
        switch (NextValue()) {
        // An item may be preceded by an integer index, which is read and discarded; items are
        // appended in stream order whatever it says.
        case vaInt8:
        case vaInt16:
        case vaInt32:
            ReadInteger(); // the item's index, informative only
            break;
        default:
            break;
        }
        // Each item's properties go through ReadProperty, so an error in one of them is handled
        // per property like any other.
        TCollectionItem* Item = Collection->Add();
        ReadListBegin();
        while (!EndOfList())
            ReadProperty(Item);
        ReadListEnd();
    }
    ReadListEnd();
}

void TReader::DropFixupsOf(TCollection* Collection) {
    // Items about to be cleared must not be reached by a pending reference (a collection read
    // twice in one stream).
    if (Collection->Count() == 0 || FFixups.empty())
        return;
    // A set of the present items lets one pass over FFixups remove every reference into them.
    std::unordered_set<TPersistent*> Items;
    for (int I = 0; I < Collection->Count(); ++I)
        Items.insert(Collection->Items(I));
    std::erase_if(FFixups, [&](const TFixup& F) { return Items.contains(F.Instance); });
}
