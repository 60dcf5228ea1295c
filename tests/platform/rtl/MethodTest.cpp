// Method values: the same method always has the same code, names resolve both ways through the
// published method table (which can be replaced for a while), and handler ids are never called.
#include "rtl/PropAccess.h"

#include <gtest/gtest.h>

namespace {

using TCountEvent = TEvent<TObject*, int&>;

// Publishes an event property and two handlers matching its signature; Unrelated stays
// unpublished, so the method table must not find it.
class THandlers : public TObject {
    RVX_CLASS(THandlers, TObject)
public:
    int Calls = 0;
    TCountEvent FOnCount;
    // Counts its calls so that a test can tell the event reached this object's method, not merely
    // some code with the same effect on Value.
    void AddOne(TObject*, int& Value) {
        ++Calls;
        Value += 1;
    }
    void AddTwo(TObject*, int& Value) { Value += 2; }
    void Unrelated(TObject*) {}
    static void Publish(TPublisher<THandlers>& P) {
        P.Property("OnCount", &THandlers::FOnCount);
        P.Method<&THandlers::AddOne>("AddOne");
        P.Method<&THandlers::AddTwo>("AddTwo");
    }
};

class TMoreHandlers : public THandlers {
    RVX_CLASS(TMoreHandlers, THandlers)
public:
    void AddTen(TObject*, int& Value) { Value += 10; }
    static void Publish(TPublisher<TMoreHandlers>& P) {
        P.Method<&TMoreHandlers::AddTen>("AddTen");
    }
};

// MakeEvent binds a published method to an object. Two events built for the same method and object
// compare equal, while a different method yields different code.
TEST(MethodTest, EventsCallTheirMethodOnTheirObject) {
    THandlers H;
    H.FOnCount = MakeEvent<&THandlers::AddOne>(&H);
    int Value = 0;
    H.FOnCount(&H, Value);
    EXPECT_EQ(Value, 1);
    EXPECT_EQ(H.Calls, 1);
    EXPECT_EQ(MakeEvent<&THandlers::AddOne>(&H), H.FOnCount);
    EXPECT_NE(MakeEvent<&THandlers::AddTwo>(&H).Method().Code, H.FOnCount.Method().Code);
}

TEST(MethodTest, HandlerIdsAreAssignedButNeverCalled) {
    THandlers H;
    // Tries ids 1, 200 and 65535, covering the low end and the top of the 16-bit range. Assigning
    // nullptr afterwards clears the event.
    for (uintptr_t Id : {uintptr_t{1}, uintptr_t{200}, uintptr_t{65535}}) {
        H.FOnCount = TCountEvent(TMethod{reinterpret_cast<void*>(Id), nullptr});
        EXPECT_TRUE(H.FOnCount.Assigned());
        int Value = 0;
        H.FOnCount(&H, Value); // must not jump to a small address
        EXPECT_EQ(Value, 0);
    }
    H.FOnCount = nullptr;
    EXPECT_FALSE(H.FOnCount.Assigned());
}

// Name lookup ignores case ("addone" finds AddOne) and reaches the ancestor's table from the
// descendant. An unpublished method gives nullptr, and a null code gives an empty name.
TEST(MethodTest, MethodTableResolvesNamesAndCodesThroughAncestors) {
    TMoreHandlers H;
    void* AddOne = H.MethodAddress("addone");
    ASSERT_NE(AddOne, nullptr);
    EXPECT_EQ(AddOne, MethodCode<&THandlers::AddOne>());
    EXPECT_EQ(H.MethodName(AddOne), "AddOne");
    EXPECT_EQ(H.MethodName(H.MethodAddress("AddTen")), "AddTen");
    EXPECT_EQ(H.MethodAddress("Unrelated"), nullptr);
    EXPECT_EQ(H.MethodName(nullptr), "");

    // A method value set through the type information calls the named method.
    SetMethodProp(&H, "OnCount", TMethod{H.MethodAddress("AddTen"), static_cast<TObject*>(&H)});
    int Value = 0;
    H.FOnCount(&H, Value);
    EXPECT_EQ(Value, 10);
    EXPECT_EQ(GetMethodProp(&H, "OnCount").Code, MethodCode<&TMoreHandlers::AddTen>());
    EXPECT_EQ(H.ClassType()->FindMethod("AddTwo")->Signature,
              GetPropInfo(&H, "OnCount")->PropType->Signature);
}

// Copies the class's table, adds an entry with code 7 and installs the copy, so lookups see both
// the added name and the copied ones. An empty replacement leaves the class without a table of its
// own, while lookups still reach the ancestor. RestoreMethodTable brings back the table the class
// had before, dropping Button1Click.
TEST(MethodTest, ReplacedMethodTableIsInForceUntilRestored) {
    TClass C = TMoreHandlers::StaticClass();
    auto Built = std::make_shared<TMethodTable>(*C->MethodTable());
    Built->Add({"Button1Click", reinterpret_cast<void*>(uintptr_t{7}), nullptr});
    C->ReplaceMethodTable(Built);
    EXPECT_EQ(C->MethodName(reinterpret_cast<void*>(uintptr_t{7})), "Button1Click");
    EXPECT_EQ(C->MethodName(MethodCode<&TMoreHandlers::AddTen>()), "AddTen");

    C->ReplaceMethodTable(std::make_shared<TMethodTable>());
    EXPECT_EQ(C->MethodTable(), nullptr); // an empty table means no table
    EXPECT_EQ(C->MethodName(MethodCode<&THandlers::AddOne>()), "AddOne"); // ancestor still there

    C->RestoreMethodTable();
    EXPECT_EQ(C->MethodName(reinterpret_cast<void*>(uintptr_t{7})), "");
    EXPECT_EQ(C->MethodAddress("AddTen"), MethodCode<&TMoreHandlers::AddTen>());
}

} // namespace
