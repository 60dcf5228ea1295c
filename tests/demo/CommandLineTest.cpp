// pRVXDesigner's command line as a person meets it: --help, and, with no display to show its
// windows on, an error that says so and how to run it instead (never a silent exit).
#include "../support/FileBytes.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {
// The program path is built from RVX_BIN_DIR, which is set when the tests are built.
const std::string Program = std::string(RVX_BIN_DIR) + "/pRVXDesigner";

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class DemoCommandLine : public testing::Test {
protected:
    // Runs the program without DISPLAY, with Env's settings added, under a time limit.
    TRun Run(const std::string& Env, const std::string& Args) const {
        const fs::path Out = Dir / "stdout", Err = Dir / "stderr";
        // Unsetting DISPLAY and RVX_BACKEND leaves only Env's settings in force. timeout ends a
        // program that hangs, which then exits with status 124. Standard input from /dev/null
        // keeps the program from waiting on a terminal.
        std::string Command = "env -u DISPLAY -u RVX_BACKEND " + Env + " timeout 60 " + Program +
                              " " + Args + " >" + Out.string() + " 2>" + Err.string() +
                              " </dev/null";
        int Raw = std::system(Command.c_str());
        // A program killed by a signal gives status -1, which no expectation accepts.
        return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFileBytes(Out), ReadFileBytes(Err)};
    }
    static void ExpectTheWaysToRun(const std::string& Text) {
        // Every help and error text must name all four ways to run the program.
        for (const char* Way : {"X display", "xvfb-run", "RVX_BACKEND=headless", "--snapshot DIR"})
            EXPECT_NE(Text.find(Way), std::string::npos) << Way << " missing from:\n" << Text;
    }

    // A new folder for each test. Dir is declared after Temp, so Temp is built first and Dir can
    // read its path.
    const TTestFolder Temp;
    const fs::path Dir = Temp.Path();
};
} // namespace

TEST_F(DemoCommandLine, HelpTellsTheOptionsAndTheWaysToRun) {
    TRun R = Run("", "--help");
    EXPECT_EQ(R.Status, 0);
    EXPECT_TRUE(R.Out.starts_with("usage: pRVXDesigner [--trace] [--snapshot DIR] [--help]\n"))
        << R.Out;
    EXPECT_NE(R.Out.find("--trace"), std::string::npos);
    ExpectTheWaysToRun(R.Out);
    EXPECT_EQ(R.Err, "");

    TRun Wrong = Run("", "--bogus");
    // An unknown option exits with 2 and prints the usage on standard error, not standard output.
    EXPECT_EQ(Wrong.Status, 2);
    EXPECT_TRUE(Wrong.Err.starts_with("usage: pRVXDesigner")) << Wrong.Err;
}

TEST_F(DemoCommandLine, WithoutADisplayItSaysSoAndFails) {
    // Each environment is paired with the start of the error it must produce; the test expects
    // display ":9999" to be one that cannot be opened.
    const std::pair<std::string, std::string> Cases[] = {
        {"", "pRVXDesigner: no X display: DISPLAY is not set.\n"},
        {"DISPLAY=:9999", "pRVXDesigner: cannot open the X display \":9999\".\n"},
        {"RVX_BACKEND=headless", "pRVXDesigner: the headless backend has no screen and no input"},
    };
    for (const auto& [Env, First] : Cases) {
        // The failure must be the same with and without --trace.
        for (const char* Args : {"", "--trace"}) {
            SCOPED_TRACE(Env + " " + Args);
            TRun R = Run(Env, Args);
            EXPECT_EQ(R.Status, 1);
            EXPECT_TRUE(R.Err.starts_with(First)) << R.Err;
            ExpectTheWaysToRun(R.Err);
            EXPECT_EQ(R.Out, "");
        }
    }
}

TEST_F(DemoCommandLine, HeadlessItSavesPicturesOfBothWindows) {
    TRun R = Run("RVX_BACKEND=headless", "--snapshot " + Dir.string());
    EXPECT_EQ(R.Status, 0) << R.Err;
    for (const char* Name : {"Form1.png", "Form2.png"})
        EXPECT_TRUE(ReadFileBytes(Dir / Name).starts_with("\x89PNG")) << Name;
}
