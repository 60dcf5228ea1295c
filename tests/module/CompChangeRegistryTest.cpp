// The component-change registry and the module's part in it: changes broadcast by a designer
// reach the modules whose root they touch, once per broadcast.
#include "ModuleTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A designer's stand-in: it registers a change procedure under itself.
class TListener : public TComponent {
    RVX_CLASS(TListener, TComponent)
public:
    using TComponent::TComponent;
    std::vector<std::string>* Log = nullptr;
    std::function<void()> React;
    // Logs the listener's name with the number of components, or -1 for a null list, then runs the
    // optional reaction.
    void Changed(TObject*, TList* AComps) {
        Log->push_back(Name() + " " + std::to_string(AComps ? AComps->Count() : -1));
        if (React)
            React();
    }
    void ChangedAgain(TObject*, TList*) { Log->push_back(Name() + " again"); }
};

struct CompChangeRegistryTest : ::testing::Test {
    // Listeners are owned by Owner, so each test's listeners are freed with the fixture.
    TListener* Make(const std::string& AName) {
        auto* L = Named<TListener>(Owner.get(), AName);
        L->Log = &Log;
        return L;
    }
    std::vector<std::string> Log;
    TOwnedPtr<TComponent> Owner{TComponent::Create(nullptr)};
};

TEST_F(CompChangeRegistryTest, ProcsAreCalledInRegistrationOrderAndReplacedInPlace) {
    TCompChangeNotifList List;
    TListener *A = Make("A"), *B = Make("B"), *C = Make("C");
    List.Add(A, MakeEvent<&TListener::Changed>(A));
    List.Add(B, MakeEvent<&TListener::Changed>(B));
    List.Add(C, MakeEvent<&TListener::Changed>(C));
    // Adding under an existing key swaps the procedure but keeps its slot, so A is still called
    // first, and by its new procedure.
    List.Add(A, MakeEvent<&TListener::ChangedAgain>(A)); // same key: replaced, place kept
    EXPECT_EQ(List.Count(), 3);
    TList Comps;
    Comps.Add(A);
    List.CallProcs(nullptr, &Comps);
    EXPECT_EQ(Log, (std::vector<std::string>{"A again", "B 1", "C 1"}));

    Log.clear();
    List.Remove(B);
    // Removing a key that is no longer present changes nothing.
    List.Remove(B); // absent: nothing
    // A null list reaches each procedure as-is, hence the -1 counts.
    List.CallProcs(nullptr, nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"A again", "C -1"}));
}

TEST_F(CompChangeRegistryTest, ProcsMayUnregisterOrRegisterWhileCalled) {
    TCompChangeNotifList List;
    TListener *A = Make("A"), *B = Make("B"), *C = Make("C"), *D = Make("D");
    List.Add(A, MakeEvent<&TListener::Changed>(A));
    List.Add(B, MakeEvent<&TListener::Changed>(B));
    List.Add(C, MakeEvent<&TListener::Changed>(C));
    // B removes itself and C, and adds D: C is skipped, D waits for the next broadcast.
    B->React = [&] {
        // B removes C before the walk reaches it, so C is skipped. D is added during this
        // broadcast but is only called from the next one.
        List.Remove(B);
        List.Remove(C);
        List.Add(D, MakeEvent<&TListener::Changed>(D));
    };
    List.CallProcs(nullptr, nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"A -1", "B -1"}));
    Log.clear();
    List.CallProcs(nullptr, nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"A -1", "D -1"}));
}

TEST_F(CompChangeRegistryTest, ModulesHearChangesUnderTheirRoot) {
    TOwnedPtr<TModuleHost> Host(TModuleHost::Create(nullptr));
    TRVXModule* Module = TRVXModule::Create(Host.get());
    Module->OnCompsModified = MakeEvent<&TModuleHost::CompsModified>(Host.get());
    TOwnedPtr<TComponent> Root(TComponent::Create(nullptr));
    auto* Panel = Named<TComponent>(Root.get(), "Panel1");
    auto* Inner = Named<TButton>(Panel, "Button1");
    TOwnedPtr<TComponent> Stranger(TComponent::Create(nullptr));
    TListener* Designer = Make("Designer");

    struct Case {
        const char* What;
        TObject* Sender;
        std::vector<TComponent*> Comps;
        bool Heard;
    };
    const Case Cases[] = {
        {"no root yet", Designer, {Root.get()}, false},
        {"the root", Designer, {Root.get()}, true},
        {"deep under the root, after a stranger", Designer, {Stranger.get(), Inner}, true},
        {"root and child: still once", Designer, {Root.get(), Panel, Inner}, true},
        {"only strangers", Designer, {Stranger.get(), Designer}, false},
        {"empty", Designer, {}, false},
        {"sent by the module itself", Module, {Root.get()}, false},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.What);
        // The root is set just before the second case, so the first case shows that a module
        // without a root hears nothing.
        if (&Each == &Cases[1])
            Module->SetRoot(Root.get());
        Host->Log.clear();
        TList Comps;
        for (TComponent* C : Each.Comps)
            Comps.Add(C);
        // Whatever the number of components under the root, the host's log must grow by exactly
        // one entry, or none when the root is not touched or the module itself sent the change.
        NotifyCompsChanged(Each.Sender, &Comps);
        EXPECT_EQ(Host->Log.size(), Each.Heard ? 1u : 0u);
    }

    // A freed module has left the registry: broadcasts no longer reach it.
    Host.reset();
    TList Comps;
    Comps.Add(Root.get());
    // The module was owned by Host and freed with it; this broadcast must complete without
    // reaching it.
    NotifyCompsChanged(Designer, &Comps);
}

} // namespace
