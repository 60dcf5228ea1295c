// Switching the designer on: the checks in their order with their messages, the state after a
// refused activation, the engine's work on the root, and the designer notifiers.
#include "DesignerFixture.h"

#include "designer/RVXDsgPanel.h"
#include "designer/engine/Engine.h"

namespace {
using DesignerActivation = DesignerScenario;

// Returns the message of an ERVXDesigner raised by SetActive(true), or an empty string when
// activation succeeds. Other exception types pass through to the test.
std::string ActivationError(TRVXDesigner* Designer) {
    try {
        Designer->SetActive(true);
    } catch (const ERVXDesigner& E) {
        return E.Message();
    }
    return "";
}

// Each case breaks one condition; the checks before it pass.
TEST_F(DesignerActivation, ChecksRunInOrderAndARefusalLeavesTheDesignerInactive) {
    // Frame, Parent and OtherRoot have no owner, so the test frees them itself at the end.
    auto* Frame = TPanel::Create(nullptr);
    Frame->SetName("FramePanel");
    auto* Parent = TPanel::Create(nullptr);
    auto* OtherRoot = TPanel::Create(nullptr);
    auto* Panel = TRVXDesignPanel::Create(Host);
    Panel->SetName("DesignPanel1");
    Panel->SetParent(Host);
    auto* Other = TRVXDesigner::Create(Host);
    auto* OtherModule = TRVXModule::Create(Host);
    auto* OtherSelection = TRVXDesignObjects::Create(Host);

    // A case pairs the expected message with a step that repairs the previous case's break and
    // then breaks the next condition.
    struct TCase {
        const char* Expected;
        std::function<void()> Arrange;
    };
    // The cases only work in this order, because each one builds on the state the previous one
    // left.
    const TCase Cases[] = {
        {"Design control not specified",
         [&] {
             Designer->SetModule(nullptr);
         }},
        {"Design control not specified",
         [&] {
             Designer->SetModule(Module);
             // A module with no root gives the same message as having no module at all.
             Module->SetRoot(nullptr);
         }},
        {"Selection component not specified",
         [&] {
             Module->SetRoot(Form);
             Designer->SetSelection(nullptr);
         }},
        {"Design control parent must be nil",
         [&] {
             Designer->SetSelection(Selection);
             // A root that has a parent is refused.
             Frame->SetParent(Parent);
             Module->SetRoot(Frame);
         }},
        {"Design panel not specified",
         [&] {
             // With Frame unparented, the next check to fail is the missing design panel.
             Frame->SetParent(nullptr);
         }},
        {"Design panel 'DesignPanel1' is used by another designer",
         [&] {
             OtherModule->SetRoot(OtherRoot);
             Other->SetModule(OtherModule);
             Other->SetSelection(OtherSelection);
             Other->SetDesignPanel(Panel);
             // The other designer takes the panel first, so Designer's claim on the same panel is
             // refused.
             Other->SetActive(true);
             Designer->SetDesignPanel(Panel);
             Module->SetRoot(Frame);
         }},
    };
    // Form is set as root before the loop, so the checks the first case does not break pass.
    Module->SetRoot(Form);
    for (const TCase& Case : Cases) {
        Case.Arrange();
        EXPECT_EQ(ActivationError(Designer), Case.Expected);
        EXPECT_FALSE(Designer->Active());
        // A refused activation leaves no engine behind.
        EXPECT_EQ(Designer->Engine(), nullptr);
    }
    // Switching the other designer off releases the panel, so every check now passes.
    Other->SetActive(false);
    EXPECT_EQ(ActivationError(Designer), "");
    EXPECT_TRUE(Designer->Active());
    // While active, the root is moved into the design panel's form. Switching off sets its parent
    // back to nil.
    EXPECT_EQ(Frame->Parent(), Panel->Form());
    Designer->SetActive(false);
    EXPECT_EQ(Frame->Parent(), nullptr);
    Frame->Free();
    Parent->Free();
    OtherRoot->Free();
}

// Button2 is hidden and Edit1 disabled before activation. Designing shows and enables their
// windows, and switching off restores the properties, windows, bounds and caption.
TEST_F(DesignerActivation, TheRootAndWhatItOwnsAreDesignedWhileActive) {
    Button2->SetVisible(false);
    Edit1->SetEnabled(false);
    Display.RunUntilIdle();
    const TRect Bounds = Form->BoundsRect();
    const std::string Caption = Form->Caption();
    Activate();
    ASSERT_TRUE(Designer->Active());
    EXPECT_EQ(Form->Designer(), Designer->Engine());
    // The non-visual Timer1 is marked as designing too, not only the controls.
    for (TComponent* C : {static_cast<TComponent*>(Form), static_cast<TComponent*>(Button1),
                          static_cast<TComponent*>(Timer1), static_cast<TComponent*>(Label1)})
        EXPECT_TRUE(C->ComponentState().Contains(csDesigning)) << C->Name();
    // Invisible and disabled controls show and take input while designing.
    EXPECT_TRUE(IsWindowVisible(Button2->Handle()));
    EXPECT_TRUE(IsWindowEnabled(Edit1->Handle()));
    ClickOn(Button2);
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    ClickOn(Edit1);
    EXPECT_EQ(SelectionLines(), TLines{"Edit1: TEdit"});

    Designer->SetActive(false);
    Display.RunUntilIdle();
    EXPECT_EQ(Form->Designer(), nullptr);
    EXPECT_FALSE(Form->ComponentState().Contains(csDesigning));
    EXPECT_FALSE(Button1->ComponentState().Contains(csDesigning));
    EXPECT_FALSE(IsWindowVisible(Button2->Handle()));
    EXPECT_FALSE(IsWindowEnabled(Edit1->Handle()));
    EXPECT_FALSE(Button2->Visible());
    EXPECT_FALSE(Edit1->Enabled());
    EXPECT_EQ(Form->BoundsRect(), Bounds);
    EXPECT_EQ(Form->Caption(), Caption);
}

TEST_F(DesignerActivation, SettingTheSameValueDoesNothing) {
    Designer->SetActive(false);
    Module->SetRoot(nullptr);
    // Setting the value it already has does nothing, so the missing root raises no error.
    Designer->SetActive(false); // no checks run
    Activate();
    TEngine* Engine = Designer->Engine();
    Designer->SetActive(true);
    // Activating an active designer keeps the same engine instead of building a new one.
    EXPECT_EQ(Designer->Engine(), Engine);
}

TEST_F(DesignerActivation, TheSelectionListIsAppliedAndAllComponentsBuilt) {
    auto* All = TRVXDesignObjects::Create(Host);
    Designer->SetAllComponents(All);
    Selection->Add(Button1);
    Selection->Add(Timer1); // no icon: stays in the list, not in the engine's selection
    Activate();
    // Only Button1 reaches the engine's selection.
    EXPECT_EQ(EngineSelectionLines(), TLines{"Button1: TButton"});
    TLines AllNames;
    for (int I = 0; I < All->Count(); ++I)
        AllNames.push_back(All->Item(I)->GetNamePath());
    // The root comes first, then the components in the order BuildDesignForm created them.
    EXPECT_EQ(AllNames,
              (TLines{"Form2", "Panel1", "Button1", "Edit1", "Button2", "Label1", "Timer1"}));
    // Excluding the root rebuilds the list without Form2, so Panel1 moves to the front.
    Designer->SetExcludeRoot(true);
    EXPECT_EQ(All->Item(0)->GetNamePath(), "Panel1");
}

TEST_F(DesignerActivation, ReplacingOrFreeingTheRootSwitchesTheDesignerOff) {
    Activate();
    ClickOn(Button1);
    auto* Another = TForm::Create(nullptr);
    // Giving the module a new root switches the designer off and releases the old root.
    Module->SetRoot(Another);
    EXPECT_FALSE(Designer->Active());
    EXPECT_EQ(Form->Designer(), nullptr);
    EXPECT_FALSE(Button1->ComponentState().Contains(csDesigning));
    Module->SetRoot(Form);
    Designer->SetActive(true);
    ClickOn(Button1);
    // FreeAndNil also clears the scenario's Form pointer, so TearDown does not free it again.
    FreeAndNil(Form);
    Display.RunUntilIdle();
    EXPECT_FALSE(Designer->Active());
    EXPECT_EQ(Module->Root(), nullptr);
    Another->Free();
}

TEST_F(DesignerActivation, FreeingTheDesignerWhileActiveGivesTheRootBack) {
    Activate();
    ClickOn(Button1);
    FreeAndNil(Designer);
    Display.RunUntilIdle();
    EXPECT_EQ(Form->Designer(), nullptr);
    EXPECT_FALSE(Form->ComponentState().Contains(csDesigning));
    ClickOn(Button2); // runs as a button again, nothing designs it
}

// Logs each notification into a shared list, tagged with the notifier's name and the sender's
// state at that moment. The order across several notifiers is therefore visible.
class TNotifierLog : public IRVXDesignerNotifier {
    RVX_CLASS(TNotifierLog, IRVXDesignerNotifier)
public:
    TNotifierLog(TLines* ALog, std::string AName) : Log(ALog), Name(std::move(AName)) {}
    void Focus(TRVXCustomDesigner* ASender) override {
        Log->push_back(Name + " Focus " + (ASender->Focused() ? "in" : "out"));
    }
    void ActiveChanged(TRVXCustomDesigner* ASender) override {
        Log->push_back(Name + " Active " + (ASender->Active() ? "on" : "off"));
    }
    TLines* Log;
    std::string Name;
};

TEST_F(DesignerActivation, NotifiersHearEveryChangeInRegistrationOrder) {
    TLines Log;
    auto* Provider = TRVXServiceProvider::Create(Host);
    // The notifiers live on the stack, so they are unregistered before the test returns.
    TNotifierLog First(&Log, "first"), Second(&Log, "second");
    Provider->Notifiers()->RegisterNotifier(&First);
    Provider->Notifiers()->RegisterNotifier(&Second);
    Designer->SetServiceProvider(Provider);
    // Setting the service provider makes the designer one of its members, and clearing it removes
    // the designer.
    EXPECT_TRUE(Provider->Members()->IsMember(Designer));
    Activate();
    ClickOn(Button1); // the design form takes the focus
    // Entries from activation and the click are dropped, so only the off/on cycle is compared.
    Log.clear();
    Designer->SetActive(false);
    Designer->SetActive(true);
    // Each change reaches every notifier in registration order before the next change is reported.
    // Focus in comes after Active on.
    EXPECT_EQ(Log, (TLines{"first Active off", "second Active off", "first Active on",
                           "second Active on", "first Focus in", "second Focus in"}));
    Designer->SetServiceProvider(nullptr);
    EXPECT_FALSE(Provider->Members()->IsMember(Designer));
    Provider->Notifiers()->UnregisterNotifier(&First);
    Provider->Notifiers()->UnregisterNotifier(&Second);
}
} // namespace
