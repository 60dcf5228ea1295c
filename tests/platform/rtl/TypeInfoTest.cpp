// Published properties of every kind: declared once, read and written through the type
// information, with defaults, stored rules, sorting and redeclaration in a descendant.
#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"

#include <gtest/gtest.h>

// Gives TFruit, TFruits and TTestEvent type information under the names KindsAndTypeNames expects;
// the event type also carries a parameter list text.
RVX_ENUM(TFruit, frApple, frPear, frPlum)
RVX_SET(TFruits, TFruit)
using TTestEvent = TEvent<TObject*, int&>;
RVX_EVENT_TYPE(TTestEvent, "Sender: TObject; var Value: Integer")

namespace {

// Publishes one property of each kind the accessors handle. Visible is published first, so the
// order tests see it first even though its field is declared later. Caption goes through a getter
// and setter, and the setter counts its calls in FSetCalls, so a test can tell that writes went
// through SetCaption. Ratio is stored only while IsRatioStored holds.
class TSample : public TObject {
    RVX_CLASS(TSample, TObject)
public:
    int32_t FCount = 0;
    char16_t FLetter = u'A';
    TFruit FFruit = frApple;
    TFruits FBasket;
    long double FRatio = 0;
    std::string FCaption;
    TSample* FBuddy = nullptr;
    TTestEvent FOnPoke;
    int64_t FBig = 0;
    bool FVisible = true;
    int FSetCalls = 0;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) {
        FCaption = Value;
        ++FSetCalls;
    }
    bool IsRatioStored() const { return FRatio != 1; }

    void Poke(TObject* Sender, int& Value) { Value += Sender == this ? 10 : 1; }

    static void Publish(TPublisher<TSample>& P) {
        P.Property("Visible", &TSample::FVisible).Default(true);
        P.Property("Count", &TSample::FCount).Default(0);
        P.Property("Letter", &TSample::FLetter);
        P.Property("Fruit", &TSample::FFruit).Default(frPear);
        P.Property("Basket", &TSample::FBasket).Default({frApple});
        P.Property("Ratio", &TSample::FRatio).Stored(&TSample::IsRatioStored);
        P.Property("Caption", &TSample::Caption, &TSample::SetCaption);
        P.Property("Buddy", &TSample::FBuddy);
        P.Property("OnPoke", &TSample::FOnPoke);
        P.Property("Big", &TSample::FBig);
        P.Method<&TSample::Poke>("Poke");
    }
};

// Redeclares Count with a default of 5 to match the constructor, and publishes Extra with
// Stored(false).
class TDerivedSample : public TSample {
    RVX_CLASS(TDerivedSample, TSample)
public:
    bool FExtra = false;
    TDerivedSample() { FCount = 5; }
    static void Publish(TPublisher<TDerivedSample>& P) {
        P.Property("Count", &TDerivedSample::FCount).Default(5);
        P.Property("Extra", &TDerivedSample::FExtra).Stored(false);
    }
};

// Publishes nothing of its own, so its property list is all inherited from TSample.
class TUnpublished : public TSample {
    RVX_CLASS(TUnpublished, TSample)
};

// Enum names are matched without regard to case ("FRPLUM"), and set text may have spaces after
// commas. GetSetProp with true wraps the result in brackets without spaces. GetStrProp finds
// "caption" regardless of case. FSetCalls of 1 shows the single write went through SetCaption.
TEST(TypeInfoTest, EveryKindRoundTripsThroughTheAccessors) {
    TSample S, Other;
    SetOrdProp(&S, "Count", 42);
    SetOrdProp(&S, "Letter", u'Z');
    SetEnumProp(&S, GetPropInfo(&S, "Fruit"), "FRPLUM");
    SetSetProp(&S, GetPropInfo(&S, "Basket"), "[frPear, frPlum]");
    SetFloatProp(&S, GetPropInfo(&S, "Ratio"), 2.5L);
    SetStrProp(&S, "Caption", "Hello");
    SetObjectProp(&S, GetPropInfo(&S, "Buddy"), &Other);
    SetOrdProp(&S, "Big", int64_t{1} << 40);

    EXPECT_EQ(S.FCount, 42);
    EXPECT_EQ(S.FLetter, u'Z');
    EXPECT_EQ(S.FFruit, frPlum);
    EXPECT_EQ(S.FBasket, (TFruits{frPear, frPlum}));
    EXPECT_EQ(S.FRatio, 2.5L);
    EXPECT_EQ(S.FCaption, "Hello");
    EXPECT_EQ(S.FSetCalls, 1);
    EXPECT_EQ(S.FBuddy, &Other);
    EXPECT_EQ(S.FBig, int64_t{1} << 40);

    EXPECT_EQ(GetEnumProp(&S, GetPropInfo(&S, "Fruit")), "frPlum");
    EXPECT_EQ(GetSetProp(&S, GetPropInfo(&S, "Basket"), true), "[frPear,frPlum]");
    EXPECT_EQ(GetStrProp(&S, "caption"), "Hello");
    EXPECT_EQ(GetObjectProp(&S, "Buddy"), &Other);
    EXPECT_EQ(GetInt64Prop(&S, GetPropInfo(&S, "Big")), int64_t{1} << 40);
}

// A bool maps to an enumeration named Boolean, int32_t to Integer, char16_t to Char, long double
// to Extended, std::string to a Unicode string kind and int64_t to Int64. A class property's type
// resolves to the class itself, and a set type's CompType is its element enum.
TEST(TypeInfoTest, KindsAndTypeNames) {
    struct Case {
        const char* Prop;
        TTypeKind Kind;
        const char* TypeName;
    };
    const Case Cases[] = {
        {"Visible", tkEnumeration, "Boolean"}, {"Count", tkInteger, "Integer"},
        {"Letter", tkWChar, "Char"},           {"Fruit", tkEnumeration, "TFruit"},
        {"Basket", tkSet, "TFruits"},          {"Ratio", tkFloat, "Extended"},
        {"Caption", tkUString, "string"},      {"Buddy", tkClass, "TSample"},
        {"OnPoke", tkMethod, "TTestEvent"},    {"Big", tkInt64, "Int64"},
    };
    for (const Case& C : Cases) {
        PPropInfo P = GetPropInfo(TSample::StaticClass(), C.Prop);
        ASSERT_NE(P, nullptr) << C.Prop;
        EXPECT_EQ(P->Kind(), C.Kind) << C.Prop;
        EXPECT_EQ(P->PropType->Name, C.TypeName) << C.Prop;
    }
    EXPECT_EQ(GetPropInfo(TSample::StaticClass(), "Buddy")->PropType->ClassType(),
              TSample::StaticClass());
    EXPECT_EQ(TypeInfo<TFruits>()->CompType, TypeInfo<TFruit>());
}

// Defaults are held as int64_t values: an enum's is its ordinal, and a set's is its bit mask, so
// {frApple} with ordinal 0 gives 1. A property without Default() has no value. Ratio's stored
// state follows IsRatioStored, and Stored(false) makes Extra unstored.
TEST(TypeInfoTest, DefaultsAndStoredRules) {
    TSample S;
    PPropInfo Ratio = GetPropInfo(&S, "Ratio");
    EXPECT_EQ(GetPropInfo(&S, "Fruit")->Default, int64_t{frPear});
    EXPECT_EQ(GetPropInfo(&S, "Basket")->Default, int64_t{1});
    EXPECT_FALSE(GetPropInfo(&S, "Letter")->Default.has_value());
    S.FRatio = 1;
    EXPECT_FALSE(IsStoredProp(&S, Ratio));
    S.FRatio = 3;
    EXPECT_TRUE(IsStoredProp(&S, Ratio));
    TDerivedSample D;
    EXPECT_FALSE(IsStoredProp(&D, GetPropInfo(&D, "Extra")));
}

TEST(TypeInfoTest, PropertyListsKeepDeclarationOrderAndSortWithoutRegardToCase) {
    const TPropList& Declared = TDerivedSample::StaticClass()->PropInfos();
    std::vector<std::string> Names;
    for (PPropInfo P : Declared)
        Names.push_back(P->Name);
    // The redeclared Count keeps its ancestor's place; Extra comes last.
    EXPECT_EQ(Names,
              (std::vector<std::string>{"Visible", "Count", "Letter", "Fruit", "Basket", "Ratio",
                                        "Caption", "Buddy", "OnPoke", "Big", "Extra"}));
    // A redeclared default belongs to its own class: the descendant sees 5 and the ancestor keeps
    // 0.
    EXPECT_EQ(GetPropInfo(TDerivedSample::StaticClass(), "Count")->Default, int64_t{5});
    EXPECT_EQ(GetPropInfo(TSample::StaticClass(), "Count")->Default, int64_t{0});

    Names.clear();
    // GetPropList keeps only the listed kinds and sorts them by name, so Buddy, OnPoke and Ratio
    // come out alphabetically although Ratio was declared first.
    for (PPropInfo P : GetPropList(TUnpublished::StaticClass(), {tkMethod, tkClass, tkFloat}))
        Names.push_back(P->Name);
    EXPECT_EQ(Names, (std::vector<std::string>{"Buddy", "OnPoke", "Ratio"}));
}

// Reading a string from an integer property, or naming a missing property, raises EPropertyError.
// An unknown enum or set element name raises EPropertyConvertError, and an object not derived from
// the property's class raises EInvalidCast.
TEST(TypeInfoTest, WrongUseRaisesClearErrors) {
    TSample S;
    EXPECT_THROW(GetStrProp(&S, "Count"), EPropertyError);
    EXPECT_THROW(SetOrdProp(&S, "NoSuchProperty", 1), EPropertyError);
    EXPECT_THROW(SetEnumProp(&S, GetPropInfo(&S, "Fruit"), "frBanana"), EPropertyConvertError);
    EXPECT_THROW(SetSetProp(&S, GetPropInfo(&S, "Basket"), "[frKiwi]"), EPropertyConvertError);
    TObject Plain;
    EXPECT_THROW(SetObjectProp(&S, GetPropInfo(&S, "Buddy"), &Plain), EInvalidCast);
    try {
        SetOrdProp(&S, "Nope", 1);
    } catch (const EPropertyError& E) {
        EXPECT_EQ(E.Message(), "Property Nope does not exist");
    }
}

// ClassName is taken from the class record, so after ReplaceClassName the instances created
// afterwards report the new name. RestoreClassName returns to the declared name even after several
// replacements.
TEST(TypeInfoTest, ClassMetaObjects) {
    TDerivedSample D;
    TObject& AsObject = D;
    EXPECT_EQ(AsObject.ClassName(), "TDerivedSample");
    EXPECT_EQ(AsObject.ClassType()->ClassParent(), TSample::StaticClass());
    EXPECT_TRUE(D.InheritsFrom(TObject::StaticClass()));
    EXPECT_FALSE(TSample::StaticClass()->InheritsFrom(TDerivedSample::StaticClass()));
    // No component constructor: such classes cannot be created by name.
    EXPECT_EQ(TSample::StaticClass()->Constructor(), nullptr);

    TClass C = TSample::StaticClass();
    C->ReplaceClassName("TRenamed");
    EXPECT_EQ(TSample().ClassName(), "TRenamed");
    C->ReplaceClassName("TAgain");
    C->RestoreClassName();
    EXPECT_EQ(TSample().ClassName(), "TSample");
}

} // namespace
