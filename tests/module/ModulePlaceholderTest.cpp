// Loading with placeholders on: unknown classes and properties are kept and reported, their
// handler names stay text, saves give back what was read, and copies of placeholders paste as
// placeholders.
#include "ModuleStreamingFixtures.h"

#include "module/EventHandler.h"

#include "classes/Placeholder.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Counts OnPartsKept calls, so a test can tell how many times a single load reports its kept
// parts.
class TKeptCounter : public TComponent {
    RVX_CLASS(TKeptCounter, TComponent)
public:
    using TComponent::TComponent;
    int Calls = 0;
    void PartsKept(TObject*) { ++Calls; }
};

// The text mixes known and unknown parts. PixelsPerInch on the root and Glyph.Data on the button
// are properties their classes lack. Gadget1 names an unregistered class, and its OnTick names
// RealClick, which is a real published method of the form.
const std::string Text = "object Form1: TEvtForm\n"
                         "  OnCreate = Form1Create\n"
                         "  PixelsPerInch = 96\n"
                         "  object Gadget1: TNoSuchGadget\n"
                         "    Left = 48\n"
                         "    Top = 8\n"
                         "    Mode = gmFast\n"
                         "    OnTick = RealClick\n"
                         "    OnStop = Gadget1Stop\n"
                         "  end\n"
                         "  object Button3: TEvtButton\n"
                         "    Caption = 'kept'\n"
                         "    Glyph.Data = {01020304}\n"
                         "    OnClick = Button3Click\n"
                         "  end\n"
                         "end\n";

class Placeholders : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamingClasses();
        Module = TRVXModule::Create(nullptr);
        Form = TEvtForm::Create(nullptr);
        Form->SetName("Form1");
        Module->SetRoot(Form);
        // The counter is bound before placeholders are switched on, so the very first load already
        // reports to it.
        Module->OnPartsKept = MakeEvent<&TKeptCounter::PartsKept>(&Counter);
        Module->SetPlaceholders(true);
    }
    // The root is cleared before the form and the module are freed, so the module never holds a
    // freed form as its root.
    void TearDown() override {
        Module->SetRoot(nullptr);
        Form->Free();
        Module->Free();
    }
    TKeptCounter Counter{nullptr};
    TRVXModule* Module = nullptr;
    TEvtForm* Form = nullptr;
};

TEST_F(Placeholders, UnknownPartsAreKeptReportedAndSavedBack) {
    LoadText(Module, Text);
    EXPECT_EQ(SavedText(Module), CrLf(Text));
    // One call per load, even though three parts are kept.
    EXPECT_EQ(Counter.Calls, 1);
    // Three parts are kept: the unknown class and the two unknown properties. The gadget's own
    // Left, Top and Mode travel inside its placeholder and are not counted separately.
    ASSERT_EQ(Module->KeptParts().size(), 3u);
    EXPECT_EQ(Module->KeptPartsSummary(),
              "Kept as placeholders, saved back unchanged: TNoSuchGadget.\n"
              "Properties kept as read: TEvtButton.Glyph.Data, TEvtForm.PixelsPerInch.\n");
    // Only the known handlers became handler records; the placeholder's names stay text, even
    // one naming a real compiled method of the root.
    std::vector<std::string> Handlers;
    for (int I = 0; I < Module->EventHandlerCount(); ++I)
        Handlers.push_back(Module->EventHandlers(I)->Name);
    EXPECT_EQ(Handlers, (std::vector<std::string>{"Form1Create", "Button3Click"}));
    EXPECT_EQ(AsPlaceholder(Form->FindComponent("Gadget1"))->OriginalClassName(), "TNoSuchGadget");

    // Loading again with nothing unknown reports nothing.
    LoadText(Module, "object Form1: TEvtForm\nend\n");
    EXPECT_TRUE(Module->KeptParts().empty());
    EXPECT_EQ(Module->KeptPartsSummary(), "");
    EXPECT_EQ(Counter.Calls, 1);
    EXPECT_EQ(SavedText(Module), CrLf("object Form1: TEvtForm\nend\n"));
}

TEST_F(Placeholders, RenamingAHandlerLeavesPlaceholderTextAlone) {
    LoadText(Module, Text);
    Module->RenameEventHandler(Form, "Gadget1Go", "Button3Click");
    std::string Expected = Text;
    // 12 is the length of "Button3Click", which occurs once in Text. So only the button's handler
    // changes, and the placeholder's OnTick and OnStop lines stay as they were read.
    Expected.replace(Expected.find("Button3Click"), 12, "Gadget1Go");
    EXPECT_EQ(SavedText(Module), CrLf(Expected));
}

TEST_F(Placeholders, APlaceholderCopiesAndPastesAsAPlaceholder) {
    LoadText(Module, Text);
    TMemoryStream Clip;
    TList List;
    List.Add(Form->FindComponent("Gadget1"));
    Module->ClipboardSave(Clip, &List);
    Clip.SetPosition(0);
    std::vector<TComponent*> Pasted;
    Module->ClipboardLoad(Clip, Form, [&](TComponent* C) { Pasted.push_back(C); });
    ASSERT_EQ(Pasted.size(), 1u);
    IComponentPlaceholder* Copy = AsPlaceholder(Pasted[0]);
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->OriginalClassName(), "TNoSuchGadget");
    // The pasted copy gets a fresh name built from its original class name rather than reusing
    // Gadget1.
    EXPECT_EQ(Pasted[0]->Name(), "NoSuchGadget1");
    // The five properties Left, Top, Mode, OnTick and OnStop all come along with the copy.
    EXPECT_EQ(Copy->VerbatimProperties().size(), 5u);
    // DesignInfo packs the position. 16 << 16 | 64 puts 16 in the high half and 64 in the low
    // half, which the save writes as Top = 16 and Left = 64, replacing the copied 8 and 48.
    Pasted[0]->SetDesignInfo(16 << 16 | 64);
    const std::string Saved = SavedText(Module);
    EXPECT_NE(
        Saved.find("  object NoSuchGadget1: TNoSuchGadget\r\n    Left = 64\r\n    Top = 16\r\n"
                   "    Mode = gmFast\r\n"),
        std::string::npos)
        << Saved;
}

TEST_F(Placeholders, OffTheLoadFailsAsBefore) {
    Module->SetPlaceholders(false);
    struct TCase {
        std::string Text;
        std::string Message;
    };
    // With placeholders off, the full text fails at PixelsPerInch, the first unknown line it
    // meets, before Gadget1 is reached. The second case isolates the unknown class.
    const TCase Cases[] = {
        {Text, "Error reading Form1.PixelsPerInch: Property PixelsPerInch does not exist"},
        {"object Form1: TEvtForm\n  object Gadget1: TNoSuchGadget\n  end\nend\n",
         "Class TNoSuchGadget not found"},
    };
    for (const TCase& Case : Cases) {
        try {
            LoadText(Module, Case.Text);
            ADD_FAILURE() << Case.Message;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
    // Failed loads keep nothing and never fire OnPartsKept.
    EXPECT_EQ(Counter.Calls, 0);
    EXPECT_TRUE(Module->KeptParts().empty());
}

} // namespace
