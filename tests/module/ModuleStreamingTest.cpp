// Saving and loading the root: text and binary forms, handler names as method identifiers, the
// module name, rejected streams that leave the root alone, unknown classes, and files that a
// failed save does not destroy.
#include "ModuleStreamingFixtures.h"

#include "module/ModuleTraits.h"

#include "classes/FileStream.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Counts RootReloaded calls, which the tests use to tell a completed load from a rejected one.
class TReloadCounter : public IRVXModuleNotifier {
    RVX_CLASS(TReloadCounter, IRVXModuleNotifier)
public:
    void RootChange(TRVXModule*) override {}
    void RootReloaded(TRVXModule*) override { ++Reloads; }
    int Reloads = 0;
};

class Streaming : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamingClasses();
        Host = TStreamHost::Create(nullptr);
        // The module is owned by the host, so freeing the host in TearDown frees the module too.
        Module = TRVXModule::Create(Host);
        Form = Named<TEvtForm>(nullptr, "Form1");
        Button1 = Named<TEvtButton>(Form, "Button1");
        Button2 = Named<TEvtButton>(Form, "Button2");
        Button1->FCaption = "Hello";
        // Button2 refers to Button1, so a load must rebind the reference to the newly read
        // Button1.
        Button2->FBuddy = Button1;
        Module->SetRoot(Form);
        Module->AddNotifier(&Counter);
        // Load errors and frame queries go to the host, which logs them and decides whether errors
        // are handled.
        Module->OnLoadError = MakeEvent<&TStreamHost::LoadError>(Host);
        Module->OnQueryFrameData = MakeEvent<&TStreamHost::QueryFrameData>(Host);
    }
    void TearDown() override {
        // The notifier is removed and the root cleared before anything is freed, so freeing the
        // form reaches neither.
        Module->RemoveNotifier(&Counter);
        Module->SetRoot(nullptr);
        Form->Free();
        Host->Free();
    }
    // A null object with a name records a designer handler by name only, rather than a compiled
    // method.
    void Bind(TPersistent* AInstance, const char* AEvent, const std::string& AName) {
        Module->SetEventProp(AInstance, Prop(AInstance, AEvent), {nullptr, AName});
    }
    TEvtButton* Find(const char* AName) {
        return dynamic_cast<TEvtButton*>(Form->FindComponent(AName));
    }

    TReloadCounter Counter;
    TStreamHost* Host = nullptr;
    TRVXModule* Module = nullptr;
    TEvtForm* Form = nullptr;
    TEvtButton* Button1 = nullptr;
    TEvtButton* Button2 = nullptr;
};

TEST_F(Streaming, TextRoundTripKeepsHandlersRealMethodsAndReferences) {
    Bind(Form, "OnCreate", "FormCreate");
    Bind(Button1, "OnClick", "ButtonClick");
    Bind(Button2, "OnClick", "ButtonClick");
    // A real compiled method of the form, bound directly; it is saved under its published name,
    // RealClick.
    Button2->FOnEnter = MakeEvent<&TEvtForm::RealClick>(Form);
    const std::string Saved = SavedText(Module);
    EXPECT_EQ(Saved, CrLf("object Form1: TEvtForm\n"
                          "  OnCreate = FormCreate\n"
                          "  object Button1: TEvtButton\n"
                          "    Caption = 'Hello'\n"
                          "    OnClick = ButtonClick\n"
                          "  end\n"
                          "  object Button2: TEvtButton\n"
                          "    Buddy = Button1\n"
                          "    OnClick = ButtonClick\n"
                          "    OnEnter = RealClick\n"
                          "  end\n"
                          "end\n"));
    // The handler names were resolvable only during the write.
    EXPECT_EQ(Form->MethodName(Button1->FOnClick.Method().Code), "");
    // The real method's published name stays resolvable after the write, unlike the designer
    // handler names.
    EXPECT_NE(Form->MethodAddress("RealClick"), nullptr);
    EXPECT_FALSE(Module->State().Contains(msWriting));

    // Changing a caption and adding Button3 shows that the load replaces the root's children
    // instead of merging into them.
    Button1->FCaption = "changed";
    Named<TEvtButton>(Form, "Button3");
    LoadText(Module, Saved);
    // The load is reported to notifiers exactly once.
    EXPECT_EQ(Counter.Reloads, 1);
    ASSERT_EQ(Form->ComponentCount(), 2);
    TEvtButton* New1 = Find("Button1");
    TEvtButton* New2 = Find("Button2");
    ASSERT_TRUE(New1 && New2);
    EXPECT_EQ(New1->FCaption, "Hello");
    EXPECT_EQ(New2->FBuddy, New1);
    EXPECT_EQ(Module->GetEventProp(Form, Prop(Form, "OnCreate")).Name, "FormCreate");
    // A handler read back is reported with the root as its object and its name.
    EXPECT_EQ(Module->GetEventProp(New2, Prop(New2, "OnClick")),
              (TRVXEventValue{Form, "ButtonClick"}));
    // Two handler records for three bindings, because both buttons share ButtonClick.
    EXPECT_EQ(Module->EventHandlerCount(), 2);
    // RealClick is rebound to the compiled method and still runs when the event fires.
    New2->FOnEnter(New2);
    EXPECT_EQ(Form->RealClicks, 1);
    // Saving again gives back the same text, byte for byte.
    EXPECT_EQ(SavedText(Module), Saved);
    EXPECT_FALSE(Module->State().Contains(msReading));
}

TEST_F(Streaming, BinaryFormsCarryTheResourceHeaderOfTheRealClass) {
    // The module name replaces the form's class name in the saved body but not in the header.
    Module->SetModuleName("TDesignedForm");
    for (TStreamOriginalFormat Format : {sofBinary, sofUTF8Text}) {
        TMemoryStream Stream;
        Module->SaveToStream(Stream, Format);
        const std::string Bytes = StreamText(Stream);
        // The 14-byte header carries the form's real class name in upper case. It is followed by a
        // 4-byte size and then the body, which starts with "TPF0".
        const std::string Header = std::string("\xFF\x0A\x00TEVTFORM\x00\x30\x10", 14);
        ASSERT_GE(Bytes.size(), Header.size() + 8);
        EXPECT_EQ(Bytes.substr(0, 14), Header);
        uint32_t Size = 0;
        // The size is read in host byte order and counts every byte after the 18-byte prefix of
        // header plus size.
        std::memcpy(&Size, Bytes.data() + 14, 4);
        EXPECT_EQ(Size, Bytes.size() - 18);
        EXPECT_EQ(Bytes.substr(18, 4), "TPF0");
        EXPECT_NE(Bytes.find("TDesignedForm"), std::string::npos);
        // The real class name appears only in upper case in the header, so a case-sensitive search
        // of the whole stream finds nothing.
        EXPECT_EQ(Bytes.find("TEvtForm"), std::string::npos);
        EXPECT_EQ(Form->ClassName(), "TEvtForm");

        Stream.SetPosition(0);
        Module->LoadFromStream(Stream); // the body's class name is not compared
        EXPECT_EQ(Find("Button1")->FCaption, "Hello");
    }
    // 29 is the length of "object Form1: TDesignedForm" plus CR LF: 7 + 7 + 13 + 2.
    EXPECT_EQ(SavedText(Module).substr(0, 29), "object Form1: TDesignedForm\r\n");
    EXPECT_EQ(Form->ClassName(), "TEvtForm");
}

TEST_F(Streaming, RejectedStreamsLeaveTheRootUntouched) {
    struct TCase {
        std::string Bytes;
        std::string Message;
    };
    // A body that starts directly at "TPF0" with no header in front, an empty stream, and text
    // with an unterminated string.
    const std::vector<TCase> Cases = {
        {std::string("TPF0\x08TEvtForm\x05Form1\x00\x00", 20), "Invalid stream format"},
        {"", "Invalid stream format"},
        {"object Form1: TEvtForm\n  Caption = 'x\nend\n", ""}, // the text parser's own message
    };
    for (const TCase& Case : Cases) {
        TMemoryStream Stream;
        Stream.WriteBuffer(Case.Bytes.data(), static_cast<Int64>(Case.Bytes.size()));
        Stream.SetPosition(0);
        try {
            Module->LoadFromStream(Stream);
            ADD_FAILURE() << Case.Bytes;
        } catch (const Exception& E) {
            // An empty expected message skips the comparison, since the text parser supplies its
            // own message.
            if (!Case.Message.empty()) {
                EXPECT_EQ(E.Message(), Case.Message);
            }
        }
        // After each rejected stream, the root still has its original two buttons, not copies.
        EXPECT_EQ(Form->ComponentCount(), 2);
        EXPECT_EQ(Find("Button1"), Button1);
    }
    EXPECT_EQ(Counter.Reloads, 0);
}

TEST_F(Streaming, UnknownClassesFailOrGoToTheHost) {
    const std::string Text = "object Form1: TEvtForm\n"
                             "  object Gadget1: TNoSuchGadget\n"
                             "  end\n"
                             "  object Button3: TEvtButton\n"
                             "    Caption = 'kept'\n"
                             "  end\n"
                             "end\n";
    // With the error left unhandled, the unknown class aborts the whole load.
    try {
        LoadText(Module, Text);
        FAIL();
    } catch (const EClassNotFound& E) {
        EXPECT_EQ(E.Message(), "Class TNoSuchGadget not found");
    }
    EXPECT_EQ(Counter.Reloads, 0);
    // The reading state and read level are reset even though the load threw.
    EXPECT_FALSE(Module->State().Contains(msReading));
    EXPECT_EQ(Module->ReadLevel(), 0);
    // The frame query is tried before the class is reported missing; only the first log line is
    // checked here.
    EXPECT_EQ(Host->Log.front(), "QueryFrameData TNoSuchGadget 1");

    Host->Log.clear();
    Host->HandleLoadErrors = true;
    // Handling the error skips Gadget1 but keeps Button3. The load then counts as a reload, and
    // the old buttons are replaced.
    LoadText(Module, Text);
    EXPECT_EQ(Host->Log, (std::vector<std::string>{"QueryFrameData TNoSuchGadget 1",
                                                   "LoadError Class TNoSuchGadget not found"}));
    ASSERT_EQ(Form->ComponentCount(), 1);
    EXPECT_EQ(Find("Button3")->FCaption, "kept");
    EXPECT_EQ(Counter.Reloads, 1);
}

TEST_F(Streaming, NeedsARoot) {
    Module->SetRoot(nullptr);
    TMemoryStream Stream;
    EXPECT_THROW(Module->SaveToStream(Stream, sofText), EAssertionFailed);
    EXPECT_THROW(Module->LoadFromStream(Stream), EAssertionFailed);
    TList Empty;
    EXPECT_THROW(Module->ClipboardSave(Stream, &Empty), EAssertionFailed);
    // Each of these entry points checks for a root before touching the stream or the name.
    EXPECT_THROW(Module->InsertFrame("TFrame1"), EAssertionFailed);
}

class StreamingFiles : public Streaming {
protected:
    void SetUp() override {
        Streaming::SetUp();
        // The directory name includes the process id, so concurrent runs use separate folders.
        Dir = std::filesystem::temp_directory_path() /
              ("rvx-module-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override {
        // The folder is removed before the base TearDown frees the module and form.
        std::filesystem::remove_all(Dir);
        Streaming::TearDown();
    }
    static std::string Contents(const std::filesystem::path& APath) {
        std::ifstream In(APath, std::ios::binary);
        std::stringstream S;
        S << In.rdbuf();
        return S.str();
    }
    std::filesystem::path Dir;
};

TEST_F(StreamingFiles, SaveAndLoadBothForms) {
    Bind(Button1, "OnClick", "Click");
    for (TStreamOriginalFormat Format : {sofText, sofBinary}) {
        // Both formats are saved to the same path, each save replacing the previous file.
        const std::string File = (Dir / "form.frm").string();
        Module->SaveToFile(File, Format);
        // Text begins with "object"; binary begins with the resource header.
        EXPECT_EQ(Contents(File).substr(0, 6),
                  Format == sofText ? "object" : std::string("\xFF\x0A\x00TEV", 6));
        Find("Button1")->FCaption = "changed";
        Module->LoadFromFile(File);
        EXPECT_EQ(Find("Button1")->FCaption, "Hello");
        EXPECT_EQ(Module->GetEventProp(Find("Button1"), Prop(Find("Button1"), "OnClick")).Name,
                  "Click");
    }
    // Exactly one file is left, so saving leaves no temporaries in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(StreamingFiles, AFailedSaveKeepsThePreviousFileAndRestoresClasses) {
    const std::filesystem::path File = Dir / "form.frm";
    Module->SaveToFile(File.string(), sofText);
    const std::string Good = Contents(File);
    // A value the writer cannot name fails the save half-way.
    Module->SetModuleName("TRenamed");
    Bind(Button1, "OnClick", "Click");
    // The code pointer matches no published method, so the writer cannot name it when it reaches
    // Button2.
    Button2->FOnClick.SetMethod({reinterpret_cast<void*>(uintptr_t{1} << 20), nullptr});
    for (TStreamOriginalFormat Format : {sofText, sofBinary})
        EXPECT_THROW(Module->SaveToFile(File.string(), Format), EWriteError);
    // After both failed saves the file is unchanged, and no partial or temporary file remains
    // beside it.
    EXPECT_EQ(Contents(File), Good);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                            std::filesystem::directory_iterator()),
              1);
    // The module name and the handler names applied during the failed write have been undone.
    EXPECT_EQ(Form->ClassName(), "TEvtForm");
    EXPECT_EQ(Form->MethodName(Button1->FOnClick.Method().Code), "");
    EXPECT_EQ(Module->WriteLevel(), 0);
    EXPECT_FALSE(Module->State().Contains(msWriting));

    try {
        Module->SaveToFile((Dir / "missing" / "form.frm").string(), sofText);
        FAIL();
    } catch (const EFCreateError& E) {
        // The message quotes the full path it could not create.
        EXPECT_NE(E.Message().find("missing/form.frm\""), std::string::npos) << E.Message();
    }
}

// The folder may be writable by others: a link planted where a temporary would go redirects
// nothing, a linked form file is saved through its link, and the file keeps its mode.
TEST_F(StreamingFiles, SavingIgnoresPlantedLinksFollowsTheFilesLinkAndKeepsItsMode) {
    const std::filesystem::path Real = Dir / "real.frm", Linked = Dir / "form.frm",
                                Victim = Dir / "victim";
    Module->SaveToFile(Real.string(), sofText);
    std::filesystem::permissions(Real, std::filesystem::perms(0640));
    // The link is relative, so it resolves inside the folder.
    std::filesystem::create_symlink("real.frm", Linked);
    std::ofstream(Victim) << "keep";
    for (const char* Name : {"form.frm", "real.frm"})
        std::filesystem::create_symlink(
            Victim, Dir / (Name + std::string(".~") + std::to_string(::getpid()) + ".tmp"));
    Find("Button1")->FCaption = "saved through the link";
    // Saving through Linked must write to real.frm, which the link points at.
    Module->SaveToFile(Linked.string(), sofText);
    EXPECT_EQ(Contents(Victim), "keep");
    // The link itself survives; the save does not replace it with a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(Linked));
    EXPECT_NE(Contents(Real).find("saved through the link"), std::string::npos);
    // The target keeps the 0640 mode set before the save.
    EXPECT_EQ(std::filesystem::status(Real).permissions(), std::filesystem::perms(0640));
}

TEST(ModuleTraits, ClassNameReplacementsEndWithTheOutermostWrite) {
    TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
    TWin32Traits Traits(Module.get());
    TClass Class = TEvtButton::StaticClass();
    // A replacement with the class's own name records nothing, so it cannot affect the later
    // restore.
    Traits.ReplaceClassName(Class, "TEvtButton"); // its own name: nothing recorded
    Traits.ReplaceClassName(Class, "TFirst");
    Traits.ReplaceClassName(Class, "TSecond");
    EXPECT_EQ(Class->ClassName(), "TSecond");
    // Ending a nested write at level 1 keeps the replacement.
    Traits.AfterWrite(1);
    EXPECT_EQ(Class->ClassName(), "TSecond");
    Traits.AfterWrite(0);
    // Ending the outermost write restores the original name, not the intermediate TFirst.
    EXPECT_EQ(Class->ClassName(), "TEvtButton");
}

TEST(ModuleTraits, AWriteGivesAClassWithoutMethodsATableOnlyWhileItRuns) {
    TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
    TOwnedPtr<TEvtButton> Root(Named<TEvtButton>(nullptr, "Root"));
    Module->SetRoot(Root.get());
    TClass Class = TEvtButton::StaticClass();
    TMemoryStream Stream;
    TWriter Writer(Stream, 1024);
    IModuleTraits* Traits = Module->Traits();
    // With no handlers bound, BeforeWrite gives TEvtButton no method table.
    Traits->BeforeWrite(0, &Writer);
    EXPECT_EQ(Class->MethodTable(), nullptr);
    Traits->AfterWrite(0);

    // Once a handler is bound by name, the next write gives the class a temporary table that names
    // it.
    Module->SetEventProp(Root.get(), Prop(Root.get(), "OnClick"), {nullptr, "RootClick"});
    Traits->BeforeWrite(0, &Writer);
    Traits->BeforeWrite(1, &Writer);
    ASSERT_NE(Class->MethodTable(), nullptr);
    EXPECT_EQ(Class->MethodName(Root->FOnClick.Method().Code), "RootClick");
    // Ending the write at level 0 removes the table, even though level 1 was never ended on its
    // own.
    Traits->AfterWrite(0);
    EXPECT_EQ(Class->MethodTable(), nullptr);
    Module->SetRoot(nullptr);
}

} // namespace
