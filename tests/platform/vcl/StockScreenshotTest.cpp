// A form with one of each stock control, saved as a picture to look at (bin/stock-controls.png),
// with a few pixels that must hold whatever the fonts are.
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsPageControl.h"
#include "vcl/ComCtrlsUpDown.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsGroupBox.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StdCtrlsMemo.h"

#include "win32/WinGdi.h"

TEST_F(StockScenario, OneOfEachInTheClassicLook) {
    auto* Button = Add<TButton>("Button1", {9, 9, 148, 36});
    Button->SetCaption("Activate designer");
    auto* Group = Add<TGroupBox>("GroupBox1", {9, 45, 200, 160});
    Group->SetCaption("Form grid");
    auto* Check = Add<TCheckBox>("CheckBox1", {9, 18, 120, 35}, Group);
    Check->SetCaption("Visible");
    Check->SetChecked(true);
    auto* Radio = Add<TRadioButton>("RadioButton1", {9, 43, 120, 60}, Group);
    Radio->SetCaption("None");
    Radio->SetChecked(true);
    auto* Label = Add<TLabel>("Label1", {9, 70, 60, 83}, Group);
    Label->SetCaption("8");
    auto* Edit = Add<TEdit>("Edit1", {30, 70, 90, 91}, Group);
    auto* Up = Add<TUpDown>("UpDown1", {0, 0, 17, 21}, Group);
    Up->SetMin(2);
    Up->SetMax(32);
    Up->SetPosition(8);
    Up->SetAssociate(Edit);
    auto* Panel = Add<TPanel>("Panel1", {210, 9, 400, 60});
    Panel->SetCaption("Drag me on the designing form");
    auto* Memo = Add<TMemo>("Memo1", {210, 70, 400, 160});
    Memo->SetScrollBars(ssBoth);
    Memo->Lines()->Add("OnChangeSelection");
    auto* Pages = Add<TPageControl>("PageControl1", {9, 170, 400, 280});
    for (const char* Caption : {"Main", "Hints", "Drag && Drop"}) {
        TTabSheet* Sheet = TTabSheet::Create(Form);
        Sheet->SetCaption(Caption);
        Sheet->SetPageControl(Pages);
    }
    Display.RunUntilIdle();
    Display.SaveWindowPng(Form->Handle(), std::string(RVX_BIN_DIR) + "/stock-controls.png");

    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Edit, {0, 0}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(Edit, {Edit->Width() - 3, 3}), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Pixel(Group, {Group->Width() / 2, Group->Height() - 2}),
              GetSysColor(COLOR_BTNSHADOW));
}
