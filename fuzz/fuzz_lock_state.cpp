// Any bytes as a lock-state document loaded into an active designer: the load either applies
// what it understands or raises the designer's error, never crashes, hangs or leaks; what it
// applied saves to a document that loads back to the same locks.
#include "designer/RVXDsgDesigner.h"

#include "backend/Headless.h"
#include "classes/MemoryStream.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsButtons.h"

#include <cstdlib>
#include <string>

namespace {
struct TDesignSurface {
    THeadlessBackend Display;
    TForm* Host = TForm::Create(nullptr);
    TRVXDesigner* Designer = TRVXDesigner::Create(Host);
    TRVXModule* Module = TRVXModule::Create(Host);
    TForm* Form = TForm::Create(nullptr);
    TDesignSurface() {
        Designer->SetModule(Module);
        Designer->SetSelection(TRVXDesignObjects::Create(Host));
        auto* Panel = TPanel::Create(Form);
        Panel->SetName("Panel1");
        Panel->SetParent(Form);
        for (const char* Name : {"Button1", "Button2"}) {
            auto* Button = TButton::Create(Form);
            Button->SetName(Name);
            Button->SetParent(Panel);
        }
        Form->Show();
        Module->SetRoot(Form);
        Designer->SetActive(true);
    }
};

std::string Save(TRVXDesigner* Designer) {
    TMemoryStream S;
    Designer->SaveLockState(S);
    return {static_cast<const char*>(S.Memory()), static_cast<size_t>(S.Size())};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TDesignSurface* Surface = new TDesignSurface();
    TRVXDesigner* Designer = Surface->Designer;
    Designer->ClearAllLocks();
    TMemoryStream In;
    In.WriteBuffer(Data, static_cast<Int64>(Size));
    In.SetPosition(0);
    try {
        Designer->LoadLockState(In);
    } catch (const ERVXDesigner&) {
        return 0;
    }
    const std::string Saved = Save(Designer);
    Designer->ClearAllLocks();
    TMemoryStream Again;
    Again.WriteBuffer(Saved.data(), static_cast<Int64>(Saved.size()));
    Again.SetPosition(0);
    Designer->LoadLockState(Again);
    if (Save(Designer) != Saved)
        std::abort();
    return 0;
}
