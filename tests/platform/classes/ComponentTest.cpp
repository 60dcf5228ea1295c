// Ownership, names, free notification and the destruction protocol of components.
#include "classes/Component.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

// Records every notification it receives, with the class the component has at that moment.
class TWatcher : public TComponent {
    RVX_CLASS(TWatcher, TComponent)
public:
    using TComponent::TComponent;
    // Cleared on hearing this component's removal, so tests can check that the notification
    // arrived. Each log line has the form "<own name> +|-<class>:<name>", with " destroying" added
    // when the component is in csDestroying.
    TComponent* Watched = nullptr;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        Log.push_back(Name() + (Operation == opInsert ? " +" : " -") + AComponent->ClassName() +
                      ":" + AComponent->Name() +
                      (AComponent->ComponentState().Contains(csDestroying) ? " destroying" : ""));
        if (Operation == opRemove && AComponent == Watched)
            Watched = nullptr;
    }
};

class TLeaf : public TComponent {
    RVX_CLASS(TLeaf, TComponent)
public:
    using TComponent::TComponent;
};

// Frees itself when the component it watches goes, as a designer's icon does.
class TSelfFreeing : public TComponent {
    RVX_CLASS(TSelfFreeing, TComponent)
public:
    using TComponent::TComponent;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // The AComponent != this check ignores its own removal. The csDestroying check keeps it
        // from calling Free again while already being destroyed.
        if (Operation == opRemove && AComponent != this && !ComponentState().Contains(csDestroying))
            Free();
    }
};

// A watcher that follows siblings only through FreeNotification, as controls do.
class TQuietWatcher : public TWatcher {
    RVX_CLASS(TQuietWatcher, TWatcher)
public:
    explicit TQuietWatcher(TComponent* AOwner) : TWatcher(AOwner) {
        // Switched off in the constructor, so the owner's broadcasts pass it by from the start.
        SetHearsOwnerBroadcasts(false);
    }
};

class TFormWithFields : public TComponent {
    RVX_CLASS(TFormWithFields, TComponent)
public:
    using TComponent::TComponent;
    TLeaf* Button1 = nullptr;
    static void Publish(TPublisher<TFormWithFields>& P) {
        // Published as a field, so naming an owned TLeaf "Button1" binds it here.
        P.Field("Button1", &TFormWithFields::Button1);
    }
};

struct ComponentTest : ::testing::Test {
    void SetUp() override { Log.clear(); }
};

TEST_F(ComponentTest, OwnerKeepsCreationOrderAndDestroysWhatItOwns) {
    TOwnedPtr<TWatcher> Owner(TWatcher::Create(nullptr));
    Owner->SetName("Owner");
    auto* A = TLeaf::Create(Owner.get());
    auto* B = TWatcher::Create(Owner.get());
    auto* C = TLeaf::Create(Owner.get());
    ASSERT_EQ(Owner->ComponentCount(), 3);
    EXPECT_EQ(Owner->Components(0), A);
    EXPECT_EQ(Owner->Components(2), C);
    EXPECT_EQ(B->ComponentIndex(), 1);
    EXPECT_EQ(C->Owner(), Owner.get());
    EXPECT_THROW(Owner->Components(3), EListError);

    // The insert notification already sees the final class (not TComponent).
    EXPECT_EQ(Log.front(), "Owner +TLeaf:");

    // The order becomes B, A, C.
    B->SetComponentIndex(0);
    EXPECT_EQ(Owner->Components(0), B);
    C->Free();
    EXPECT_EQ(Owner->ComponentCount(), 2);
    Owner.reset(); // frees A and B with it; the sanitizer build catches any leak or dangling use
}

TEST_F(ComponentTest, FindComponentIgnoresCaseAndFollowsRenames) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    auto* A = TLeaf::Create(Owner.get());
    A->SetName("Button1");
    auto* B = TLeaf::Create(Owner.get());
    B->SetName("Émile");
    // Matching ignores case for non-ASCII letters too ("Émile" and "émile"). An empty name is
    // never found.
    EXPECT_EQ(Owner->FindComponent("BUTTON1"), A);
    EXPECT_EQ(Owner->FindComponent("émile"), B);
    EXPECT_EQ(Owner->FindComponent(""), nullptr);
    A->SetName("Button2");
    EXPECT_EQ(Owner->FindComponent("button1"), nullptr);
    EXPECT_EQ(Owner->FindComponent("button2"), A);
    // A case-only rename is a rename of the component to itself.
    A->SetName("BUTTON2");
    EXPECT_EQ(A->Name(), "BUTTON2");
    A->Free();
    EXPECT_EQ(Owner->FindComponent("Button2"), nullptr);
    // Not recursive.
    auto* Inner = TLeaf::Create(B);
    Inner->SetName("Inner");
    EXPECT_EQ(Owner->FindComponent("Inner"), nullptr);
}

TEST_F(ComponentTest, RenamesAreValidated) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    auto* A = TLeaf::Create(Owner.get());
    auto* B = TLeaf::Create(Owner.get());
    A->SetName("Edit1");
    struct Case {
        const char* Name;
        const char* Message;
    };
    // Names that start with a digit or contain a space or a dot are rejected. "EDIT1" clashes with
    // "Edit1" regardless of case. After every failure B keeps its empty name.
    const Case Bad[] = {
        {"1abc", "''1abc'' is not a valid component name"},
        {"a b", "''a b'' is not a valid component name"},
        {"Form1.Edit", "''Form1.Edit'' is not a valid component name"},
        {"EDIT1", "A component named EDIT1 already exists"},
    };
    for (const Case& C : Bad) {
        try {
            B->SetName(C.Name);
            ADD_FAILURE() << C.Name;
        } catch (const EComponentError& E) {
            EXPECT_EQ(E.Message(), C.Message);
        }
        EXPECT_EQ(B->Name(), "");
    }
    // A leading underscore and non-ASCII letters are accepted, and setting an empty name clears
    // it.
    B->SetName("_Über2");
    EXPECT_EQ(B->Name(), "_Über2");
    B->SetName("");
    EXPECT_EQ(B->Name(), "");
}

TEST_F(ComponentTest, NamingBindsThePublishedFieldOfTheOwner) {
    TOwnedPtr<TFormWithFields> Form(TFormWithFields::Create(nullptr));
    auto* Leaf = TLeaf::Create(Form.get());
    EXPECT_EQ(Form->Button1, nullptr);
    // Binding ignores case: "button1" fills Button1. Renaming away from the name or freeing the
    // component sets the field back to nullptr.
    Leaf->SetName("button1");
    EXPECT_EQ(Form->Button1, Leaf);
    Leaf->SetName("Other");
    EXPECT_EQ(Form->Button1, nullptr);
    Leaf->SetName("Button1");
    Leaf->Free();
    EXPECT_EQ(Form->Button1, nullptr);
    // A component of another class does not bind.
    auto* Wrong = TWatcher::Create(Form.get());
    Wrong->SetName("Button1");
    EXPECT_EQ(Form->Button1, nullptr);
}

TEST_F(ComponentTest, FreeNotificationIsMutualAndEndsWithEitherSide) {
    TOwnedPtr<TWatcher> First(TWatcher::Create(nullptr));
    First->SetName("First");
    TOwnedPtr<TWatcher> Second(TWatcher::Create(nullptr));
    Second->SetName("Second");
    First->Watched = Second.get();
    First->FreeNotification(Second.get());
    // Registering twice still gives one notification, as the single log line shows.
    First->FreeNotification(Second.get()); // registers once
    Second.reset();
    EXPECT_EQ(Log, (std::vector<std::string>{"First -TWatcher:Second destroying"}));
    EXPECT_EQ(First->Watched, nullptr);

    // RemoveFreeNotification undoes it in one call.
    Log.clear();
    TOwnedPtr<TWatcher> Third(TWatcher::Create(nullptr));
    First->FreeNotification(Third.get());
    First->RemoveFreeNotification(Third.get());
    Third.reset();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ComponentTest, DestructionOrderAndStateDuringNotifications) {
    TOwnedPtr<TWatcher> Root(TWatcher::Create(nullptr));
    Root->SetName("Root");
    auto* Panel = TWatcher::Create(Root.get());
    Panel->SetName("Panel");
    auto* Child = TLeaf::Create(Panel);
    Child->SetName("Child");
    TOwnedPtr<TWatcher> Outside(TWatcher::Create(nullptr));
    Outside->SetName("Outside");
    Outside->FreeNotification(Panel);
    Log.clear();

    // Outside hears only because it called FreeNotification, and Root ends with no components
    // left.
    Panel->Free();
    // Free-notification clients first, then what the panel owns, then the owner (whose broadcast
    // reaches everything it owns, the panel included); every component involved is already
    // marked as being destroyed.
    EXPECT_EQ(Log, (std::vector<std::string>{
                       "Outside -TWatcher:Panel destroying",
                       "Panel -TLeaf:Child destroying",
                       "Panel -TWatcher:Panel destroying",
                       "Root -TWatcher:Panel destroying",
                   }));
    EXPECT_EQ(Root->ComponentCount(), 0);
}

TEST_F(ComponentTest, OwnerPassesNotificationsToEveryOwnedComponent) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    auto* W1 = TWatcher::Create(Owner.get());
    W1->SetName("W1");
    auto* W2 = TWatcher::Create(Owner.get());
    W2->SetName("W2");
    Log.clear();
    auto* Leaf = TLeaf::Create(Owner.get());
    Leaf->SetName("Leaf");
    Leaf->Free();
    // The owner broadcasts in reverse ownership order, W2 before W1, for both the insert and the
    // removal. At insert time the leaf has no name yet.
    EXPECT_EQ(Log,
              (std::vector<std::string>{"W2 +TLeaf:", "W1 +TLeaf:", "W2 -TLeaf:Leaf destroying",
                                        "W1 -TLeaf:Leaf destroying"}));
}

TEST_F(ComponentTest, ComponentsThatOptOutHearOnlyTheSiblingsTheyFollow) {
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    auto* W1 = TWatcher::Create(Owner.get());
    W1->SetName("W1");
    auto* Quiet = TQuietWatcher::Create(Owner.get());
    Quiet->SetName("Quiet");
    auto* W2 = TWatcher::Create(Owner.get());
    W2->SetName("W2");
    Log.clear();
    auto* Leaf = TLeaf::Create(Owner.get());
    Leaf->SetName("Leaf");
    // Quiet does not hear the insert of its sibling.
    EXPECT_EQ(Log, (std::vector<std::string>{"W2 +TLeaf:", "W1 +TLeaf:"}));

    // Following a sibling makes the quiet one hear the owner again, in the owner's order.
    Log.clear();
    Leaf->FreeNotification(Quiet);
    Leaf->Free();
    // Components are W1, Quiet, W2, Leaf, so the broadcast goes W2, Quiet, W1.
    EXPECT_EQ(Log,
              (std::vector<std::string>{"W2 -TLeaf:Leaf destroying", "Quiet -TLeaf:Leaf destroying",
                                        "W1 -TLeaf:Leaf destroying"}));

    // Moving a listener keeps the broadcast in the owner's (new) order.
    Log.clear();
    // The order becomes W2, W1, Quiet, so the reverse broadcast reaches Quiet first.
    W2->SetComponentIndex(0);
    TLeaf::Create(Owner.get());
    EXPECT_EQ(Log, (std::vector<std::string>{"Quiet +TLeaf:", "W1 +TLeaf:", "W2 +TLeaf:"}));
}

TEST_F(ComponentTest, ClientsThatFreeThemselvesInsideANotificationAreSafe) {
    TOwnedPtr<TComponent> Watched(TComponent::Create(nullptr));
    for (int I = 0; I < 3; ++I) {
        auto* Icon = TSelfFreeing::Create(nullptr);
        Icon->FreeNotification(Watched.get());
    }
    // Each icon frees itself while the watched component is still walking its notification list;
    // finishing without a crash is the check.
    Watched.reset(); // each icon frees itself while the loop runs

    // Same through the owner's broadcast: owned components that free themselves.
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    for (int I = 0; I < 3; ++I)
        TSelfFreeing::Create(Owner.get());
    auto* Leaf = TLeaf::Create(Owner.get());
    // The removal broadcast reaches each TSelfFreeing, which frees itself, so the owner ends with
    // none of the four components.
    Leaf->Free(); // opRemove reaches every TSelfFreeing, which free themselves
    EXPECT_EQ(Owner->ComponentCount(), 0);
}

TEST_F(ComponentTest, DesigningAncestorAndInlineStates) {
    TOwnedPtr<TComponent> Root(TComponent::Create(nullptr));
    auto* A = TLeaf::Create(Root.get());
    auto* Deep = TLeaf::Create(A);
    // With false as the second argument only the root is marked; the default call marks every
    // level, down to Deep.
    Root->SetDesigning(true, false);
    EXPECT_TRUE(Root->ComponentState().Contains(csDesigning));
    EXPECT_FALSE(A->ComponentState().Contains(csDesigning));
    Root->SetDesigning(true);
    EXPECT_TRUE(Deep->ComponentState().Contains(csDesigning));
    // A component inserted into a designing owner becomes designing with what it owns.
    TOwnedPtr<TComponent> Loose(TComponent::Create(nullptr));
    auto* Owned = TLeaf::Create(Loose.get());
    Root->InsertComponent(Loose.get());
    // Released because Root now owns Loose and will free it.
    auto* Moved = Loose.release();
    EXPECT_TRUE(Moved->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(Owned->ComponentState().Contains(csDesigning));

    // SetAncestor sets and clears the flag through every level, including what was moved in.
    // SetInline marks only the component it is called on.
    Root->SetAncestor(true);
    EXPECT_TRUE(Deep->ComponentState().Contains(csAncestor));
    Root->SetAncestor(false);
    EXPECT_FALSE(Owned->ComponentState().Contains(csAncestor));
    A->SetInline(true);
    EXPECT_TRUE(A->ComponentState().Contains(csInline));
    EXPECT_FALSE(Deep->ComponentState().Contains(csInline));
    // DesignInfo starts at 0 and reads back exactly what was stored.
    EXPECT_EQ(A->DesignInfo(), 0);
    A->SetDesignInfo(0x00200010);
    EXPECT_EQ(A->DesignInfo(), 0x00200010);
}

TEST_F(ComponentTest, DestroyComponentsKeepsTheOwnerAndTellsItOfEveryRemoval) {
    TOwnedPtr<TWatcher> Owner(TWatcher::Create(nullptr));
    Owner->SetName("Owner");
    TLeaf::Create(Owner.get())->SetName("A");
    TLeaf::Create(Owner.get())->SetName("B");
    Log.clear();
    // The components are freed last-first (B, then A), and neither is marked as destroying when
    // the owner hears of it. The owner itself stays alive.
    Owner->DestroyComponents();
    EXPECT_EQ(Owner->ComponentCount(), 0);
    EXPECT_EQ(Log, (std::vector<std::string>{"Owner -TLeaf:B", "Owner -TLeaf:A"}));
}

TEST_F(ComponentTest, VirtualConstructorAndRegistry) {
    RegisterClasses({TLeaf::StaticClass(), TWatcher::StaticClass()});
    // Registered classes are found regardless of case. GetClass answers nullptr for an unknown
    // name, while FindClass raises.
    EXPECT_EQ(GetClass("tleaf"), TLeaf::StaticClass());
    EXPECT_EQ(GetClass("TNothing"), nullptr);
    try {
        FindClass("TNothing");
        ADD_FAILURE();
    } catch (const EClassNotFound& E) {
        EXPECT_EQ(E.Message(), "Class TNothing not found");
    }
    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    TComponent* Made = CreateComponent(FindClass("TWatcher"), Owner.get());
    EXPECT_EQ(Made->ClassType(), TWatcher::StaticClass());
    EXPECT_EQ(Made->Owner(), Owner.get());
    // CreateComponent refuses a class that is not a component.
    EXPECT_THROW(CreateComponent(TObject::StaticClass(), nullptr), EInvalidOperation);
}

TEST_F(ComponentTest, NameAndTagArePublished) {
    TOwnedPtr<TComponent> C(TComponent::Create(nullptr));
    SetStrProp(C.get(), "Name", "Thing");
    SetOrdProp(C.get(), "Tag", 7);
    EXPECT_EQ(C->Name(), "Thing");
    EXPECT_EQ(C->Tag(), 7);
    // Name is published but reported as not stored. An unowned component's name path is just its
    // name.
    EXPECT_FALSE(IsStoredProp(C.get(), GetPropInfo(C.get(), "Name")));
    EXPECT_EQ(C->GetNamePath(), "Thing");
}

} // namespace
