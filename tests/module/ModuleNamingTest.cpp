// Unique names, name validation and component references of the design module.
#include "ModuleTestSupport.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Each test gets a host that the module is created under, plus an unowned root component that a
// test sets as the module's root when it needs one.
struct ModuleNamingTest : ::testing::Test {
    TOwnedPtr<TModuleHost> Host{TModuleHost::Create(nullptr)};
    TRVXModule* Module = TRVXModule::Create(Host.get());
    TOwnedPtr<TComponent> Root{TComponent::Create(nullptr)};
};

TEST_F(ModuleNamingTest, UniqueNamesCountFromOneAndFillGaps) {
    struct Case {
        std::vector<std::string> Owned;
        const char* BaseName;
        const char* Expected;
    };
    // A leading T in any case is dropped when more follows, so "Table" gives "able", while "T" and
    // "Edit" stay as they are. The answer keeps the base name's case and takes the lowest N where
    // no owned name equals Stem+N in any letter case; "Label2x" and "Button01" block nothing.
    const Case Cases[] = {
        {{}, "TEdit", "Edit1"},
        {{}, "Edit", "Edit1"},
        {{}, "T", "T1"},
        {{}, "tmyclass", "myclass1"},
        {{}, "Table", "able1"},
        {{}, "", "1"},
        {{"Button1", "Button3"}, "TButton", "Button2"},
        {{"Button1", "Button2", "Button3"}, "TButton", "Button4"},
        {{"Button2"}, "TButton", "Button1"},
        {{"edit1"}, "TEdit", "Edit2"},
        {{"EDIT1", "eDiT2"}, "tedit", "edit3"},
        {{"Button01", "Button0"}, "TButton", "Button1"},
        // A stem that ends in digits: Tab11 is Tab1 + 1, Tab110 is Tab1 + 10.
        {{"Tab11", "Tab110", "Tab1"}, "TTab1", "Tab12"},
        {{"Tab1", "Tab2", "Tab11"}, "TTab", "Tab3"},
        {{"Écran1"}, "Técran", "écran2"},
        {{"Label1", "Label2x"}, "TLabel", "Label2"},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.BaseName);
        TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
        for (const std::string& Name : Each.Owned)
            Named<TButton>(Owner.get(), Name);
        // The root is set for each case and cleared before Owner is destroyed.
        Module->SetRoot(Owner.get());
        EXPECT_EQ(Module->GetUniqueCompName(Each.BaseName), Each.Expected);
        Module->SetRoot(nullptr);
    }
}

TEST_F(ModuleNamingTest, WithoutRootEveryNameIsUnique) {
    EXPECT_TRUE(Module->IsUniqueCompName("Edit1"));
    // With nothing inserted, repeated calls keep giving Edit1.
    EXPECT_EQ(Module->GetUniqueCompName("TEdit"), "Edit1");
    EXPECT_EQ(Module->GetUniqueCompName("TEdit"), "Edit1");
}

TEST_F(ModuleNamingTest, OnlyComponentsOwnedByTheRootCount) {
    Module->SetRoot(Root.get());
    // Edit1 belongs to Frame1, not to the root, so it does not count, while Frame1 itself blocks
    // "FRAME1" in any letter case.
    auto* Frame = Named<TComponent>(Root.get(), "Frame1");
    Named<TEdit>(Frame, "Edit1");
    EXPECT_TRUE(Module->IsUniqueCompName("Edit1"));
    EXPECT_FALSE(Module->IsUniqueCompName("FRAME1"));
    EXPECT_EQ(Module->GetUniqueCompName("TEdit"), "Edit1");
}

TEST_F(ModuleNamingTest, UniqueNamesFollowTheRootsChanges) {
    Module->SetRoot(Root.get());
    // Naming a run of new components, as insertion by mouse does.
    for (int I = 1; I <= 5; ++I)
        Named<TButton>(Root.get(), Module->GetUniqueCompName("TButton"));
    EXPECT_EQ(Root->Components(4)->Name(), "Button5");

    // After the free the list shifts, so Components(1) is Button3. Renaming it does not fill the
    // gap, but the differently cased BUTTON2 does, and the answer moves on to Button3.
    Root->Components(1)->Free(); // Button2 gone
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button2");
    Root->Components(1)->SetName("Other"); // Button3 renamed
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button2");
    Named<TButton>(Root.get(), "BUTTON2");
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button3");
    // A component moved to another owner leaves the root's names.
    TOwnedPtr<TComponent> Elsewhere(TComponent::Create(nullptr));
    TComponent* Button1 = Root->FindComponent("Button1");
    // InsertComponent moves Button1 to Elsewhere, which takes it out of Root.
    Elsewhere->InsertComponent(Button1);
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button1");

    // Another root, then none: the old root's names no longer count.
    TOwnedPtr<TComponent> Other(TComponent::Create(nullptr));
    Named<TButton>(Other.get(), "Button1");
    Module->SetRoot(Other.get());
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button2");
    Module->SetRoot(nullptr);
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button1");
}

// The answer must always be the first of Stem1, Stem2, ... that IsUniqueCompName accepts,
// whatever happened to the root's components in between.
TEST_F(ModuleNamingTest, UniqueNamesMatchTryingEveryCandidate) {
    Module->SetRoot(Root.get());
    const char* BaseNames[] = {"TButton", "tbutton", "TTab", "TTab1", "TEdit"};
    const char* Names[] = {"Button1", "button2", "BUTTON3", "Button4", "Button10", "Tab1",
                           "Tab11",   "Tab12",   "Tab2",    "Edit1",   "Edit2",    "Button02"};
    // A fixed seed keeps the 600 steps reproducible. Each step inserts, renames, destroys or
    // unnames a random component, then checks every base name against a search that tries every
    // candidate.
    std::mt19937 Random(7);
    auto Pick = [&](size_t N) {
        return static_cast<size_t>(Random() % N);
    };
    for (int Step = 0; Step < 600; ++Step) {
        const int Count = Root->ComponentCount();
        switch (Pick(4)) {
        case 0: { // insert, named or with a name given by the module
            auto* Added = TButton::Create(Root.get());
            std::string Name = Pick(2) ? Names[Pick(std::size(Names))]
                                       : Module->GetUniqueCompName(BaseNames[Pick(5)]);
            // A name that FindComponent already finds is not applied, and the new button then
            // stays unnamed.
            if (!Root->FindComponent(Name))
                Added->SetName(Name);
            break;
        }
        case 1: // rename
            if (Count > 0) {
                std::string Name = Names[Pick(std::size(Names))];
                if (!Root->FindComponent(Name))
                    Root->Components(static_cast<int>(Pick(static_cast<size_t>(Count))))
                        ->SetName(Name);
            }
            break;
        case 2: // destroy
            if (Count > 0)
                Root->Components(static_cast<int>(Pick(static_cast<size_t>(Count))))->Free();
            break;
        default: // unname
            if (Count > 0)
                Root->Components(static_cast<int>(Pick(static_cast<size_t>(Count))))->SetName("");
        }
        for (const char* BaseName : BaseNames) {
            // The stem drops the first character; every base name here starts with T or t.
            std::string Stem = std::string(BaseName).substr(1);
            std::string Expected;
            // Counts up from 1 until IsUniqueCompName accepts a candidate; the root holds finitely
            // many names, so the loop ends.
            for (int N = 1; Expected.empty(); ++N)
                if (Module->IsUniqueCompName(Stem + std::to_string(N)))
                    Expected = Stem + std::to_string(N);
            ASSERT_EQ(Module->GetUniqueCompName(BaseName), Expected) << "step " << Step;
        }
    }
}

TEST_F(ModuleNamingTest, TheHostsUniqueNameIsTakenAsItStands) {
    Module->SetRoot(Root.get());
    Named<TButton>(Root.get(), "Button1");
    // The host's answer is used as returned, even though Button1 is already taken.
    Module->OnGetUniqueCompName = MakeEvent<&TModuleHost::GetUniqueCompName>(Host.get());
    Host->UniqueName = [](const TRVXString&, TRVXString& Name) {
        Name = "Button1";
    };
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button1");
    // An empty answer leaves the naming to the module.
    Host->UniqueName = nullptr;
    EXPECT_EQ(Module->GetUniqueCompName("TButton"), "Button2");
    // The host is asked on both calls, including the one where its answer was empty.
    EXPECT_EQ(Host->Log,
              (std::vector<std::string>{"GetUniqueCompName TButton", "GetUniqueCompName TButton"}));
}

TEST_F(ModuleNamingTest, InvalidIdentifiersAreRejectedBeforeTheHostIsAsked) {
    Module->OnValidateCompName = MakeEvent<&TModuleHost::ValidateCompName>(Host.get());
    // Malformed identifiers fail before OnValidateCompName runs, so the host log stays empty;
    // "Über" shows that a non-ASCII letter passes, and each valid name reaches the host once.
    for (const char* Name : {"", "1abc", "Panel1.Button1", "a b", "a-b"}) {
        SCOPED_TRACE(Name);
        TRVXString Msg;
        EXPECT_FALSE(Module->IsValidCompName(nullptr, Name, Msg));
    }
    EXPECT_TRUE(Host->Log.empty());

    TRVXString Msg;
    for (const char* Name : {"Button1", "_x", "Über"})
        EXPECT_TRUE(Module->IsValidCompName(nullptr, Name, Msg)) << Name;
    EXPECT_EQ(Host->Log.size(), 3u);
    // Uniqueness is not part of validity.
    Module->SetRoot(Root.get());
    Named<TButton>(Root.get(), "Button1");
    EXPECT_TRUE(Module->IsValidCompName(nullptr, "Button1", Msg));
}

TEST_F(ModuleNamingTest, CheckCompNameRaisesTheHostsMessageOrTheModules) {
    Module->OnValidateCompName = MakeEvent<&TModuleHost::ValidateCompName>(Host.get());
    // The host marks "Reserved" invalid with its own message and "Silent" invalid without one.
    Host->Validate = [](const TRVXString& Name, bool& IsValid, TRVXString& Msg) {
        if (Name == "Reserved") {
            IsValid = false;
            Msg = "Reserved is taken by the host";
        } else if (Name == "Silent") {
            IsValid = false;
        }
    };
    struct Case {
        const char* Name;
        const char* Message; // none: passes
    };
    // An empty name passes; when the host gives no message, the module raises its own, with the
    // name quoted as shown.
    const Case Cases[] = {
        {"", nullptr},
        {"Button1", nullptr},
        {"My Button", "''My Button'' is not a valid component name"},
        {"9lives", "''9lives'' is not a valid component name"},
        {"Reserved", "Reserved is taken by the host"},
        {"Silent", "''Silent'' is not a valid component name"},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.Name);
        if (!Each.Message) {
            EXPECT_NO_THROW(Module->CheckCompName(nullptr, Each.Name));
            continue;
        }
        try {
            Module->CheckCompName(nullptr, Each.Name);
            ADD_FAILURE() << "no exception";
        } catch (const ERVXModule& E) {
            EXPECT_EQ(E.Message(), Each.Message);
            // The raised class is ERVXModule itself.
            EXPECT_STREQ(E.ClassName(), "ERVXModule");
        }
    }
}

TEST_F(ModuleNamingTest, ComponentReferencesByName) {
    // Without a root, no name is found.
    EXPECT_EQ(Module->GetCompRef("Button1"), nullptr);
    Module->SetRoot(Root.get());
    auto* Button = Named<TButton>(Root.get(), "Button1");
    auto* Speed = Named<TSpeedButton>(Root.get(), "Speed1");
    auto* Edit = Named<TEdit>(Root.get(), "Edit1");
    Named<TButton>(Edit, "Inner1"); // owned by an owned component: never listed
    // Lookup ignores letter case and covers only components the root owns directly.
    EXPECT_EQ(Module->GetCompRef("BUTTON1"), Button);
    EXPECT_EQ(Module->GetCompRef("Inner1"), nullptr);
    EXPECT_EQ(Module->GetCompRefName(Speed), "Speed1");
    // A null component gives an empty name.
    EXPECT_EQ(Module->GetCompRefName(nullptr), "");

    TList Result;
    Result.Add(Edit);
    // GetCompRefList appends without clearing: Edit stays first, Button and Speed follow in owned
    // order, and Edit is not added a second time.
    Module->GetCompRefList(TButton::StaticClass(), &Result);
    ASSERT_EQ(Result.Count(), 3);
    EXPECT_EQ(Result[0], Edit);
    EXPECT_EQ(Result[1], Button);
    EXPECT_EQ(Result[2], Speed);
}

// Answers the reference events as a host that maps names to components of its own does.
class TRefHost : public TComponent {
    RVX_CLASS(TRefHost, TComponent)
public:
    using TComponent::TComponent;
    TComponent* Spare = nullptr;
    // Answers only for "Spare" and leaves AComponent untouched for any other name.
    void GetCompRef(TObject*, const TRVXString& AName, TComponent*& AComponent) {
        if (AName == "Spare")
            AComponent = Spare;
    }
    void GetCompRefName(TObject*, TComponent* AComponent, TRVXString& AName) {
        if (AComponent == Spare)
            AName = "Host.Spare";
    }
    // Adds Spare whatever class is asked for.
    void GetCompRefList(TObject*, TComponentClass, TList* AResult) { AResult->Add(Spare); }
};

TEST_F(ModuleNamingTest, TheHostMayReplaceReferenceAnswers) {
    TOwnedPtr<TRefHost> RefHost(TRefHost::Create(nullptr));
    RefHost->Spare = Named<TButton>(RefHost.get(), "Spare");
    Module->OnGetCompRef = MakeEvent<&TRefHost::GetCompRef>(RefHost.get());
    Module->OnGetCompRefName = MakeEvent<&TRefHost::GetCompRefName>(RefHost.get());
    Module->OnGetCompRefList = MakeEvent<&TRefHost::GetCompRefList>(RefHost.get());
    // The host's answers replace the module's; with no root set, the list holds only Spare.
    EXPECT_EQ(Module->GetCompRef("Spare"), RefHost->Spare); // also without a root
    EXPECT_EQ(Module->GetCompRefName(RefHost->Spare), "Host.Spare");
    TList Result;
    Module->GetCompRefList(TButton::StaticClass(), &Result);
    ASSERT_EQ(Result.Count(), 1);
    EXPECT_EQ(Result[0], RefHost->Spare);
}

} // namespace
