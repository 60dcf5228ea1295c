// A class that publishes a member twice is refused when it registers, with the class and the
// member named; a descendant redeclaring its ancestor's property is no such mistake.
#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/Publisher.h"

#include <gtest/gtest.h>

namespace {
// "Other" is a distinct name for the same field, so only the case-insensitive repeat "VALUE" is a
// duplicate, and the refusal message names that later spelling.
class TTwiceProperty : public TObject {
    RVX_CLASS(TTwiceProperty, TObject)
public:
    int FValue = 0;
    static void Publish(TPublisher<TTwiceProperty>& P) {
        P.Property("Value", &TTwiceProperty::FValue);
        P.Property("Other", &TTwiceProperty::FValue);
        P.Property("VALUE", &TTwiceProperty::FValue); // names ignore case
    }
};

class TTwiceField : public TObject {
    RVX_CLASS(TTwiceField, TObject)
public:
    TObject* FPart = nullptr;
    static void Publish(TPublisher<TTwiceField>& P) {
        P.Field("Part", &TTwiceField::FPart);
        P.Field("Part", &TTwiceField::FPart);
    }
};

// The two methods differ, but their names differ only in case, so they collide and the message
// names the second spelling, "run".
class TTwiceMethod : public TObject {
    RVX_CLASS(TTwiceMethod, TObject)
public:
    void Run(TObject*) {}
    void Other(TObject*) {}
    static void Publish(TPublisher<TTwiceMethod>& P) {
        P.Method<&TTwiceMethod::Run>("Run");
        P.Method<&TTwiceMethod::Other>("run");
    }
};

class TBase : public TObject {
    RVX_CLASS(TBase, TObject)
public:
    int FValue = 0;
    static void Publish(TPublisher<TBase>& P) { P.Property("Value", &TBase::FValue).Default(0); }
};

// Redeclares the inherited Value with a new default of 7; the test expects this to replace the
// ancestor's entry rather than being refused.
class TRedeclaring : public TBase {
    RVX_CLASS(TRedeclaring, TBase)
public:
    static void Publish(TPublisher<TRedeclaring>& P) {
        P.Property("Value", &TRedeclaring::FValue).Default(7);
    }
};
} // namespace

// Each bad class must fail in RegisterClass with EFilerError naming the class and the repeated
// member. The second attempt must give the same message, and afterwards GetClass still finds no
// class by that name.
TEST(PublishedTwice, TheClassIsRefusedWhenItRegisters) {
    const std::pair<TClass, const char*> Cases[] = {
        {TTwiceProperty::StaticClass(), "Class TTwiceProperty publishes VALUE twice"},
        {TTwiceField::StaticClass(), "Class TTwiceField publishes Part twice"},
        {TTwiceMethod::StaticClass(), "Class TTwiceMethod publishes run twice"},
    };
    for (const auto& [Class, Message] : Cases) {
        SCOPED_TRACE(Class->ClassName());
        for (int Attempt = 0; Attempt < 2; ++Attempt) { // and again, the same way
            try {
                RegisterClass(Class);
                ADD_FAILURE() << "registered";
            } catch (const EFilerError& E) {
                EXPECT_EQ(E.Message(), Message);
            }
        }
        EXPECT_EQ(GetClass(Class->ClassName()), nullptr);
    }
}

// The redeclared property replaces the inherited one rather than adding a second entry, and it
// carries the new default. Both classes are unregistered at the end, so the registration does not
// outlast the test.
TEST(PublishedTwice, ADescendantMayRedeclareItsAncestorsProperty) {
    RegisterClasses({TBase::StaticClass(), TRedeclaring::StaticClass()});
    const TPropList& Props = TRedeclaring::StaticClass()->PropInfos();
    ASSERT_EQ(Props.size(), 1u);
    EXPECT_EQ(Props[0]->Default, 7);
    UnRegisterClass(TRedeclaring::StaticClass());
    UnRegisterClass(TBase::StaticClass());
}
