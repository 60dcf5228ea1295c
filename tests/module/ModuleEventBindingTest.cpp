// Event handler binding: properties bound to named records, record reuse and purge, names,
// validity, rename, validation and hooking, and the walk that reaches every event under a root.
#include "ModuleStreamingFixtures.h"

#include "module/EventHandler.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Fixture whose module is created under a TModuleHost, with a form holding two buttons as its
// root. Bind and Bound go through SetEventProp and GetEventProp, using the property info that Prop
// looks up by name.
class EventBinding : public ::testing::Test {
protected:
    void SetUp() override {
        Host = TModuleHost::Create(nullptr);
        Module = TRVXModule::Create(Host);
        Form = Named<TEvtForm>(nullptr, "Form1");
        Button1 = Named<TEvtButton>(Form, "Button1");
        Button2 = Named<TEvtButton>(Form, "Button2");
        Module->SetRoot(Form);
    }
    void TearDown() override {
        // Clearing the root first clears the handler records and unbinds the properties that use
        // them, before the form is freed.
        Module->SetRoot(nullptr);
        Form->Free();
        Host->Free();
    }
    void Bind(TPersistent* AInstance, const char* AEvent, const std::string& AName,
              TComponent* AOwner = nullptr) {
        // An owner of nullptr reads back as the root form, as the expectations below show.
        Module->SetEventProp(AInstance, Prop(AInstance, AEvent), {AOwner, AName});
    }
    TRVXEventValue Bound(TPersistent* AInstance, const char* AEvent) {
        return Module->GetEventProp(AInstance, Prop(AInstance, AEvent));
    }

    TModuleHost* Host = nullptr;
    TRVXModule* Module = nullptr;
    TEvtForm* Form = nullptr;
    TEvtButton* Button1 = nullptr;
    TEvtButton* Button2 = nullptr;
};

TEST_F(EventBinding, BoundPropertiesReportTheirRecordAndShareIt) {
    // Both "ButtonClick" bindings share one record, while the lower-case name makes a second one;
    // that gives a count of 2 with ids 1 and 2 in creation order.
    Bind(Button1, "OnClick", "ButtonClick");
    Bind(Button2, "OnClick", "ButtonClick");
    Bind(Button2, "OnEnter", "buttonclick"); // letter case makes another record
    EXPECT_EQ(Bound(Button1, "OnClick"), (TRVXEventValue{Form, "ButtonClick"}));
    EXPECT_EQ(Bound(Button2, "OnEnter"), (TRVXEventValue{Form, "buttonclick"}));
    ASSERT_EQ(Module->EventHandlerCount(), 2);
    EXPECT_EQ(Module->EventHandlers(0)->Id, 1);
    EXPECT_EQ(Module->EventHandlers(1)->Id, 2);
    // The id sits in the code part: assigned, never called.
    EXPECT_TRUE(Button1->FOnClick.Assigned());
    EXPECT_EQ(Button1->FOnClick.Method().Code, reinterpret_cast<void*>(1));
    // The bound event is invoked on purpose, and the test expects the call to return normally.
    Button1->FOnClick(Button1);

    // Binding an empty name unassigns the property and reads back as an empty value, but the
    // record stays, so the count is still 2.
    Bind(Button1, "OnClick", "");
    EXPECT_FALSE(Button1->FOnClick.Assigned());
    EXPECT_EQ(Bound(Button1, "OnClick"), TRVXEventValue{});
    EXPECT_EQ(Module->EventHandlerCount(), 2);
}

TEST_F(EventBinding, RealMethodsAndForeignCodesAreNoHandlers) {
    // Button1 holds a real method and Button2's OnClick a raw code set directly rather than
    // through Bind; both read back as empty values.
    Button1->FOnClick = MakeEvent<&TEvtForm::RealClick>(Form);
    Button2->FOnClick.SetMethod({reinterpret_cast<void*>(uintptr_t{65536}), nullptr});
    Bind(Button2, "OnEnter", "Enter");
    EXPECT_EQ(Bound(Button1, "OnClick"), TRVXEventValue{});
    EXPECT_EQ(Bound(Button2, "OnClick"), TRVXEventValue{});

    // HookEvents reports only properties bound to records, so Button2.OnEnter is the only one that
    // reaches the hook.
    std::vector<std::string> Hooked;
    // A local object receives the hook through MakeEvent, and Out points at the vector the test
    // checks.
    struct THook : TObject {
        std::vector<std::string>* Out;
        void Hook(TObject*, TPersistent* I, PPropInfo P, const TRVXEventValue& V) {
            Out->push_back(I->GetNamePath() + "." + P->Name + "=" + V.Name);
        }
    } Hook;
    Hook.Out = &Hooked;
    Module->OnHookEvent = MakeEvent<&THook::Hook>(&Hook);
    Module->HookEvents();
    EXPECT_EQ(Hooked, std::vector<std::string>{"Button2.OnEnter=Enter"});

    Module->SetRoot(nullptr); // clears the records and unbinds what used them
    EXPECT_FALSE(Button2->FOnEnter.Assigned());
    // The real method survives the clearing and still runs, and the raw code is left exactly as it
    // was set.
    Button1->FOnClick(Button1);
    EXPECT_EQ(Form->RealClicks, 1);
    EXPECT_EQ(Button2->FOnClick.Method().Code, reinterpret_cast<void*>(uintptr_t{65536}));
}

// Thirty-two unbound records are made first. The purge runs when the 33rd is created and keeps
// only the records that a property uses.
TEST_F(EventBinding, TheThirtyThirdRecordPurgesUnusedOnes) {
    for (int I = 0; I < 32; ++I)
        Module->GetOrCreateEventHandler(Form, "Unused" + std::to_string(I));
    // Bound ones survive; the rest go when the 33rd record is made.
    Bind(Button1, "OnClick", "Unused3");
    Bind(Button2, "OnClick", "Unused30");
    Bind(Button2, "OnEnter", "Fresh");
    ASSERT_EQ(Module->EventHandlerCount(), 3);
    // Ids start at 1, so Unused3 has id 4 and Unused30 id 31; "Fresh" gets 33 even though only
    // three records remain.
    EXPECT_EQ(Module->EventHandlers(0)->Id, 4);
    EXPECT_EQ(Module->EventHandlers(1)->Id, 31);
    EXPECT_EQ(Module->EventHandlers(2)->Id, 33); // ids are never reused
    EXPECT_EQ(Bound(Button2, "OnClick").Name, "Unused30");
}

TEST_F(EventBinding, DefaultHandlerNames) {
    auto* Bar = Named<TEvtStatusBar>(Form, "StatusBar1");
    // The item is created in the status bar's Panels collection, so its default name runs through
    // the bar's name and the index.
    auto* Item = TEvtPanelItem::Create(Bar->Panels());
    PTypeInfo Notify = Prop(Button1, "OnClick")->PropType;
    // The default name joins the instance name with the event name minus a leading "On" in any
    // letter case, and "O" is kept whole. The root form uses its class name without the T
    // ("EvtFormCreate"), and a collection item uses its path with the index.
    EXPECT_EQ(Module->GetEventHandlerName(Button1, "OnClick", Notify), "Button1Click");
    EXPECT_EQ(Module->GetEventHandlerName(Form, "OnCreate", Notify), "EvtFormCreate");
    EXPECT_EQ(Module->GetEventHandlerName(Item, "OnDraw", Notify), "StatusBar1Panels0Draw");
    EXPECT_EQ(Module->GetEventHandlerName(Button1, "oNClick", Notify), "Button1Click");
    EXPECT_EQ(Module->GetEventHandlerName(Button1, "O", Notify), "Button1O");
    Host->UniqueName = nullptr;
    struct TNamer : TObject {
        void Name(TObject*, TPersistent*, const TRVXString&, PTypeInfo, TRVXString& AName) {
            AName = "My" + AName;
        }
    } Namer;
    // The OnGetEventHandlerName handler receives the default name by reference and may change it;
    // here it adds the prefix "My".
    Module->OnGetEventHandlerName = MakeEvent<&TNamer::Name>(&Namer);
    EXPECT_EQ(Module->GetEventHandlerName(Button1, "OnClick", Notify), "MyButton1Click");
}

TEST_F(EventBinding, InvalidNamesAndOwnersAreRefusedWithTheirMessages) {
    struct TCase {
        std::string Name;
        bool Valid;
    };
    // Valid names are non-empty identifiers without dots; a name equal to RealClick, the form's
    // real method, is refused in any letter case.
    for (const TCase& Case : std::vector<TCase>{{"Button1Click", true},
                                                {"", false},
                                                {"1Click", false},
                                                {"Form.Click", false},
                                                {"RealClick", false},
                                                {"realclick", false}})
        EXPECT_EQ(Module->IsValidEventHandlerName(Case.Name), Case.Valid) << Case.Name;

    try {
        // SetEventProp raises ERVXModule with this exact message, and Button1 stays unbound.
        Bind(Button1, "OnClick", "RealClick");
        FAIL();
    } catch (const ERVXModule& E) {
        EXPECT_STREQ(E.what(), "'RealClick' is not a valid event handler name.");
    }
    // A frame that is not placed inline under the root cannot own handlers.
    auto* Loose = Named<TEvtFrame>(Form, "Frame1");
    try {
        Bind(Button1, "OnClick", "Click", Loose);
        FAIL();
    } catch (const ERVXModule& E) {
        EXPECT_STREQ(E.what(), "'Click' has invalid event handler owner.");
    }
    EXPECT_FALSE(Button1->FOnClick.Assigned());
    // Once it is inline, the frame is accepted as owner, and the binding reports the frame rather
    // than the form.
    Loose->SetInline(true);
    Bind(Loose->Button, "OnClick", "Click", Loose);
    EXPECT_EQ(Bound(Loose->Button, "OnClick"), (TRVXEventValue{Loose, "Click"}));
    // Its records go with it.
    Loose->Free();
    // The refused bindings left no records behind either, since the count reaches zero.
    EXPECT_EQ(Module->EventHandlerCount(), 0);
}

TEST_F(EventBinding, RenameRenamesOrRebindsOntoAnExistingHandler) {
    Bind(Button1, "OnClick", "Old");
    Bind(Button2, "OnClick", "Old");
    // Renaming to an unused name changes the record in place, so both buttons follow it and one
    // record remains.
    Module->RenameEventHandler(Form, "New", "Old");
    EXPECT_EQ(Bound(Button1, "OnClick").Name, "New");
    EXPECT_EQ(Module->EventHandlerCount(), 1);

    Bind(Button2, "OnEnter", "Other");
    // Renaming onto a name that already has a record rebinds every property of "New" to "Other"
    // instead.
    Module->RenameEventHandler(Form, "Other", "New");
    EXPECT_EQ(Bound(Button1, "OnClick").Name, "Other");
    EXPECT_EQ(Bound(Button2, "OnClick").Name, "Other");
    EXPECT_EQ(Module->EventHandlerCount(), 2); // the old record waits for a purge
    // The renaming state must be cleared after the call.
    EXPECT_FALSE(Module->State().Contains(msEvtHdrRenaming));
}

// Host object for two module events: Ensure counts its calls and answers with Renamed, and
// Validate records each event it sees and cancels when the name equals CancelAt.
struct TSourceHost : TObject {
    bool Renamed = false;
    int Calls = 0;
    void Ensure(TObject*, const TRVXString&, const TRVXString&, PTypeInfo, bool, bool& AIsRenamed) {
        ++Calls;
        AIsRenamed = Renamed;
    }
    std::string CancelAt;
    std::vector<std::string> Seen;
    void Validate(TObject*, TPersistent* I, PPropInfo P, const TRVXString& AName, bool& ACancel) {
        Seen.push_back(I->GetNamePath() + "." + P->Name + "=" + AName);
        ACancel = AName == CancelAt;
    }
};

TEST_F(EventBinding, EnsureSourceRenamesOnlyWhatTheHostRenamed) {
    TSourceHost Source;
    Bind(Button1, "OnClick", "Click");
    PTypeInfo Notify = Prop(Button1, "OnClick")->PropType;
    // With no OnEnsureEventHandlerSource handler set, the call changes nothing and is not counted.
    Module->EnsureEventHandlerSource("Clicked", "Click", Notify, true); // no handler: nothing
    Module->OnEnsureEventHandlerSource = MakeEvent<&TSourceHost::Ensure>(&Source);
    // The host answers "not renamed", so the binding keeps "Click".
    Module->EnsureEventHandlerSource("Clicked", "Click", Notify, true);
    EXPECT_EQ(Bound(Button1, "OnClick").Name, "Click");
    Source.Renamed = true;
    // An unchanged name and an empty old name both leave the binding alone even when the host says
    // "renamed"; both calls still reach the host, making four calls in all.
    Module->EnsureEventHandlerSource("Click", "Click", Notify, true);
    Module->EnsureEventHandlerSource("Clicked", "", Notify, true);
    EXPECT_EQ(Bound(Button1, "OnClick").Name, "Click");
    // Only a real change that the host confirms renames the record.
    Module->EnsureEventHandlerSource("Clicked", "Click", Notify, true);
    EXPECT_EQ(Bound(Button1, "OnClick").Name, "Clicked");
    EXPECT_EQ(Source.Calls, 4);
}

TEST_F(EventBinding, ValidationWalksEveryEventAndStopsAtTheFirstCancel) {
    auto* Bar = Named<TEvtStatusBar>(Form, "StatusBar1");
    auto* Item = TEvtPanelItem::Create(Bar->Panels());
    // Nested is owned by Button2, not by the root, yet its event is still visited.
    auto* Nested = Named<TEvtButton>(Button2, "Nested"); // owned deeper than the root
    Bind(Form, "OnCreate", "FormCreate");
    Bind(Button1, "OnClick", "Click1");
    Bind(Bar->Options(), "OnChange", "OptionsChange");
    Bind(Item, "OnDraw", "PanelDraw");
    Bind(Nested, "OnEnter", "NestedEnter");

    TSourceHost Source;
    Module->OnValidateEventHandler = MakeEvent<&TSourceHost::Validate>(&Source);
    EXPECT_TRUE(Module->ValidateEventHandlers());
    // The walk is depth-first: Nested follows Button1 because it sits under Button2, and the
    // status bar's Options property comes before its panel item.
    EXPECT_EQ(Source.Seen, (std::vector<std::string>{
                               "Form1.OnCreate=FormCreate", "Button1.OnClick=Click1",
                               "Nested.OnEnter=NestedEnter", "TEvtOptions.OnChange=OptionsChange",
                               "StatusBar1.Panels[0].OnDraw=PanelDraw"}));
    Source.Seen.clear();
    Source.CancelAt = "Click1";
    // With a cancel at Click1, validation returns false after the second event and visits no more.
    EXPECT_FALSE(Module->ValidateEventHandlers());
    EXPECT_EQ(Source.Seen.size(), 2u);
}

// Without a root, reading a binding gives an empty value, but binding, validating and hooking fail
// an assertion.
TEST(EventBindingWithoutRoot, NeedsARoot) {
    TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
    TOwnedPtr<TEvtButton> Button(Named<TEvtButton>(nullptr, "B"));
    EXPECT_EQ(Module->GetEventProp(Button.get(), Prop(Button.get(), "OnClick")), TRVXEventValue{});
    EXPECT_THROW(Module->SetEventProp(Button.get(), Prop(Button.get(), "OnClick"), {nullptr, "X"}),
                 EAssertionFailed);
    EXPECT_THROW(Module->ValidateEventHandlers(), EAssertionFailed);
    EXPECT_THROW(Module->HookEvents(), EAssertionFailed);
}

} // namespace
