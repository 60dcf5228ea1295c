// Which prefix the writer gives a component: a placed frame (csInline) is written inline even when
// its own design is its ancestor, so that reading creates it; only a frame that came with an
// ancestor form (csAncestor) is written inherited, so that reading updates the existing one.
#include "StreamingTestClasses.h"

#include <gtest/gtest.h>

namespace {

// A frame as its class would build it: a button (Count 2) and a label, both parented by it.
TThing* BuildFrame(TComponent* Owner, const std::string& Name) {
    // The frame is parented by its owner when that owner is a TThing; with a null owner, as for a
    // design, it has no parent. Its parts are owned by the frame, so they are found through the
    // frame's FindComponent, not the form's.
    TThing* Frame = MakeChild<TThing>(Owner, dynamic_cast<TThing*>(Owner), Name);
    MakeChild<TThing>(Frame, Frame, "Button")->FCount = 2;
    MakeChild<TThing>(Frame, Frame, "Label");
    return Frame;
}

TOwnedPtr<TTestForm> FormWithFrame() {
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    Form->SetName("Form1");
    // Marks the frame as placed (csInline), which the prefix checks below depend on.
    BuildFrame(Form.get(), "Frame1")->SetInline(true);
    return Form;
}

TThing* FrameOf(TComponent* Form) {
    return static_cast<TThing*>(Form->FindComponent("Frame1"));
}

TThing* PartOf(TComponent* Frame, const char* Name) {
    return static_cast<TThing*>(Frame->FindComponent(Name));
}

// Answers the frame's own design as its ancestor, as a design module does for a placed frame.
struct TFrameDesignHook : THookLog {
    TComponent* Design = nullptr;
    void FindAncestor(TWriter*, TComponent* Component, const std::string&, TComponent*& Ancestor,
                      TComponent*& RootAncestor) {
        // Answers only for Frame1, and only when the writer has no ancestor for it already;
        // setting RootAncestor too makes the parts compare against the design's parts.
        if (Component->Name() == "Frame1" && !Ancestor)
            Ancestor = RootAncestor = Design;
    }
};

// Creates a placed frame with its parts, as a compiled frame class's constructor does.
struct TFrameFactory : THookLog {
    TComponent* Owner = nullptr;
    void CreateComponent(TReader* Reader, TClass, TComponent*& Component) {
        // Builds only components read directly into the form, and only when none exists yet; the
        // frame's parts, read with the frame as owner, are found among those BuildFrame made. The
        // empty name is replaced by the one in the stream, as FrameOf finding Frame1 shows.
        if (Reader->Owner() == Owner && !Component)
            Component = BuildFrame(Owner, "");
    }
};

TEST(WriterInlineFlags, PrefixFollowsInlineAndAncestorState) {
    struct TCase {
        const char* What;
        bool Inline;
        bool MarkedAncestor;
        bool DesignAsAncestor;
        bool AncestorForm;
        const char* Expected;
    };
    // For a placed frame, only the case with csAncestor set and an ancestor form passed yields
    // inherited; a plain component is inherited as soon as the ancestor form holds one of the same
    // name.
    const TCase Cases[] = {
        {"plain component", false, false, false, false, "  object Frame1: TThing\n"},
        {"plain component of an ancestor form", false, false, false, true,
         "  inherited Frame1: TThing\n"},
        {"placed frame without ancestor", true, false, false, false, "  inline Frame1: TThing\n"},
        {"placed frame with its design", true, false, true, false, "  inline Frame1: TThing\n"},
        {"placed frame of an ancestor form", true, true, false, true,
         "  inherited Frame1: TThing\n"},
        {"ancestor-marked frame with only its design", true, true, true, false,
         "  inline Frame1: TThing\n"},
        {"frame new in the descendant, same name as the ancestor's", true, false, false, true,
         "  inline Frame1: TThing\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Form and ancestor are built alike and get the same inline flag, so only the case's flags
        // differ between them.
        auto Form = FormWithFrame();
        auto Ancestor = FormWithFrame();
        TThing* Frame = FrameOf(Form.get());
        Frame->SetInline(Case.Inline);
        FrameOf(Ancestor.get())->SetInline(Case.Inline);
        if (Case.MarkedAncestor)
            Frame->SetAncestor(true);
        TOwnedPtr<TThing> Design(BuildFrame(nullptr, "Design"));
        TOwnedPtr<TFrameDesignHook> Hook(CreateObject<TFrameDesignHook>());
        Hook->Design = Design.get();
        std::string Text =
            WriteToText(Form.get(), Case.AncestorForm ? Ancestor.get() : nullptr, [&](TWriter& W) {
                if (Case.DesignAsAncestor)
                    W.OnFindAncestor = MakeEvent<&TFrameDesignHook::FindAncestor>(Hook.get());
            });
        EXPECT_NE(Text.find(Case.Expected), std::string::npos) << Text;
    }
}

TEST(WriterInlineFlags, PlacedFrameIsWrittenAsItsDifferencesAndCreatedOnReading) {
    auto Form = FormWithFrame();
    PartOf(FrameOf(Form.get()), "Button")->FCount = 5;
    TOwnedPtr<TThing> Design(BuildFrame(nullptr, "Design"));
    TOwnedPtr<TFrameDesignHook> Hook(CreateObject<TFrameDesignHook>());
    Hook->Design = Design.get();
    auto Prepare = [&](TWriter& W) {
        W.OnFindAncestor = MakeEvent<&TFrameDesignHook::FindAncestor>(Hook.get());
    };
    // Button differs from the design only in Count, so only Count = 5 is written; Label matches
    // and leaves an empty inherited block.
    EXPECT_EQ(WriteToText(Form.get(), nullptr, Prepare), R"(object Form1: TTestForm
  Items = <>
  inline Frame1: TThing
    inherited Button: TThing
      Count = 5
    end
    inherited Label: TThing
    end
  end
end
)");

    TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
    TOwnedPtr<TFrameFactory> Factory(CreateObject<TFrameFactory>());
    Factory->Owner = Copy.get();
    // Reading runs the factory for Frame1, which creates the frame with its parts, and the
    // inherited blocks then update those parts.
    ReadFromBytes(WriteToBytes(Form.get(), nullptr, Prepare), Copy.get(), [&](TReader& R) {
        R.OnCreateComponent = MakeEvent<&TFrameFactory::CreateComponent>(Factory.get());
    });
    TThing* Frame = FrameOf(Copy.get());
    ASSERT_NE(Frame, nullptr);
    EXPECT_TRUE(Frame->ComponentState().Contains(csInline));
    EXPECT_EQ(Copy->ComponentCount(), 1);
    EXPECT_EQ(Frame->ComponentCount(), 2) << "the frame's parts are updated, not added";
    EXPECT_EQ(PartOf(Frame, "Button")->FCount, 5);
}

TEST(WriterInlineFlags, FrameOfAnAncestorFormIsUpdatedInPlace) {
    auto Ancestor = FormWithFrame();
    auto Form = FormWithFrame();
    FrameOf(Form.get())->SetAncestor(true);
    PartOf(FrameOf(Form.get()), "Label")->FCaption = "Changed";
    // Against the ancestor the root is inherited too; the form's Items and the Button add nothing
    // because they match, leaving only Label's Caption.
    EXPECT_EQ(WriteToText(Form.get(), Ancestor.get()), R"(inherited Form1: TTestForm
  inherited Frame1: TThing
    inherited Button: TThing
    end
    inherited Label: TThing
      Caption = 'Changed'
    end
  end
end
)");

    // The copy already holds the frame and its parts, as a descendant form's constructor would, so
    // reading changes them instead of adding new ones.
    auto Copy = FormWithFrame();
    ReadFromBytes(WriteToBytes(Form.get(), Ancestor.get()), Copy.get());
    EXPECT_EQ(Copy->ComponentCount(), 1);
    EXPECT_EQ(FrameOf(Copy.get())->ComponentCount(), 2);
    EXPECT_EQ(PartOf(FrameOf(Copy.get()), "Label")->FCaption, "Changed");
}

} // namespace
