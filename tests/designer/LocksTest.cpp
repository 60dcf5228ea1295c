// Locks: setting and reading lock sets, deleting with locks, and the lock-state document written
// byte for byte and read back, also when written by hand.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"

#include "classes/MemoryStream.h"

#include <filesystem>
#include <fstream>

namespace {
// Fixture whose SetUp activates the designer; the tests rely on Timer1 having no icon here.
class Locks : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        Activate();
    }
    // Saves into a memory stream and returns its raw bytes, so comparisons check the document byte
    // for byte.
    std::string Saved() {
        TMemoryStream S;
        Designer->SaveLockState(S);
        return std::string(static_cast<const char*>(S.Memory()), static_cast<size_t>(S.Size()));
    }
    void Load(const std::string& Text) {
        TMemoryStream S;
        S.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
        // Writing leaves the position at the end; rewinding makes the reader start at the first
        // byte.
        S.SetPosition(0);
        Designer->LoadLockState(S);
    }
    // Returns the designer's refusal message, or an empty string when the deletion went through;
    // other exceptions pass on to the caller.
    std::string DeleteError() {
        try {
            Designer->DeleteSelectedComponents();
        } catch (const ERVXDesigner& E) {
            return E.Message();
        }
        return "";
    }
};

// Every saved document starts with exactly these bytes, line break included.
const std::string Declaration = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

TEST_F(Locks, LockSetsAreKeptPerControlAndNeverOnTheRoot) {
    Designer->LockComponent(Button1, {lmNoMove, lmCustom3});
    EXPECT_EQ(Designer->GetLockMode(Button1), (TRVXDesignerLockMode{lmNoMove, lmCustom3}));
    // A lock on the root is ignored, so the root reads back with the empty set.
    Designer->LockComponent(Form, {lmNoMove});
    EXPECT_EQ(Designer->GetLockMode(Form), TRVXDesignerLockMode{});
    TRVXDesignerLockMode Mode;
    EXPECT_TRUE(Designer->TryGetLockMode(Button1, Mode));
    // TryGetLockMode reports false for a component without an icon.
    EXPECT_FALSE(Designer->TryGetLockMode(Timer1, Mode)) << "no icon, no lock set";
    std::string Message;
    try {
        // Locking such a component raises ERVXDesigner instead.
        Designer->LockComponent(Timer1, {lmNoMove});
    } catch (const ERVXDesigner& E) {
        Message = E.Message();
    }
    EXPECT_EQ(Message, "Component 'Timer1' has no visual representation");
    // LockAll gives every control the same set, and ClearAllLocks empties them all.
    Designer->LockAll({lmNoCopy});
    EXPECT_EQ(Designer->GetLockMode(Edit1), TRVXDesignerLockMode{lmNoCopy});
    Designer->ClearAllLocks();
    EXPECT_EQ(Designer->GetLockMode(Edit1), TRVXDesignerLockMode{});
    Selection->SetOne(Button2);
    // LockSelected applies the set to each component in the selection.
    Designer->LockSelected({lmNoResize});
    EXPECT_EQ(Designer->GetLockMode(Button2), TRVXDesignerLockMode{lmNoResize});
    // Activation starts without locks.
    Designer->SetActive(false);
    Designer->SetActive(true);
    EXPECT_EQ(Designer->GetLockMode(Button2), TRVXDesignerLockMode{});
}

TEST_F(Locks, DeletionHonoursLocksAndNamesTheLockedComponent) {
    // Button1 sits in Panel1, so deleting Panel1 is refused with Panel1's name.
    Designer->LockComponent(Button1, {lmNoDelete});
    ClickOn(Panel1);
    EXPECT_EQ(DeleteError(), "Component 'Panel1' or one of its childrens can not\r\nbe deleted "
                             "because they are locked");
    ClickOn(Button2, {ssShift});
    // With two components selected and one of them locked, the general message is given and
    // nothing is deleted, not even Panel1.
    Designer->LockComponent(Button2, {lmNoDelete});
    EXPECT_EQ(DeleteError(), "Some components are locked. Can not delete components");
    EXPECT_NE(Form->FindComponent("Panel1"), nullptr);
    // A lock two levels down does not protect the grandparent.
    Designer->LockComponent(Button1, {});
    Designer->LockComponent(Button2, {});
    Selection->SetOne(Panel1);
    EXPECT_EQ(DeleteError(), "");
    // Panel1's children, Button1 and Edit1, are deleted with it.
    EXPECT_EQ(Form->FindComponent("Panel1"), nullptr);
    EXPECT_EQ(Form->FindComponent("Button1"), nullptr);
    Panel1 = nullptr;
    Button1 = nullptr;
    // These pointers are cleared because the components are gone.
    Edit1 = nullptr;
    // Only the root selected: nothing happens.
    ClickAt(Form, {300, 250});
    EXPECT_EQ(DeleteError(), "");
    EXPECT_NE(Form->FindComponent("Button2"), nullptr);
}

TEST_F(Locks, TheDocumentIsWrittenExactly) {
    // An empty lock list is written as one self-closing element.
    EXPECT_EQ(Saved(), Declaration + "<locklist/>");
    Designer->LockComponent(Button1, {lmNoMove, lmNoDelete});
    Designer->LockComponent(Edit1, {lmCustom3});
    // Components come in the order Button1, Edit1, and attributes follow the order of the lock
    // set; each component line is tab-indented, lines end in CR LF, and the closing tag has no
    // line break after it.
    EXPECT_EQ(Saved(), Declaration +
                           "<locklist>\r\n"
                           "\t<component name=\"Button1\" nomove=\"1\" nodelete=\"1\"/>\r\n"
                           "\t<component name=\"Edit1\" custom3=\"1\"/>\r\n"
                           "</locklist>");
}

TEST_F(Locks, ASavedDocumentReadBackGivesTheSameLocks) {
    Designer->LockComponent(Button1, {lmNoMove, lmNoDelete});
    Designer->LockComponent(Button2, {lmCustom8});
    const std::string Document = Saved();
    Designer->ClearAllLocks();
    Designer->LockComponent(Edit1, {lmNoCopy}); // not mentioned: kept
    // Loading sets the locks of the components it names and leaves all others alone.
    Load(Document);
    EXPECT_EQ(Designer->GetLockMode(Button1), (TRVXDesignerLockMode{lmNoMove, lmNoDelete}));
    EXPECT_EQ(Designer->GetLockMode(Button2), TRVXDesignerLockMode{lmCustom8});
    EXPECT_EQ(Designer->GetLockMode(Edit1), TRVXDesignerLockMode{lmNoCopy});
}

TEST_F(Locks, HandWrittenDocumentsLoadAsFarAsTheyMakeSense) {
    Designer->LockComponent(Label1, {lmNoMove});
    // The root element's name and elements other than component are skipped, and only the value 1
    // sets a flag: noresize applies, while nomove='0', nocopy='maybe', the unknown attribute and
    // the text content do not.
    Load("<?xml version='1.0'?>\n<Anything>\n  <note>text</note>\n"
         "  <component name='button1' noresize='1' nomove='0' nocopy='maybe' "
         "other='x'>text</component>\n"
         "  <Component name='Edit1' nomove='1'/>\n"
         "  <component nomove='1'/>\n"
         "  <component name='Nobody' nomove='1'/>\n"
         "  <component name='Label1'/>\n"
         "</Anything>");
    // The name 'button1' still reached Button1, so component names match regardless of case.
    EXPECT_EQ(Designer->GetLockMode(Button1), TRVXDesignerLockMode{lmNoResize});
    // Edit1's element is spelt Component, which is not read as a component entry.
    EXPECT_EQ(Designer->GetLockMode(Edit1), TRVXDesignerLockMode{}) << "names are exact";
    // Entries with no name or naming no component are skipped without error; Label1's entry has no
    // flags, so its earlier lock is replaced by the empty set.
    EXPECT_EQ(Designer->GetLockMode(Label1), TRVXDesignerLockMode{}) << "no attributes: cleared";
}

TEST_F(Locks, BrokenDocumentsGiveAClearErrorAndKeepWhatWasApplied) {
    Designer->LockComponent(Button2, {lmNoMove});
    const std::string Broken[] = {"", "<locklist><component name=\"Button1\"", "not xml at all",
                                  "<a></b>"};
    for (const std::string& Text : Broken) {
        std::string Message;
        try {
            Load(Text);
        } catch (const ERVXDesigner& E) {
            Message = E.Message();
        }
        // Each text fails with the same message, and the lock set before the attempt stays.
        EXPECT_NE(Message.find("Lock state is not a valid XML document"), std::string::npos)
            << Text;
        EXPECT_EQ(Designer->GetLockMode(Button2), TRVXDesignerLockMode{lmNoMove});
    }
    // Entities are not expanded: a billion laughs costs nothing.
    Load("<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
         "<locklist><component name=\"&c;\" nomove=\"1\"/></locklist>");
    // The name matches no component, so Button1 stays unlocked.
    EXPECT_EQ(Designer->GetLockMode(Button1), TRVXDesignerLockMode{});
    // A 10 MB attribute is read and ignored.
    Load("<locklist><component name=\"Button1\" junk=\"" + std::string(10'000'000, 'x') +
         "\" nocopy=\"1\"/></locklist>");
    // The nocopy after the huge attribute is still read.
    EXPECT_EQ(Designer->GetLockMode(Button1), TRVXDesignerLockMode{lmNoCopy});
}
} // namespace

namespace {
// A failed save leaves the previous file as it was, and no temporary behind.
TEST_F(Locks, SavingToAFileReplacesItOnlyWhenTheWholeDocumentIsWritten) {
    const std::string Dir = ::testing::TempDir() + "/rvx-locks";
    std::filesystem::create_directories(Dir);
    const std::string Path = Dir + "/locks.xml";
    {
        std::ofstream Old(Path, std::ios::binary);
        Old << "old";
    }
    Designer->LockComponent(Button1, {lmNoMove});
    Designer->SaveLockState(Path);
    std::ifstream In(Path, std::ios::binary);
    const std::string Written((std::istreambuf_iterator<char>(In)), {});
    // The file now holds exactly what the memory save produces, in place of "old".
    EXPECT_EQ(Written, Saved());
    Designer->ClearAllLocks();
    // Reading from the path restores the lock that was just cleared.
    Designer->LoadLockState(Path);
    EXPECT_EQ(Designer->GetLockMode(Button1), TRVXDesignerLockMode{lmNoMove});

    // A path through a missing folder raises EFCreateError.
    EXPECT_THROW(Designer->SaveLockState(Dir + "/missing/locks.xml"), EFCreateError);
    const std::string Folder = Dir + "/a-folder";
    std::filesystem::create_directories(Folder);
    // A path that names a folder fails too; the folder survives and no ".saving" file is left
    // beside it.
    EXPECT_THROW(Designer->SaveLockState(Folder), EFCreateError);
    EXPECT_TRUE(std::filesystem::is_directory(Folder));
    EXPECT_FALSE(std::filesystem::exists(Folder + ".saving"));
    // The whole temporary folder is removed at the end.
    std::filesystem::remove_all(Dir);
}
} // namespace
