// Every real form file whose component classes are all stock controls: how many load into a
// shown form (frames into a frame on a shown form) and paint without error (the share is
// reported). Handlers of the files' own forms do not exist here, so missing methods are let
// through; properties we do not publish give the reader's clear error, never a crash.
#include "CorpusFrames.h"
#include "StockControlsFixture.h"
#include "TestRequirements.h"

#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"
#include "rtl/ClassRegistry.h"
#include "rtl/StrUtils.h"
#include "vcl/Frames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string FileText(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// The keyword (object, inherited, inline) and class name of a component line; false for other
// lines.
bool ComponentLine(std::string_view Line, std::string& Keyword, std::string& ClassName) {
    // A byte order mark may open the file.
    if (Line.substr(0, 3) == "\xEF\xBB\xBF")
        Line.remove_prefix(3);
    const size_t First = Line.find_first_not_of(" \t");
    if (First == std::string_view::npos)
        return false;
    Line.remove_prefix(First);
    const size_t Space = Line.find(' ');
    const size_t Colon = Line.find(':');
    if (Space == std::string_view::npos || Colon == std::string_view::npos || Colon < Space)
        return false;
    Keyword = LowerCase(Line.substr(0, Space));
    if (Keyword != "object" && Keyword != "inherited" && Keyword != "inline")
        return false;
    std::string_view Rest = Line.substr(Colon + 1);
    Rest.remove_prefix(std::min(Rest.size(), Rest.find_first_not_of(' ')));
    ClassName = std::string(Rest.substr(0, Rest.find_first_of(" [\r")));
    return true;
}

// Whether every component below the root has a registered class; false for descendant forms,
// which need their ancestor.
bool ChildClassesRegistered(const std::string& Text) {
    std::istringstream Lines(Text);
    std::string Line, Keyword, ClassName;
    bool Root = true;
    while (std::getline(Lines, Line)) {
        if (!ComponentLine(Line, Keyword, ClassName))
            continue;
        if (Keyword != "object" || (!Root && !GetClass(ClassName)))
            return false;
        Root = false;
    }
    return !Root;
}

struct TLenientErrors : TObject {
    void Error(TReader*, const std::string& Message, bool& Handled) {
        Handled = Message.find("Method ") != std::string::npos &&
                  Message.find(" not found") != std::string::npos;
    }
};

} // namespace

TEST_F(StockScenario, CorpusFormsOfStockControlsLoadAndDisplay) {
    RVX_REQUIRE_SHARED_FOLDER();
    TLenientErrors Errors;
    int Candidates = 0, Loaded = 0;
    std::vector<std::string> Failures;
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator(SharedFolder() / "corpus" / "dfm")) {
        if (Entry.path().extension() != ".dfm")
            continue;
        const std::string Text = FileText(Entry.path());
        if (!ChildClassesRegistered(Text))
            continue;
        ++Candidates;
        // A frame shows on the scenario's form, placed there before it reads as a host places
        // it; a form shows on its own.
        const bool Frame = IsCorpusFrame(Entry.path());
        TWinControl* Root =
            Frame ? static_cast<TWinControl*>(TFrame::Create(nullptr)) : TForm::Create(nullptr);
        if (Frame)
            Root->SetParent(Form);
        try {
            TMemoryStream In, Binary;
            In.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
            In.SetPosition(0);
            ObjectTextToBinary(In, Binary);
            Binary.SetPosition(0);
            TReader Reader(Binary, 4096);
            Reader.OnError = MakeEvent<&TLenientErrors::Error>(&Errors);
            Reader.ReadRootComponent(Root);
            if (!Frame)
                Root->Show();
            Display.RunUntilIdle();
            ++Loaded;
        } catch (const Exception& E) {
            Failures.push_back(Entry.path().filename().string() + ": " + E.Message());
        }
        Root->Free();
        Display.RunUntilIdle();
    }
    std::cout << "stock-control corpus forms: " << Loaded << " of " << Candidates
              << " load and display\n";
    for (const auto& Failure : Failures)
        std::cout << "  " << Failure << "\n";
    EXPECT_GT(Candidates, 0);
    // Grows as the stock controls publish more of what real files store.
    EXPECT_GE(Loaded, 16);
    for (const auto& Failure : Failures)
        EXPECT_NE(Failure.find("Error reading"), std::string::npos) << Failure;
    // Properties of classes that are not ours keep failing clearly: the effect flags of an audio
    // plug-in module (a data module descendant of another library, which a plain data module
    // does not have), and the version another platform's designer writes on its forms.
    for (const char* Kept : {"DubDelayDataModule.Flags: Property Flags does not exist",
                             "frmSM45Demo.LCLVersion: Property LCLVersion does not exist"})
        EXPECT_TRUE(std::any_of(Failures.begin(), Failures.end(), [&](const std::string& F) {
            return F.find(Kept) != std::string::npos;
        })) << Kept;
}
