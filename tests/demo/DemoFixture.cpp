#include "DemoFixture.h"

#include "demo/DemoProgram.h"

#include "vcl/Application.h"

void DemoScenario::SetUp() {
    CreateDemoForms();
    Application->MainForm()->Show();
    Display.RunUntilIdle();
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
