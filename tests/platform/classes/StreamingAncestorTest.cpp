// Writing against an ancestor: inherited and inline components, child positions, the
// OnFindAncestor hook, and reading such streams back into existing components.
#include "StreamingTestClasses.h"

#include <gtest/gtest.h>

namespace {

// Form1 with Thing1 (Count 3) and Thing2, as an ancestor form and its descendant are built.
TOwnedPtr<TTestForm> BuildBase() {
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    Form->SetName("Form1");
    MakeChild<TThing>(Form.get(), Form.get(), "Thing1")->FCount = 3;
    MakeChild<TThing>(Form.get(), Form.get(), "Thing2");
    return Form;
}

// Answers FChildren in order: the order that SetChildOrder rearranges and that a read-back must
// reproduce.
std::vector<std::string> ChildNames(TThing* Parent) {
    std::vector<std::string> Names;
    for (TThing* Child : Parent->FChildren)
        Names.push_back(Child->Name());
    return Names;
}

TEST(StreamingAncestor, DescendantStoresOnlyWhatDiffersAndReadsBackIntoTheBase) {
    auto Ancestor = BuildBase();
    auto Form = BuildBase();
    Form->Thing1->FCount = 4;
    MakeChild<TThing>(Form.get(), Form.get(), "New1")->FCount = 1;
    // Thing1 differs from the ancestor's Count 3, so only Count = 4 is written. Thing2 matches and
    // gets an empty inherited block. New1 is absent from the ancestor, so it is written in full as
    // an object, its empty Items included.
    EXPECT_EQ(WriteToText(Form.get(), Ancestor.get()), R"(inherited Form1: TTestForm
  inherited Thing1: TThing
    Count = 4
  end
  inherited Thing2: TThing
  end
  object New1: TThing
    Count = 1
    Items = <>
  end
end
)");

    auto Copy = BuildBase();
    ReadFromBytes(WriteToBytes(Form.get(), Ancestor.get()), Copy.get());
    // Reading into another BuildBase matches Thing1 and Thing2 by name, so only New1 is added: 2 +
    // 1 = 3 components.
    EXPECT_EQ(Copy->ComponentCount(), 3) << "inherited components are updated, not created";
    EXPECT_EQ(Copy->Thing1->FCount, 4);
    EXPECT_EQ(static_cast<TThing*>(Copy->FindComponent("New1"))->FCount, 1);
}

TEST(StreamingAncestor, ChildPositionsKeepTheDescendantsOrder) {
    auto Ancestor = BuildBase();
    auto Form = BuildBase();
    TThing* New1 = MakeChild<TThing>(Form.get(), Form.get(), "New1");
    Form->SetChildOrder(New1, 0);
    Form->SetChildOrder(Form->FindComponent("Thing2"), 1);
    // Moving New1 to 0 and Thing2 to 1 leaves Thing1, first in the ancestor, last.
    ASSERT_EQ(ChildNames(Form.get()), (std::vector<std::string>{"New1", "Thing2", "Thing1"}));
    std::string Text = WriteToText(Form.get(), Ancestor.get());
    EXPECT_NE(Text.find("object New1: TThing [0]"), std::string::npos) << Text;
    EXPECT_NE(Text.find("inherited Thing2: TThing [1]"), std::string::npos) << Text;
    // The line break right after the class name shows that Thing1 carries no position.
    EXPECT_NE(Text.find("inherited Thing1: TThing\n"), std::string::npos) << Text;

    auto Copy = BuildBase();
    ReadFromBytes(WriteToBytes(Form.get(), Ancestor.get()), Copy.get());
    EXPECT_EQ(ChildNames(Copy.get()), ChildNames(Form.get()));
}

TEST(StreamingAncestor, FindAncestorHookSeesEveryComponentAndAnUnrelatedAncestorFlagsOnly) {
    auto Form = BuildBase();
    TOwnedPtr<TComponent> Dummy(TComponent::Create(nullptr));
    // Static because a member function of a local class cannot use the test's automatic variables.
    static std::vector<std::string> Calls;
    static TComponent* DummyAncestor = nullptr;
    Calls.clear();
    DummyAncestor = Dummy.get();
    struct THook : THookLog {
        void FindAncestor(TWriter*, TComponent* Component, const std::string& Name,
                          TComponent*& Ancestor, TComponent*& RootAncestor) {
            Calls.push_back(Name + (Ancestor ? " had " + Ancestor->Name() : " had none") +
                            (Component->Name() == Name ? "" : " name mismatch"));
            if (Name == "Thing1") {
                // Only Thing1 gets the unrelated component, so only Thing1 is written as inherited
                // while Thing2 stays an object.
                Ancestor = DummyAncestor;
                RootAncestor = DummyAncestor;
            }
        }
    };
    TOwnedPtr<THook> Hook(CreateObject<THook>());
    // No ancestor is given, so every entry in Calls reports none, and the hook supplies the only
    // ancestor.
    std::string Text = WriteToText(Form.get(), nullptr, [&](TWriter& W) {
        W.OnFindAncestor = MakeEvent<&THook::FindAncestor>(Hook.get());
    });
    EXPECT_EQ(Calls,
              (std::vector<std::string>{"Form1 had none", "Thing1 had none", "Thing2 had none"}));
    // Compared with declared defaults, not with the dummy: Count and the empty collection stay.
    EXPECT_NE(Text.find("  inherited Thing1: TThing\n    Count = 3\n    Items = <>\n  end\n"),
              std::string::npos)
        << Text;
    EXPECT_NE(Text.find("  object Thing2: TThing\n"), std::string::npos) << Text;
}

TEST(StreamingAncestor, InlineComponentIsTheRootOfWhatItOwns) {
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    Form->SetName("Form1");
    TThing* Frame = MakeChild<TThing>(Form.get(), Form.get(), "Frame1");
    // Frame1 owns Button and Menu, so they are written nested in it, and Peer is written as the
    // bare name Menu.
    Frame->SetInline(true);
    TThing* Button = MakeChild<TThing>(Frame, Frame, "Button");
    TThing* Menu = MakeChild<TThing>(Frame, Frame, "Menu");
    Button->FPeer = Menu;
    std::string Text = WriteToText(Form.get());
    EXPECT_NE(Text.find("  inline Frame1: TThing\n"), std::string::npos) << Text;
    // Six spaces of indentation place Peer inside Button, which is itself inside Frame1.
    EXPECT_NE(Text.find("      Peer = Menu\n"), std::string::npos) << Text;

    TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
    ReadFromBytes(WriteToBytes(Form.get()), Copy.get());
    auto* CopyFrame = static_cast<TThing*>(Copy->FindComponent("Frame1"));
    ASSERT_NE(CopyFrame, nullptr);
    EXPECT_TRUE(CopyFrame->ComponentState().Contains(csInline));
    auto* CopyButton = static_cast<TThing*>(CopyFrame->FindComponent("Button"));
    ASSERT_NE(CopyButton, nullptr) << "owned by the frame, not the form";
    EXPECT_EQ(Copy->FindComponent("Button"), nullptr);
    // Peer resolves against the frame's own components, and the parent link is restored to the
    // frame.
    EXPECT_EQ(CopyButton->FPeer, CopyFrame->FindComponent("Menu"));
    EXPECT_EQ(CopyButton->FParentThing, CopyFrame);
}

TEST(StreamingAncestor, NonVisualPositionIsComparedWithTheAncestors) {
    auto Ancestor = BuildBase();
    auto Form = BuildBase();
    // DesignInfo packs Top in the high 16 bits and Left in the low ones: 30 << 16 | 10 is Top 30,
    // Left 10.
    Ancestor->Thing1->SetDesignInfo(30 << 16 | 10);
    Form->Thing1->SetDesignInfo(30 << 16 | 12);
    std::string Text = WriteToText(Form.get(), Ancestor.get());
    EXPECT_NE(Text.find("    Left = 12\n  end"), std::string::npos) << Text;
    // Top is 30 in both forms, so it is left out; Left changed from 10 to 12 and is the only
    // position written.
    EXPECT_EQ(Text.find("Top ="), std::string::npos) << Text;
}

} // namespace
