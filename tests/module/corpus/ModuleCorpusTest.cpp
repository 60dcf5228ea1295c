// Every real form file of the corpus through a design module: files whose classes are all
// registered load into a root and save back with every component, name, class, place and handler
// name kept, and so does a second load and save of what was saved; files with unknown classes
// are offered to the host's frame query and then fail with the module's message; nothing crashes.
// The share that round-trips and every difference from the source are printed.
#include "CorpusFrames.h"
#include "FormTextTree.h"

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

#include <filesystem>
#include <iostream>
#include <map>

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

enum class TOutcome { NotParsed, RoundTrip, UnknownClass, NotLoaded };

TComponent* CreateRoot(bool Frame) {
    if (Frame)
        return TFrame::Create(nullptr);
    return TForm::Create(nullptr);
}

struct TFileResult {
    std::string Name;
    TOutcome Outcome = TOutcome::NotLoaded;
    std::string Detail;
    TFormTextDiff Diff;
};

class ModuleCorpus : public ::testing::Test {
protected:
    void SetUp() override { RegisterStockControls(); }

    TFileResult Check(const std::filesystem::path& Path) {
        TFileResult Result{Path.filename().string()};
        const std::string Source = ReadFileBytes(Path);
        std::string Canonical;
        try {
            Canonical = CanonicalText(Source);
        } catch (const Exception& E) {
            Result.Outcome = TOutcome::NotParsed;
            Result.Detail = E.Message();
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
            Result.Outcome = TOutcome::UnknownClass;
            Result.Detail = E.Message();
            CheckUnknownClass(Result, Host->Queries);
            return Result;
        } catch (const Exception& E) {
            Result.Detail = E.Message();
            return Result;
        }
        TMemoryStream Saved;
        Module->SaveToStream(Saved, sofText);
        const std::string SavedText = StreamBytes(Saved);
        Result.Outcome = TOutcome::RoundTrip;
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
        ASSERT_EQ(Result.Detail.rfind(Prefix, 0), 0u) << Result.Name << ": " << Result.Detail;
        std::string ClassName = Result.Detail.substr(
            Prefix.size(), Result.Detail.size() - Prefix.size() - Suffix.size());
        EXPECT_EQ(GetClass(ClassName), nullptr) << Result.Name;
        ASSERT_FALSE(Queries.empty()) << Result.Name;
        EXPECT_EQ(Queries.back(), ClassName + " load") << Result.Name;
    }

    // What was saved loads into a fresh root and saves to the same components and handlers.
    static void CheckStable(const std::string& SavedText, bool Frame) {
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
};

TEST_F(ModuleCorpus, RegisteredFormsRoundTripAndUnknownClassesFailClearly) {
    std::vector<TFileResult> Results;
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(RVX_SHARED_DIR) / "corpus" / "dfm"))
        if (Entry.path().extension() == ".dfm")
            Results.push_back(Check(Entry.path()));

    std::map<TOutcome, int> Count;
    for (const auto& Result : Results)
        ++Count[Result.Outcome];
    std::cout << "corpus forms through the module: " << Count[TOutcome::RoundTrip] << " of "
              << Results.size() << " load and save back; " << Count[TOutcome::UnknownClass]
              << " stop at an unknown class, " << Count[TOutcome::NotLoaded]
              << " at another reader error, " << Count[TOutcome::NotParsed] << " do not parse\n";
    for (const auto& Result : Results) {
        if (Result.Outcome == TOutcome::RoundTrip) {
            std::cout << "  round trip " << Result.Name << "\n";
            for (const auto& D : Result.Diff.Dropped)
                std::cout << "    dropped " << D << "\n";
            for (const auto& D : Result.Diff.Changed)
                std::cout << "    changed " << D << "\n";
            for (const auto& D : Result.Diff.Structure)
                std::cout << "    structure " << D << "\n";
            for (const auto& D : Result.Diff.Reordered)
                std::cout << "    reordered " << D << "\n";
        } else if (Result.Outcome == TOutcome::NotLoaded || Result.Outcome == TOutcome::NotParsed) {
            std::cout << "  " << Result.Name << ": " << Result.Detail << "\n";
        }
    }
    EXPECT_EQ(Results.size(), 269u);
    EXPECT_GT(CorpusFrameFiles().size(), 10u);
    EXPECT_EQ(Count[TOutcome::NotParsed], 0);
    // Grows as the stock controls publish more of their properties.
    EXPECT_GE(Count[TOutcome::RoundTrip], 3);
    for (const auto& Result : Results) {
        SCOPED_TRACE(Result.Name);
        if (Result.Outcome == TOutcome::NotLoaded) {
            EXPECT_FALSE(Result.Detail.empty());
        }
        if (Result.Outcome != TOutcome::RoundTrip)
            continue;
        ExpectModuleKept(Result.Diff);
    }
}

} // namespace
