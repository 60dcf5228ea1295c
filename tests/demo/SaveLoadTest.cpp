// "Save form" and "Open form" on the Save/Load page: the file dialogs start in the current
// directory, a save over an existing file asks first, and the whole of Form2 is written as a
// text form file and read back through the module.
#include "../support/FileBytes.h"
#include "DemoFixture.h"
#include "TestFolder.h"

#include "../platform/vcl/ModalScript.h"

#include "designer/engine/Engine.h"
#include "designer/hints/EngineHint.h"
#include "vcl/DialogsFileForm.h"
#include "win32/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
using TStep = std::function<void()>;

class DemoSaveLoad : public DemoScenario {
protected:
    void SetUp() override {
        Folder = Files.Path().string();
        OldFolder = std::filesystem::current_path();
        std::filesystem::current_path(Folder);
        DemoScenario::SetUp();
        ASSERT_TRUE(ClickTab(Form1->PageControl1, "Save/Load"));
    }
    void TearDown() override {
        DemoScenario::TearDown();
        std::filesystem::current_path(OldFolder);
    }
    template <class F>
    static F* Active() {
        return dynamic_cast<F*>(FindControl(GetActiveWindow()));
    }
    // Clicks a button whose handler runs a modal window, acting in it with the steps; the last
    // step must have closed it.
    void ClickThrough(TButton* Button, std::vector<TStep> Steps) {
        const size_t Count = Steps.size();
        Steps.push_back([] { ADD_FAILURE() << "a modal window is still open"; });
        TModalScript Script(std::move(Steps));
        ClickOn(Button);
        EXPECT_EQ(Script.StepsRun(), Count);
    }
    // In the file dialog: its folder is checked, the name typed over the old one and confirmed.
    TStep ChooseFile(const std::string& Name) {
        return [this, Name] {
            auto* D = Active<TFileDialogForm>();
            ASSERT_NE(D, nullptr) << "no file dialog";
            EXPECT_EQ(D->Folder(), Folder);
            ClickOn(D->NameEdit()); // select what the last run left, then type over it
            Display.KeyDown(VK_CONTROL);
            Display.Key('A');
            Display.KeyUp(VK_CONTROL);
            Display.TypeText(Name);
            Display.Key(VK_RETURN);
        };
    }
    TStep Answer(const char* Button, std::string* Question) {
        return [this, Button, Question] {
            auto* Box = Active<TForm>();
            ASSERT_NE(Box, nullptr) << "no message box";
            for (int I = 0; I < Box->ComponentCount(); ++I)
                if (auto* L = dynamic_cast<TLabel*>(Box->Components(I)))
                    *Question += L->Caption();
            ClickOn(dynamic_cast<TButton*>(Box->FindComponent(Button)));
        };
    }

    TTestFolder Files;
    std::string Folder;
    std::filesystem::path OldFolder;
};

TEST_F(DemoSaveLoad, SavesTheWholeFormAsTextAsksBeforeOverwritingAndOpensItAgain) {
    ClickOn(Form1->Button1); // the module's root is Form2 from now on
    const std::string Path = Folder + "/design.frm";
    ClickThrough(Form1->Button6, {ChooseFile("design")});
    ASSERT_TRUE(std::filesystem::exists(Path)) << "the default extension was not added";
    EXPECT_EQ(ReadFileBytes(Path).rfind("object Form2: TForm2\r\n", 0), 0u)
        << ReadFileBytes(Path).substr(0, 200);

    Form2->Button3->SetCaption("Changed");
    std::string Question;
    ClickThrough(Form1->Button6, {ChooseFile("design.frm"), Answer("No", &Question)});
    EXPECT_EQ(Question, "File \"" + Path + "\" already exists. Overwrite?");
    EXPECT_EQ(ReadFileBytes(Path).find("Changed"), std::string::npos) << "No still wrote the file";
    ClickThrough(Form1->Button6, {ChooseFile("design.frm"), Answer("Yes", &Question)});
    EXPECT_NE(ReadFileBytes(Path).find("Caption = 'Changed'"), std::string::npos);

    Form2->Button3->SetCaption("Other");
    ClickThrough(Form1->Button7, {ChooseFile("design.frm")});
    ASSERT_NE(Form2->Button3, nullptr);
    EXPECT_EQ(Form2->Button3->Caption(), "Changed");
    EXPECT_EQ(Form2->Button3->Parent(), Form2->Panel1);
}

// Before the designer is activated the module has no root: both go through the module, whose
// error the default exception dialog shows, and no file is written or changed.
TEST_F(DemoSaveLoad, WithoutADesignedRootTheModulesErrorIsShown) {
    WriteFileBytes(Folder + "/existing.frm", "object Form2: TForm2\r\nend\r\n");
    const std::pair<TButton*, std::string> Cases[] = {{Form1->Button6, "new"},
                                                      {Form1->Button7, "existing.frm"}};
    for (const auto& [Button, Name] : Cases) {
        SCOPED_TRACE(Button->Caption());
        bool Shown = false;
        ClickThrough(Button, {ChooseFile(Name), [&] {
                                  HWND Dialog = Application->ExceptionDialog();
                                  Shown = Dialog && IsWindowVisible(Dialog);
                                  Display.Key(VK_RETURN);
                              }});
        EXPECT_TRUE(Shown) << "no exception dialog";
        EXPECT_TRUE(Application->LastExceptionMessage().starts_with("Root is not assigned."))
            << Application->LastExceptionMessage();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(ReadFileBytes(Folder + "/existing.frm"), "object Form2: TForm2\r\nend\r\n");
}
} // namespace

// A form file with a class the program lacks opens: the component is kept as a placeholder, a
// message names what was kept, the designer shows it as an icon whose hint names its class, and
// saving writes it back as it was read.
TEST_F(DemoSaveLoad, AFormWithAnUnknownClassOpensKeepsItAndSavesItBack) {
    ClickOn(Form1->Button1);
    ClickThrough(Form1->Button6, {ChooseFile("design")});
    std::string Text = ReadFileBytes(Folder + "/design.frm");
    const std::string Unknown = "  object Query1: TQuery\r\n"
                                "    SQL.Strings = (\r\n"
                                "      'select 1')\r\n"
                                "    Left = 200\r\n"
                                "    Top = 420\r\n"
                                "  end\r\n";
    Text.insert(Text.rfind("end\r\n"), Unknown);
    WriteFileBytes(Folder + "/design.frm", Text);

    std::string Message;
    ClickThrough(Form1->Button7, {ChooseFile("design.frm"), Answer("OK", &Message)});
    EXPECT_EQ(Message, "Kept as placeholders, saved back unchanged: TQuery.\n");
    TComponent* Query = Form2->FindComponent("Query1");
    ASSERT_NE(Query, nullptr);
    TControl* Icon = Form1->RVXDesigner1->Engine()->GetControlOf(Query);
    ASSERT_NE(Icon, nullptr) << "no icon";
    EXPECT_EQ(Icon->BoundsRect().TopLeft(), (TPoint{200, 420})) << "not where the file puts it";
    Display.MoveTo(Icon->ClientToScreen({4, 4}));
    Display.AdvanceClock(3000);
    EXPECT_EQ(Form1->RVXDesigner1->Engine()->Hint()->Text(), "Query1: TQuery");

    ClickThrough(Form1->Button6, {ChooseFile("again")});
    EXPECT_EQ(ReadFileBytes(Folder + "/again.frm"), Text);
}
