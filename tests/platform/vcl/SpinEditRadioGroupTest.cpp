// The spin edit's stepping and bounds, and the radio group's buttons, driven by input.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsRadioGroup.h"
#include "vcl/SpinEdit.h"

#include "win32/WinUser.h"

// Starting from 0 with bounds -2..3 and increment 2, each step changes the value, so each fires
// OnChange: the up clicks give 2, then 4 clamped to 3; the keys give 1, -1, -3 clamped to -2, then
// 0; the down click gives -2. That is seven events in all.
TEST_F(StockScenario, SpinEditStepsByButtonsAndKeysWithinItsBounds) {
    auto* Spin = Add<TSpinEdit>("Spin", {10, 10, 90, 31});
    Spin->SetMinValue(-2);
    Spin->SetMaxValue(3);
    Spin->SetIncrement(2);
    Spin->OnChange = Counter.Event();
    // The click points sit a few pixels inside each button's rectangle. The down button is hit
    // near its bottom so the point cannot land on the up button.
    const TRect Up = Spin->UpButtonRect(), Down = Spin->DownButtonRect();
    ClickAt(Spin, {Up.Left + 3, Up.Top + 2});
    EXPECT_EQ(Spin->Value(), 2);
    EXPECT_TRUE(Spin->Focused());
    ClickAt(Spin, {Up.Left + 3, Up.Top + 2});
    EXPECT_EQ(Spin->Value(), 3) << "stops at MaxValue";
    EXPECT_EQ(Spin->Text(), "3");
    struct TCase {
        UINT Key;
        Integer Value;
    };
    // Each case is the value expected after one key, stepping from the 3 reached by the clicks.
    for (const TCase& Case :
         {TCase{VK_DOWN, 1}, TCase{VK_DOWN, -1}, TCase{VK_DOWN, -2}, TCase{VK_UP, 0}}) {
        Display.Key(Case.Key);
        EXPECT_EQ(Spin->Value(), Case.Value);
    }
    ClickAt(Spin, {Down.Left + 3, Down.Bottom - 3});
    EXPECT_EQ(Spin->Value(), -2);
    EXPECT_EQ(Counter.Events.size(), 7u);
}

TEST_F(StockScenario, SpinEditTypingKeepsNumbersAndLeavingShowsTheValue) {
    auto* Spin = Add<TSpinEdit>("Spin", {10, 10, 90, 31});
    auto* Other = Add<TSpinEdit>("Other", {10, 40, 90, 61});
    Spin->SetMaxValue(100);
    ClickAt(Spin, {5, 5});
    // The text starts as "0", so typing after it gives "04", drops the letter, gives "042" and
    // drops the minus because it is not at the start.
    Display.Key(VK_END);
    Display.TypeText("4x2-");
    EXPECT_EQ(Spin->Text(), "042") << "letters and a minus after the start are dropped";
    EXPECT_EQ(Spin->Value(), 42);
    Display.TypeText("7");
    // "0427" reads as 427, which is above MaxValue 100, so Value reports 100 while the text is
    // kept.
    EXPECT_EQ(Spin->Value(), 100) << "out of range reads as the bound";
    Other->SetFocus();
    // Moving the focus away replaces the typed text with the clamped value.
    Display.RunUntilIdle();
    EXPECT_EQ(Spin->Text(), "100");

    // Unbounded (MinValue = MaxValue) takes negative numbers; nothing typed reads as MinValue.
    ClickAt(Other, {5, 5});
    Display.Key(VK_HOME);
    // At the start, "-" gives "-0", which reads as 0.
    Display.TypeText("-");
    EXPECT_EQ(Other->Value(), 0);
    Display.TypeText("5");
    // "5" gives "-50" with the caret before the 0, so Delete leaves "-5".
    Display.Key(VK_DELETE);
    EXPECT_EQ(Other->Value(), -5);
    // With the editor disabled, typed characters are ignored.
    Other->SetEditorEnabled(false);
    Display.TypeText("9");
    EXPECT_EQ(Other->Value(), -5);
}

TEST_F(StockScenario, SpinEditFormFileStoresItsBoundsAlways) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object SEYear: TSpinEdit
    Left = 8
    Top = 8
    Width = 65
    Height = 22
    MaxValue = 2100
    MinValue = 1900
    TabOrder = 0
    Value = 2009
  end
  object SEZero: TSpinEdit
    Left = 8
    Top = 40
    Width = 65
    Height = 22
    MaxValue = 0
    MinValue = 0
    TabOrder = 1
    Value = 0
  end
end
)");
    auto* Year = dynamic_cast<TSpinEdit*>(Form->FindComponent("SEYear"));
    ASSERT_TRUE(Year);
    EXPECT_EQ(Year->Value(), 2009);
    const std::string Saved = SaveAsText(Form);
    // Bounds and value are written even when they are 0, as in SEZero.
    for (const char* Line : {"MaxValue = 2100", "MinValue = 1900", "Value = 2009", "MaxValue = 0",
                             "MinValue = 0", "Value = 0"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
    // The text is not stored; it follows from Value.
    EXPECT_EQ(Saved.find("Text ="), std::string::npos);
}

TEST_F(StockScenario, RadioGroupItemsAreRadioButtonsInColumns) {
    auto* Group = Add<TRadioGroup>("Group", {10, 10, 210, 110});
    // Five items in two columns fill column by column, so the first column takes three rows (0 to
    // 2) and the second takes two (3 and 4).
    Group->Items()->SetText("One\nTwo\nThree\nFour\nFive\n");
    Group->SetColumns(2);
    Group->OnClick = Counter.Event();
    Display.RunUntilIdle();
    ASSERT_EQ(Group->ButtonCount(), 5);
    // Column by column: three rows in the first column, two in the second.
    EXPECT_EQ(Group->Buttons(0)->Left(), Group->Buttons(2)->Left());
    EXPECT_GT(Group->Buttons(3)->Left(), Group->Buttons(0)->Left());
    EXPECT_EQ(Group->Buttons(3)->Top(), Group->Buttons(0)->Top());
    EXPECT_EQ(Group->Buttons(1)->Caption(), "Two");

    // Clicks on the buttons set ItemIndex and fire OnClick, one event per click.
    ClickAt(Group->Buttons(3), {5, 8});
    EXPECT_EQ(Group->ItemIndex(), 3);
    ClickAt(Group->Buttons(1), {5, 8});
    EXPECT_EQ(Group->ItemIndex(), 1);
    // Checking button 1 unchecks button 3, so only one button in the group is checked.
    EXPECT_FALSE(Group->Buttons(3)->Checked());
    EXPECT_EQ(Counter.Events.size(), 2u);

    // From code: no OnClick; fewer items drop their buttons and an index past them.
    Group->SetItemIndex(4);
    EXPECT_TRUE(Group->Buttons(4)->Checked());
    // Deleting item 4 removes its button, and ItemIndex 4 no longer fits, so it becomes -1.
    Group->Items()->Delete(4);
    EXPECT_EQ(Group->ButtonCount(), 4);
    EXPECT_EQ(Group->ItemIndex(), -1);
    EXPECT_EQ(Counter.Events.size(), 2u);
    Group->SetEnabled(false);
    // Disabling the group disables its buttons.
    EXPECT_FALSE(Group->Buttons(0)->Enabled());
}

TEST_F(StockScenario, RadioGroupFormFileKeepsItemsIndexAndNoButtons) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object RgScroll: TRadioGroup
    Left = 8
    Top = 8
    Width = 185
    Height = 105
    Caption = 'Scroll bars'
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'None'
      'Horizontal'
      'Vertical'
      'Both')
    TabOrder = 0
  end
end
)");
    auto* Group = dynamic_cast<TRadioGroup*>(Form->FindComponent("RgScroll"));
    ASSERT_TRUE(Group);
    ASSERT_EQ(Group->ButtonCount(), 4);
    EXPECT_TRUE(Group->Buttons(2)->Checked());
    const std::string Saved = SaveAsText(Form);
    for (const char* Line :
         {"Columns = 2", "ItemIndex = 2", "'Vertical'", "Caption = 'Scroll bars'"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
    // The buttons are rebuilt from Items and are not stored as child components.
    EXPECT_EQ(Saved.find("TRadioButton"), std::string::npos);
    // Saving, clearing and reading the saved text again must give the same text.
    Form->DestroyComponents();
    LoadText(Saved);
    EXPECT_EQ(SaveAsText(Form), Saved);
}
