// formconv as scripts use it: its fixed command line, exit codes, messages, standard input and
// output, and that a failed conversion never leaves a partial output file.
#include "../support/FileBytes.h"
#include "TestFolder.h"
#include "TestRequirements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {
// Built from RVX_BIN_DIR, given when the test is compiled.
const std::string Formconv = std::string(RVX_BIN_DIR) + "/formconv";
// Only the tests that call RVX_REQUIRE_SHARED_FOLDER read files from it.
const fs::path Corpus = SharedFolder() / "corpus";

struct TResult {
    // Stays -1 when the shell was ended by a signal.
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Single-quotes for sh, with each quote inside written as '\'': it's becomes 'it'\''s'.
std::string Quote(const std::string& Arg) {
    std::string Q = "'";
    for (char C : Arg)
        Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return Q + "'";
}

class Formconv_ : public testing::Test {
protected:
    // FDir gives each test a folder of its own, so the fixed file names of Run do not clash
    // between tests.
    fs::path File(const std::string& Name) const { return FDir / Name; }

    // Runs formconv with Args (and Input on its standard input).
    TResult Run(const std::string& Args, const std::string& Input = "") const {
        // The stdin file is written even when Input is empty, so the redirection always has a file
        // to read; these three files are counted in the folder check at the end of the failure
        // test.
        fs::path In = File("stdin"), Out = File("stdout"), Err = File("stderr");
        WriteFileBytes(In, Input);
        std::string Command = Quote(Formconv) + " " + Args + " <" + Quote(In) + " >" + Quote(Out) +
                              " 2>" + Quote(Err);
        int Raw = std::system(Command.c_str());
        // Exit code, standard output and standard error are all read back as bytes.
        return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFileBytes(Out), ReadFileBytes(Err)};
    }

    TTestFolder FDir;
};

// CRLF line ends, because round trips are compared byte for byte.
const std::string Form = "object Form1: TForm1\r\n  Caption = 'Hi'\r\nend\r\n";
} // namespace

// A text form goes through binary and resource and must come back unchanged.
TEST_F(Formconv_, ConvertsBetweenAllThreeFormsAndDetectsThem) {
    WriteFileBytes(File("a.dfm"), Form);
    ASSERT_EQ(Run("--to binary " + Quote(File("a.dfm")) + " " + Quote(File("a.bin"))).Status, 0);
    ASSERT_EQ(Run("--to resource " + Quote(File("a.bin")) + " " + Quote(File("a.res"))).Status, 0);
    ASSERT_EQ(Run("--to text " + Quote(File("a.res")) + " " + Quote(File("b.dfm"))).Status, 0);
    EXPECT_EQ(ReadFileBytes(File("b.dfm")), Form);
    // Binary to binary is checked on the way and copied as it is, the resource header dropped.
    ASSERT_EQ(Run("--to binary " + Quote(File("a.res")) + " " + Quote(File("c.bin"))).Status, 0);
    EXPECT_EQ(ReadFileBytes(File("c.bin")), ReadFileBytes(File("a.bin")));
    // Binary output starts with the TPF0 signature.
    EXPECT_TRUE(ReadFileBytes(File("a.bin")).starts_with("TPF0"));
    // The resource output starts with its header bytes and the class name in capitals.
    EXPECT_TRUE(ReadFileBytes(File("a.res")).starts_with("\xFF\x0A\x00TFORM1"));
    const std::pair<std::string, std::string> Detected[] = {
        {"a.dfm", "text\n"}, {"a.bin", "binary\n"}, {"a.res", "resource\n"}};
    for (const auto& [Name, Word] : Detected)
        EXPECT_EQ(Run("--detect " + Quote(File(Name))).Out, Word);
    // "-" detects from standard input; plain words are unknown.
    EXPECT_EQ(Run("--detect -", "just words").Out, "unknown\n");
}

TEST_F(Formconv_, StandardInputAndOutput) {
    RVX_REQUIRE_SHARED_FOLDER();
    // Both IN and OUT are "-", so the conversion runs entirely through standard input and output.
    TResult Binary = Run("--to binary - -", Form);
    ASSERT_EQ(Binary.Status, 0) << Binary.Err;
    TResult Text = Run("--to text - -", Binary.Out);
    EXPECT_EQ(Text.Out, Form);
    // A real binary form of the corpus, resource header and all.
    fs::path Real =
        Corpus / "dfm-binary" / "MarcoDelphiBooks__MasteringDelphi7" / "07__MultiWin__MWForm4.dfm";
    TResult FromFile = Run("--to text " + Quote(Real.string()) + " -");
    ASSERT_EQ(FromFile.Status, 0) << FromFile.Err;
    EXPECT_TRUE(FromFile.Out.starts_with("object "));
    // Going back to resource must rebuild the corpus file byte for byte, header included.
    EXPECT_EQ(Run("--to resource - -", FromFile.Out).Out, ReadFileBytes(Real));
}

TEST_F(Formconv_, UsageErrorsExitWithTwo) {
    // Missing arguments, extra arguments, an unknown target or notation, --help, and --floats
    // before --to must all print the usage and exit with 2.
    for (std::string Args :
         {"", "--to", "--to xml a b", "--to text a", "--detect", "--help", "--detect a b",
          "--to text a b c", "--to text --floats a b", "--to text --floats shortest15 a",
          "--to text --floats", "--floats fixed18 --to text a b"}) {
        TResult R = Run(Args);
        EXPECT_EQ(R.Status, 2) << Args;
        EXPECT_NE(R.Err.find("usage: formconv --to text|binary|resource [--floats "
                             "fixed18|shortest15] IN OUT"),
                  std::string::npos);
    }
}

TEST_F(Formconv_, FailuresNameThePlaceAndLeaveNoPartialOutput) {
    RVX_REQUIRE_SHARED_FOLDER();
    // Prefilled, so each case can check that a failed conversion left it as it was.
    WriteFileBytes(File("out"), "previous content");
    struct Case {
        std::string Input;
        std::string Message;
    };
    // Explicit lengths keep embedded zero bytes, and splitting the literal before "A" stops it
    // from being read as part of the \x01 escape.
    const Case Cases[] = {
        {"object A: T\n  P = 'open\nend\n", "formconv: Unterminated string (line 2, column 7)\n"},
        {std::string("TPF0\x01T\x01"
                     "A\x01P\x30",
                     11),
         "formconv: Invalid value type 48 (at byte offset 10)\n"},
        {std::string("\xFF\x0A\x00T\x00\x30\x10\x09\0\0\0TPF0\x01T\x01"
                     "A",
                     19),
         "formconv: Stream read error (at byte offset 19)\n"},
        {"no form at all", "formconv: - is neither a text form nor a binary one\n"},
    };
    // From standard input (held in memory) and from a file (read as the conversion goes).
    for (const Case& C : Cases) {
        WriteFileBytes(File("in"), C.Input);
        for (const std::string& Source : {std::string("-"), File("in").string()}) {
            std::string Message = C.Message;
            // "formconv: " is 10 characters, so the "-" at index 10 is replaced by the source
            // name: a file path gives "formconv: /path/in is neither …".
            if (Message.starts_with("formconv: - "))
                Message.replace(10, 1, Source);
            // The error is reported for every target, before any output is written.
            for (std::string Target : {"text", "binary", "resource"}) {
                TResult R = Run("--to " + Target + " " + Quote(Source) + " " + Quote(File("out")),
                                Source == "-" ? C.Input : "");
                EXPECT_EQ(R.Status, 1);
                EXPECT_EQ(R.Err, Message) << Source;
                EXPECT_EQ(ReadFileBytes(File("out")), "previous content");
            }
        }
    }
    // The damaged real files are refused too, and nothing but the two files remains.
    fs::path Damaged = Corpus / "dfm-binary" / "marcosgregori__Gestwin-Delphi" /
                       "Client__Complementos__GwInst__b_din.dfm";
    // A damaged binary file from the corpus must be refused, and new.dfm must not be created.
    TResult R = Run("--to text " + Quote(Damaged.string()) + " " + Quote(File("new.dfm")));
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Err, "formconv: Invalid stream format\n");
    EXPECT_FALSE(fs::exists(File("new.dfm")));
    // A missing input fails with a message containing "Cannot open file".
    TResult Missing = Run("--to text " + Quote(File("missing")) + " -");
    EXPECT_EQ(Missing.Status, 1);
    EXPECT_NE(Missing.Err.find("Cannot open file"), std::string::npos);
    size_t Left = 0;
    for ([[maybe_unused]] const auto& Entry : fs::directory_iterator(FDir.Path()))
        ++Left;
    EXPECT_EQ(Left, 5u); // in, out and the three files of Run
}

// out.bin links to real.bin, which has mode 0640; after the conversion the link must remain,
// real.bin must hold the binary form, and its mode must be unchanged.
TEST_F(Formconv_, TheOutputKeepsItsModeAndALinkedOutputIsWrittenThrough) {
    WriteFileBytes(File("in.dfm"), Form);
    WriteFileBytes(File("real.bin"), "old");
    fs::permissions(File("real.bin"), fs::perms(0640));
    fs::create_symlink("real.bin", File("out.bin"));
    TResult R = Run("--to binary " + Quote(File("in.dfm")) + " " + Quote(File("out.bin")));
    ASSERT_EQ(R.Status, 0) << R.Err;
    EXPECT_TRUE(fs::is_symlink(File("out.bin")));
    EXPECT_TRUE(ReadFileBytes(File("real.bin")).starts_with("TPF0"));
    EXPECT_EQ(fs::status(File("real.bin")).permissions(), fs::perms(0640));
}

// Files written with the shortest notation of older versions come back byte for byte.
TEST_F(Formconv_, FloatsOptionChoosesTheNotation) {
    // Values as shortest15 writes them; converting to binary and back with shortest15 must give
    // these bytes again.
    const std::string Shortest = "object A: T\r\n  X = 1.5\r\n  Y = 0.1\r\nend\r\n";
    TResult Binary = Run("--to binary - -", Shortest);
    ASSERT_EQ(Binary.Status, 0) << Binary.Err;
    EXPECT_EQ(Run("--to text --floats shortest15 - -", Binary.Out).Out, Shortest);
    // fixed18 writes 18 decimals, and it is also what you get without --floats.
    const std::string Fixed =
        "object A: T\r\n  X = 1.500000000000000000\r\n  Y = 0.100000000000000000\r\nend\r\n";
    EXPECT_EQ(Run("--to text --floats fixed18 - -", Binary.Out).Out, Fixed);
    EXPECT_EQ(Run("--to text - -", Binary.Out).Out, Fixed);
}
