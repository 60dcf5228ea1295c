// A host with its designer, and a shown form of many buttons in a grid of small cells: what the
// designer's benchmarks work on.
#pragma once

#include "designer/RVXDsgDesigner.h"

#include "backend/Headless.h"
#include "vcl/StdCtrlsButtons.h"

#include <string>

// A host with its designer, and a shown form of Count buttons in a grid of small cells, 100 to a
// row; after the last row they start again at the top, on top of the first ones.
struct TBench {
    THeadlessBackend Display;
    TForm* Host;
    TRVXDesigner* Designer;
    TRVXModule* Module;
    TForm* Form;

    explicit TBench(int Count, TSize FormSize = {1250, 1000}, int Rows = 95) {
        Host = TForm::Create(nullptr);
        Designer = TRVXDesigner::Create(Host);
        Module = TRVXModule::Create(Host);
        Designer->SetModule(Module);
        Designer->SetSelection(TRVXDesignObjects::Create(Host));
        Form = TForm::Create(nullptr);
        Form->SetBounds(0, 0, FormSize.cx, FormSize.cy);
        constexpr int Columns = 100, CellWidth = 12, CellHeight = 10;
        for (int I = 0; I < Count; ++I) {
            auto* Button = TButton::Create(Form);
            Button->SetName("B" + std::to_string(I));
            Button->SetBounds(I % Columns * CellWidth, I / Columns % Rows * CellHeight,
                              CellWidth - 1, CellHeight - 1);
            Button->SetParent(Form);
        }
        Form->Show();
        Display.RunUntilIdle();
        Module->SetRoot(Form);
    }
    ~TBench() {
        Host->Free();
        Form->Free();
        Display.RunUntilIdle();
    }
};
