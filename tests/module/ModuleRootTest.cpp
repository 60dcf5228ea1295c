// The module's root: notifiers hear every change of root once, in registration order; the root
// is watched for destruction; the module's own destruction order; point conversions need a root.
#include "ModuleTestSupport.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Log;

class TNotifier : public IRVXModuleNotifier {
    RVX_CLASS(TNotifier, IRVXModuleNotifier)
public:
    explicit TNotifier(std::string AName) : Name(std::move(AName)) {}
    void RootChange(TRVXModule* AModule) override {
        Log.push_back(Name + " RootChange " + (AModule->Root() ? AModule->Root()->Name() : "-"));
        if (React)
            React();
    }
    void RootReloaded(TRVXModule*) override { Log.push_back(Name + " RootReloaded"); }
    std::string Name;
    std::function<void()> React;
};

// Unregisters its notifier when it hears that the module is destroyed, as a designer does.
class TModuleWatcher : public TComponent {
    RVX_CLASS(TModuleWatcher, TComponent)
public:
    using TComponent::TComponent;
    void Watch(TRVXModule* AModule, IRVXModuleNotifier* ANotifier) {
        Module = AModule;
        Notifier = ANotifier;
        FreeNotification(Module);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Module) {
            Module->RemoveNotifier(Notifier);
            Heard = true;
        }
    }
    TRVXModule* Module = nullptr;
    IRVXModuleNotifier* Notifier = nullptr;
    bool Heard = false;
};

struct ModuleRootTest : ::testing::Test {
    void SetUp() override {
        Log.clear();
        Root->SetName("Form2");
        Module->AddNotifier(&First);
        Module->AddNotifier(&Second);
    }
    // The notifiers outlive the module and the root, which may still call them when freed.
    TNotifier First{"First"}, Second{"Second"}, Third{"Third"};
    TOwnedPtr<TModuleHost> Host{TModuleHost::Create(nullptr)};
    TRVXModule* Module = TRVXModule::Create(Host.get());
    TOwnedPtr<TComponent> Root{TComponent::Create(nullptr)};
};

TEST_F(ModuleRootTest, NotifiersHearEachRootChangeOnceInOrder) {
    Module->SetRoot(Root.get());
    EXPECT_EQ(Module->Root(), Root.get());
    Module->SetRoot(Root.get()); // the same root: nothing
    Module->AddNotifier(&First); // registered once
    Module->SetRoot(nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"First RootChange Form2", "Second RootChange Form2",
                                             "First RootChange -", "Second RootChange -"}));
    Log.clear();
    Module->RemoveNotifier(&First);
    Module->SetRoot(Root.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"Second RootChange Form2"}));
}

TEST_F(ModuleRootTest, DestroyingTheRootLetsItGoOnce) {
    Module->SetRoot(Root.get());
    Log.clear();
    Root.reset();
    EXPECT_EQ(Module->Root(), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"First RootChange -", "Second RootChange -"}));

    // Also when the root and the module share their owner (no free-notification link then).
    auto* Sibling = Named<TComponent>(Host.get(), "Sibling");
    Named<TButton>(Sibling, "Button1");
    Module->SetRoot(Sibling);
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button2");
    Log.clear();
    Sibling->Free();
    EXPECT_EQ(Module->Root(), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"First RootChange -", "Second RootChange -"}));
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button1");
}

TEST_F(ModuleRootTest, NotifiersMayUnregisterWhileCalled) {
    Module->AddNotifier(&Third);
    First.React = [&] {
        Module->RemoveNotifier(&First);
        Module->RemoveNotifier(&Second);
    };
    Module->SetRoot(Root.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"First RootChange Form2", "Third RootChange Form2"}));
}

// Free, or a plain delete: the module goes the same way.
struct ModuleDestructionTest : ModuleRootTest, ::testing::WithParamInterface<bool> {};

TEST_P(ModuleDestructionTest, DestroyingTheModuleLetsTheRootGoFirst) {
    TOwnedPtr<TModuleWatcher> Watcher(TModuleWatcher::Create(nullptr));
    Watcher->Watch(Module, &Second);
    Module->SetRoot(Root.get());
    Log.clear();
    // The root goes while the notifiers are still listed; the watcher's late unregistration,
    // once the module's notifier list is gone, does nothing harmful.
    First.React = [&] {
        Module->RemoveNotifier(&First);
    };
    if (GetParam())
        Module->Free();
    else
        delete Module;
    EXPECT_EQ(Log, (std::vector<std::string>{"First RootChange -", "Second RootChange -"}));
    EXPECT_TRUE(Watcher->Heard);
    EXPECT_EQ(Host->ComponentCount(), 0);
    // The root no longer knows the module: destroying it reaches nobody.
    Log.clear();
    Root.reset();
    EXPECT_TRUE(Log.empty());
}

INSTANTIATE_TEST_SUITE_P(FreeOrDelete, ModuleDestructionTest, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Free" : "Delete"; });

TEST_F(ModuleRootTest, PointConversionsNeedARoot) {
    for (auto Convert : {&TRVXModule::ClientToScreen, &TRVXModule::ScreenToClient}) {
        try {
            (Module->*Convert)(TPoint{1, 2});
            ADD_FAILURE() << "no assertion";
        } catch (const EAssertionFailed& E) {
            EXPECT_EQ(E.Message().rfind("Root is not assigned. (RVXDsgModule, line ", 0), 0u)
                << E.Message();
        }
    }
    Module->SetRoot(Root.get());
    EXPECT_NO_THROW(Module->ClientToScreen(TPoint{1, 2}));
}

TEST_F(ModuleRootTest, ModuleNameAndPublishedEvents) {
    Module->SetModuleName("Form2Module");
    EXPECT_EQ(Module->ModuleName(), "Form2Module");
    EXPECT_TRUE(Module->State().Empty());
    for (const char* Event : {"OnCompsModified", "OnGetUniqueCompName", "OnValidateCompName",
                              "OnGetCompRef", "OnGetCompRefName", "OnGetCompRefList"}) {
        PPropInfo Info = TRVXModule::StaticClass()->FindPropInfo(Event);
        ASSERT_NE(Info, nullptr) << Event;
        EXPECT_EQ(Info->PropType->Kind, tkMethod) << Event;
    }
    EXPECT_EQ(TRVXModule::StaticClass()->FindPropInfo("OnGetUniqueCompName")->PropType->Name,
              "TRVXModuleOnGetUniqueCompName");
}

} // namespace
