// Button, check box, radio button, edit, memo, label, group box and panel driven through the
// headless backend's input, and read from form files.
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/GraphicsBitmap.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsGroupBox.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StdCtrlsMemo.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

TEST_F(StockScenario, ButtonClicksOnReleaseInsideAndOnTheSpaceBar) {
    auto* Button = Add<TButton>("Button1", {10, 10, 90, 37});
    Button->OnClick = Counter.Event();
    ClickAt(Button, {20, 10});
    EXPECT_EQ(Counter.Events.size(), 1u);
    EXPECT_TRUE(Button->Focused());

    // Pressed, dragged out and released outside: no click.
    Display.Drag(Button->ClientToScreen({20, 10}), Button->ClientToScreen({200, 100}));
    EXPECT_EQ(Counter.Events.size(), 1u);
    EXPECT_FALSE(Button->Pressed());

    Display.Key(VK_SPACE, U' ');
    EXPECT_EQ(Counter.Events.size(), 2u);
}

TEST_F(StockScenario, ButtonLooksRaisedAndPressed) {
    auto* Button = Add<TButton>("Button1", {10, 10, 90, 37});
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Button, {79, 26}), GetSysColor(COLOR_3DDKSHADOW));
    Display.MoveTo(Button->ClientToScreen({40, 12}));
    Display.Press();
    // Pressed (and focused): the outer frame and a shadow line inside it.
    EXPECT_EQ(Pixel(Button, {1, 1}), GetSysColor(COLOR_BTNSHADOW));
    Display.Release();
    EXPECT_NE(Pixel(Button, {1, 1}), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(StockScenario, CheckBoxTogglesAndCyclesThroughGrayed) {
    auto* Box = Add<TCheckBox>("CheckBox1", {10, 10, 120, 27});
    Box->OnClick = Counter.Event();
    ClickAt(Box, {5, 8});
    EXPECT_TRUE(Box->Checked());
    ClickAt(Box, {60, 8}); // on the caption too
    EXPECT_FALSE(Box->Checked());
    EXPECT_EQ(Counter.Events.size(), 2u);

    Box->SetAllowGrayed(true);
    const TCheckBoxState Expected[] = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState State : Expected) {
        Display.Key(VK_SPACE, U' ');
        EXPECT_EQ(Box->State(), State);
    }
    // Setting Checked from code runs OnClick as well; setting the same value does not.
    Box->SetChecked(true);
    Box->SetChecked(true);
    EXPECT_EQ(Counter.Events.size(), 6u);
}

TEST_F(StockScenario, RadioButtonsAreGroupedByParent) {
    auto* Left = Add<TPanel>("Left", {0, 0, 200, 100});
    auto* Right = Add<TGroupBox>("Right", {200, 0, 400, 100});
    auto* A1 = Add<TRadioButton>("A1", {5, 5, 100, 22}, Left);
    auto* A2 = Add<TRadioButton>("A2", {5, 30, 100, 47}, Left);
    auto* B1 = Add<TRadioButton>("B1", {5, 20, 100, 37}, Right);
    ClickAt(A1, {5, 8});
    ClickAt(B1, {5, 8});
    EXPECT_TRUE(A1->Checked());
    EXPECT_TRUE(B1->Checked());
    ClickAt(A2, {5, 8});
    EXPECT_FALSE(A1->Checked());
    EXPECT_TRUE(A2->Checked());
    EXPECT_TRUE(B1->Checked());
    // Clicking a checked one keeps it checked.
    ClickAt(A2, {5, 8});
    EXPECT_TRUE(A2->Checked());
}

// As the platform's radio buttons do: the focus, however it comes (Tab, SetFocus), checks the
// button; a press checks only on its release over the button.
TEST_F(StockScenario, RadioButtonsGettingTheFocusOtherThanByAClickAreChecked) {
    auto* Edit = Add<TEdit>("Edit1", {5, 5, 100, 26});
    auto* R1 = Add<TRadioButton>("R1", {5, 40, 100, 57});
    auto* R2 = Add<TRadioButton>("R2", {5, 70, 100, 87});
    auto* R3 = Add<TRadioButton>("R3", {5, 100, 100, 117});
    R1->OnClick = Counter.Event();
    Edit->SetFocus();
    Display.RunUntilIdle();
    Display.Key(VK_TAB);
    EXPECT_TRUE(R1->Focused());
    EXPECT_TRUE(R1->Checked());
    EXPECT_EQ(Counter.Events, std::vector<std::string>{"R1"});
    R2->SetFocus();
    Display.RunUntilIdle();
    EXPECT_TRUE(R2->Checked());
    EXPECT_FALSE(R1->Checked());
    // Pressed, then released away from it: focused, but not checked.
    Display.MoveTo(R3->ClientToScreen({5, 8}));
    Display.Press();
    Display.MoveTo(R3->ClientToScreen({5, 60}));
    Display.Release();
    EXPECT_TRUE(R3->Focused());
    EXPECT_FALSE(R3->Checked());
    EXPECT_TRUE(R2->Checked());
}

TEST_F(StockScenario, EditTypesMovesTheCaretAndReplacesTheSelection) {
    auto* Edit = Add<TEdit>("Edit1", {10, 10, 140, 34});
    Edit->OnChange = Counter.Event();
    ClickAt(Edit, {5, 10});
    Display.TypeText("hello");
    EXPECT_EQ(Edit->Text(), "hello");
    EXPECT_EQ(Counter.Events.size(), 5u);

    Display.Key(VK_HOME);
    Display.KeyDown(VK_SHIFT);
    Display.Key(VK_RIGHT);
    Display.Key(VK_RIGHT);
    Display.KeyUp(VK_SHIFT);
    EXPECT_EQ(Edit->SelText(), "he");
    Display.TypeText("J");
    EXPECT_EQ(Edit->Text(), "Jllo");
    Display.Key(VK_END);
    Display.Key(VK_BACK);
    Display.Key(VK_HOME);
    Display.Key(VK_DELETE);
    EXPECT_EQ(Edit->Text(), "ll");
    // Characters beyond the basic plane and accents stay whole under the caret keys.
    Display.TypeText("é😀");
    Display.Key(VK_BACK);
    EXPECT_EQ(Edit->Text(), "éll");
    Display.Key(VK_LEFT);
    Display.Key(VK_DELETE);
    EXPECT_EQ(Edit->Text(), "ll");
}

TEST_F(StockScenario, EditClipboardKeysAndLimits) {
    auto* Edit = Add<TEdit>("Edit1", {10, 10, 140, 34});
    auto* Other = Add<TEdit>("Edit2", {10, 40, 140, 64});
    Edit->SetText("copy me");
    ClickAt(Edit, {5, 10}); // a click places the caret
    EXPECT_EQ(Edit->SelLength(), 0);
    Display.KeyDown(VK_CONTROL);
    Display.Key('A');
    EXPECT_EQ(Edit->SelLength(), 7);
    Display.Key('C');
    Display.KeyUp(VK_CONTROL);

    Other->SetMaxLength(4);
    ClickAt(Other, {5, 10});
    Display.KeyDown(VK_CONTROL);
    Display.Key('V');
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ(Other->Text(), "copy");

    Other->SetReadOnly(true);
    Display.TypeText("x");
    EXPECT_EQ(Other->Text(), "copy");

    // Focus by the tab order's way (not a click) selects everything; cut takes it out.
    Edit->SetFocus();
    Display.RunUntilIdle();
    EXPECT_EQ(Edit->SelLength(), 7);
    Display.KeyDown(VK_CONTROL);
    Display.Key('X');
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ(Edit->Text(), "");
}

TEST_F(StockScenario, LabelSizesToItsTextAndWrapsWords) {
    auto* Label = Add<TLabel>("Label1", {10, 10, 50, 30});
    // Expectations come from the text measured in the label's font, whatever face it resolves to.
    TOwnedPtr<TBitmap> Measure(TBitmap::Create(1, 1));
    TCanvas* Text = Measure->Canvas();
    Text->Font()->Assign(Label->Font());
    const std::string Caption = "A rather long caption";
    Label->SetCaption(Caption);
    const int OneLine = Text->TextHeight(Caption);
    EXPECT_EQ(Label->Width(), Text->TextWidth(Caption));
    EXPECT_EQ(Label->Height(), OneLine);

    // Wrapped at the width of the first line's words: the width is set first, then wrapping is
    // switched on (a word-wrapped label keeps its width and fits its height).
    const struct {
        const char* FirstLine;
        int Lines;
    } Cases[] = {{"A rather long", 2}, {"A rather", 3}};
    ASSERT_GT(Text->TextWidth("long caption"), Text->TextWidth("A rather"));
    for (const auto& Case : Cases) {
        const int Wrap = Text->TextWidth(Case.FirstLine);
        ASSERT_LE(Text->TextWidth("caption"), Wrap);
        Label->SetWordWrap(false);
        Label->SetWidth(Wrap);
        Label->SetWordWrap(true);
        EXPECT_EQ(Label->Width(), Wrap) << Case.FirstLine;
        EXPECT_EQ(Label->Height(), Case.Lines * OneLine) << Case.FirstLine;
    }

    // Transparent: the form's colour shows through.
    Label->SetAutoSize(false);
    Label->SetCaption("x");
    Label->SetBounds(10, 10, 60, 30);
    Label->SetColor(clRed);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Label, {55, 25}), 0x0000FFu);
    Label->SetTransparent(true);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Label, {55, 25}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(StockScenario, PanelBevelsUseHighlightAndShadow) {
    auto* Panel = Add<TPanel>("Panel1", {10, 10, 110, 60});
    EXPECT_EQ(Pixel(Panel, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Panel, {99, 49}), GetSysColor(COLOR_BTNSHADOW));
    Panel->SetBevelOuter(bvLowered);
    Panel->SetBevelInner(bvRaised);
    Panel->SetBevelWidth(2);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Panel, {1, 1}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(Panel, {2, 2}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Panel->InnerRect(), (TRect{4, 4, 96, 46}));
}

TEST_F(StockScenario, FormFileCarriesThePropertiesAsStored) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object GroupBox1: TGroupBox
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    Caption = 'Form grid'
    TabOrder = 0
    object CheckBox2: TCheckBox
      Left = 9
      Top = 18
      Width = 97
      Height = 17
      Caption = 'Visible'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object Edit1: TEdit
      Left = 69
      Top = 83
      Width = 165
      Height = 21
      Enabled = False
      TabOrder = 1
      Text = 'Some text: %s'
    end
  end
  object Memo1: TMemo
    Left = 18
    Top = 428
    Width = 526
    Height = 73
    Lines.Strings = (
      'first'
      'second')
    ScrollBars = ssBoth
    TabOrder = 1
  end
  object Label3: TLabel
    Left = 18
    Top = 382
    Width = 160
    Height = 13
    Caption = 'Events trace (only some events)'
    Font.Color = clNavy
    ParentFont = False
  end
end
)");
    auto* Box = dynamic_cast<TCheckBox*>(Form->FindComponent("CheckBox2"));
    auto* Edit = dynamic_cast<TEdit*>(Form->FindComponent("Edit1"));
    auto* Memo = dynamic_cast<TMemo*>(Form->FindComponent("Memo1"));
    auto* Label = dynamic_cast<TLabel*>(Form->FindComponent("Label3"));
    ASSERT_TRUE(Box && Edit && Memo && Label);
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(Box->Parent()->Name(), "GroupBox1");
    EXPECT_FALSE(Edit->Enabled());
    EXPECT_EQ(Edit->Text(), "Some text: %s");
    EXPECT_EQ(Memo->Lines()->Count(), 2);
    EXPECT_EQ(Memo->ScrollBars(), ssBoth);
    EXPECT_EQ(Memo->TabOrder(), 1);
    EXPECT_EQ(Label->Font()->Color(), clNavy);
    EXPECT_FALSE(Label->ParentFont());
}
