// Start-up as a person sees it: the title, Form1 centred, Form2 hidden until Form1's first
// activation places it half over Form1's right edge, in front and active, and never moved by
// later activations.
#include "DemoFixture.h"

#include "demo/DemoProgram.h"

#include "vcl/Application.h"
#include "win32/Backend.h"
#include "win32/WinUser.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {
class DemoStartUp : public DemoScenario {
protected:
    void SetUp() override { CreateDemoForms(); }

    // Ending the program is final for the process's application object (later modal dialogs
    // would return at once), so what ends it runs in a child; Check returns what went wrong.
    static void ExpectInChild(const std::function<std::string()>& Check) {
        EXPECT_EXIT(
            {
                const std::string Why = Check();
                std::fputs(Why.c_str(), stderr);
                std::_Exit(Why.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
};

// Counts the message loop's idle calls.
struct TIdleCounter : TObject {
    int Calls = 0;
    void Idle(TObject*, bool&) { ++Calls; }
};

std::string FrontAndActive(TCustomForm* Expected) {
    HWND Top = nullptr;
    for (HWND Wnd : TopLevelWindowsInZOrder())
        if (!Top && IsWindowVisible(Wnd))
            Top = Wnd;
    if (Top != Expected->Handle())
        return Expected->Name() + " is not the top window. ";
    if (GetActiveWindow() != Expected->Handle() || !Expected->Active())
        return Expected->Name() + " is not the active window. ";
    return "";
}

TEST_F(DemoStartUp, Form1IsCentredAndPlacesForm2OnItsFirstActivationOnly) {
    EXPECT_EQ(Application->Title(), "TRVXDesigner demo");
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "TRVXDesigner demo");
    EXPECT_EQ(Form1->BorderStyle(), bsSingle);
    EXPECT_EQ(Form1->ClientWidth(), 561);
    EXPECT_EQ(Form1->ClientHeight(), 515);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->BoundsRect(), Bounds(810, 336, 378, 511));

    Form1->SetVisible(true);
    Display.RunUntilIdle();
    EXPECT_EQ(Form1->Left(), (1280 - Form1->Width()) / 2);
    EXPECT_EQ(Form1->Top(), (1024 - Form1->Height()) / 2);
    ASSERT_TRUE(Form2->Visible());
    EXPECT_EQ(Form2->Left(), Form1->Left() + Form1->Width() - 189);
    EXPECT_EQ(Form2->Top(), Form1->Top() + 150);

    // Later activations leave Form2 where the user put it.
    Form2->SetBounds(20, 30, 378, 511);
    ClickAt(Form2, {300, 200});
    EXPECT_FALSE(Form1->Active());
    ClickAt(Form1, {540, 20});
    EXPECT_TRUE(Form1->Active());
    EXPECT_EQ(Form2->BoundsRect(), Bounds(20, 30, 378, 511));
}

// The program's own message loop shows Form1; Form2, shown by that first activation, opens in
// front of it and is the active window.
TEST_F(DemoStartUp, Form2OpensInFrontOfForm1AndIsActive) {
    ExpectInChild([] {
        Application->Run(); // headless: ends once nothing more can arrive
        if (!Form1->Visible() || !Form2->Visible())
            return std::string("Both forms should show.");
        return FrontAndActive(Form2);
    });
}

// Run again in the same process, the loop runs anew: it idles before it ends instead of stopping
// on what ended the last run.
TEST_F(DemoStartUp, TheMessageLoopRunsAgainAfterItEnded) {
    ExpectInChild([] {
        TIdleCounter Idle;
        Application->OnIdle = MakeEvent<&TIdleCounter::Idle>(&Idle);
        std::string Why;
        for (int Run = 1; Run <= 2; ++Run) {
            const int Before = Idle.Calls;
            Application->Run(); // headless: ends once nothing more can arrive
            if (Idle.Calls == Before)
                Why += "Run " + std::to_string(Run) + " ended without idling. ";
            if (!Application->Terminated())
                Why += "Run " + std::to_string(Run) + " returned before it was terminated. ";
        }
        Application->OnIdle = {};
        return Why;
    });
}

TEST_F(DemoStartUp, ClosingForm1EndsTheProgramWhileClosingForm2OnlyHidesIt) {
    ExpectInChild([this] {
        Form1->SetVisible(true);
        Display.RunUntilIdle();
        Form2->Close();
        Display.RunUntilIdle();
        if (Form2->Visible() || Application->Terminated())
            return std::string("Closing Form2 did more than hide it.");
        Form1->Close();
        Display.RunUntilIdle();
        return std::string(Application->Terminated() ? "" : "Closing Form1 did not end it.");
    });
}
} // namespace
