// Design object lists: content operations, one notification per change in listener order then
// OnChange, update brackets, errors, and listeners that change the listener list while called.
#include "objects/RVXDsgObjects.h"

#include "classes/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by every recorder and by the host's OnChange handler; each entry is "Name:Count", so one
// vector shows both the order of the notifications and the list's count at each one. SetUp clears
// it before each test.
std::vector<std::string> Log;

// Listener that logs its name with the sender's count at the moment it is called, then runs React.
// Tests set React to change the listener list, or to throw, from inside a notification.
class TRecorder : public IRVXDsgObjsNotifier {
    RVX_CLASS(TRecorder, IRVXDsgObjsNotifier)
public:
    explicit TRecorder(std::string AName) : Name(std::move(AName)) {}
    void Changed(TRVXDesignObjects* ASender) override {
        Log.push_back(Name + ":" + std::to_string(ASender->Count()));
        if (React)
            React();
    }
    std::string Name;
    std::function<void()> React;
};

class THost : public TComponent {
    RVX_CLASS(THost, TComponent)
public:
    using TComponent::TComponent;
    // Bound as the list's OnChange in SetUp. It logs the count with an "OnChange:" prefix, so the
    // expected logs show OnChange coming after every registered listener.
    void ListChanged(TObject* Sender) {
        Log.push_back("OnChange:" +
                      std::to_string(static_cast<TRVXDesignObjects*>(Sender)->Count()));
    }
};

class TLeaf : public TComponent {
    RVX_CLASS(TLeaf, TComponent)
public:
    using TComponent::TComponent;
};

// A component that empties the list and unregisters a listener when it hears the list go, as
// a designer may.
class TCleaner : public TComponent {
    RVX_CLASS(TCleaner, TComponent)
public:
    using TComponent::TComponent;
    // Set by the test before FreeNotification. Notification clears the list, unregisters Listener
    // and then resets Watched to nullptr, so a null Watched afterwards proves the opRemove
    // arrived.
    TRVXDesignObjects* Watched = nullptr;
    IRVXDsgObjsNotifier* Listener = nullptr;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Watched) {
            Watched->Clear();
            Watched->RemoveNotifier(Listener);
            Watched = nullptr;
        }
    }
};

struct DesignObjectsTest : ::testing::Test {
    // First is registered before Second, which fixes the order Once expects. OnChange is bound
    // last.
    void SetUp() override {
        Log.clear();
        List->AddNotifier(&First);
        List->AddNotifier(&Second);
        List->OnChange = MakeEvent<&THost::ListChanged>(Host.get());
    }
    // Host is declared before List because members are built in declaration order, and List is
    // created with Host as its owner.
    TOwnedPtr<THost> Host{THost::Create(nullptr)};
    TOwnedPtr<TRVXDesignObjects> List{TRVXDesignObjects::Create(Host.get())};
    TRecorder First{"First"}, Second{"Second"};
    // A, B and C have no owner; they serve only as distinct pointers stored in the list.
    TOwnedPtr<TLeaf> A{TLeaf::Create(nullptr)}, B{TLeaf::Create(nullptr)},
        C{TLeaf::Create(nullptr)};
};

// The log of exactly one notification at a given count: each listener in registration order, then
// OnChange. For example, Once(3) gives {"First:3", "Second:3", "OnChange:3"}.
std::vector<std::string> Once(int Count) {
    std::string N = std::to_string(Count);
    return {"First:" + N, "Second:" + N, "OnChange:" + N};
}

TEST_F(DesignObjectsTest, EveryContentChangeNotifiesOnceListenersFirst) {
    struct Case {
        const char* What;
        std::function<void(DesignObjectsTest&)> Change;
        int CountAfter;
    };
    // Every case starts from [A, B], and CountAfter is the count each listener must see. "Add
    // duplicate" and "Add null" both grow the list to 3. "Remove absent" still notifies at 2.
    // SetItems replaces the content with C, C, A (3 items, duplicate kept). SetOne leaves 1.
    // CopyFrom appends one item to the two (3).
    const Case Cases[] = {
        {"Add", [](DesignObjectsTest& T) { T.List->Add(T.A.get()); }, 3},
        {"Add duplicate", [](DesignObjectsTest& T) { T.List->Add(T.B.get()); }, 3},
        {"Add null", [](DesignObjectsTest& T) { T.List->Add(nullptr); }, 3},
        {"Delete", [](DesignObjectsTest& T) { T.List->Delete(0); }, 1},
        {"Remove present", [](DesignObjectsTest& T) { T.List->Remove(T.A.get()); }, 1},
        {"Remove absent", [](DesignObjectsTest& T) { T.List->Remove(T.C.get()); }, 2},
        {"Clear", [](DesignObjectsTest& T) { T.List->Clear(); }, 0},
        {"SetOne", [](DesignObjectsTest& T) { T.List->SetOne(T.C.get()); }, 1},
        {"SetItems",
         [](DesignObjectsTest& T) {
             TList Items;
             Items.Add(T.C.get());
             Items.Add(T.C.get());
             Items.Add(T.A.get());
             T.List->SetItems(&Items);
         },
         3},
        {"CopyFrom",
         [](DesignObjectsTest& T) {
             TOwnedPtr<TRVXDesignObjects> Other(TRVXDesignObjects::Create(nullptr));
             Other->Add(T.C.get());
             T.List->CopyFrom(Other.get());
         },
         3},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.What);
        // The reset to [A, B] is bracketed so it notifies only once, at EndUpdate, and the
        // Log.clear() after it drops that notification, leaving only the case's own.
        List->BeginUpdate();
        List->Clear();
        List->Add(A.get());
        List->Add(B.get());
        List->EndUpdate();
        Log.clear();
        Each.Change(*this);
        EXPECT_EQ(Log, Once(Each.CountAfter));
    }
    // An empty list cleared still notifies.
    List->Clear();
    Log.clear();
    List->Clear();
    EXPECT_EQ(Log, Once(0));
}

TEST_F(DesignObjectsTest, ContentKeepsOrderDuplicatesAndNulls) {
    List->Add(A.get());
    List->Add(A.get());
    List->Add(nullptr);
    List->Add(B.get());
    EXPECT_EQ(List->Count(), 4);
    EXPECT_EQ(List->IndexOf(A.get()), 0);
    EXPECT_EQ(List->IndexOf(nullptr), 2);
    EXPECT_EQ(List->IndexOf(C.get()), -1);
    // [A, A, null, B] becomes [A, null, B], so index 0 still holds the second A and B moves to
    // index 2.
    List->Remove(A.get()); // the first occurrence only
    EXPECT_EQ(List->Count(), 3);
    EXPECT_EQ((*List)[0], A.get());
    EXPECT_EQ(List->Item(2), B.get());

    // CopyFrom appends (2 into 3 gives 5); copying a list into itself doubles it once.
    TOwnedPtr<TRVXDesignObjects> Other(TRVXDesignObjects::Create(nullptr));
    Other->Add(C.get());
    Other->Add(A.get());
    // [A, null, B] followed by [C, A] gives five items, with C landing at index 3.
    List->CopyFrom(Other.get());
    EXPECT_EQ(List->Count(), 5);
    EXPECT_EQ(List->Item(3), C.get());
    // Other is [C, A], and copying it into itself gives [C, A, C, A]; the append stops after the
    // two items that were there.
    Other->CopyFrom(Other.get());
    EXPECT_EQ(Other->Count(), 4);
    EXPECT_EQ(Other->Item(2), C.get());
}

// GetItems appends every entry behind C, including the string list and the null, giving 5 items.
// GetComps appends only the entries that are components, skipping the string list and the null,
// giving [C, A, B].
TEST_F(DesignObjectsTest, GetItemsAndGetCompsAppendBehindWhatIsThere) {
    TOwnedPtr<TStringList> NotAComponent(TStringList::Create());
    List->Add(A.get());
    List->Add(NotAComponent.get());
    List->Add(nullptr);
    List->Add(B.get());

    TList Items, Comps;
    Items.Add(C.get());
    Comps.Add(C.get());
    List->GetItems(&Items);
    List->GetComps(&Comps);
    ASSERT_EQ(Items.Count(), 5);
    EXPECT_EQ(Items[0], C.get());
    EXPECT_EQ(Items[2], static_cast<TPersistent*>(NotAComponent.get()));
    ASSERT_EQ(Comps.Count(), 3);
    EXPECT_EQ(Comps[0], C.get());
    EXPECT_EQ(Comps[1], A.get());
    EXPECT_EQ(Comps[2], B.get());
}

TEST_F(DesignObjectsTest, BadIndexRaisesAndChangesNothing) {
    List->Add(A.get());
    Log.clear();
    // With one item, -1, 1 (equal to Count) and 100 are all out of range. Delete must raise
    // EListError with the index in its message, and Item must raise as well.
    for (int Index : {-1, 1, 100}) {
        try {
            List->Delete(Index);
            // Reached only if Delete did not raise.
            ADD_FAILURE() << Index;
        } catch (const EListError& E) {
            EXPECT_EQ(E.Message(), "List index out of bounds (" + std::to_string(Index) + ")");
        }
        EXPECT_THROW(List->Item(Index), EListError);
    }
    // After all the failed calls, the one item is still there and no listener and no OnChange was
    // called.
    EXPECT_EQ(List->Count(), 1);
    EXPECT_TRUE(Log.empty());
}

TEST_F(DesignObjectsTest, UpdateBracketsHoldBackOneNotification) {
    List->BeginUpdate();
    List->Add(A.get());
    List->Add(B.get());
    EXPECT_TRUE(Log.empty());
    List->EndUpdate();
    EXPECT_EQ(Log, Once(2));

    // Nested: only the outermost EndUpdate notifies.
    Log.clear();
    List->BeginUpdate();
    List->BeginUpdate();
    // The list goes from [A, B] to [B], at bracket depth 2.
    List->Delete(0);
    List->EndUpdate();
    EXPECT_TRUE(Log.empty());
    List->EndUpdate();
    EXPECT_EQ(Log, Once(1));

    // A bracket without a change notifies nothing.
    Log.clear();
    List->BeginUpdate();
    List->EndUpdate();
    EXPECT_TRUE(Log.empty());

    // An unmatched EndUpdate leaves the count negative: changes are only recorded until a
    // BeginUpdate and an EndUpdate bring it back to 0.
    List->EndUpdate();
    // The count is -1 here, so this Add of C (giving [B, C]) is recorded but not reported.
    // BeginUpdate then brings the count to 0 without reporting anything. The next
    // BeginUpdate/EndUpdate pair reports the recorded change at count 2.
    List->Add(C.get());
    List->BeginUpdate();
    EXPECT_TRUE(Log.empty());
    List->BeginUpdate();
    List->EndUpdate();
    EXPECT_EQ(Log, Once(2));
}

TEST_F(DesignObjectsTest, ListenersRegisterOnceAndUnregister) {
    // First is already registered by SetUp, and one Add still produces a single First entry.
    List->AddNotifier(&First);
    List->Add(A.get());
    EXPECT_EQ(Log, Once(1));
    Log.clear();
    List->RemoveNotifier(&First);
    List->RemoveNotifier(&First); // absent: nothing
    List->Add(A.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"Second:2", "OnChange:2"}));
}

// Round one: First removes Second and adds Third, so neither of them is called, and the log is
// First then OnChange. Round two: the listeners are [First, Third]; First removes itself while
// being called, yet Third is still called. Round three: only Third is left.
TEST_F(DesignObjectsTest, ListenersMayChangeTheListenerListWhileCalled) {
    TRecorder Third("Third");
    // First removes Second (not called any more this round) and adds Third (called from the
    // next change on); Second's removal does not skip anybody.
    First.React = [&] {
        List->RemoveNotifier(&Second);
        List->AddNotifier(&Third);
    };
    List->Add(A.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"First:1", "OnChange:1"}));
    Log.clear();
    First.React = [&] {
        List->RemoveNotifier(&First);
    };
    List->Add(B.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"First:2", "Third:2", "OnChange:2"}));
    Log.clear();
    List->Add(C.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"Third:3", "OnChange:3"}));
}

// The exception from First leaves Add, so Second and OnChange are not called, but A stays in the
// list. After React is reset, the next Add reaches every listener at count 2.
TEST_F(DesignObjectsTest, AListenerThatRaisesStopsTheRestButTheChangeStands) {
    First.React = [] {
        throw Exception("listener failed");
    };
    EXPECT_THROW(List->Add(A.get()), Exception);
    EXPECT_EQ(Log, (std::vector<std::string>{"First:1"}));
    EXPECT_EQ(List->Count(), 1);
    // The walk ended cleanly: the next change reaches everybody again.
    First.React = nullptr;
    Log.clear();
    List->Add(B.get());
    EXPECT_EQ(Log, Once(2));
}

TEST_F(DesignObjectsTest, NothingIsToldWhileTheListIsDestroyed) {
    // Cleaner follows List through FreeNotification, so destroying List sends it opRemove. Its
    // handler then calls Clear and RemoveNotifier on the list being destroyed. Watched becoming
    // null proves the handler ran, and an empty log shows that nobody was notified during
    // destruction.
    TOwnedPtr<TCleaner> Cleaner(TCleaner::Create(nullptr));
    Cleaner->Watched = List.get();
    Cleaner->Listener = &First;
    Cleaner->FreeNotification(List.get());
    List->Add(A.get());
    Log.clear();
    List.reset();
    EXPECT_EQ(Cleaner->Watched, nullptr);
    EXPECT_TRUE(Log.empty());
}

TEST_F(DesignObjectsTest, OnChangeIsPublished) {
    // OnChange is looked up among the class's published properties, and its type kind must be
    // tkMethod.
    PPropInfo Info = TRVXDesignObjects::StaticClass()->FindPropInfo("OnChange");
    ASSERT_NE(Info, nullptr);
    EXPECT_EQ(Info->PropType->Kind, tkMethod);
}

} // namespace
