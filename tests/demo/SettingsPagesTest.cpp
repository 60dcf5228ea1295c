// The settings pages of Form1 driven with the mouse and keyboard: page switching, the up-downs'
// ranges and labels, the custom hint box enabling its text, the class choice.
#include "DemoFixture.h"

namespace {
using DemoPages = DemoScenario;

// The cases visit six of the seven tabs and end on "Main", so the first page is also reached again
// after leaving it; the seventh tab is clicked in EveryTabCanBeClicked.
TEST_F(DemoPages, TabsSwitchThePagesInOrder) {
    TPageControl* Pages = Form1->PageControl1;
    ASSERT_EQ(Pages->PageCount(), 7);
    EXPECT_EQ(Pages->ActivePage(), Form1->TabSheet1);
    struct TCase {
        const char* Caption;
        TControl* Content;
    };
    // The doubled ampersand is the caption as stored, which the tab shows as a single &; ClickTab
    // and the caption comparison both take it as written.
    const TCase Cases[] = {{"Inserting new components", Form1->GroupBox3},
                           {"Hints", Form1->GroupBox4},
                           {"Save/Load", Form1->GroupBox5},
                           {"Drag && Drop", Form1->GroupBox6},
                           {"Clipboard operations", Form1->Label12},
                           {"Main", Form1->GroupBox1}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Caption);
        ASSERT_TRUE(ClickTab(Pages, C.Caption));
        EXPECT_EQ(Pages->ActivePage()->Caption(), C.Caption);
        // The content can sit inside group boxes on the sheet, so the walk climbs parents to the
        // nearest TTabSheet; if none is found Page ends as nullptr and the next expectation fails.
        TWinControl* Page = C.Content->Parent();
        while (Page && !dynamic_cast<TTabSheet*>(Page))
            Page = Page->Parent();
        EXPECT_EQ(Page, Pages->ActivePage());
        EXPECT_TRUE(C.Content->Showing());
        // Every page is checked, not just the new one, so the page left behind must have stopped
        // showing.
        for (Integer I = 0; I < Pages->PageCount(); ++I)
            EXPECT_EQ(Pages->Pages(I)->Showing(), Pages->Pages(I) == Pages->ActivePage());
    }
}

// The tabs are measured in the page control's font and the tab strip neither scrolls nor wraps,
// so the face standing in for Tahoma must be narrow enough for all seven tabs to fit.
TEST_F(DemoPages, EveryTabCanBeClicked) {
    // Each tab's rectangle must end inside the client width; a tab past it could not be clicked.
    TPageControl* Pages = Form1->PageControl1;
    for (Integer I = 0; I < Pages->PageCount(); ++I)
        EXPECT_LE(Pages->TabRect(I).Right, Pages->ClientWidth()) << Pages->Pages(I)->Caption();
    // The last tab, TabSheet7, is the one most likely to fall outside the strip.
    ASSERT_TRUE(ClickTab(Pages, "Hidden classes"));
    EXPECT_EQ(Pages->ActivePage(), Form1->TabSheet7);
}

// Both up-downs start at 8. One click up gives 9, and 30 more would reach 39 without a limit, so
// ending at 32 shows the upper bound. Forty clicks down from 32 would reach -8, so ending at 2
// shows the lower bound.
TEST_F(DemoPages, UpDownsStayWithinTwoToThirtyTwoAndTheirLabelsFollow) {
    struct TCase {
        TUpDown* UpDown;
        TLabel* Label;
    };
    for (TCase C : {TCase{Form1->UpDown2, Form1->Label1}, TCase{Form1->UpDown1, Form1->Label2}}) {
        SCOPED_TRACE(C.UpDown->Name());
        EXPECT_EQ(C.UpDown->Position(), 8);
        EXPECT_EQ(C.Label->Caption(), "8");
        // A quarter of the height lands in the upper arrow and three quarters in the lower one, at
        // the horizontal centre.
        TPoint Up{C.UpDown->Width() / 2, C.UpDown->Height() / 4};
        TPoint Down{C.UpDown->Width() / 2, C.UpDown->Height() * 3 / 4};
        ClickAt(C.UpDown, Up);
        EXPECT_EQ(C.Label->Caption(), "9");
        // The label caption is checked after each run of clicks, so it must follow Position on
        // every change, not only the first.
        for (int I = 0; I < 30; ++I) {
            Display.AdvanceClock(600); // separate clicks, not double clicks
            ClickAt(C.UpDown, Up);
        }
        EXPECT_EQ(C.UpDown->Position(), 32);
        EXPECT_EQ(C.Label->Caption(), "32");
        for (int I = 0; I < 40; ++I) {
            Display.AdvanceClock(600);
            ClickAt(C.UpDown, Down);
        }
        EXPECT_EQ(C.UpDown->Position(), 2);
        EXPECT_EQ(C.Label->Caption(), "2");
    }
}

// Picking a cell of the colour grid keeps its colour for the design grid; the right button picks
// nothing because background selection is off.
TEST_F(DemoPages, ColourGridKeepsTheForegroundColourForTheDesignGrid) {
    // The grid's place and size on GroupBox1 are checked before any click, since the cell
    // rectangles are computed from its client area.
    TColorGrid* Grid = Form1->ColorGrid2;
    EXPECT_EQ(Grid->Parent(), Form1->GroupBox1);
    EXPECT_EQ(Grid->BoundsRect(), Bounds(112, 34, 104, 104));
    EXPECT_FALSE(Grid->BackgroundEnabled());
    EXPECT_EQ(Form1->RVXDesigner1->Grid()->Color(), clBlack);
    const TRect Red = Grid->CellRect(9);
    // A left click on the centre of cell 9 sets the design grid to clRed.
    ClickAt(Grid, {(Red.Left + Red.Right) / 2, (Red.Top + Red.Bottom) / 2});
    EXPECT_EQ(Form1->RVXDesigner1->Grid()->Color(), clRed);
    const TRect Blue = Grid->CellRect(12);
    // The pause keeps the right click from pairing with the earlier left click as a double click.
    Display.AdvanceClock(600);
    Display.MoveTo(
        Grid->ClientToScreen({(Blue.Left + Blue.Right) / 2, (Blue.Top + Blue.Bottom) / 2}));
    Display.Click(TMouseButton::Right);
    // The design grid stays clRed after the right click, as background picking is disabled.
    EXPECT_EQ(Form1->RVXDesigner1->Grid()->Color(), clRed);
}

// The edit starts disabled, so the first click must leave it unfocused; CheckBox7 enables it, and
// unchecking disables it again while keeping what was typed.
TEST_F(DemoPages, CustomComponentHintEnablesItsTextForTyping) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Hints"));
    TEdit* Edit = Form1->Edit1;
    EXPECT_FALSE(Edit->Enabled());
    EXPECT_EQ(Edit->Text(), "Some text: %s");
    ClickOn(Edit);
    EXPECT_FALSE(Edit->Focused()) << "a disabled edit took the focus";

    ClickOn(Form1->CheckBox7);
    EXPECT_TRUE(Form1->CheckBox7->Checked());
    ASSERT_TRUE(Edit->Enabled());
    ClickOn(Edit);
    ASSERT_TRUE(Edit->Focused());
    Display.Key(VK_END);
    // VK_END puts the caret after "%s", and the two backspaces remove "s" and "%", leaving "Some
    // text: " for "<%s>" to follow.
    Display.Key(VK_BACK);
    Display.Key(VK_BACK);
    Display.TypeText("<%s>");
    EXPECT_EQ(Edit->Text(), "Some text: <%s>");

    ClickOn(Form1->CheckBox7);
    EXPECT_FALSE(Edit->Enabled());
    EXPECT_EQ(Edit->Text(), "Some text: <%s>");
}

// RadioButton1 starts checked; after each click exactly the clicked button is checked and the
// other five are not.
TEST_F(DemoPages, OneClassToInsertIsChosenAtATime) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Inserting new components"));
    TRadioButton* const Choices[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                                     Form1->RadioButton4, Form1->RadioButton5, Form1->RadioButton6};
    EXPECT_TRUE(Form1->RadioButton1->Checked());
    for (TRadioButton* Chosen : Choices) {
        SCOPED_TRACE(Chosen->Caption());
        ClickOn(Chosen);
        for (TRadioButton* Other : Choices)
            EXPECT_EQ(Other->Checked(), Other == Chosen);
    }
}

} // namespace
