// Forms with one of each stock control, saved as pictures to look at (bin/stock-controls.png,
// bin/stock-controls-2.png), with a few pixels that must hold whatever the fonts are.
#include "StockControlsFixture.h"
#include "TestFolder.h"
#include "WindowPointInput.h"

#include "vcl/ColorGrid.h"
#include "vcl/ComCtrlsPageControl.h"
#include "vcl/ComCtrlsToolBar.h"
#include "vcl/ComCtrlsUpDown.h"
#include "vcl/ExtCtrlsImage.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/GridsStringGrid.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsGroupBox.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StdCtrlsMemo.h"

#include "win32/WinGdi.h"

// Rects are Left, Top, Right, Bottom, so this button is 139 by 27; controls given Group as parent
// are placed in the group box's client coordinates.
TEST_F(StockScenario, OneOfEachInTheClassicLook) {
    const TTestFolder Out;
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
    // Position 8 lies inside the 2..32 range and matches the label's caption.
    Up->SetPosition(8);
    Up->SetAssociate(Edit);
    auto* Panel = Add<TPanel>("Panel1", {210, 9, 400, 60});
    Panel->SetCaption("Drag me on the designing form");
    auto* Memo = Add<TMemo>("Memo1", {210, 70, 400, 160});
    Memo->SetScrollBars(ssBoth);
    Memo->Lines()->Add("OnChangeSelection");
    auto* Pages = Add<TPageControl>("PageControl1", {9, 170, 400, 280});
    // The doubled ampersand shows one literal & in the tab caption.
    for (const char* Caption : {"Main", "Hints", "Drag && Drop"}) {
        // Each sheet is owned by Form and joins the page control through SetPageControl.
        TTabSheet* Sheet = TTabSheet::Create(Form);
        Sheet->SetCaption(Caption);
        Sheet->SetPageControl(Pages);
    }
    // Pending painting has to finish before the capture, or both the picture and the pixel checks
    // would read unpainted areas.
    Display.RunUntilIdle();
    Display.SaveWindowPng(Form->Handle(), (Out / "stock-controls.png").string());

    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Edit, {0, 0}), GetSysColor(COLOR_BTNSHADOW));
    // The edit is 60 by 21, so point 57,3 lies inside its border on both axes.
    EXPECT_EQ(Pixel(Edit, {Edit->Width() - 3, 3}), GetSysColor(COLOR_WINDOW));
    // The group box is 115 tall, so row 113 is its second-to-last row, the shadow line of its
    // frame.
    EXPECT_EQ(Pixel(Group, {Group->Width() / 2, Group->Height() - 2}),
              GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(StockScenario, GridToolBarImageAndColourGridInTheClassicLook) {
    const TTestFolder Out;
    auto* Bar = Add<TToolBar>("ToolBar1", {0, 0, 370, 33});
    Bar->SetButtonHeight(24);
    for (const char* Name : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"}) {
        auto* Button = Add<TToolButton>(Name, {0, 0, 23, 22}, Bar);
        // ToolButton3 becomes the separator, as in the sample form.
        if (std::string(Name) == "ToolButton3")
            Button->SetStyle(tbsSeparator);
    }
    auto* Grid = Add<TStringGrid>("StringGrid1", {18, 40, 294, 136});
    // Options is a set, so + adds column and row sizing to the flags already there.
    Grid->SetOptions(Grid->Options() + goColSizing + goRowSizing);
    Grid->SetColWidths(1, 52);
    Grid->SetRowHeights(1, 25);
    Grid->SetCells(1, 0, "Name");
    Grid->SetCells(1, 1, "Button3");
    auto* Image = Add<TImage>("Image1", {300, 40, 340, 80});
    TBitmap* Picture = TBitmap::Create(8, 8);
    // A checkerboard: (X + Y) odd is navy and even is yellow, so 0,0 and 7,7 are yellow.
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            Picture->Canvas()->SetPixels(X, Y, (X + Y) % 2 ? clNavy : clYellow);
    Image->Picture()->SetGraphic(Picture);
    Picture->Free();
    // Stretched from 8 by 8 to 40 by 40, each source pixel covers a 5 by 5 block: 39,39 comes from
    // 7,7, which is yellow.
    Image->SetStretch(true);
    auto* Colors = Add<TColorGrid>("ColorGrid2", {300, 150, 404, 254});
    Colors->SetBackgroundEnabled(false);
    Display.RunUntilIdle();
    Display.SaveWindowPng(Form->Handle(), (Out / "stock-controls-2.png").string());

    EXPECT_EQ(Pixel(Bar, {5, 0}), GetSysColor(COLOR_BTNSHADOW)) << "etched top edge";
    EXPECT_EQ(Pixel(Bar, {5, 1}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The grid's border lies outside its client area, so its window corner is turned into a screen
    // point and read from the screen.
    EXPECT_EQ(Display.ScreenPixel(WindowPointToScreen(Grid, {0, 0})), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(Image, {39, 39}), static_cast<COLORREF>(clYellow));
    EXPECT_EQ(Pixel(Colors, {3, 3}), static_cast<COLORREF>(clBlack));
}
