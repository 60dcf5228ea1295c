// Real form files: text forms written by Delphi must come back byte for byte (line endings aside)
// through the binary form, binary ones through the text form, and forms of another
// implementation must read.
#include "StreamFormatSupport.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Files whose text is not what Delphi's text writer writes, with the reason.
const std::map<std::string, std::string> HandMadeText = {
    {"JAM-Software__Virtual-TreeView/Tests__VTCellSelectionTests.VisibilityForm.dfm",
     "has a UTF-8 byte-order mark although all of it is ASCII; the writer adds one only when a "
     "name needs it"},
    {"marcosgregori__Gestwin-Delphi/Client__Gdm90__a_pdc.dfm",
     "hand-edited: a line holding only blanks between two properties"},
    {"synopse__mORMot/SyNode__Samples__02 - Bindings__ufrmSM45Demo.dfm",
     "hand-edited: strings longer than 64 characters on one line"},
    {"CornelCZ__DelphiAz/Standard Pricing__Code__uPriceMatrix.dfm",
     "hand-edited: string pieces of 65 and 95 characters"},
};

// Files written by older Delphi versions, which wrote floats in the shortest form with 15
// significant digits ("0.75"); they come back exactly with that notation.
const std::set<std::string> OlderFloatNotation = {
    "CornelCZ__DelphiAz/Instant Stocks__Code__uConfig.dfm",
    "CornelCZ__DelphiAz/Instant Stocks__Code__uLCRep.dfm",
    "CornelCZ__DelphiAz/Instant Stocks__Code__uLCmultiDM.dfm",
    "CornelCZ__DelphiAz/Standard Pricing__Code__uSABands.dfm",
    "DELMadang__DelphiForFUN/01. Puzzle & Projects__Advanced__Astronomy Demo__Source__"
    "U_ConvertTest.dfm",
    "maerlyn__old-delphi-codes/CDNyilvantarto__Save-CDNyDataFile2 elott__Kereses.dfm",
    "maerlyn__old-delphi-codes/_KOMPONENSEK__GLScene__Demos__specialsFX__candles__Unit1.dfm",
};

// Binary files whose bytes do not come back, with the reason.
const std::map<std::string, std::string> BinaryExceptions = {
    {"zhugecaomao__DelphiSourceCodeCollection/"
     "Delphi编写的企业进销存系统源代码__源码及控件__D6__Template__baseform__US_FM.dfm",
     "Delphi 6 stored a wide string as UTF-16 (vaWString); its text reads back as UTF-8 text "
     "(vaUTF8String), as current Delphi versions store it"},
};

// Collects the first tab-separated field of every manifest line that contains Feature anywhere in
// the line; a line without a tab yields the whole line, because substr is given npos.
std::set<std::string> ManifestWith(const std::string& Feature) {
    std::set<std::string> Paths;
    std::istringstream Manifest(ReadFileBytes(SharedDir / "corpus" / "MANIFEST.tsv"));
    for (std::string Line; std::getline(Manifest, Line);)
        if (Line.find(Feature) != std::string::npos)
            Paths.insert(Line.substr(0, Line.find('\t')));
    return Paths;
}
} // namespace

// Each text form is parsed into the binary form and written back as text, and the two texts must
// match once carriage returns are dropped, so CRLF and LF files compare alike.
TEST(Corpus, DelphiTextFormsComeBackByteForByte) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::vector<std::filesystem::path> Files = CorpusFiles("dfm");
    // The exact count fails the test at once if the corpus folder holds a different set of files,
    // instead of letting a smaller corpus pass quietly.
    ASSERT_EQ(Files.size(), 269u);
    for (const auto& Path : Files) {
        std::string Name = CorpusName(Path);
        SCOPED_TRACE(Name);
        std::string Original = ReadFileBytes(Path);
        std::string Binary;
        // A file that does not parse is recorded as a failure and skipped, so one bad file does
        // not hide the results for the rest.
        try {
            Binary = TextToBinary(Original);
        } catch (const Exception& E) {
            ADD_FAILURE() << E.Message();
            continue;
        }
        TTextFormOptions Options;
        // Files from older writers are written back with 15-digit shortest floats, so "0.75" comes
        // back as "0.75" and not in the default longer notation.
        if (OlderFloatNotation.contains(Name))
            Options.FloatNotation = TFloatNotation::Shortest15;
        bool Same = WithoutCR(BinaryToText(Binary, Options)) == WithoutCR(Original);
        auto Known = HandMadeText.find(Name);
        // Listed files are checked in both directions: an entry that starts coming back unchanged
        // fails, so the list cannot grow stale.
        if (Known == HandMadeText.end())
            EXPECT_TRUE(Same);
        else
            EXPECT_FALSE(Same) << "listed as not written by Delphi (" << Known->second
                               << ") but comes back unchanged";
    }
}

TEST(Corpus, DelphiBinaryFormsComeBackByteForByte) {
    RVX_REQUIRE_SHARED_FOLDER();
    // The files tagged crlf-corrupt in the manifest are expected to be refused, and the count of
    // two pins the tag to exactly those files.
    std::set<std::string> Damaged = ManifestWith("crlf-corrupt");
    ASSERT_EQ(Damaged.size(), 2u);
    std::vector<std::filesystem::path> Files = CorpusFiles("dfm-binary");
    ASSERT_EQ(Files.size(), 28u);
    for (const auto& Path : Files) {
        std::string Name = CorpusName(Path);
        SCOPED_TRACE(Name);
        std::string Original = ReadFileBytes(Path);
        // Manifest paths carry the folder name, so it is prefixed to the corpus name before the
        // lookup.
        if (Damaged.contains("dfm-binary/" + Name)) {
            // A damaged file must raise EInvalidImage with exactly this message; an exception of
            // any other type leaves the test through the try.
            try {
                ResourceToText(Original);
                ADD_FAILURE() << "a damaged file was read";
            } catch (const EInvalidImage& E) {
                EXPECT_EQ(E.Message(), "Invalid stream format");
            }
            continue;
        }
        std::string Again;
        try {
            // Binary files take the opposite path: resource to text and back to resource, compared
            // byte for byte below.
            Again = TextToResource(ResourceToText(Original));
        } catch (const Exception& E) {
            ADD_FAILURE() << E.Message();
            continue;
        }
        auto Known = BinaryExceptions.find(Name);
        if (Known == BinaryExceptions.end())
            EXPECT_TRUE(Again == Original);
        else
            EXPECT_FALSE(Again == Original) << "listed (" << Known->second << ") but comes back";
    }
}

// Lazarus forms only have to read: each must parse, and its binary must survive a trip through our
// text unchanged, since our writer's text need not equal the Lazarus text.
TEST(Corpus, LazarusFormsRead) {
    RVX_REQUIRE_SHARED_FOLDER();
    // Its picture data lost their "Name = {" lines: no reader can take it.
    const std::string Damaged =
        "alberteije__T2TiERP-2-Lazarus/Retaguarda__Cliente__Agenda__Tela__UAgendaCompromisso.lfm";
    std::vector<std::filesystem::path> Files = CorpusFiles("lfm");
    ASSERT_EQ(Files.size(), 32u);
    for (const auto& Path : Files) {
        SCOPED_TRACE(CorpusName(Path));
        if (CorpusName(Path) == Damaged) {
            // This file must fail in the parser itself, not later, so EParserError is required.
            EXPECT_THROW(TextToBinary(ReadFileBytes(Path)), EParserError);
            continue;
        }
        try {
            std::string Binary = TextToBinary(ReadFileBytes(Path));
            EXPECT_EQ(TextToBinary(BinaryToText(Binary)), Binary);
        } catch (const Exception& E) {
            ADD_FAILURE() << E.Message();
        }
    }
}
