// The demo's two forms created as the program creates them, on a headless screen, with helpers
// that act as a person does: click a control, a tab, type.
#pragma once

#include "demo/d_RVXDesigner0.h"
#include "demo/d_RVXDesigner1.h"

#include "backend/Headless.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DemoScenario : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A left click at a client point of a control (its centre by default).
    void ClickOn(TControl* Control);
    void ClickAt(TControl* Control, TPoint Client);
    // Clicks the tab of Form1's page with this caption; false when there is none.
    bool ClickTab(TPageControl* Pages, const std::string& Caption);
    // The lines of a memo.
    static std::vector<std::string> LinesOf(TMemo* Memo);

    THeadlessBackend Display;
};
