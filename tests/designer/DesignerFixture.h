// A host form that owns a designer with its module and selection list, and a shown form to
// design on a headless screen: a panel with a button and an edit, a button and a label on the
// form, and a timer. Helpers act as a person does: move the mouse, click, type.
#pragma once

#include "designer/RVXDsgDesigner.h"

#include "backend/Headless.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TLines = std::vector<std::string>;

// Collects what the application would show in its exception dialog.
class TErrorLog : public TObject {
    RVX_CLASS(TErrorLog, TObject)
public:
    TLines Messages;
    void Handle(TObject*, const std::exception& E) { Messages.push_back(E.what()); }
};

class DesignerScenario : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The form to design and its controls.
    void BuildDesignForm();
    // Module root and Active, as the demo's "Activate designer" does.
    void Activate();
    void ClickAt(TControl* Control, TPoint Client, TShiftState Shift = {});
    void ClickOn(TControl* Control, TShiftState Shift = {});
    void RightClickOn(TControl* Control);
    // A press at From, moves to To and a release, a second after any earlier click.
    void DragScreen(TPoint From, TPoint To, int Steps = 4);
    // Holds Shift or Ctrl while the block runs.
    void HoldKeys(TShiftState Shift);
    void ReleaseKeys(TShiftState Shift);
    // "Name: Class" of every item of the designer's Selection list, in order.
    TLines SelectionLines() const;
    // The same for the engine's selection.
    TLines EngineSelectionLines() const;

    THeadlessBackend Display;
    TErrorLog Errors;
    TForm* Host = nullptr;
    TRVXDesigner* Designer = nullptr;
    TRVXModule* Module = nullptr;
    TRVXDesignObjects* Selection = nullptr;
    TForm* Form = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
};
