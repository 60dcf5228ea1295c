// embed: how an application embeds the designer. The host window holds a design panel; the root
// to design is a frame (not a form), so it is designed inside the design panel. The
// label at the bottom lists the selection as it changes. Close the window to end.
//   --headless-check   run without a display: activate, select, move a control, print the
//                      selection and the saved form, and end (used by the tests)
//   --trace            print where the design panel and the designed frame are on the screen
//                      and "ready" once they are drawn; then the selection line as it changes,
//                      "changed" when the design changes, and "drawn" once either is on the
//                      screen
#include "designer/RVXDsgDesigner.h"
#include "designer/RVXDsgPanel.h"

#include "backend/StartBackend.h"
#include "classes/MemoryStream.h"
#include "vcl/Application.h"
#include "vcl/Frames.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StockControls.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The application's own window: the design panel and the list of selected components.
class THostForm : public TForm {
    RVX_CLASS(THostForm, TForm)
public:
    explicit THostForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Embedded designer");
        SetBounds(100, 100, 520, 360);
        Panel = TRVXDesignPanel::Create(this);
        Panel->SetBounds(8, 8, 496, 280);
        Panel->SetParent(this);
        Status = TLabel::Create(this);
        Status->SetBounds(8, 300, 496, 20);
        Status->SetParent(this);

        // The collaborators: the module owns nothing but knows the root; the list keeps the
        // selection; the designer ties them together.
        Module = TRVXModule::Create(this);
        Selection = TRVXDesignObjects::Create(this);
        Selection->OnChange = MakeEvent<&THostForm::SelectionChanged>(this);
        Designer = TRVXDesigner::Create(this);
        Designer->SetModule(Module);
        Designer->SetSelection(Selection);
        Designer->SetDesignPanel(Panel);
        Designer->OnChange = MakeEvent<&THostForm::DesignChanged>(this);
    }

    // Starts designing ARoot, a control without parent.
    void Design(TWinControl* ARoot) {
        Designed = ARoot;
        Module->SetRoot(ARoot);
        Designer->SetActive(true);
    }

    void SelectionChanged(TObject*) {
        std::string Text = "Selected:";
        for (int I = 0; I < Selection->Count(); ++I)
            Text += " " + Selection->Item(I)->GetNamePath();
        Status->SetCaption(Text);
        if (Tracing) {
            TraceLine(Text);
            Undrawn = true;
        }
    }

    void DesignChanged(TObject*) {
        if (Tracing) {
            TraceLine("changed");
            Undrawn = true;
        }
    }

    // Idle: everything is drawn.
    void Idle(TObject*, bool&) {
        if (!Tracing || (Reported && !Undrawn))
            return;
        GdiFlush();
        if (!Reported) {
            TraceLine("panel-origin " + PointText(Panel->ClientToScreen({0, 0})));
            TraceLine("frame-origin " + PointText(Designed->ClientToScreen({0, 0})));
            TraceLine("ready");
            Reported = true;
        } else {
            TraceLine("drawn");
        }
        Undrawn = false;
    }

    static void TraceLine(const std::string& Line) {
        std::printf("%s\n", Line.c_str());
        std::fflush(stdout);
    }
    static std::string PointText(TPoint P) {
        return std::to_string(P.X) + "," + std::to_string(P.Y);
    }

    TRVXDesignPanel* Panel;
    TLabel* Status;
    TRVXModule* Module;
    TRVXDesignObjects* Selection;
    TRVXDesigner* Designer;
    TWinControl* Designed = nullptr;
    bool Tracing = false;
    bool Reported = false; // where things are and "ready" were printed
    bool Undrawn = false;  // the selection or the design changed since the last idle
};

// The root to design: a frame with a button and an edit. The root owns what is designed on it.
TFrame* MakeRoot() {
    auto* Root = TFrame::Create(nullptr);
    Root->SetName("Sheet");
    Root->SetBounds(0, 0, 300, 200);
    auto* Ok = TButton::Create(Root);
    Ok->SetName("OkButton");
    Ok->SetBounds(16, 16, 80, 25);
    Ok->SetParent(Root);
    auto* Edit = TEdit::Create(Root);
    Edit->SetName("NameEdit");
    Edit->SetBounds(16, 56, 160, 21);
    Edit->SetParent(Root);
    return Root;
}
} // namespace

int main(int argc, char** argv) {
    const bool Check = argc > 1 && std::strcmp(argv[1], "--headless-check") == 0;
    const bool Tracing = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
    if (Check)
        setenv("RVX_BACKEND", "headless", 1);
    StartBackend();
    RegisterStockControls(); // colour names and classes by name, as form files use them
    Application->Initialize();
    THostForm* Host = nullptr;
    Application->CreateForm(Host);
    TFrame* Root = MakeRoot();
    Host->Tracing = Tracing;
    Application->OnIdle = MakeEvent<&THostForm::Idle>(Host);
    Host->Show();
    Host->Design(Root);
    if (!Check) {
        Application->Run();
    } else {
        // What a person does: pick the button, move it one grid step, read what was saved.
        Host->Selection->SetOne(Root->Controls(0));
        Host->Designer->SetComponentPosition(Root->Controls(0), 24, 16);
        std::printf("%s\n", Host->Status->Caption().c_str());
        TMemoryStream Saved;
        Host->Module->SaveToStream(Saved, sofText);
        std::fwrite(Saved.Memory(), 1, static_cast<size_t>(Saved.Size()), stdout);
    }
    Application->OnIdle = {};
    Host->Designer->SetActive(false);
    Root->Free();
    return 0;
}
