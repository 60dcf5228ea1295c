// Property values as the writer stores them: only what differs from the declared default or from
// the ancestor, in the value types the platform uses for each kind.
#include "Collection.h"
#include "Component.h"
#include "MemoryStream.h"
#include "Writer.h"

#include "rtl/Exceptions.h"
#include "rtl/IntegerConsts.h"
#include "rtl/PropAccess.h"
#include "rtl/StrUtils.h"

namespace {
// Matched by type name, case-insensitively, so any float type named TDateTime, TDate or TTime is
// written as a date by WriteFloatValue, whatever its float kind.
bool IsDateType(PTypeInfo Type) {
    return SameText(Type->Name, "TDateTime") || SameText(Type->Name, "TDate") ||
           SameText(Type->Name, "TTime");
}

// A value of a class-kind property written as nested properties (Font.Name) rather than as a
// reference: any persistent object that is not a component, and sub-components.
bool IsSubObject(TObject* Value) {
    // A component is a sub-object only when its style has csSubComponent; any other component is
    // written as a reference. A null Value fails both casts and gives false.
    if (auto* Component = dynamic_cast<TComponent*>(Value))
        return Component->ComponentStyle().Contains(csSubComponent);
    return dynamic_cast<TPersistent*>(Value) != nullptr;
}
} // namespace

TPersistent* TWriter::PropertyAncestor(TPersistent* Instance) const {
    if (!FAncestor)
        return nullptr;
    // An ancestor of an unrelated class flags a component as inherited, but its properties are
    // compared with the declared defaults.
    TClass Own = Instance->ClassType();
    TClass Other = FAncestor->ClassType();
    // Either direction of inheritance counts. WriteProperty then narrows it per property by
    // declaring class.
    return Own->InheritsFrom(Other) || Other->InheritsFrom(Own) ? FAncestor : nullptr;
}

void TWriter::WriteProperties(TPersistent* Instance) {
    // Restores FAncestor on return or on an exception, so that the nested calls WriteObjectProp
    // makes for sub-objects leave the outer comparison intact.
    TRestoreOnExit KeepAncestor(FAncestor);
    FAncestor = PropertyAncestor(Instance);
    // A property whose IsStored is false is skipped even when its value differs from the default.
    for (PPropInfo PropInfo : Instance->ClassType()->PropInfos())
        if (PropInfo->IsStored(Instance))
            WriteProperty(Instance, PropInfo);
    // Runs after the published properties so that the defined data (DefineProperty,
    // DefineBinaryProperty) follows them in the stream.
    Instance->DefineProperties(this);
}

void TWriter::WriteProperty(TPersistent* Instance, PPropInfo PropInfo) {
    // The ancestor is used only when it has the property's declaring class; otherwise the property
    // is compared with its declared default.
    TPersistent* Ancestor =
        FAncestor && FAncestor->InheritsFrom(PropInfo->DeclaringClass) ? FAncestor : nullptr;
    // Class-kind properties come before the writability check, so a read-only sub-object property
    // still has its nested properties written; WriteObjectProp checks writability only for
    // references.
    if (PropInfo->Kind() == tkClass) {
        WriteObjectProp(Instance, PropInfo, Ancestor);
        return;
    }
    // A property that cannot be set could not be read back, so it is not written.
    if (!PropInfo->Writable())
        return;
    switch (PropInfo->Kind()) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
        WriteOrdProp(Instance, PropInfo, Ancestor);
        break;
    case tkInt64:
        WriteInt64Prop(Instance, PropInfo, Ancestor);
        break;
    case tkFloat:
        WriteFloatProp(Instance, PropInfo, Ancestor);
        break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        WriteStrProp(Instance, PropInfo, Ancestor);
        break;
    case tkMethod:
        WriteMethodProp(Instance, PropInfo, Ancestor);
        break;
    // Kinds not listed here are not written.
    default:
        break;
    }
}

void TWriter::WriteOrdProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    int64_t Value = GetOrdProp(Instance, PropInfo);
    // Without an ancestor, a property with no declared default is always written, even when it is
    // zero.
    bool IsDefault = Ancestor ? Value == GetOrdProp(Ancestor, PropInfo)
                              : PropInfo->Default && Value == *PropInfo->Default;
    if (IsDefault)
        return;
    WritePropName(PropInfo->Name);
    PTypeInfo Type = PropInfo->PropType;
    switch (Type->Kind) {
    case tkInteger:
        // An integer type with an identifier mapping is written as that identifier when the value
        // has one, for example a named constant; otherwise it falls through to a plain integer.
        if (const TIntToIdent* ToIdent = FindIntToIdent(Type)) {
            std::string Ident;
            if ((*ToIdent)(Value, Ident)) {
                WriteIdent(Ident);
                return;
            }
        }
        WriteInteger(Value);
        break;
    case tkChar:
    case tkWChar:
        WriteChar(static_cast<char16_t>(Value));
        break;
    case tkEnumeration:
        WriteIdent(GetEnumName(Type, Value));
        break;
    default:
        // Only tkSet reaches this branch, because WriteProperty sends just these five kinds here.
        WriteSetValue(Type, static_cast<uint64_t>(Value));
        break;
    }
}

// Writes vaSet, then the name of each set bit from the lowest, then an empty name that ends the
// list. For example, bits 0b101 give the names of elements 0 and 2, then "". A set type with no
// element type writes vaSet and the terminator only.
void TWriter::WriteSetValue(PTypeInfo SetType, uint64_t Bits) {
    FValues.WriteValue(vaSet);
    PTypeInfo Elements = SetType->CompType;
    for (unsigned I = 0; I < 64 && Elements; ++I)
        if (Bits & (uint64_t{1} << I))
            FValues.WriteStr(GetEnumName(Elements, I));
    FValues.WriteStr("");
}

void TWriter::WriteInt64Prop(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    int64_t Value = GetInt64Prop(Instance, PropInfo);
    // Without an ancestor, an Int64 with no declared default takes 0 as its default, so 0 is not
    // written; WriteOrdProp writes every value in that case.
    int64_t Default = Ancestor ? GetInt64Prop(Ancestor, PropInfo) : PropInfo->Default.value_or(0);
    if (Value == Default)
        return;
    WritePropName(PropInfo->Name);
    WriteInteger(Value);
}

void TWriter::WriteFloatProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    Extended Value = GetFloatProp(Instance, PropInfo);
    // Floats have no declared default: without an ancestor, 0 is the default. The comparison is
    // exact.
    Extended Default = Ancestor ? GetFloatProp(Ancestor, PropInfo) : 0;
    if (Value == Default)
        return;
    WritePropName(PropInfo->Name);
    WriteFloatValue(PropInfo->PropType, Value);
}

void TWriter::WriteFloatValue(PTypeInfo FloatType, Extended Value) {
    // The date test must come first because a date type is also a float type; single and currency
    // get their own value types, and any other float is written as extended.
    if (IsDateType(FloatType))
        WriteDate(static_cast<double>(Value));
    else if (FloatType->FloatType == ftSingle)
        WriteSingle(static_cast<float>(Value));
    else if (FloatType->FloatType == ftCurr)
        WriteCurrency(Value);
    else
        WriteFloat(Value);
}

void TWriter::WriteStrProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    std::string Value = GetStrProp(Instance, PropInfo);
    // Without an ancestor, only a non-empty string is written.
    if (Ancestor ? Value == GetStrProp(Ancestor, PropInfo) : Value.empty())
        return;
    WritePropName(PropInfo->Name);
    WriteString(Value);
}

void TWriter::WriteMethodProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    TMethod Value = GetMethodProp(Instance, PropInfo);
    bool IsDefault = !Value.Code;
    if (Ancestor) {
        TMethod Inherited = GetMethodProp(Ancestor, PropInfo);
        // Only the code pointers are compared, not the Data half of the method.
        IsDefault = Value.Code == Inherited.Code;
        // The same handler name in the descendant counts as the inherited handler.
        if (!IsDefault && Value.Code && Inherited.Code && FLookupRoot && FRootAncestor) {
            // The descendant's handler is named in the lookup root and the inherited one in the
            // root ancestor, so both must be set. An empty name never matches.
            std::string Name = FLookupRoot->MethodName(Value.Code);
            IsDefault = !Name.empty() && SameText(Name, FRootAncestor->MethodName(Inherited.Code));
        }
    }
    if (IsDefault)
        return;
    // A handler cleared in the descendant while the ancestor has one is written as vaNil, so that
    // reading clears the inherited handler.
    if (!Value.Code) {
        WritePropName(PropInfo->Name);
        WriteValue(vaNil);
        return;
    }
    std::string Name = FLookupRoot ? FLookupRoot->MethodName(Value.Code) : std::string();
    // A handler the lookup root cannot name has no identifier to write, so writing stops here
    // instead of silently dropping the assignment.
    if (Name.empty())
        throw EWriteError("The handler of %s.%s is not a published method of %s",
                          {Instance->GetNamePath(), PropInfo->Name,
                           FLookupRoot ? FLookupRoot->ClassName() : std::string("the root")});
    WritePropName(PropInfo->Name);
    WriteIdent(Name);
}

void TWriter::WriteObjectProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor) {
    TObject* Value = GetObjectProp(Instance, PropInfo);
    TObject* Inherited = Ancestor ? GetObjectProp(Ancestor, PropInfo) : nullptr;
    if (IsSubObject(Value)) {
        if (auto* Collection = dynamic_cast<TCollection*>(Value)) {
            // A collection equal to the inherited one is skipped. Without an ancestor, a
            // collection is always written, even when it is empty.
            if (Ancestor && CollectionsEqual(Collection, dynamic_cast<TCollection*>(Inherited)))
                return;
            WritePropName(PropInfo->Name);
            WriteCollection(Collection);
            return;
        }
        // FPropPath gets "Name." for the nested call, and the inherited object becomes the
        // ancestor; both are restored afterwards, also on an exception. WriteProperties then
        // checks the ancestor's class against the sub-object.
        TRestoreOnExit KeepAncestor(FAncestor);
        TRestoreOnExit KeepPath(FPropPath);
        FPropPath += PropInfo->Name + ".";
        FAncestor = dynamic_cast<TPersistent*>(Inherited);
        WriteProperties(static_cast<TPersistent*>(Value));
        return;
    }
    if (!PropInfo->Writable())
        return;
    auto* Component = dynamic_cast<TComponent*>(Value);
    // An object that is neither persistent nor a component has no name to refer to, so it is not
    // written.
    if (Value && !Component)
        return;
    auto* InheritedComponent = dynamic_cast<TComponent*>(Inherited);
    // Without an ancestor, only null is the default. With an ancestor, the reference must match in
    // the sense of SameReference.
    if (Ancestor ? SameReference(Component, InheritedComponent) : !Component)
        return;
    // Null here means the ancestor had a reference the descendant cleared; vaNil clears it on
    // reading.
    if (!Component) {
        WritePropName(PropInfo->Name);
        WriteValue(vaNil);
        return;
    }
    std::string Name = ReferenceName(Component);
    if (Name.empty())
        return; // an unnamed component cannot be found again
    WritePropName(PropInfo->Name);
    WriteIdent(Name);
}

// Checks in this order: a child of the lookup root gives its own name ("Button1"), and the lookup
// root itself gives "Owner". A component with a named owner gives "Form2.Button1". A named
// component whose owner is missing or unnamed gives its name followed by ".Owner". An unnamed one
// gives an empty name, which WriteObjectProp skips.
std::string TWriter::ReferenceName(TComponent* Component) const {
    if (Component->Owner() == FLookupRoot)
        return Component->Name();
    if (Component == FLookupRoot)
        return "Owner";
    TComponent* Owner = Component->Owner();
    if (Owner && !Owner->Name().empty() && !Component->Name().empty())
        return Owner->Name() + "." + Component->Name();
    if (!Component->Name().empty())
        return Component->Name() + ".Owner";
    return {};
}

bool TWriter::SameReference(TComponent* Value, TComponent* AncestorValue) const {
    // This also covers two nulls.
    if (Value == AncestorValue)
        return true;
    // The descendant's copy of the ancestor's component has the ancestor's name.
    return Value && AncestorValue && Value->Owner() == FLookupRoot &&
           AncestorValue->Owner() == FRootAncestor &&
           SameText(Value->Name(), AncestorValue->Name());
}

bool TWriter::CollectionsEqual(TCollection* A, TCollection* B) {
    // A null collection equals only another null.
    if (!A || !B)
        return A == B;
    // Two collections are equal when they stream to the same bytes.
    auto Streamed = [](TCollection* Collection, TComponent* Root) {
        // Each side is written by a fresh writer into memory. The inner scope destroys that
        // writer, whose destructor flushes its buffer, before the bytes are read.
        TMemoryStream Stream;
        {
            TWriter Writer(Stream, 4096);
            Writer.SetRoot(Root);
            Writer.WriteCollection(Collection);
        }
        return std::string(Stream.Bytes());
    };
    // Each collection is written against its own root, so that references inside it resolve the
    // same way. B falls back to the lookup root when there is no root ancestor.
    return Streamed(A, FLookupRoot) == Streamed(B, FRootAncestor ? FRootAncestor : FLookupRoot);
}
