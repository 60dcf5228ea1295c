// TObject, the root of all classes, and TMetaClass, the class meta-object behind TClass: name
// (replaceable while a module is written), parent, virtual constructor of component classes,
// published properties, fields and methods (the method table is replaceable too).
#pragma once

#include "PropInfo.h"
#include "TypeInfo.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

class TComponent;
class TCollection;

class TMetaClass {
public:
    // The virtual constructor: creates an instance with its owner (a TComponent* for components,
    // the TCollection* for collection items; passed untyped below the component layer) and runs
    // AfterConstruction.
    using TConstructFn = TObject* (*)(void* Owner);
    using TPublishFn = void (*)(TMetaClass&);
    struct TInit {
        const char* Name = nullptr;
        TClass Parent = nullptr;
        TConstructFn Construct = nullptr;
        TPublishFn Publish = nullptr;
    };

    explicit TMetaClass(const TInit& Init);
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    // The current name: the class's own, or a replacement while one is in force.
    const std::string& ClassName() const { return FName; }
    const std::string& OwnClassName() const { return FOwnName; }
    void ReplaceClassName(std::string NewName) { FName = std::move(NewName); }
    void RestoreClassName() { FName = FOwnName; }

    TClass ClassParent() const { return FParent; }
    // One comparison, whatever the depth: designers ask it of every control on a form.
    bool InheritsFrom(const TMetaClass* Ancestor) const {
        return Ancestor && Ancestor->FDepth < FLineage.size() &&
               FLineage[Ancestor->FDepth] == Ancestor;
    }
    // The type information of a class-kind property holding this class.
    PTypeInfo ClassInfo() const { return &FClassInfo; }

    // Null for classes that cannot be created by name (abstract, or neither components nor
    // collection items).
    TConstructFn Constructor() const { return FConstruct; }

    // Published properties with the ancestors', in declaration order (a redeclared property
    // keeps its ancestor's place), and the same sorted by name without regard to case.
    const TPropList& PropInfos() const;
    const TPropList& SortedPropInfos() const;
    PPropInfo FindPropInfo(std::string_view Name) const;

    // Published fields and methods of this class and its ancestors.
    const TFieldInfo* FindField(std::string_view Name) const;
    // This class's own published fields, in declaration order (the ancestors' are theirs).
    const std::vector<TFieldInfo>& OwnFields() const;
    const TMethodEntry* FindMethod(std::string_view Name) const;
    const TMethodEntry* FindMethodByCode(const void* Code) const;
    void* MethodAddress(std::string_view Name) const;
    std::string MethodName(const void* Code) const;

    // This class's own method table (none when it publishes no method). A replacement stays in
    // force until RestoreMethodTable; an empty replacement leaves the class without a table.
    const TMethodTable* MethodTable() const;
    void ReplaceMethodTable(std::shared_ptr<const TMethodTable> Table);
    void RestoreMethodTable();

    // Used while the class publishes its members.
    TPropInfo& AddProperty(std::unique_ptr<TPropInfo> Prop);
    void AddField(TFieldInfo Field);
    void AddMethod(TMethodEntry Entry);

private:
    void EnsurePublished() const;
    void Publish();

    std::string FOwnName;
    std::string FName;
    TClass FParent;
    // The classes from the root down to this one, and this one's place in that line.
    std::vector<const TMetaClass*> FLineage;
    size_t FDepth = 0;
    TConstructFn FConstruct;
    TPublishFn FPublishFn;
    TTypeInfo FClassInfo;

    mutable std::once_flag FPublished;
    std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
    TPropList FProps;
    TPropList FSortedProps;
    TTextMap<PPropInfo> FPropsByName;
    std::vector<TFieldInfo> FFields;
    TTextMap<size_t> FFieldsByName;
    std::shared_ptr<TMethodTable> FOwnMethods;
    std::shared_ptr<const TMethodTable> FMethods;
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }
    const std::string& ClassName() const { return ClassType()->ClassName(); }
    bool InheritsFrom(const TMetaClass* Ancestor) const {
        return ClassType()->InheritsFrom(Ancestor);
    }

    // Run after the most-derived constructor and before the destructor chain, with the object
    // still complete: components join and leave their owners here.
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}
    // Destroys the object: BeforeDestruction, then the destructors.
    void Free();

    void* MethodAddress(std::string_view Name) const { return ClassType()->MethodAddress(Name); }
    std::string MethodName(const void* Code) const { return ClassType()->MethodName(Code); }
};

// Frees the object (if any) and clears the reference first, so notifications see none.
template <class T>
void FreeAndNil(T*& Object) {
    T* Doomed = Object;
    Object = nullptr;
    if (Doomed)
        Doomed->Free();
}

// unique_ptr deleter that frees through Free.
struct TFreeDeleter {
    void operator()(TObject* Object) const {
        if (Object)
            Object->Free();
    }
};
template <class T>
using TOwnedPtr = std::unique_ptr<T, TFreeDeleter>;

// Type information of a class-kind property.
template <class C>
requires std::is_base_of_v<TObject, C> PTypeInfo TypeInfoOf_(C**) {
    return C::StaticClass()->ClassInfo();
}

#include "Publisher.h"
