// Access to published properties by record or by name, as the platform's type-information unit:
// GetOrdProp, SetStrProp, GetMethodProp, GetPropList ... Unknown names raise EPropertyError
// "Property %s does not exist".
#pragma once

#include "Object.h"

#include <string>
#include <string_view>

PPropInfo GetPropInfo(TClass Class, std::string_view Name);
PPropInfo GetPropInfo(const TObject* Instance, std::string_view Name);
// Published properties of the kinds given, sorted by name without regard to case.
TPropList GetPropList(const TObject* Instance, TTypeKinds Kinds = tkProperties);
TPropList GetPropList(TClass Class, TTypeKinds Kinds = tkProperties);

bool IsStoredProp(TObject* Instance, PPropInfo PropInfo);

int64_t GetOrdProp(TObject* Instance, PPropInfo PropInfo);
void SetOrdProp(TObject* Instance, PPropInfo PropInfo, int64_t Value);
int64_t GetInt64Prop(TObject* Instance, PPropInfo PropInfo);
void SetInt64Prop(TObject* Instance, PPropInfo PropInfo, int64_t Value);
std::string GetEnumProp(TObject* Instance, PPropInfo PropInfo);
void SetEnumProp(TObject* Instance, PPropInfo PropInfo, std::string_view Value);
std::string GetSetProp(TObject* Instance, PPropInfo PropInfo, bool Brackets = false);
void SetSetProp(TObject* Instance, PPropInfo PropInfo, std::string_view Value);
long double GetFloatProp(TObject* Instance, PPropInfo PropInfo);
void SetFloatProp(TObject* Instance, PPropInfo PropInfo, long double Value);
std::string GetStrProp(TObject* Instance, PPropInfo PropInfo);
void SetStrProp(TObject* Instance, PPropInfo PropInfo, const std::string& Value);
TObject* GetObjectProp(TObject* Instance, PPropInfo PropInfo);
void SetObjectProp(TObject* Instance, PPropInfo PropInfo, TObject* Value);
TMethod GetMethodProp(TObject* Instance, PPropInfo PropInfo);
void SetMethodProp(TObject* Instance, PPropInfo PropInfo, const TMethod& Value);

// The same by property name.
PPropInfo FindPropInfo(const TObject* Instance, std::string_view Name); // raises when unknown
int64_t GetOrdProp(TObject* Instance, std::string_view Name);
void SetOrdProp(TObject* Instance, std::string_view Name, int64_t Value);
std::string GetStrProp(TObject* Instance, std::string_view Name);
void SetStrProp(TObject* Instance, std::string_view Name, const std::string& Value);
TObject* GetObjectProp(TObject* Instance, std::string_view Name);
TMethod GetMethodProp(TObject* Instance, std::string_view Name);
void SetMethodProp(TObject* Instance, std::string_view Name, const TMethod& Value);
