// pRVXDesigner: the designer's demonstration program. It runs on X11, or on the headless backend
// when RVX_BACKEND=headless.
//   --trace          echo every line of the event trace to standard output, tell where the
//                    windows are once the program is ready and when it has handled input (for
//                    end-to-end tests)
//   --snapshot DIR   save both windows as DIR/Form1.png and DIR/Form2.png after start-up, then end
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
#include <cstring>
#include <memory>
#include <string>

namespace {
struct TOptions {
    bool Trace = false;
    std::string SnapshotDir;
};

bool ParseOptions(int argc, char** argv, TOptions& Options) {
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--trace") == 0)
            Options.Trace = true;
        else if (std::strcmp(argv[I], "--snapshot") == 0 && I + 1 < argc)
            Options.SnapshotDir = argv[++I];
        else {
            std::fprintf(stderr, "usage: pRVXDesigner [--trace] [--snapshot DIR]\n");
            return false;
        }
    }
    return true;
}

void PrintLine(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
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
    if (!ParseOptions(argc, argv, Options))
        return 2;
    try {
        StartBackend();
        CreateDemoForms();
        if (Options.Trace)
            Form1->OnTraceLine = PrintLine;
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
