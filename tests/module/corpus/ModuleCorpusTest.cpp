// Every real form file of the corpus through a design module, against a list of what each file
// does (ModuleCorpusExpected.tsv beside this file): the files listed as round trips load into a
// root and save back with every component, name, class, place and handler name kept, and so does
// a second load and save of what was saved; every other file fails with the message listed for
// it (a file with an unknown class after the host's frame query was asked for it). A file that
// does better or worse than listed fails the test, so the list says what works. With
// RVX_UPDATE_EXPECTED=1 the test writes the list from what the files do now (see the README of
// the reference pictures for the same way of working): read the changes before committing.
#include "CorpusFrames.h"
#include "FormTextTree.h"
#include "TestRequirements.h"

#include "../../platform/classes/StreamFormatSupport.h"

#include "module/RVXDsgModule.h"

#include "backend/Headless.h"
#include "classes/MemoryStream.h"
#include "rtl/ClassRegistry.h"
#include "vcl/Forms.h"
#include "vcl/Frames.h"
#include "vcl/StockControls.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

namespace {

void Fill(TMemoryStream& Stream, const std::string& Bytes) {
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    Stream.SetPosition(0);
}

std::string StreamBytes(TMemoryStream& Stream) {
    return std::string(Stream.Bytes());
}

// The source as the platform writes it: text to binary and back, so that layout and number
// formatting are those of our own text form.
std::string CanonicalText(const std::string& Source) {
    return Transformed(
        Transformed(Source, [](TStream& In, TStream& Out) { ObjectTextToBinary(In, Out); }),
        [](TStream& In, TStream& Out) { ObjectBinaryToText(In, Out); });
}

// "object Form1: TForm1" -> "TForm1".
std::string RootClassName(const std::string& Canonical) {
    std::string_view Line(Canonical);
    Line = Line.substr(0, Line.find_first_of("\r\n"));
    size_t Colon = Line.find(": ");
    return Colon == std::string_view::npos ? std::string() : std::string(Line.substr(Colon + 2));
}

// "Form1.Button1.OnClick: ..." or "Form1.OnCreate = ...": a difference in an event property.
bool IsEventChange(const std::string& Change) {
    const size_t Dot = Change.rfind('.', Change.find_first_of(":="));
    return Dot != std::string::npos && Change.compare(Dot + 1, 2, "On") == 0;
}

// Logs the frame queries; it supplies no frames.
class TCorpusHost : public TComponent {
    RVX_CLASS(TCorpusHost, TComponent)
public:
    using TComponent::TComponent;
    std::vector<std::string> Queries;
    void QueryFrameData(TObject*, const TRVXString& AName, TRVXModuleFrameQueryKind AKind,
                        TRVXModuleFrameContext*) {
        Queries.push_back(AName + (AKind == fqkLoadBase ? " load" : " module"));
    }
};

// What a file does, as the list writes it: "round trip", or the message it fails with.
const std::string RoundTrip = "round trip";

struct TFileResult {
    std::string Name;    // "<owner>__<repo>/<file>", as in the corpus manifest
    std::string Outcome; // RoundTrip, or the message
    TFormTextDiff Diff;  // of a round trip
};

const std::filesystem::path ExpectedList = std::filesystem::path(RVX_SOURCE_DIR) / "tests" /
                                           "module" / "corpus" / "ModuleCorpusExpected.tsv";

// The list: one "file<TAB>outcome" line per file; lines starting with # are comments.
std::map<std::string, std::string> ReadExpected() {
    std::map<std::string, std::string> Expected;
    std::istringstream Lines(ReadFileBytes(ExpectedList));
    for (std::string Line; std::getline(Lines, Line);) {
        const size_t Tab = Line.find('\t');
        if (Line.empty() || Line[0] == '#' || Tab == std::string::npos)
            continue;
        Expected[Line.substr(0, Tab)] = Line.substr(Tab + 1);
    }
    return Expected;
}

void WriteExpected(const std::map<std::string, TFileResult>& Results) {
    std::string Text = "# What each corpus file does through a design module: \"" + RoundTrip +
                       "\", or the message it fails with.\n"
                       "# Written by RVX_UPDATE_EXPECTED=1 build/bin/module_corpus_tests.\n";
    for (const auto& [Name, Result] : Results)
        Text += Name + "\t" + Result.Outcome + "\n";
    WriteFileBytes(ExpectedList, Text);
}

bool UpdatingExpected() {
    const char* Update = std::getenv("RVX_UPDATE_EXPECTED");
    return Update && std::string_view(Update) == "1";
}

class ModuleCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStockControls();
        FFrameHost.reset(TForm::Create(nullptr));
    }

    // A plain form, or a frame placed on a form first as a host places it.
    TComponent* CreateRoot(bool Frame) const {
        if (!Frame)
            return TForm::Create(nullptr);
        TFrame* Root = TFrame::Create(nullptr);
        Root->SetParent(FFrameHost.get());
        return Root;
    }

    TFileResult Check(const std::filesystem::path& Path) {
        TFileResult Result{CorpusName(Path)};
        const std::string Source = ReadFileBytes(Path);
        std::string Canonical;
        try {
            Canonical = CanonicalText(Source);
        } catch (const Exception& E) {
            Result.Outcome = "does not parse: " + E.Message();
            return Result;
        }
        TOwnedPtr<TCorpusHost> Host(TCorpusHost::Create(nullptr));
        TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
        const bool Frame = IsCorpusFrame(Path);
        TOwnedPtr<TComponent> Root(CreateRoot(Frame));
        Module->OnQueryFrameData = MakeEvent<&TCorpusHost::QueryFrameData>(Host.get());
        // The body keeps the file's root class; the root itself is a plain form or frame.
        Module->SetModuleName(RootClassName(Canonical));
        Module->SetRoot(Root.get());
        try {
            TMemoryStream In;
            Fill(In, Source);
            Module->LoadFromStream(In);
        } catch (const EClassNotFound& E) {
            Result.Outcome = E.Message();
            CheckUnknownClass(Result, Host->Queries);
            return Result;
        } catch (const Exception& E) {
            Result.Outcome = E.Message();
            return Result;
        }
        TMemoryStream Saved;
        Module->SaveToStream(Saved, sofText);
        const std::string SavedText = StreamBytes(Saved);
        Result.Outcome = RoundTrip;
        Result.Diff = DiffFormText(*ParseFormText(Canonical), *ParseFormText(SavedText));
        // A root that is not designing takes the stream's name unless another form has it.
        Module->SetRoot(nullptr);
        Root.reset();
        CheckStable(SavedText, Frame);
        return Result;
    }

    // The class really is unknown, and the host was asked for it as a frame first.
    static void CheckUnknownClass(const TFileResult& Result,
                                  const std::vector<std::string>& Queries) {
        const std::string Prefix = "Class ", Suffix = " not found";
        ASSERT_EQ(Result.Outcome.rfind(Prefix, 0), 0u) << Result.Name << ": " << Result.Outcome;
        std::string ClassName = Result.Outcome.substr(
            Prefix.size(), Result.Outcome.size() - Prefix.size() - Suffix.size());
        EXPECT_EQ(GetClass(ClassName), nullptr) << Result.Name;
        ASSERT_FALSE(Queries.empty()) << Result.Name;
        EXPECT_EQ(Queries.back(), ClassName + " load") << Result.Name;
    }

    // What was saved loads into a fresh root and saves to the same components and handlers.
    void CheckStable(const std::string& SavedText, bool Frame) const {
        TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
        TOwnedPtr<TComponent> Root(CreateRoot(Frame));
        Module->SetModuleName(RootClassName(SavedText));
        Module->SetRoot(Root.get());
        TMemoryStream In, Again;
        Fill(In, SavedText);
        Module->LoadFromStream(In);
        Module->SaveToStream(Again, sofText);
        const TFormTextDiff Diff =
            DiffFormText(*ParseFormText(SavedText), *ParseFormText(StreamBytes(Again)));
        ExpectModuleKept(Diff);
    }

    // Every component, its name, class and place, and every handler name are kept; what the stock
    // controls store of their other properties is theirs to decide.
    static void ExpectModuleKept(const TFormTextDiff& Diff) {
        EXPECT_TRUE(Diff.Structure.empty()) << Diff.Structure.front();
        for (const auto& Changes : {Diff.Dropped, Diff.Changed}) {
            for (const auto& Change : Changes) {
                EXPECT_FALSE(IsEventChange(Change)) << Change;
            }
        }
    }

    THeadlessBackend Display;
    TOwnedPtr<TForm> FFrameHost;
};

// What the round trips leave out or change of the stock controls' properties, for a look.
void PrintRoundTrips(const std::map<std::string, TFileResult>& Results) {
    for (const auto& [Name, Result] : Results) {
        if (Result.Outcome != RoundTrip || Result.Diff.Empty())
            continue;
        std::cout << "  round trip " << Name << "\n";
        for (const auto& D : Result.Diff.Dropped)
            std::cout << "    dropped " << D << "\n";
        for (const auto& D : Result.Diff.Changed)
            std::cout << "    changed " << D << "\n";
        for (const auto& D : Result.Diff.Reordered)
            std::cout << "    reordered " << D << "\n";
    }
}

TEST_F(ModuleCorpus, EachFileRoundTripsOrFailsAsListed) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::map<std::string, TFileResult> Results;
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator(SharedFolder() / "corpus" / "dfm"))
        if (Entry.path().extension() == ".dfm") {
            TFileResult Result = Check(Entry.path());
            Results[Result.Name] = std::move(Result);
        }
    ASSERT_EQ(Results.size(), 269u);
    EXPECT_GT(CorpusFrameFiles().size(), 10u);
    size_t RoundTrips = 0;
    for (const auto& [Name, Result] : Results) {
        if (Result.Outcome != RoundTrip)
            continue;
        SCOPED_TRACE(Name);
        ExpectModuleKept(Result.Diff);
        ++RoundTrips;
    }
    std::cout << "corpus forms through the module: " << RoundTrips << " of " << Results.size()
              << " load and save back\n";
    PrintRoundTrips(Results);
    if (UpdatingExpected()) {
        WriteExpected(Results);
        std::cout << "wrote " << ExpectedList.string() << "\n";
        return;
    }

    const std::map<std::string, std::string> Expected = ReadExpected();
    for (const auto& [Name, Result] : Results) {
        auto Listed = Expected.find(Name);
        if (Listed == Expected.end())
            ADD_FAILURE() << Name << " is not listed; it does: " << Result.Outcome;
        else if (Listed->second != Result.Outcome)
            ADD_FAILURE() << Name << " is listed as \"" << Listed->second << "\" but does: \""
                          << Result.Outcome << "\"";
    }
    for (const auto& [Name, Outcome] : Expected)
        EXPECT_TRUE(Results.contains(Name)) << Name << " is listed but not in the corpus";
}

} // namespace
