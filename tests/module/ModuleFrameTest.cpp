// Inline frames: a frame module designed in one module and placed on a root in another is
// written as its differences and read back through the host; frames without a module are written
// in full; the frame map and InsertFrame.
#include "ModuleStreamingFixtures.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Fixture with two modules sharing one host: FrameModule's root is FrameDesign, and Module's root
// Form holds an inline Frame1. Both buttons start with the caption "Designed", so an unchanged
// frame has no differences.
class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamingClasses();
        Host = TStreamHost::Create(nullptr);
        // The frame module: a design of TEvtFrame.
        FrameModule = TRVXModule::Create(Host);
        FrameDesign = Named<TEvtFrame>(nullptr, "FrameDesign");
        FrameDesign->Button->FCaption = "Designed";
        FrameModule->SetRoot(FrameDesign);
        // The form module with one frame placed on it.
        Module = TRVXModule::Create(Host);
        Form = Named<TEvtForm>(nullptr, "Form1");
        Frame = Named<TEvtFrame>(Form, "Frame1");
        Frame->SetInline(true);
        Frame->Button->FCaption = "Designed";
        Module->SetRoot(Form);
        // Module sends its frame queries to the host, whose FrameData answers only for
        // "FrameModule". For fqkGetModule it returns FrameModule; for any other kind it creates a
        // TEvtFrame under the given owner with the design's caption.
        Module->OnQueryFrameData = MakeEvent<&TStreamHost::QueryFrameData>(Host);
        Host->FrameData = [this](const TRVXString& AName, TRVXModuleFrameQueryKind AKind,
                                 TRVXModuleFrameContext* AContext) {
            if (AName != "FrameModule")
                return;
            AContext->FHandled = true;
            if (AKind == fqkGetModule) {
                AContext->FResultFrameModule = FrameModule;
            } else {
                auto* New = TEvtFrame::Create(AContext->FFrameOwner);
                New->Button->FCaption = FrameDesign->Button->FCaption;
                AContext->FResultFrame = New;
            }
        };
    }
    void TearDown() override {
        Module->Free();
        FrameModule->Free();
        Form->Free();
        FrameDesign->Free();
        Host->Free();
    }

    TStreamHost* Host = nullptr;
    TRVXModule* FrameModule = nullptr;
    TEvtFrame* FrameDesign = nullptr;
    TRVXModule* Module = nullptr;
    TEvtForm* Form = nullptr;
    TEvtFrame* Frame = nullptr;
};

TEST_F(Frames, AFrameOfAFrameModuleIsWrittenAsDifferencesAndReadBack) {
    // Mapping Frame1 to FrameModule makes the writer compare it with FrameDesign, so only the
    // changed caption and the new OnClick are stored, under "inline" and "inherited".
    Module->SetFrameModuleName(Frame, "FrameModule");
    Frame->Button->FCaption = "Changed";
    Module->SetEventProp(Frame->Button, Prop(Frame->Button, "OnClick"), {nullptr, "FrameClick"});
    const std::string Saved = SavedText(Module);
    EXPECT_EQ(Saved, CrLf("object Form1: TEvtForm\n"
                          "  inline Frame1: FrameModule\n"
                          "    inherited FrameButton: TEvtButton\n"
                          "      Caption = 'Changed'\n"
                          "      OnClick = FrameClick\n"
                          "    end\n"
                          "  end\n"
                          "end\n"));
    // Writing leaves the frame's class and its button's csAncestor state untouched.
    EXPECT_EQ(Frame->ClassName(), "TEvtFrame");
    EXPECT_FALSE(Frame->Button->ComponentState().Contains(csAncestor));

    // Loading replaces Frame1; the loaded frame is inline, holds only its one button and keeps the
    // caption and the handler.
    LoadText(Module, Saved);
    auto* Loaded = dynamic_cast<TEvtFrame*>(Form->FindComponent("Frame1"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->ComponentState().Contains(csInline));
    EXPECT_EQ(Loaded->ComponentCount(), 1);
    EXPECT_EQ(Loaded->Button->FCaption, "Changed");
    EXPECT_EQ(Module->GetEventProp(Loaded->Button, Prop(Loaded->Button, "OnClick")).Name,
              "FrameClick");
    // A load clears the map: the host maps the new frame again.
    EXPECT_EQ(Module->GetFrameModuleName(Loaded), "TEvtFrame");
    // Once it is mapped again, saving reproduces the same text.
    Module->SetFrameModuleName(Loaded, "FrameModule");
    EXPECT_EQ(SavedText(Module), Saved);
}

TEST_F(Frames, AnInlineFrameOfAnUnknownClassIsMadeByTheHost) {
    // FrameModule is no class name, so the reader asks the host, which creates the frame; the
    // host's last log entry records that query.
    LoadText(Module, "object Form1: TEvtForm\n"
                     "  inline Frame1: FrameModule\n"
                     "    inherited FrameButton: TEvtButton\n"
                     "      Caption = 'Changed'\n"
                     "      OnClick = FrameClick\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    auto* Loaded = dynamic_cast<TEvtFrame*>(Form->FindComponent("Frame1"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->ComponentState().Contains(csInline));
    EXPECT_EQ(Loaded->ComponentCount(), 1);
    EXPECT_EQ(Loaded->Button->FCaption, "Changed");
    // The handler's owner is the root Form, not the frame.
    EXPECT_EQ(Module->GetEventProp(Loaded->Button, Prop(Loaded->Button, "OnClick")),
              (TRVXEventValue{Form, "FrameClick"}));
    EXPECT_EQ(Host->Log.back(), "QueryFrameData FrameModule 1");
}

TEST_F(Frames, AnUnchangedFrameStoresNothingButItsParts) {
    // With no differences, the inherited button still gets an empty entry.
    Module->SetFrameModuleName(Frame, "FrameModule");
    const std::string Saved = SavedText(Module);
    EXPECT_EQ(Saved, CrLf("object Form1: TEvtForm\n"
                          "  inline Frame1: FrameModule\n"
                          "    inherited FrameButton: TEvtButton\n"
                          "    end\n"
                          "  end\n"
                          "end\n"));
}

TEST_F(Frames, AFrameWithoutModuleIsWrittenInFull) {
    // Unmapped, the writer asks the host once, under the frame's class name, and without a module
    // it writes the frame's properties in full, including the unchanged caption.
    const std::string Saved = SavedText(Module);
    EXPECT_EQ(Host->Log, std::vector<std::string>{"QueryFrameData TEvtFrame 0"});
    EXPECT_EQ(Saved, CrLf("object Form1: TEvtForm\n"
                          "  inline Frame1: TEvtFrame\n"
                          "    inherited FrameButton: TEvtButton\n"
                          "      Caption = 'Designed'\n"
                          "    end\n"
                          "  end\n"
                          "end\n"));
}

TEST_F(Frames, AFrameThatDoesNotDescendFromItsModuleStopsTheSave) {
    // An inline button mapped to FrameModule fails the check that it descends from the module's
    // root class, and the message is raised as shown.
    auto* Alien = Named<TEvtButton>(Form, "Alien");
    Alien->SetInline(true);
    Module->SetFrameModuleName(Alien, "FrameModule");
    try {
        SavedText(Module);
        FAIL();
    } catch (const ERVXModule& E) {
        EXPECT_STREQ(E.what(), "Frame-copy 'Alien' is not inherits from provided frame module "
                               "'FrameModule' root class.");
    }
    // After the failed save the write level is back to zero, and TEvtFrame still reports its own
    // class name.
    EXPECT_EQ(Module->WriteLevel(), 0);
    EXPECT_EQ(TEvtFrame::StaticClass()->ClassName(), "TEvtFrame");
}

TEST_F(Frames, MapAndInsertFrame) {
    Module->SetFrameModuleName(Frame, "TEvtFrame"); // its own class name: nothing added
    EXPECT_EQ(Module->GetFrameModuleName(Frame), "TEvtFrame");
    // Mapping to a different name is stored and reported back.
    Module->SetFrameModuleName(Frame, "FrameModule");
    EXPECT_EQ(Module->GetFrameModuleName(Frame), "FrameModule");
    // Freeing the mapped frame drops its entry, so a new frame with the same name reports its
    // class name again.
    Frame->Free();
    auto* Successor = Named<TEvtFrame>(Form, "Frame1");
    EXPECT_EQ(Module->GetFrameModuleName(Successor), "TEvtFrame");

    // InsertFrame gets the module from the host by name and creates its frame owned by the root.
    TComponent* Inserted = Module->InsertFrame("FrameModule");
    EXPECT_EQ(Inserted->Owner(), Form);
    try {
        Module->InsertFrame("Nowhere");
        FAIL();
    } catch (const ERVXModule& E) {
        EXPECT_STREQ(E.what(), "Frame module Nowhere is not found.");
    }
    // An empty name fails an assertion, both here and when mapping a frame.
    EXPECT_THROW(Module->InsertFrame(""), EAssertionFailed);
    EXPECT_THROW(Module->SetFrameModuleName(Successor, ""), EAssertionFailed);
}

} // namespace
