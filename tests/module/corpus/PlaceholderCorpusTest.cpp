// Every real form file of the corpus through a design module with placeholders on: it opens
// (unknown classes as placeholders, unknown properties kept, descendant forms without their
// ancestor), saves back byte for byte (line endings aside), and moving one control by 8 pixels
// changes that control's Left line and nothing else. The files that do not open or do not come
// back exactly are listed with the reason; the lists fail both ways, so they only shrink.
#include "CorpusFrames.h"

#include "../../platform/classes/StreamFormatSupport.h"

#include "module/RVXDsgModule.h"

#include "backend/Headless.h"
#include "classes/MemoryStream.h"
#include "classes/Placeholder.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Frames.h"
#include "vcl/StockControls.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

// Files that do not open, with the reason. Every file opens: unknown classes become placeholders,
// descendant forms open without their ancestor.
const std::map<std::string, std::string> DoNotOpen = {};

// Files that open but do not save back byte for byte, with the reason. Their binary form comes
// back exactly; the text form differs where the file was not written as the text writer writes.
const std::string OlderFloats = "written by an older Delphi, which wrote floats in the shortest "
                                "form with 15 digits (0.75); the save writes 18 decimals";
const std::map<std::string, std::string> NotByteForByte = {
    {"CornelCZ__DelphiAz/Instant Stocks__Code__uConfig.dfm", OlderFloats},
    {"CornelCZ__DelphiAz/Instant Stocks__Code__uLCRep.dfm", OlderFloats},
    {"CornelCZ__DelphiAz/Instant Stocks__Code__uLCmultiDM.dfm", OlderFloats},
    {"CornelCZ__DelphiAz/Standard Pricing__Code__uSABands.dfm", OlderFloats},
    {"DELMadang__DelphiForFUN/01. Puzzle & Projects__Advanced__Astronomy Demo__Source__"
     "U_ConvertTest.dfm",
     OlderFloats},
    {"maerlyn__old-delphi-codes/CDNyilvantarto__Save-CDNyDataFile2 elott__Kereses.dfm",
     OlderFloats},
    {"maerlyn__old-delphi-codes/_KOMPONENSEK__GLScene__Demos__specialsFX__candles__Unit1.dfm",
     OlderFloats},
    {"CornelCZ__DelphiAz/Standard Pricing__Code__uPriceMatrix.dfm",
     "hand-edited: string pieces of 65 and 95 characters"},
    {"JAM-Software__Virtual-TreeView/Tests__VTCellSelectionTests.VisibilityForm.dfm",
     "a UTF-8 byte-order mark although all of it is ASCII"},
    {"marcosgregori__Gestwin-Delphi/Client__Gdm90__a_pdc.dfm",
     "hand-edited: a line holding only blanks between two properties"},
    {"synopse__mORMot/SyNode__Samples__02 - Bindings__ufrmSM45Demo.dfm",
     "hand-edited: strings longer than 64 characters on one line"},
};

// A module with placeholders on and a plain form or frame as its root, named like the file's.
struct TOpened {
    TOwnedPtr<TRVXModule> Module{TRVXModule::Create(nullptr)};
    // A frame sits on a form, as frames do.
    TOwnedPtr<TForm> Host;
    TOwnedPtr<TComponent> Root;
    ~TOpened() {
        Module->SetRoot(nullptr);
        Root.reset();
    }
};

std::string RootClassName(std::string_view Text) {
    Text = Text.substr(0, Text.find_first_of("\r\n"));
    size_t Colon = Text.find(": ");
    return Colon == std::string_view::npos ? std::string() : std::string(Text.substr(Colon + 2));
}

std::unique_ptr<TOpened> Open(const std::filesystem::path& Path, const std::string& Source) {
    auto Opened = std::make_unique<TOpened>();
    if (IsCorpusFrame(Path)) {
        Opened->Host.reset(TForm::Create(nullptr));
        auto* Frame = TFrame::Create(nullptr);
        Opened->Root.reset(Frame);
        Frame->SetParent(Opened->Host.get());
    } else
        Opened->Root.reset(TForm::Create(nullptr));
    Opened->Module->SetPlaceholders(true);
    // The body keeps the file's root class; the root itself is a plain form or frame.
    Opened->Module->SetModuleName(
        RootClassName(WithoutCR(Source).substr(Source.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0)));
    Opened->Module->SetRoot(Opened->Root.get());
    TMemoryStream In;
    In.WriteBuffer(Source.data(), static_cast<Int64>(Source.size()));
    In.SetPosition(0);
    Opened->Module->LoadFromStream(In);
    return Opened;
}

std::string SaveText(TRVXModule& Module) {
    TMemoryStream Out;
    Module.SaveToStream(Out, sofText);
    return std::string(Out.Bytes());
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Result;
    std::istringstream In(WithoutCR(Text));
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

// The first line that differs, for the report.
std::string FirstDifference(const std::string& Source, const std::string& Saved) {
    const auto A = Lines(Source), B = Lines(Saved);
    for (size_t I = 0; I < std::max(A.size(), B.size()); ++I) {
        const std::string Left = I < A.size() ? A[I] : "<end>";
        const std::string Right = I < B.size() ? B[I] : "<end>";
        if (Left != Right)
            return "line " + std::to_string(I + 1) + ": '" + Left + "' -> '" + Right + "'";
    }
    return "byte-order mark or final line end";
}

struct TFileResult {
    std::string Name;
    bool Opened = false;
    bool Exact = false;
    std::string Detail;
};

std::vector<std::filesystem::path> DfmFiles() {
    std::vector<std::filesystem::path> Files;
    for (const auto& Path : CorpusFiles("dfm"))
        if (Path.extension() == ".dfm")
            Files.push_back(Path);
    return Files;
}

class PlaceholderCorpus : public ::testing::Test {
protected:
    void SetUp() override { RegisterStockControls(); }
    THeadlessBackend Display;
};

TEST_F(PlaceholderCorpus, RealFormsOpenAndSaveBackByteForByte) {
    std::vector<TFileResult> Results;
    for (const auto& Path : DfmFiles()) {
        TFileResult Result{CorpusName(Path)};
        const std::string Source = ReadFileBytes(Path);
        try {
            auto Opened = Open(Path, Source);
            Result.Opened = true;
            const std::string Saved = SaveText(*Opened->Module);
            Result.Exact = WithoutCR(Saved) == WithoutCR(Source);
            if (!Result.Exact)
                Result.Detail = FirstDifference(Source, Saved);
        } catch (const Exception& E) {
            Result.Detail = E.Message();
        }
        Results.push_back(Result);
    }
    int Opened = 0, Exact = 0;
    for (const auto& R : Results) {
        Opened += R.Opened;
        Exact += R.Exact;
    }
    std::cout << "corpus forms with placeholders: " << Opened << " of " << Results.size()
              << " open, " << Exact << " of them save back byte for byte\n";
    for (const auto& R : Results)
        if (!R.Exact)
            std::cout << "  " << (R.Opened ? "differs " : "does not open ") << R.Name << ": "
                      << R.Detail << "\n";
    ASSERT_EQ(Results.size(), 269u);
    EXPECT_GE(Opened * 100, static_cast<int>(Results.size()) * 95);
    EXPECT_GE(Exact * 100, Opened * 90);
    for (const auto& R : Results) {
        SCOPED_TRACE(R.Name + ": " + R.Detail);
        EXPECT_EQ(R.Opened, !DoNotOpen.contains(R.Name));
        if (R.Opened) {
            EXPECT_EQ(R.Exact, !NotByteForByte.contains(R.Name));
        }
    }
}

// The Lazarus forms the text conversion reads open too; their text is Lazarus's, which the save
// does not imitate, so how many come back exactly is only reported.
TEST_F(PlaceholderCorpus, LazarusFormsThatReadOpen) {
    int Read = 0, Opened = 0, Exact = 0;
    for (const auto& Path : CorpusFiles("lfm")) {
        const std::string Source = ReadFileBytes(Path);
        try {
            TextToBinary(Source);
        } catch (const Exception&) {
            continue;
        }
        ++Read;
        SCOPED_TRACE(CorpusName(Path));
        try {
            auto Form = Open(Path, Source);
            ++Opened;
            Exact += WithoutCR(SaveText(*Form->Module)) == WithoutCR(Source);
        } catch (const Exception& E) {
            ADD_FAILURE() << E.Message();
        }
    }
    std::cout << "Lazarus forms with placeholders: " << Opened << " of " << Read
              << " that read open, " << Exact << " save back byte for byte\n";
    EXPECT_GT(Read, 20);
    EXPECT_EQ(Opened, Read);
}

// A control the stream placed by Left, not aligned and without explicit bounds of an earlier
// alignment.
TControl* MovableControl(TComponent* Root) {
    for (TComponent* Component : Root->ComponentList()) {
        auto* Control = dynamic_cast<TControl*>(Component);
        const TStreamImage* Image = StreamImageOf(Component);
        if (!Control || !Image || !Control->Parent() || Control->Align() != alNone ||
            Component->Name().empty())
            continue;
        bool HasLeft = false, Explicit = false;
        for (const TStreamedProperty& P : Image->Properties) {
            HasLeft |= P.Name == "Left";
            Explicit |= P.Name.rfind("Explicit", 0) == 0;
        }
        if (HasLeft && !Explicit)
            return Control;
    }
    return nullptr;
}

// The component a line of the text form belongs to: the nearest object line above it that is
// less indented.
std::string OwnerOfLine(const std::vector<std::string>& Text, size_t Index) {
    const size_t Indent = Text[Index].find_first_not_of(' ');
    for (size_t I = Index; I-- > 0;) {
        const size_t Own = Text[I].find_first_not_of(' ');
        if (Own >= Indent)
            continue;
        const std::string& Line = Text[I];
        const size_t Space = Line.find(' ', Own), Colon = Line.find(':', Own);
        return Line.substr(Space + 1, Colon - Space - 1);
    }
    return {};
}

TEST_F(PlaceholderCorpus, MovingOneControlChangesOnlyItsLeftLine) {
    // Forms whose save after that layout is no longer the file (a stock class lays out
    // differently), reported.
    int Checked = 0, Sampled = 0, Settled = 0;
    for (const auto& Path : DfmFiles()) {
        if (Sampled++ % 6 != 0)
            continue;
        SCOPED_TRACE(CorpusName(Path));
        const std::string Source = ReadFileBytes(Path);
        std::unique_ptr<TOpened> Opened;
        try {
            Opened = Open(Path, Source);
        } catch (const Exception&) {
            continue; // listed by the test above
        }
        TControl* Moved = MovableControl(Opened->Root.get());
        if (!Moved)
            continue;
        // The layout a move sets off in the parent (a tool bar placing its buttons) first, so
        // that what follows is the move alone.
        Moved->Parent()->Realign();
        const std::string Before = SaveText(*Opened->Module);
        Settled += WithoutCR(Before) != WithoutCR(Source);
        const Integer Left = Moved->Left();
        Moved->SetLeft(Left + 8);
        if (Moved->Left() != Left + 8)
            continue;
        const auto A = Lines(Before), B = Lines(SaveText(*Opened->Module));
        ASSERT_EQ(A.size(), B.size());
        std::vector<size_t> Changed;
        for (size_t I = 0; I < A.size(); ++I)
            if (A[I] != B[I])
                Changed.push_back(I);
        std::string Shown;
        for (size_t I : Changed)
            Shown += "\n" + A[I] + " -> " + B[I];
        ASSERT_EQ(Changed.size(), 1u) << Moved->Name() << Shown;
        const size_t At = Changed.front();
        const size_t Indent = A[At].find_first_not_of(' ');
        EXPECT_EQ(A[At].substr(Indent), "Left = " + std::to_string(Moved->Left() - 8));
        EXPECT_EQ(B[At].substr(Indent), "Left = " + std::to_string(Moved->Left()));
        EXPECT_EQ(OwnerOfLine(B, At), Moved->Name());
        ++Checked;
    }
    std::cout << "moved one control in " << Checked << " sampled forms; in " << Settled
              << " of them the layout before the move changed the saved form\n";
    EXPECT_GE(Checked, 30);
}

} // namespace
