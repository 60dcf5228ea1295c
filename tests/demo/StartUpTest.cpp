// Start-up as a person sees it: the title, Form1 centred, Form2 hidden until Form1's first
// activation places it half over Form1's right edge, and never moved by later activations.
#include "DemoFixture.h"

#include "demo/DemoProgram.h"

#include "vcl/Application.h"

#include <cstdlib>

namespace {
class DemoStartUp : public DemoScenario {
protected:
    void SetUp() override { CreateDemoForms(); }
};

TEST_F(DemoStartUp, Form1IsCentredAndPlacesForm2OnItsFirstActivationOnly) {
    EXPECT_EQ(Application->Title(), "TRVXDesigner demo");
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "TRVXDesigner demo");
    EXPECT_EQ(Form1->BorderStyle(), bsSingle);
    EXPECT_EQ(Form1->ClientWidth(), 561);
    EXPECT_EQ(Form1->ClientHeight(), 515);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->BoundsRect(), Bounds(810, 336, 378, 511));

    Form1->Show();
    Display.RunUntilIdle();
    EXPECT_TRUE(Form1->Active());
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

// Ending the program is final for the process's application object (later modal dialogs would
// return at once), so it runs in a child; exit code 2: closing Form2 did more than hide it,
// 3: closing Form1 did not end the program.
TEST_F(DemoStartUp, ClosingForm1EndsTheProgramWhileClosingForm2OnlyHidesIt) {
    EXPECT_EXIT(
        {
            Form1->Show();
            Display.RunUntilIdle();
            Form2->Close();
            Display.RunUntilIdle();
            if (Form2->Visible() || Application->Terminated())
                std::_Exit(2);
            Form1->Close();
            Display.RunUntilIdle();
            std::_Exit(Application->Terminated() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
