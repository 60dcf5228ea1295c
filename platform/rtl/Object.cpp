/*
 * Builds each class's published members lazily, once per class. Publish first publishes the
 * parent, copies its property list, runs the class's publish function (which calls AddProperty,
 * AddField and AddMethod), then lays its own properties over the inherited ones, sorts a copy and
 * indexes them by name. Fields and methods are not merged: FindField and FindMethod walk up the
 * parent chain instead. The lineage built in the constructor lets InheritsFrom answer with one
 * comparison.
 */
#include "Object.h"

#include "Exceptions.h"
#include "StrUtils.h"

#include <algorithm>

namespace {
// A member published twice is a mistake in the class's declaration: which one should win?
[[noreturn]] void PublishedTwice(const std::string& ClassName, std::string_view Member) {
    throw EFilerError("Class %s publishes %s twice", {ClassName, Member});
}
} // namespace

// The parent must already be constructed, since its lineage is copied. For example, TObject gets
// depth 0 and lineage [TObject], and a direct child gets depth 1 and lineage [TObject, Child].
TMetaClass::TMetaClass(const TInit& Init)
    : FOwnName(Init.Name), FName(Init.Name), FParent(Init.Parent), FConstruct(Init.Construct),
      FPublishFn(Init.Publish) {
    FClassInfo.Kind = tkClass;
    FClassInfo.Name = FOwnName;
    FClassInfo.ClassRef = this;
    if (FParent)
        FLineage = FParent->FLineage;
    FDepth = FLineage.size();
    FLineage.push_back(this);
}

// If Publish throws, std::call_once leaves the flag unset, so the next call runs it again.
void TMetaClass::EnsurePublished() const {
    // The members are built on first use, so no class depends on another's static initialisation.
    std::call_once(FPublished, [this] { const_cast<TMetaClass*>(this)->Publish(); });
}

void TMetaClass::Publish() {
    // From scratch: a publication that failed part-way is tried again, and fails the same way.
    FOwnProps.clear();
    FFields.clear();
    FFieldsByName.clear();
    FOwnMethods.reset();
    FProps.clear();
    FPropsByName.clear();
    if (FParent) {
        FParent->EnsurePublished();
        FProps = FParent->FProps;
    }
    if (FPublishFn)
        FPublishFn(*this);
    // A redeclared property replaces the inherited one in place. For example, parent [Left, Top]
    // plus a child's own "top" and Width gives [Left, top (child's), Width].
    for (auto& Own : FOwnProps) {
        Own->DeclaringClass = this;
        auto Same = std::find_if(FProps.begin(), FProps.end(),
                                 [&](PPropInfo P) { return SameText(P->Name, Own->Name); });
        if (Same != FProps.end())
            *Same = Own.get();
        else
            FProps.push_back(Own.get());
    }
    FSortedProps = FProps;
    std::stable_sort(FSortedProps.begin(), FSortedProps.end(),
                     [](PPropInfo A, PPropInfo B) { return CompareText(A->Name, B->Name) < 0; });
    for (PPropInfo P : FProps)
        FPropsByName.emplace(P->Name, P);
    // The own table starts in force; ReplaceMethodTable may later swap it.
    FMethods = FOwnMethods;
}

const TPropList& TMetaClass::PropInfos() const {
    EnsurePublished();
    return FProps;
}

const TPropList& TMetaClass::SortedPropInfos() const {
    EnsurePublished();
    return FSortedProps;
}

PPropInfo TMetaClass::FindPropInfo(std::string_view Name) const {
    EnsurePublished();
    auto It = FPropsByName.find(Name);
    return It == FPropsByName.end() ? nullptr : It->second;
}

// Each ancestor is published on the way up, and a field in a derived class hides an ancestor's
// field of the same name.
const TFieldInfo* TMetaClass::FindField(std::string_view Name) const {
    for (const TMetaClass* C = this; C; C = C->FParent) {
        C->EnsurePublished();
        auto It = C->FFieldsByName.find(Name);
        if (It != C->FFieldsByName.end())
            return &C->FFields[It->second];
    }
    return nullptr;
}

const std::vector<TFieldInfo>& TMetaClass::OwnFields() const {
    EnsurePublished();
    return FFields;
}

// MethodTable yields null for a missing or empty table, so the search goes on to the parent.
const TMethodEntry* TMetaClass::FindMethod(std::string_view Name) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        if (const TMethodTable* Table = C->MethodTable())
            if (const TMethodEntry* Entry = Table->FindByName(Name))
                return Entry;
    return nullptr;
}

const TMethodEntry* TMetaClass::FindMethodByCode(const void* Code) const {
    for (const TMetaClass* C = this; C; C = C->FParent)
        if (const TMethodTable* Table = C->MethodTable())
            if (const TMethodEntry* Entry = Table->FindByCode(Code))
                return Entry;
    return nullptr;
}

void* TMetaClass::MethodAddress(std::string_view Name) const {
    const TMethodEntry* Entry = FindMethod(Name);
    return Entry ? Entry->Code : nullptr;
}

std::string TMetaClass::MethodName(const void* Code) const {
    const TMethodEntry* Entry = Code ? FindMethodByCode(Code) : nullptr;
    return Entry ? Entry->Name : std::string();
}

const TMethodTable* TMetaClass::MethodTable() const {
    EnsurePublished();
    // An empty table is reported as none.
    return FMethods && FMethods->Count() > 0 ? FMethods.get() : nullptr;
}

void TMetaClass::ReplaceMethodTable(std::shared_ptr<const TMethodTable> Table) {
    // Publishing first keeps a later first Publish from overwriting the replacement with the own
    // table.
    EnsurePublished();
    FMethods = std::move(Table);
}

void TMetaClass::RestoreMethodTable() {
    EnsurePublished();
    FMethods = FOwnMethods;
}

TPropInfo& TMetaClass::AddProperty(std::unique_ptr<TPropInfo> Prop) {
    // Only this class's own properties are checked here; redeclaring an inherited property is
    // allowed and merged in Publish.
    if (std::any_of(FOwnProps.begin(), FOwnProps.end(),
                    [&](const auto& P) { return SameText(P->Name, Prop->Name); }))
        PublishedTwice(FOwnName, Prop->Name);
    FOwnProps.push_back(std::move(Prop));
    return *FOwnProps.back();
}

void TMetaClass::AddField(TFieldInfo Field) {
    if (FFieldsByName.contains(Field.Name))
        PublishedTwice(FOwnName, Field.Name);
    // An index is stored instead of a pointer because FFields may reallocate as fields are added.
    FFieldsByName.emplace(Field.Name, FFields.size());
    FFields.push_back(std::move(Field));
}

void TMetaClass::AddMethod(TMethodEntry Entry) {
    // The table is created with the first method, so a class that publishes none keeps a null
    // table.
    if (!FOwnMethods)
        FOwnMethods = std::make_shared<TMethodTable>();
    else if (FOwnMethods->FindByName(Entry.Name))
        PublishedTwice(FOwnName, Entry.Name);
    FOwnMethods->Add(std::move(Entry));
}

TClass TObject::StaticClass() {
    static TMetaClass Meta(TMetaClass::TInit{"TObject", nullptr, nullptr, nullptr});
    return &Meta;
}

// The object must have been allocated with new. BeforeDestruction runs while the object is still
// complete.
void TObject::Free() {
    BeforeDestruction();
    delete this;
}
