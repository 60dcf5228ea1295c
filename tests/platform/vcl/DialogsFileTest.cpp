// The open and save dialogs driven through the headless backend on a real folder tree: folder
// navigation by double-clicks, the Up button and typed paths; filters and typed masks; the
// default extension; cancelling; the overwrite question; refused and odd names; where dialogs
// start; folders that vanish; and the published properties read from a form file.
#include "DialogsScript.h"
#include "DialogsTestTree.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"

#include "vcl/DialogsFile.h"
#include "vcl/DialogsFileForm.h"
#include "vcl/DialogsFileName.h"
#include "vcl/DialogsFileSystem.h"
#include "vcl/DialogsMessage.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StdCtrlsListBox.h"

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

// The tree holds quotes, spaces, non-ASCII names and nested folders, so every scenario starts on
// the same odd entries.
class FileDialogScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Tree.Make({"a.frm", "b.txt", "with space.frm", "quote\"d.frm", "ünï.frm", "sub/",
                   "sub/inner.frm", "sub/deeper/"});
    }

    TFileDialogForm* Dialog() {
        // EXPECT rather than ASSERT is used because gtest's fatal assertions can only be used in
        // functions returning void. The caller gets null when another window is active.
        auto* D = ActiveForm<TFileDialogForm>();
        EXPECT_NE(D, nullptr) << "the file dialog is not the active window";
        return D;
    }
    TForm* MessageBox() { return ActiveForm<TForm>(); }
    std::string MessageText() {
        auto* Label = dynamic_cast<TLabel*>(MessageBox()->FindComponent("Message"));
        // The placeholder text makes a failing comparison show that no message box was active.
        return Label ? Label->Caption() : std::string("(no message box)");
    }
    static Strings Listed(TFileDialogForm* D) {
        Strings Names;
        for (const TFolderEntry& E : D->Entries())
            Names.push_back(E.IsFolder ? E.Name + "/" : E.Name);
        return Names;
    }
    void Click(TControl* Control) {
        Display.MoveTo(Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}));
        Display.Click();
    }
    // Finds the row by exact name; if several rows match, the last one wins. The click lands 30
    // pixels into the row, at its vertical middle. The ASSERT returns only from this helper, not
    // from the test.
    void ClickEntry(TFileDialogForm* D, const std::string& Name, bool Double = false) {
        Integer Index = -1;
        for (size_t I = 0; I < D->Entries().size(); ++I)
            if (D->Entries()[I].Name == Name)
                Index = static_cast<Integer>(I);
        ASSERT_GE(Index, 0) << Name << " is not listed";
        const TRect R = D->FileList()->ItemRect(Index);
        Display.MoveTo(D->FileList()->ClientToScreen({R.Left + 30, (R.Top + R.Bottom) / 2}));
        if (Double)
            Display.DoubleClick();
        else
            Display.Click();
    }
    // Replaces the name entry's text as a person does: click, select all, type, Enter.
    void TypeName(TFileDialogForm* D, const std::string& Text) {
        Click(D->NameEdit());
        // Ctrl+A selects the whole entry, so the typed text replaces it rather than adding to it.
        Display.KeyDown(VK_CONTROL);
        Display.Key('A');
        Display.KeyUp(VK_CONTROL);
        Display.TypeText(Text);
        Display.Key(VK_RETURN);
    }
    // A dialog on the tree's root with the default extension "frm".
    template <class D>
    D* MakeDialog(const char* Filter, TOpenOptions Extra = {}) {
        D* Result = D::Create(Form);
        Result->SetFilter(Filter);
        Result->SetDefaultExt("frm");
        Result->SetInitialDir(Tree.Root());
        // Extra options are added to the dialog's defaults, not put in their place.
        Result->SetOptions(Result->Options() + Extra);
        return Result;
    }
    bool Run(TOpenDialog* Dialog, std::vector<TStep> Steps) {
        // The count is taken before Steps is moved into the script. If StepsRun falls short, the
        // dialog closed before all steps had run.
        const size_t Count = Steps.size();
        TModalScript Script(ThenClosed(std::move(Steps)));
        const bool Result = Dialog->Execute();
        EXPECT_EQ(Script.StepsRun(), Count) << "the dialog closed before the script ended";
        return Result;
    }

    TTempTree Tree;
};

} // namespace

TEST_F(FileDialogScenario, NavigatesFoldersAndPicksAFile) {
    const TTestFolder Out;
    auto* Open = MakeDialog<TOpenDialog>("Forms (*.frm)|*.frm|All files (*.*)|*.*");
    const std::string R = Tree.Root();
    // The first filter type hides b.txt, and folders are listed whatever the filter. A
    // double-click on a folder opens it.
    const bool Confirmed =
        Run(Open, {[&] {
                       TFileDialogForm* D = Dialog();
                       EXPECT_EQ(D->Caption(), "Open");
                       EXPECT_EQ(D->FolderLabel()->Caption(), R);
                       EXPECT_GT(D->FolderLabel()->Width(), 300);
                       EXPECT_EQ(Listed(D), (Strings{"../", "sub/", "a.frm", "quote\"d.frm",
                                                     "with space.frm", "ünï.frm"}));
                       Display.SaveWindowPng(D->Handle(), (Out / "open-dialog.png").string());
                       ClickEntry(D, "sub", true);
                       EXPECT_EQ(D->Folder(), R + "/sub");
                       EXPECT_EQ(Listed(D), (Strings{"../", "deeper/", "inner.frm"}));
                   },
                   [&] {
                       Click(Dialog()->UpButton());
                       EXPECT_EQ(Dialog()->Folder(), R);
                   },
                   [&] {
                       // A typed folder path opens that folder and clears the name entry; ".."
                       // typed or double-clicked goes up.
                       TypeName(Dialog(), "sub/deeper");
                       EXPECT_EQ(Dialog()->Folder(), R + "/sub/deeper");
                       EXPECT_EQ(Dialog()->NameEdit()->Text(), "");
                       TypeName(Dialog(), "..");
                       EXPECT_EQ(Dialog()->Folder(), R + "/sub");
                       ClickEntry(Dialog(), "..", true);
                       EXPECT_EQ(Dialog()->Folder(), R);
                   },
                   [&] {
                       ClickEntry(Dialog(), "with space.frm");
                       EXPECT_EQ(Dialog()->NameEdit()->Text(), "with space.frm");
                       Click(Dialog()->OkButton());
                   }});
    EXPECT_TRUE(Confirmed);
    EXPECT_EQ(Open->FileName(), R + "/with space.frm");
    // FilterIndex counts from one, so the first type gives 1 even though the type list's ItemIndex
    // was 0.
    EXPECT_EQ(Open->FilterIndex(), 1);
}

TEST_F(FileDialogScenario, FiltersByTheChosenTypeAndByTypedMasks) {
    auto* Open = MakeDialog<TOpenDialog>(
        "Forms (*.frm)|*.frm|Texts and forms|*.txt;*.frm|All files (*.*)|*.*");
    const bool Confirmed =
        Run(Open, {[&] {
                       TFileDialogForm* D = Dialog();
                       EXPECT_EQ(D->TypeList()->Items()->Count(), 3);
                       EXPECT_EQ(D->TypeList()->ItemIndex(), 0);
                       // The second type lists both kinds, the folders as before.
                       const TRect Second = D->TypeList()->ItemRect(1);
                       Display.MoveTo(D->TypeList()->ClientToScreen({20, Second.Top + 4}));
                       Display.Click();
                       EXPECT_EQ(Listed(D), (Strings{"../", "sub/", "a.frm", "b.txt",
                                                     "quote\"d.frm", "with space.frm", "ünï.frm"}));
                       // A typed mask narrows the listing and stays in the name entry.
                       TypeName(D, "*.txt");
                       EXPECT_EQ(Listed(D), (Strings{"../", "sub/", "b.txt"}));
                       EXPECT_EQ(D->NameEdit()->Text(), "*.txt");
                   },
                   [&] {
                       // Down the list by keys to the file, then Enter opens it.
                       TFileDialogForm* D = Dialog();
                       // Clicking ".." and pressing End moves the selection to the last row,
                       // b.txt, which fills the name entry; Enter then accepts it.
                       ClickEntry(D, "..");
                       Display.Key(VK_END);
                       EXPECT_EQ(D->NameEdit()->Text(), "b.txt");
                       Display.Key(VK_RETURN);
                   }});
    EXPECT_TRUE(Confirmed);
    EXPECT_EQ(Open->FileName(), Tree.Path("b.txt"));
    EXPECT_EQ(Open->FilterIndex(), 2);
}

TEST_F(FileDialogScenario, SaveAddsTheDefaultExtensionAndCancelKeepsTheName) {
    auto* Save = MakeDialog<TSaveDialog>("Forms (*.frm)|*.frm");
    EXPECT_TRUE(Run(Save, {[&] {
                        EXPECT_EQ(Dialog()->Caption(), "Save As");
                        EXPECT_EQ(Dialog()->OkButton()->Caption(), "&Save");
                        TypeName(Dialog(), "newform");
                    }}));
    EXPECT_EQ(Save->FileName(), Tree.Path("newform.frm"));
    // The dialog only chooses a name, so no file appears.
    EXPECT_FALSE(FileExists(Save->FileName())) << "the dialog only chooses, it writes nothing";

    // Started again it offers the last name; Escape and the Cancel button both cancel.
    EXPECT_FALSE(Run(Save, {[&] {
                         EXPECT_EQ(Dialog()->NameEdit()->Text(), "newform.frm");
                         Display.TypeText("other");
                         Display.Key(VK_ESCAPE);
                     }}));
    EXPECT_FALSE(Run(Save, {[&] {
                         Click(Dialog()->CancelButton());
                     }}));
    EXPECT_EQ(Save->FileName(), Tree.Path("newform.frm"));
}

TEST_F(FileDialogScenario, OverwriteQuestionAnsweredNoThenYes) {
    // Typing "a" resolves to the existing a.frm, which raises the question. Enter takes the
    // default No and returns to the dialog in the same folder. A second Enter asks again, Yes
    // accepts, and the file keeps the content the tree gave it.
    auto* Save = MakeDialog<TSaveDialog>("Forms (*.frm)|*.frm", TOpenOptions{ofOverwritePrompt});
    const bool Confirmed =
        Run(Save, {[&] { TypeName(Dialog(), "a"); },
                   [&] {
                       EXPECT_EQ(MessageBox()->Caption(), "Confirmation");
                       EXPECT_EQ(MessageText(), OverwriteQuestion(Tree.Path("a.frm")));
                       Display.Key(VK_RETURN); // the default is No
                   },
                   [&] {
                       EXPECT_EQ(Dialog()->Folder(), Tree.Root());
                       Display.Key(VK_RETURN);
                   },
                   [&] {
                       auto* Yes = dynamic_cast<TButton*>(MessageBox()->FindComponent("Yes"));
                       ASSERT_NE(Yes, nullptr);
                       Click(Yes);
                   }});
    EXPECT_TRUE(Confirmed);
    EXPECT_EQ(Save->FileName(), Tree.Path("a.frm"));
    EXPECT_EQ(Tree.Read("a.frm"), "a.frm");
}

TEST_F(FileDialogScenario, OpenRefusesAMissingFileWithAMessage) {
    // After the warning the dialog keeps the typed name. Escaping then leaves FileName empty.
    auto* Open = MakeDialog<TOpenDialog>("Forms (*.frm)|*.frm", TOpenOptions{ofFileMustExist});
    const bool Confirmed =
        Run(Open, {[&] { TypeName(Dialog(), "missing"); },
                   [&] {
                       EXPECT_EQ(MessageBox()->Caption(), "Warning");
                       EXPECT_NE(MessageText().find("missing.frm\" not found"), std::string::npos)
                           << MessageText();
                       Display.Key(VK_RETURN);
                   },
                   [&] {
                       EXPECT_EQ(Dialog()->NameEdit()->Text(), "missing");
                       Display.Key(VK_ESCAPE);
                   }});
    EXPECT_FALSE(Confirmed);
    EXPECT_EQ(Open->FileName(), "");
}

TEST_F(FileDialogScenario, OddNamesAreTakenLiterally) {
    // Quotes, wildcard characters, "$HOME" and shell-like text are all taken as plain names in the
    // shown folder. Each is expected with the default extension unless it picks an existing file.
    // The "~" folder is made before each run so "~/x;rm -rf y" resolves inside it, and FileName is
    // cleared so every run starts empty.
    Tree.Make({"odd*?.frm", "$HOME"});
    auto* Save = MakeDialog<TSaveDialog>("");
    struct Case {
        std::function<void()> Pick;
        std::string Expected;
    };
    const Case Cases[] = {
        {[&] {
             ClickEntry(Dialog(), "quote\"d.frm");
             Display.Key(VK_RETURN);
         },
         Tree.Path("quote\"d.frm")},
        {[&] { TypeName(Dialog(), "ünï"); }, Tree.Path("ünï.frm")},
        {[&] { ClickEntry(Dialog(), "odd*?.frm", true); }, Tree.Path("odd*?.frm")},
        {[&] { TypeName(Dialog(), "$HOME"); }, Tree.Path("$HOME.frm")},
        {[&] { TypeName(Dialog(), "~/x;rm -rf y"); }, Tree.Path("~/x;rm -rf y.frm")},
    };
    for (const Case& C : Cases) {
        Tree.Make({"~/"});
        EXPECT_TRUE(Run(Save, {C.Pick})) << C.Expected;
        EXPECT_EQ(Save->FileName(), C.Expected);
        Save->SetFileName("");
    }
}

TEST_F(FileDialogScenario, StartsInTheCurrentDirectoryOrTheLastFolderUsed) {
    // The working directory and ForceCurrentDirectory are both global; they are saved here and
    // restored at the end. Only non-fatal checks come before, so the restore is always reached.
    const std::filesystem::path Saved = std::filesystem::current_path();
    std::filesystem::current_path(Tree.Path("sub"));
    const bool SavedFlag = ForceCurrentDirectory;

    TOpenDialog* Open = TOpenDialog::Create(Form);
    // With the flag off, the dialog starts in InitialDir. With InitialDir and FileName cleared,
    // StartFolder falls back to the folder last used. With the flag on, the run starts in the
    // current directory.
    ForceCurrentDirectory = false;
    Open->SetInitialDir(Tree.Path("sub/deeper"));
    EXPECT_TRUE(Run(Open, {[&] {
                        TypeName(Dialog(), "picked");
                    }}));
    Open->SetInitialDir("");
    Open->SetFileName("");
    EXPECT_EQ(Open->StartFolder(), Tree.Path("sub/deeper")) << "the last folder used";
    ForceCurrentDirectory = true;
    EXPECT_FALSE(Run(Open, {[&] {
                         EXPECT_EQ(Dialog()->Folder(), Tree.Path("sub"));
                         Display.Key(VK_ESCAPE);
                     }}));
    // A file name with a folder wins; a relative initial folder is taken from the current one.
    Open->SetFileName(Tree.Path("a.frm"));
    EXPECT_EQ(Open->StartFolder(), Tree.Root());
    Open->SetFileName("");
    Open->SetInitialDir("deeper");
    EXPECT_EQ(Open->StartFolder(), Tree.Path("sub/deeper"));
    Open->SetInitialDir(Tree.Path("gone"));
    EXPECT_EQ(Open->StartFolder(), Tree.Path("sub"));

    ForceCurrentDirectory = SavedFlag;
    std::filesystem::current_path(Saved);
}

TEST_F(FileDialogScenario, AFolderThatCannotBeReadGivesAMessage) {
    // The folder is removed after the listing already shows it. Opening it gives an error box, and
    // afterwards the dialog stays in the root.
    Tree.Make({"gone/"});
    auto* Open = MakeDialog<TOpenDialog>("");
    const bool Confirmed =
        Run(Open, {[&] {
                       std::filesystem::remove(Tree.Path("gone"));
                       ClickEntry(Dialog(), "gone", true);
                   },
                   [&] {
                       EXPECT_EQ(MessageBox()->Caption(), "Error");
                       EXPECT_NE(MessageText().find("Cannot open the folder"), std::string::npos);
                       Display.Key(VK_RETURN);
                   },
                   [&] {
                       EXPECT_EQ(Dialog()->Folder(), Tree.Root());
                       Display.Key(VK_ESCAPE);
                   }});
    EXPECT_FALSE(Confirmed);
}

TEST_F(FileDialogScenario, PropertiesComeFromFormFiles) {
    LoadText("object Form: TForm\n"
             "  object SaveDialog1: TSaveDialog\n"
             "    DefaultExt = 'frm'\n"
             "    Filter = 'Forms (*.frm)|*.frm'\n"
             "    Options = [ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofEnableSizing]\n"
             "    Title = 'Save the form'\n"
             "    Left = 104\n"
             "    Top = 8\n"
             "  end\n"
             "  object OpenDialog1: TOpenDialog\n"
             "    FilterIndex = 2\n"
             "    InitialDir = '.'\n"
             "  end\n"
             "end\n");
    auto* Save = dynamic_cast<TSaveDialog*>(Form->FindComponent("SaveDialog1"));
    auto* Open = dynamic_cast<TOpenDialog*>(Form->FindComponent("OpenDialog1"));
    ASSERT_TRUE(Save && Open);
    EXPECT_EQ(Save->DefaultExt(), "frm");
    EXPECT_EQ(Save->Filter(), "Forms (*.frm)|*.frm");
    EXPECT_TRUE(Save->Options().Contains(ofOverwritePrompt));
    EXPECT_TRUE(Save->Options().Contains(ofPathMustExist));
    EXPECT_FALSE(Save->Options().Contains(ofFileMustExist));
    EXPECT_EQ(Save->Title(), "Save the form");
    EXPECT_EQ(Open->FilterIndex(), 2);
    EXPECT_EQ(Open->InitialDir(), ".");
    // OpenDialog1 lists no options, so it keeps the defaults, which are exactly these two.
    EXPECT_EQ(Open->Options(), (TOpenOptions{ofHideReadOnly, ofEnableSizing}));
}
