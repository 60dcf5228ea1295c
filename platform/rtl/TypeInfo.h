// Run-time type information of published property types: kinds, ordinal ranges, enumeration
// names, set element types, class and method types. TypeInfo<T>() gives the record of a C++ type.
#pragma once

#include "Set.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TMetaClass;
using TClass = TMetaClass*;

enum TTypeKind : uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString
};
using TTypeKinds = TSet<TTypeKind>;

inline constexpr TTypeKinds tkOrdinal{tkInteger, tkChar, tkEnumeration, tkSet, tkWChar, tkInt64};
inline constexpr TTypeKinds tkStrings{tkString, tkLString, tkWString, tkUString};
inline constexpr TTypeKinds tkProperties{tkInteger, tkChar,  tkEnumeration, tkFloat, tkString,
                                         tkSet,     tkClass, tkMethod,      tkWChar, tkLString,
                                         tkWString, tkInt64, tkUString};

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    std::string Name;

    // Ordinal kinds (integer, char, enumeration, set, Int64).
    TOrdType OrdType = otSLong;
    int64_t MinValue = 0;
    int64_t MaxValue = 0;
    // Enumeration: the names of the values, in order.
    std::vector<std::string> EnumNames;
    // Set: the type of the elements.
    const TTypeInfo* CompType = nullptr;
    // Float.
    TFloatType FloatType = ftExtended;
    // Class: the class meta-object.
    TClass ClassRef = nullptr;
    // Method: identifies the parameter list, so a handler is only bound to an event of its shape.
    const void* Signature = nullptr;
    std::string ParamText; // for messages and tools, e.g. "Sender: TObject"

    TClass ClassType() const { return ClassRef; }
};
using PTypeInfo = const TTypeInfo*;

// Builders used by the type-information hooks below.
TTypeInfo MakeOrdTypeInfo(TTypeKind Kind, std::string_view Name, TOrdType OrdType, int64_t Min,
                          int64_t Max);
// Names is the comma-separated list of the enumeration's value names ("alNone, alTop").
TTypeInfo MakeEnumTypeInfo(std::string_view Name, std::string_view Names);
TTypeInfo MakeSetTypeInfo(std::string_view Name, PTypeInfo CompType);

// Enumeration names and values; GetEnumValue compares without regard to case and answers -1
// for an unknown name.
std::string GetEnumName(PTypeInfo TypeInfo, int64_t Value);
int64_t GetEnumValue(PTypeInfo TypeInfo, std::string_view Name);
// "[akLeft, akTop]" <-> set bits.
std::string SetToString(PTypeInfo SetType, uint64_t Bits, bool Brackets = true);
uint64_t StringToSet(PTypeInfo SetType, std::string_view Text); // raises EPropertyConvertError

// Type-information hooks: TypeInfoOf_(T*) overloads, found by argument-dependent lookup, so a type
// declares its record next to itself. TypeInfo<T>() is the way to ask.
PTypeInfo TypeInfoOf_(bool*);
PTypeInfo TypeInfoOf_(int8_t*);
PTypeInfo TypeInfoOf_(uint8_t*);
PTypeInfo TypeInfoOf_(int16_t*);
PTypeInfo TypeInfoOf_(uint16_t*);
PTypeInfo TypeInfoOf_(int32_t*);
PTypeInfo TypeInfoOf_(uint32_t*);
PTypeInfo TypeInfoOf_(int64_t*);
PTypeInfo TypeInfoOf_(char*);
PTypeInfo TypeInfoOf_(char16_t*);
PTypeInfo TypeInfoOf_(float*);
PTypeInfo TypeInfoOf_(double*);
PTypeInfo TypeInfoOf_(long double*);
PTypeInfo TypeInfoOf_(std::string*);

template <class T>
PTypeInfo TypeInfo() {
    return TypeInfoOf_(static_cast<T*>(nullptr));
}

// Declares an enumeration with published names: RVX_ENUM(TAlign, alNone, alTop, alBottom).
#define RVX_ENUM(Name, ...)                                                                        \
    enum Name : uint8_t { __VA_ARGS__ };                                                           \
    inline PTypeInfo TypeInfoOf_(Name*) {                                                          \
        static const TTypeInfo Info = MakeEnumTypeInfo(#Name, #__VA_ARGS__);                       \
        return &Info;                                                                              \
    }

// Declares a published set type over an RVX_ENUM: RVX_SET(TAnchors, TAnchorKind).
#define RVX_SET(Name, Element)                                                                     \
    using Name = TSet<Element>;                                                                    \
    inline PTypeInfo TypeInfoOf_(TSet<Element>*) {                                                 \
        static const TTypeInfo Info = MakeSetTypeInfo(#Name, TypeInfo<Element>());                 \
        return &Info;                                                                              \
    }

// Declares a named integer type with its own type information (an identifier mapping such as
// the colour names can be registered for it): RVX_INTEGER_TYPE(TColor, int32_t, otSLong, min, max).
#define RVX_INTEGER_TYPE_INFO(Name, OrdType, Min, Max)                                             \
    inline PTypeInfo TypeInfoOf_(Name*) {                                                          \
        static const TTypeInfo Info = MakeOrdTypeInfo(tkInteger, #Name, OrdType, Min, Max);        \
        return &Info;                                                                              \
    }
