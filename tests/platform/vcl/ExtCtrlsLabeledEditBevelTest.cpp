// The labelled edit's label placement and form-file data, and the bevel's shapes.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsBevel.h"
#include "vcl/ExtCtrlsLabeledEdit.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

// The label sits on the form beside the edit, not inside it. The edit's rect is 100,60 to 221,81,
// so it is 121 wide and 21 high, with a default gap of 3. For example, with H = 13, lpAbove puts
// the label's top at 60 - 13 - 3 = 44, and lpLeft centres it at 60 + (21 - 13) / 2 = 64.
TEST_F(StockScenario, LabeledEditKeepsItsLabelBesideIt) {
    auto* Edit = Add<TLabeledEdit>("NameEdit", {100, 60, 221, 81});
    TBoundLabel* Label = Edit->EditLabel();
    EXPECT_EQ(Label->Parent(), Form);
    EXPECT_EQ(Label->Caption(), "NameEdit") << "a new edit's label shows its name";
    const Integer H = Label->Height(), W = Label->Width();
    struct TCase {
        TLabelPosition Position;
        TPoint Expected;
    };
    const TCase Cases[] = {
        {lpAbove, {100, 60 - H - 3}},
        {lpBelow, {100, 81 + 3}},
        {lpLeft, {100 - W - 3, 60 + (21 - H) / 2}},
        {lpRight, {221 + 3, 60 + (21 - H) / 2}},
    };
    for (const TCase& Case : Cases) {
        Edit->SetLabelPosition(Case.Position);
        EXPECT_EQ(Label->Left(), Case.Expected.X) << static_cast<int>(Case.Position);
        EXPECT_EQ(Label->Top(), Case.Expected.Y) << static_cast<int>(Case.Position);
    }
    // Changing the spacing or moving the edit moves the label with it: its left follows the edit's
    // new left of 150, and its top uses the new gap of 8.
    Edit->SetLabelPosition(lpAbove);
    Edit->SetLabelSpacing(8);
    Edit->SetLeft(150);
    EXPECT_EQ(Label->Left(), 150);
    EXPECT_EQ(Label->Top(), 60 - H - 8);
    // A longer caption on the left keeps the label's right edge at the spacing.
    Edit->SetLabelPosition(lpLeft);
    Label->SetCaption("A much longer caption");
    EXPECT_EQ(Label->Left() + Label->Width() + 8, 150);

    // The label's visibility and enabled state follow the edit's.
    Edit->SetVisible(false);
    EXPECT_FALSE(Label->Visible());
    Edit->SetVisible(true);
    Edit->SetEnabled(false);
    EXPECT_FALSE(Label->Enabled());
}

// The label is a second control on the form, so freeing the edit lowers the form's count by two:
// the edit and its label.
TEST_F(StockScenario, LabeledEditTypesAndItsLabelIsFreedWithIt) {
    auto* Edit = Add<TLabeledEdit>("Edit1", {100, 60, 221, 81});
    ClickAt(Edit, {5, 5});
    Display.TypeText("abc");
    EXPECT_EQ(Edit->Text(), "abc");
    const Integer Before = Form->ControlCount();
    Edit->Free();
    EXPECT_EQ(Form->ControlCount(), Before - 2);
}

// The label is stored as dotted EditLabel properties of the edit, not as an object. Its position
// is worked out from the edit: Url's label top is 32 - H - 3 with the default gap, and Side's
// label right edge lies 6 left of the edit's left, 100.
TEST_F(StockScenario, CorpusLabeledEditReadsAndSavesItsLabelAsNestedProperties) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object edt_DP_BaseURL: TLabeledEdit
    Left = 248
    Top = 32
    Width = 273
    Height = 21
    EditLabel.Width = 50
    EditLabel.Height = 13
    EditLabel.Caption = 'Base-URL:'
    TabOrder = 2
    Text = 'http://x'
  end
  object Side: TLabeledEdit
    Left = 100
    Top = 100
    Width = 121
    Height = 21
    EditLabel.Width = 30
    EditLabel.Height = 13
    EditLabel.Caption = 'Side'
    LabelPosition = lpLeft
    LabelSpacing = 6
    TabOrder = 3
  end
end
)");
    auto* Url = dynamic_cast<TLabeledEdit*>(Form->FindComponent("edt_DP_BaseURL"));
    auto* Side = dynamic_cast<TLabeledEdit*>(Form->FindComponent("Side"));
    ASSERT_TRUE(Url && Side);
    EXPECT_EQ(Url->EditLabel()->Caption(), "Base-URL:");
    EXPECT_EQ(Url->EditLabel()->Top(), 32 - Url->EditLabel()->Height() - 3);
    EXPECT_EQ(Side->EditLabel()->Left() + Side->EditLabel()->Width() + 6, 100);
    EXPECT_EQ(Url->Text(), "http://x");

    // The saved text keeps the caption, the size, the position and the spacing, but no label Left
    // or Top, since those follow from the edit. It writes no TBoundLabel object either. Reading it
    // back into an emptied form and saving again must give the same text.
    const std::string Saved = SaveAsText(Form);
    for (const char* Line : {"EditLabel.Caption = 'Base-URL:'",
                             "EditLabel.Height = ", "LabelPosition = lpLeft", "LabelSpacing = 6"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
    EXPECT_EQ(Saved.find("EditLabel.Left"), std::string::npos) << Saved;
    EXPECT_EQ(Saved.find("EditLabel.Top"), std::string::npos);
    EXPECT_EQ(Saved.find("TBoundLabel"), std::string::npos) << "the label is no child object";
    Form->DestroyComponents();
    LoadText(Saved);
    EXPECT_EQ(SaveAsText(Form), Saved);
}

// Pixels are read in the bevel's own coordinates, from 0,0 to 39,29. A lowered box puts shadow at
// the top left and highlight at the bottom right, and a raised box swaps them. Single lines are
// two pixels thick: a lowered top line has shadow in row 0 and highlight in row 1. A frame has
// shadow outside and highlight inside. A spacer leaves the face colour.
TEST_F(StockScenario, BevelShapesDrawShadowAndHighlightWhereExpected) {
    const COLORREF Shadow = GetSysColor(COLOR_BTNSHADOW), Light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    struct TCase {
        TBevelShape Shape;
        TBevelStyle Style;
        TPoint At;
        COLORREF Expected;
    };
    // A 40 x 30 bevel.
    const TCase Cases[] = {
        {bsBox, bsLowered, {0, 0}, Shadow},        {bsBox, bsLowered, {39, 29}, Light},
        {bsBox, bsRaised, {0, 0}, Light},          {bsBox, bsRaised, {39, 29}, Shadow},
        {bsBox, bsLowered, {20, 15}, Face},        {bsTopLine, bsLowered, {20, 0}, Shadow},
        {bsTopLine, bsLowered, {20, 1}, Light},    {bsTopLine, bsLowered, {20, 29}, Face},
        {bsBottomLine, bsRaised, {20, 28}, Light}, {bsBottomLine, bsRaised, {20, 29}, Shadow},
        {bsLeftLine, bsLowered, {0, 15}, Shadow},  {bsRightLine, bsLowered, {39, 15}, Light},
        {bsFrame, bsLowered, {0, 0}, Shadow},      {bsFrame, bsLowered, {1, 1}, Light},
        {bsSpacer, bsLowered, {0, 0}, Face},
    };
    // One bevel is reused for every case; RunUntilIdle lets it repaint before each read.
    auto* Bevel = Add<TBevel>("Bevel", {20, 20, 60, 50});
    for (const TCase& Case : Cases) {
        Bevel->SetShape(Case.Shape);
        Bevel->SetStyle(Case.Style);
        Display.RunUntilIdle();
        EXPECT_EQ(Pixel(Bevel, Case.At), Case.Expected)
            << static_cast<int>(Case.Shape) << "/" << static_cast<int>(Case.Style) << " at "
            << Case.At.X << "," << Case.At.Y;
    }
}
