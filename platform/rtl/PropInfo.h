// Published members of a class: property records with type-erased accessors, published fields
// (components a root names) and the published method table (name <-> code).
#pragma once

#include "Method.h"
#include "TextMap.h"
#include "TypeInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reads and writes one property of an instance, in the representation of the property's kind:
// ordinal (integer, char, enumeration, set bits), float, string, object, method. Asking for the
// wrong representation raises EPropertyError.
class TPropAccessor {
public:
    virtual ~TPropAccessor() = default;
    virtual bool HasSetter() const = 0;
    virtual int64_t GetOrd(TObject* Instance) const;
    virtual void SetOrd(TObject* Instance, int64_t Value) const;
    virtual long double GetFloat(TObject* Instance) const;
    virtual void SetFloat(TObject* Instance, long double Value) const;
    virtual std::string GetStr(TObject* Instance) const;
    virtual void SetStr(TObject* Instance, const std::string& Value) const;
    virtual TObject* GetObject(TObject* Instance) const;
    virtual void SetObject(TObject* Instance, TObject* Value) const;
    virtual TMethod GetMethod(TObject* Instance) const;
    virtual void SetMethod(TObject* Instance, const TMethod& Value) const;

protected:
    [[noreturn]] static void WrongKind();
    [[noreturn]] static void ReadOnly();
};

struct TPropInfo {
    std::string Name;
    PTypeInfo PropType = nullptr;
    TClass DeclaringClass = nullptr;
    // The declared default of an ordinal property; none means the value is always stored.
    std::optional<int64_t> Default;
    // Stored rule: a constant, or a predicate of the instance when StoredFn is set.
    bool StoredConst = true;
    std::function<bool(TObject*)> StoredFn;
    std::shared_ptr<const TPropAccessor> Access;

    bool IsStored(TObject* Instance) const { return StoredFn ? StoredFn(Instance) : StoredConst; }
    bool Writable() const { return Access->HasSetter(); }
    TTypeKind Kind() const { return PropType->Kind; }
};
using PPropInfo = const TPropInfo*;
using TPropList = std::vector<PPropInfo>;

struct TFieldInfo {
    std::string Name;
    TClass FieldClass = nullptr;
    std::function<TObject*(TObject*)> Get;
    // False when Value is not of the field's class; the field is then left unchanged.
    std::function<bool(TObject*, TObject*)> Set;
};

struct TMethodEntry {
    std::string Name;
    void* Code = nullptr;
    // Parameter-list id (see SignatureId); none for entries that are not real methods.
    const void* Signature = nullptr;
};

// A class's published methods, found by name (without regard to case) and by code in O(1).
class TMethodTable {
public:
    void Add(TMethodEntry Entry);
    size_t Count() const { return FEntries.size(); }
    const TMethodEntry& operator[](size_t Index) const { return FEntries[Index]; }
    const TMethodEntry* FindByName(std::string_view Name) const;
    const TMethodEntry* FindByCode(const void* Code) const;

private:
    std::vector<TMethodEntry> FEntries;
    TTextMap<size_t> FByName;
    std::unordered_map<const void*, size_t> FByCode;
};
