#include "TypeInfo.h"

#include "Exceptions.h"
#include "StrUtils.h"

#include <limits>

TTypeInfo MakeOrdTypeInfo(TTypeKind Kind, std::string_view Name, TOrdType OrdType, int64_t Min,
                          int64_t Max) {
    TTypeInfo Info;
    Info.Kind = Kind;
    Info.Name = Name;
    Info.OrdType = OrdType;
    Info.MinValue = Min;
    Info.MaxValue = Max;
    return Info;
}

TTypeInfo MakeEnumTypeInfo(std::string_view Name, std::string_view Names) {
    // Ordinal type otUByte matches the uint8_t base that RVX_ENUM gives its enumerations; MaxValue
    // is set once the names are counted.
    TTypeInfo Info = MakeOrdTypeInfo(tkEnumeration, Name, otUByte, 0, 0);
    size_t Start = 0;
    // Comparing with <= lets the text after the last comma be read, and Start passes the end only
    // after that. Empty items are skipped without taking a value, so "a,,b" gives a=0 and b=1.
    while (Start <= Names.size()) {
        size_t Comma = Names.find(',', Start);
        if (Comma == std::string_view::npos)
            Comma = Names.size();
        std::string Item = Trim(Names.substr(Start, Comma - Start));
        if (!Item.empty())
            Info.EnumNames.push_back(std::move(Item));
        Start = Comma + 1;
    }
    // Empty Names gives no values and MaxValue -1.
    Info.MaxValue = static_cast<int64_t>(Info.EnumNames.size()) - 1;
    return Info;
}

TTypeInfo MakeSetTypeInfo(std::string_view Name, PTypeInfo CompType) {
    TTypeInfo Info = MakeOrdTypeInfo(tkSet, Name, otULong, 0, 0);
    Info.CompType = CompType;
    return Info;
}

// Out-of-range values give empty text; a type that is not an enumeration gives the decimal number
// instead.
std::string GetEnumName(PTypeInfo TypeInfo, int64_t Value) {
    if (TypeInfo->Kind == tkEnumeration) {
        if (Value >= 0 && Value < static_cast<int64_t>(TypeInfo->EnumNames.size()))
            return TypeInfo->EnumNames[static_cast<size_t>(Value)];
        return std::string();
    }
    return IntToStr(Value);
}

int64_t GetEnumValue(PTypeInfo TypeInfo, std::string_view Name) {
    const auto& Names = TypeInfo->EnumNames;
    // Linear search; with duplicate names the first one wins.
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameText(Names[I], Name))
            return static_cast<int64_t>(I);
    return -1;
}

std::string SetToString(PTypeInfo SetType, uint64_t Bits, bool Brackets) {
    std::string Text;
    // Only the first 64 elements fit in Bits, and set bits with no name are ignored. With names
    // {akLeft, akTop, akRight} and Bits 5, the result is "[akLeft,akRight]", with no space after
    // the comma.
    for (size_t I = 0; I < SetType->CompType->EnumNames.size() && I < 64; ++I) {
        if ((Bits & (uint64_t{1} << I)) == 0)
            continue;
        if (!Text.empty())
            Text += ',';
        Text += SetType->CompType->EnumNames[I];
    }
    return Brackets ? "[" + Text + "]" : Text;
}

uint64_t StringToSet(PTypeInfo SetType, std::string_view Text) {
    // One bracket is stripped from each end independently, so "[a, b]" and "a, b" read the same,
    // and "[]" or "" gives 0.
    std::string_view Body = Text;
    if (!Body.empty() && Body.front() == '[')
        Body.remove_prefix(1);
    if (!Body.empty() && Body.back() == ']')
        Body.remove_suffix(1);
    uint64_t Bits = 0;
    size_t Start = 0;
    while (Start <= Body.size()) {
        size_t Comma = Body.find(',', Start);
        if (Comma == std::string_view::npos)
            Comma = Body.size();
        std::string Item = Trim(Body.substr(Start, Comma - Start));
        if (!Item.empty()) {
            int64_t Value = GetEnumValue(SetType->CompType, Item);
            // Unknown names (-1) and elements past bit 63 raise; a repeated name just sets its bit
            // again.
            if (Value < 0 || Value >= 64)
                throw EPropertyConvertError(Format("Invalid property element: %s", {Item}));
            Bits |= uint64_t{1} << Value;
        }
        Start = Comma + 1;
    }
    return Bits;
}

namespace {
template <class T>
TTypeInfo IntegerInfo(TTypeKind Kind, const char* Name, TOrdType OrdType) {
    return MakeOrdTypeInfo(Kind, Name, OrdType, std::numeric_limits<T>::min(),
                           static_cast<int64_t>(std::numeric_limits<T>::max()));
}

TTypeInfo FloatInfo(const char* Name, TFloatType FloatType) {
    TTypeInfo Info;
    Info.Kind = tkFloat;
    Info.Name = Name;
    Info.FloatType = FloatType;
    return Info;
}
} // namespace

PTypeInfo TypeInfoOf_(bool*) {
    // Boolean is an enumeration, so GetEnumName(TypeInfo<bool>(), 1) gives "True" and GetEnumValue
    // reads "true" as 1.
    static const TTypeInfo Info = MakeEnumTypeInfo("Boolean", "False, True");
    return &Info;
}
PTypeInfo TypeInfoOf_(int8_t*) {
    static const TTypeInfo Info = IntegerInfo<int8_t>(tkInteger, "ShortInt", otSByte);
    return &Info;
}
PTypeInfo TypeInfoOf_(uint8_t*) {
    static const TTypeInfo Info = IntegerInfo<uint8_t>(tkInteger, "Byte", otUByte);
    return &Info;
}
PTypeInfo TypeInfoOf_(int16_t*) {
    static const TTypeInfo Info = IntegerInfo<int16_t>(tkInteger, "SmallInt", otSWord);
    return &Info;
}
PTypeInfo TypeInfoOf_(uint16_t*) {
    static const TTypeInfo Info = IntegerInfo<uint16_t>(tkInteger, "Word", otUWord);
    return &Info;
}
PTypeInfo TypeInfoOf_(int32_t*) {
    static const TTypeInfo Info = IntegerInfo<int32_t>(tkInteger, "Integer", otSLong);
    return &Info;
}
PTypeInfo TypeInfoOf_(uint32_t*) {
    static const TTypeInfo Info = IntegerInfo<uint32_t>(tkInteger, "Cardinal", otULong);
    return &Info;
}
PTypeInfo TypeInfoOf_(int64_t*) {
    static const TTypeInfo Info = IntegerInfo<int64_t>(tkInt64, "Int64", otSLong);
    return &Info;
}
PTypeInfo TypeInfoOf_(char*) {
    static const TTypeInfo Info = MakeOrdTypeInfo(tkChar, "AnsiChar", otUByte, 0, 255);
    return &Info;
}
PTypeInfo TypeInfoOf_(char16_t*) {
    static const TTypeInfo Info = MakeOrdTypeInfo(tkWChar, "Char", otUWord, 0, 65535);
    return &Info;
}
PTypeInfo TypeInfoOf_(float*) {
    static const TTypeInfo Info = FloatInfo("Single", ftSingle);
    return &Info;
}
PTypeInfo TypeInfoOf_(double*) {
    static const TTypeInfo Info = FloatInfo("Double", ftDouble);
    return &Info;
}
PTypeInfo TypeInfoOf_(long double*) {
    static const TTypeInfo Info = FloatInfo("Extended", ftExtended);
    return &Info;
}
PTypeInfo TypeInfoOf_(std::string*) {
    // Strings carry only a kind and a name; the other fields keep their defaults.
    static const TTypeInfo Info = [] {
        TTypeInfo I;
        I.Kind = tkUString;
        I.Name = "string";
        return I;
    }();
    return &Info;
}
