#include "DemoFixture.h"

#include "demo/DemoProgram.h"

#include "vcl/Application.h"

void DemoScenario::SetUp() {
    CreateDemoForms();
    // As the message loop starts the program (the loop itself would end the application).
    Application->MainForm()->SetVisible(true);
    Display.RunUntilIdle();
    // Form2 opens over Form1's right edge; a click on a free spot of Form1 brings it back in
    // front, as a person does before using its controls.
    ClickAt(Form1, {Form1->ClientWidth() - 20, 20});
}

void DemoScenario::TearDown() {
    FreeDemoForms();
    Display.RunUntilIdle();
}

void DemoScenario::ClickOn(TControl* Control) {
    ClickAt(Control, {Control->Width() / 2, Control->Height() / 2});
}

void DemoScenario::ClickAt(TControl* Control, TPoint Client) {
    Display.MoveTo(Control->ClientToScreen(Client));
    Display.Click();
}

bool DemoScenario::ClickTab(TPageControl* Pages, const std::string& Caption) {
    for (Integer I = 0; I < Pages->PageCount(); ++I)
        if (Pages->Pages(I)->Caption() == Caption) {
            TRect Tab = Pages->TabRect(I);
            ClickAt(Pages, {(Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2});
            return true;
        }
    return false;
}

std::vector<std::string> DemoScenario::LinesOf(TMemo* Memo) {
    std::vector<std::string> Lines;
    for (int I = 0; I < Memo->Lines()->Count(); ++I)
        Lines.push_back(Memo->Lines()->Strings(I));
    return Lines;
}
