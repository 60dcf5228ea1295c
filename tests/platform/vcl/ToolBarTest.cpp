// The tool bar as the demo's sample form holds it: buttons laid out in order with a separator,
// clicks, check buttons in groups, wrapping, captions, the pressed look, and what form files
// store of it.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"

#include "vcl/ComCtrlsToolBar.h"

#include "win32/WinGdi.h"

namespace {

// The buttons are listed out of order: their places decide the order on the bar.
const char* const SampleToolBarForm = R"(object Form: TForm
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 370
    Height = 33
    ButtonHeight = 24
    Caption = 'ToolBar1'
    TabOrder = 0
    object ToolButton4: TToolButton
      Left = 54
      Top = 0
      Caption = 'ToolButton4'
      ImageIndex = 2
    end
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Caption = 'ToolButton1'
      ImageIndex = 0
    end
    object ToolButton2: TToolButton
      Left = 23
      Top = 0
      Caption = 'ToolButton2'
      ImageIndex = 1
    end
    object ToolButton3: TToolButton
      Left = 46
      Top = 0
      Width = 8
      Caption = 'ToolButton3'
      ImageIndex = 2
      Style = tbsSeparator
    end
  end
end
)";

} // namespace

class ToolBarScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        LoadText(SampleToolBarForm);
        Bar = dynamic_cast<TToolBar*>(Form->FindComponent("ToolBar1"));
        ASSERT_NE(Bar, nullptr);
    }
    TToolButton* Button(const char* Name) {
        return dynamic_cast<TToolButton*>(Form->FindComponent(Name));
    }
    TPoint Centre(TControl* C) { return {C->Width() / 2, C->Height() / 2}; }
    TToolBar* Bar = nullptr;
};

TEST_F(ToolBarScenario, ButtonsAreLaidOutInOrderWithTheSeparator) {
    ASSERT_EQ(Bar->ButtonCount(), 4);
    const char* Order[] = {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"};
    const Integer Lefts[] = {0, 23, 46, 54};
    const Integer Widths[] = {23, 23, 8, 23};
    for (int I = 0; I < 4; ++I) {
        SCOPED_TRACE(Order[I]);
        EXPECT_EQ(Bar->Buttons(I), Button(Order[I]));
        EXPECT_EQ(Bar->Buttons(I)->Left(), Lefts[I]);
        EXPECT_EQ(Bar->Buttons(I)->Width(), Widths[I]);
        EXPECT_EQ(Bar->Buttons(I)->Height(), 24);
        // Below the etched edge at the top.
        EXPECT_EQ(Bar->Buttons(I)->Top(), 2);
    }
    // A wider button moves the ones after it; a new button goes to the end.
    Bar->SetButtonWidth(30);
    EXPECT_EQ(Button("ToolButton4")->Left(), 68);
    auto* Fifth = TToolButton::Create(Form);
    Fifth->SetParent(Bar);
    EXPECT_EQ(Fifth->Left(), 98);
    // Freeing a button closes the gap.
    Button("ToolButton2")->Free();
    EXPECT_EQ(Bar->ButtonCount(), 4);
    EXPECT_EQ(Button("ToolButton4")->Left(), 38);
}

TEST_F(ToolBarScenario, FormFilesStoreTheSeparatorWidthOnly) {
    const std::string Text = SaveAsText(Form);
    EXPECT_NE(Text.find("ButtonHeight = 24"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Width = 8"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Style = tbsSeparator"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("Width = 23"), std::string::npos) << Text;
    // Aligned to the top by default, so that is not written.
    EXPECT_EQ(Text.find("Align"), std::string::npos) << Text;
    EXPECT_EQ(Bar->Top(), 0);
    EXPECT_EQ(Bar->Width(), Form->ClientWidth());
    // Written in bar order, whatever order they were read in.
    EXPECT_LT(Text.find("ToolButton1: TToolButton"), Text.find("ToolButton4: TToolButton"));
}

TEST_F(ToolBarScenario, ClicksReachButtonsButNotSeparators) {
    for (const char* Name : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"})
        Button(Name)->OnClick = Counter.Event();
    ClickAt(Button("ToolButton2"), Centre(Button("ToolButton2")));
    ClickAt(Button("ToolButton3"), Centre(Button("ToolButton3")));
    ClickAt(Button("ToolButton4"), Centre(Button("ToolButton4")));
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"ToolButton2", "ToolButton4"}));

    // Pressed while held, raised again after; a release outside does not click.
    TToolButton* First = Button("ToolButton1");
    Display.MoveTo(First->ClientToScreen(Centre(First)));
    Display.Press();
    EXPECT_EQ(Pixel(First, {0, 0}), GetSysColor(COLOR_3DDKSHADOW));
    Display.MoveTo(First->ClientToScreen({First->Width() / 2, 60}));
    Display.Release();
    EXPECT_EQ(Pixel(First, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Counter.Events.size(), 2u);
}

TEST_F(ToolBarScenario, GroupedCheckButtonsStayDownOneAtATime) {
    for (const char* Name : {"ToolButton1", "ToolButton2"}) {
        Button(Name)->SetStyle(tbsCheck);
        Button(Name)->SetGrouped(true);
    }
    Button("ToolButton4")->SetStyle(tbsCheck);
    TToolButton* One = Button("ToolButton1");
    TToolButton* Two = Button("ToolButton2");
    TToolButton* Four = Button("ToolButton4");
    ClickAt(One, Centre(One));
    EXPECT_TRUE(One->Down());
    ClickAt(Two, Centre(Two));
    EXPECT_TRUE(Two->Down());
    EXPECT_FALSE(One->Down());
    // A grouped button stays down on a second click unless AllowAllUp; beyond the separator
    // another check button is on its own.
    ClickAt(Two, Centre(Two));
    EXPECT_TRUE(Two->Down());
    ClickAt(Four, Centre(Four));
    EXPECT_TRUE(Four->Down());
    EXPECT_TRUE(Two->Down());
    ClickAt(Four, Centre(Four));
    EXPECT_FALSE(Four->Down());
    Two->SetAllowAllUp(true);
    ClickAt(Two, Centre(Two));
    EXPECT_FALSE(Two->Down());
}

TEST_F(ToolBarScenario, NarrowBarsWrapAndCaptionsWidenButtons) {
    const TTestFolder Out;
    // Aligned to the top, a bar takes its parent's width: free it to make it narrow.
    Bar->SetAlign(alNone);
    Bar->SetAutoSize(true);
    Bar->SetWidth(60);
    EXPECT_EQ(Button("ToolButton2")->Top(), 2);
    EXPECT_EQ(Button("ToolButton4")->Left(), 0);
    EXPECT_EQ(Button("ToolButton4")->Top(), 26);
    EXPECT_EQ(Bar->Height(), 2 + 2 * 24);
    Bar->SetWrapable(false);
    EXPECT_EQ(Button("ToolButton4")->Top(), 2);
    EXPECT_EQ(Bar->Height(), 2 + 24);

    Bar->SetWidth(370);
    Bar->SetShowCaptions(true);
    Display.RunUntilIdle();
    const Integer Wide = Button("ToolButton1")->Width();
    EXPECT_GT(Wide, 23);
    EXPECT_EQ(Button("ToolButton2")->Width(), Wide) << "all buttons take the widest caption";
    EXPECT_EQ(Bar->Height(), 2 + Button("ToolButton1")->Height());
    Display.SaveWindowPng(Form->Handle(), (Out / "toolbar.png").string());
}
