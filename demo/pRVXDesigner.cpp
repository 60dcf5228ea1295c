// pRVXDesigner: the designer's demonstration program. It runs on an X display, or, asked with
// RVX_BACKEND=headless, without one only to save pictures of its windows (--snapshot).
//   --trace          echo every line of the event trace to standard output, tell where the
//                    windows are once the program is ready and when it has handled input (for
//                    end-to-end tests), and after each selection change what "Selected
//                    controls" lists
//   --snapshot DIR   save both windows as DIR/Form1.png and DIR/Form2.png after start-up, then end
//   --help           how to run it
#include "DemoProgram.h"
#include "InputTrace.h"
#include "d_RVXDesigner0.h"
#include "d_RVXDesigner1.h"

#include "backend/StartBackend.h"
#include "vcl/Application.h"
#include "win32/Png.h"
#include "win32/WinGdi.h"

#include "rtl/Exceptions.h"
#include "rtl/Format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
struct TOptions {
    bool Trace = false;
    std::string SnapshotDir;
};

constexpr const char* Usage = "usage: pRVXDesigner [--trace] [--snapshot DIR] [--help]\n";

constexpr const char* WaysToRun =
    "It shows its windows on an X display (DISPLAY). Without one, run it on a virtual display:\n"
    "  xvfb-run -a pRVXDesigner\n"
    "or headless, only saving pictures of its windows:\n"
    "  RVX_BACKEND=headless pRVXDesigner --snapshot DIR\n";

constexpr const char* Help =
    "The designer's demonstration program: Form1 drives a designer working on Form2.\n"
    "  --trace          echo the event trace on standard output, and tell where the windows\n"
    "                   are once the program is ready\n"
    "  --snapshot DIR   save both windows as DIR/Form1.png and DIR/Form2.png, then end\n"
    "  --help           show this text\n";

enum class TParsed { Run, Help, Wrong };

TParsed ParseOptions(int argc, char** argv, TOptions& Options) {
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--trace") == 0)
            Options.Trace = true;
        else if (std::strcmp(argv[I], "--snapshot") == 0 && I + 1 < argc)
            Options.SnapshotDir = argv[++I];
        else if (std::strcmp(argv[I], "--help") == 0)
            return TParsed::Help;
        else
            return TParsed::Wrong;
    }
    return TParsed::Run;
}

// Headless, nothing could reach the windows: only a snapshot asked for that way makes sense.
bool CanRunOnTheBackend(const TOptions& Options) {
    if (!IsHeadlessBackend())
        return true;
    const char* Backend = std::getenv("RVX_BACKEND");
    const bool AskedHeadless = Backend && std::strcmp(Backend, "headless") == 0;
    if (AskedHeadless && !Options.SnapshotDir.empty())
        return true;
    const char* Display = std::getenv("DISPLAY");
    if (AskedHeadless)
        std::fprintf(stderr, "pRVXDesigner: the headless backend has no screen and no input; "
                             "it only saves pictures of the windows (--snapshot DIR).\n");
    else if (!Display || !*Display)
        std::fprintf(stderr, "pRVXDesigner: no X display: DISPLAY is not set.\n");
    else
        std::fprintf(stderr, "pRVXDesigner: cannot open the X display \"%s\".\n", Display);
    std::fputs(WaysToRun, stderr);
    return false;
}

void PrintLine(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

// A trace line; after a selection change also what "Selected controls" lists, on one line.
void PrintTraceLine(const std::string& Line) {
    PrintLine(Line);
    if (Line != "OnChangeSelection")
        return;
    std::string Selected = "Selected controls:";
    TStrings* Lines = Form1->Memo2->Lines();
    for (int I = 0; I < Lines->Count(); ++I)
        Selected += (I ? ", " : " ") + Lines->Strings(I);
    PrintLine(Selected);
}

std::string Geometry(const char* Name, TCustomForm* Form) {
    TPoint Client = Form->ClientOrigin();
    return Format("%s %d,%d,%d,%d client %d,%d", {Name, Form->Left(), Form->Top(), Form->Width(),
                                                  Form->Height(), Client.X, Client.Y});
}

void SaveWindow(TCustomForm* Form, const std::string& Path) {
    auto Surface = TopLevelSurface(Form->Handle());
    if (!Surface)
        throw EOSError("The window of " + Form->Name() + " has no pixels");
    WritePng(Path, *Surface);
}

// Once the message loop has handled start-up (Form1 shown, Form2 placed by its first
// activation): tells where the windows are, or saves them and ends the program. Afterwards,
// tells when input has been handled (with --trace).
class TStartedReport : public TObject {
public:
    TStartedReport(const TOptions& Options, TInputTrace* Inputs)
        : FOptions(Options), FInputs(Inputs) {}
    void Idle(TObject*, bool&) {
        if (FReported) {
            if (FInputs)
                FInputs->Idle();
            return;
        }
        FReported = true;
        if (FOptions.Trace) {
            GdiFlush();
            PrintLine(Geometry("Form1", Form1));
            PrintLine(Geometry("Form2", Form2));
            PrintLine("ready");
        }
        if (!FOptions.SnapshotDir.empty()) {
            SaveWindow(Form1, FOptions.SnapshotDir + "/Form1.png");
            SaveWindow(Form2, FOptions.SnapshotDir + "/Form2.png");
            Application->Terminate();
        }
    }

private:
    const TOptions& FOptions;
    TInputTrace* FInputs;
    bool FReported = false;
};
} // namespace

int main(int argc, char** argv) {
    TOptions Options;
    switch (ParseOptions(argc, argv, Options)) {
    case TParsed::Help:
        std::printf("%s%s%s", Usage, Help, WaysToRun);
        return 0;
    case TParsed::Wrong:
        std::fputs(Usage, stderr);
        return 2;
    case TParsed::Run:
        break;
    }
    try {
        StartBackend();
        if (!CanRunOnTheBackend(Options))
            return 1;
        CreateDemoForms();
        if (Options.Trace)
            Form1->OnTraceLine = PrintTraceLine;
        std::unique_ptr<TInputTrace> Inputs;
        if (Options.Trace)
            Inputs = std::make_unique<TInputTrace>(PrintLine);
        TStartedReport Report(Options, Inputs.get());
        Application->OnIdle = MakeEvent<&TStartedReport::Idle>(&Report);
        Application->Run();
        Application->OnIdle = {};
        FreeDemoForms();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "pRVXDesigner: %s\n", E.what());
        return 1;
    }
    return 0;
}
