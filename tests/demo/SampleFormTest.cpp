// The sample form Form2 as read from its form file, and the classes the demo registers for
// insertion and pasting.
#include "DemoFixture.h"

#include "demo/MyPanel.h"

#include "rtl/ClassRegistry.h"

namespace {
using DemoSampleForm = DemoScenario;

// Components(I) follows the order the form file stores them in. The parent is read from the
// control itself, so menus and their items, which are not controls, compare with "".
TEST_F(DemoSampleForm, HoldsItsComponentsInStoredOrderWithTheirParents) {
    struct TExpected {
        const char* Name;
        const char* Class;
        const char* Parent; // "" for non-visual components
    };
    const TExpected Expected[] = {{"Image1", "TImage", "Form2"},
                                  {"Panel1", "TPanel", "Form2"},
                                  {"Image2", "TImage", "Panel1"},
                                  {"RadioButton1", "TRadioButton", "Panel1"},
                                  {"CheckBox1", "TCheckBox", "Panel1"},
                                  {"Button3", "TButton", "Panel1"},
                                  {"Edit1", "TEdit", "Panel1"},
                                  {"StringGrid1", "TStringGrid", "Form2"},
                                  {"PageControl1", "TPageControl", "Form2"},
                                  {"TabSheet1", "TTabSheet", "PageControl1"},
                                  {"TabSheet2", "TTabSheet", "PageControl1"},
                                  {"TabSheet3", "TTabSheet", "PageControl1"},
                                  {"Button2", "TButton", "Form2"},
                                  {"UpDown1", "TUpDown", "Form2"},
                                  {"ToolBar1", "TToolBar", "Form2"},
                                  {"ToolButton1", "TToolButton", "ToolBar1"},
                                  {"ToolButton2", "TToolButton", "ToolBar1"},
                                  {"ToolButton3", "TToolButton", "ToolBar1"},
                                  {"ToolButton4", "TToolButton", "ToolBar1"},
                                  {"PopupMenu1", "TPopupMenu", ""},
                                  {"Item11", "TMenuItem", ""},
                                  {"Item21", "TMenuItem", ""},
                                  {"PopupMenu2", "TPopupMenu", ""},
                                  {"Item12", "TMenuItem", ""},
                                  {"Item22", "TMenuItem", ""},
                                  {"Item31", "TMenuItem", ""}};
    // The count is asserted first so that the loop's index into Expected cannot run past the
    // array.
    ASSERT_EQ(Form2->ComponentCount(), static_cast<int>(std::size(Expected)));
    for (int I = 0; I < Form2->ComponentCount(); ++I) {
        TComponent* C = Form2->Components(I);
        SCOPED_TRACE(C->Name());
        EXPECT_EQ(C->Name(), Expected[I].Name);
        EXPECT_EQ(C->ClassName(), Expected[I].Class);
        // For TPopupMenu and TMenuItem the cast yields null, and the empty name is expected.
        auto* Control = dynamic_cast<TControl*>(C);
        EXPECT_EQ(Control && Control->Parent() ? Control->Parent()->Name() : "",
                  Expected[I].Parent);
    }
    // Item12, Item22 and Item31 are among Form2's components and also the three entries of
    // PopupMenu2's Items().
    EXPECT_EQ(Form2->PopupMenu2->Items()->Count(), 3);
}

TEST_F(DemoSampleForm, GridToolBarAndPicturesAreReadFromTheFormFile) {
    TStringGrid* Grid = Form2->StringGrid1;
    EXPECT_EQ(Grid->BoundsRect(), Bounds(18, 172, 276, 96));
    // Only column 1 (52) and row 1 (25) differ from the rest, so a size read into the wrong index
    // makes the comparison fail.
    const Integer Widths[] = {64, 52, 64, 64, 64};
    const Integer Heights[] = {24, 25, 24, 24, 24};
    for (Integer I = 0; I < 5; ++I) {
        EXPECT_EQ(Grid->ColWidths(I), Widths[I]) << I;
        EXPECT_EQ(Grid->RowHeights(I), Heights[I]) << I;
    }
    // The comparison is with the whole set, so an extra or a missing option both fail.
    EXPECT_EQ(Grid->Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                             goHorzLine, goRangeSelect, goRowSizing, goColSizing}));

    TToolBar* Bar = Form2->ToolBar1;
    EXPECT_EQ(Bar->BoundsRect(), Bounds(0, 0, 370, 33));
    EXPECT_EQ(Bar->ButtonHeight(), 24);
    // ToolButton3 is the bar's one separator, 8 wide; the other three are plain buttons.
    EXPECT_EQ(Form2->ToolButton3->Style(), tbsSeparator);
    EXPECT_EQ(Form2->ToolButton3->Width(), 8);
    for (TToolButton* B : {Form2->ToolButton1, Form2->ToolButton2, Form2->ToolButton4})
        EXPECT_EQ(B->Style(), tbsButton) << B->Name();

    for (TImage* Image : {Form2->Image1, Form2->Image2}) {
        SCOPED_TRACE(Image->Name());
        // The control is 35x36 while its graphic is 32x32, so the graphic's size comes from the
        // stored picture, not from the control's bounds.
        EXPECT_EQ(Image->Width(), 35);
        EXPECT_EQ(Image->Height(), 36);
        ASSERT_NE(Image->Picture()->Graphic(), nullptr);
        EXPECT_EQ(Image->Picture()->Graphic()->Width(), 32);
        EXPECT_EQ(Image->Picture()->Graphic()->Height(), 32);
    }
}

TEST_F(DemoSampleForm, UpDownStepsTheCaptionOfItsButton) {
    TUpDown* UpDown = Form2->UpDown1;
    EXPECT_EQ(UpDown->Associate(), Form2->Button2);
    EXPECT_EQ(Form2->Button2->Caption(), "0");
    // The point half across and a quarter down lies in the up-down's upper half, and the click
    // steps the associated button's caption from "0" to "1".
    ClickAt(UpDown, {UpDown->Width() / 2, UpDown->Height() / 4});
    EXPECT_EQ(Form2->Button2->Caption(), "1");
}

// Each name must be registered for GetClass to find it. The component is created with Form2 as
// owner, its class name is checked, and it is freed at once.
TEST_F(DemoSampleForm, ClassesOfferedForInsertionAreCreatedByName) {
    for (const char* Name : {"TEdit", "TLabel", "TMyPanel", "TTimer", "TPopupMenu"}) {
        SCOPED_TRACE(Name);
        TClass Class = GetClass(Name);
        ASSERT_NE(Class, nullptr);
        TComponent* C = CreateComponent(Class, Form2);
        EXPECT_EQ(C->ClassName(), Name);
        C->Free();
    }
    // Created without an owner and held by TOwnedPtr, the panel is red straight from construction,
    // with no form file involved.
    TOwnedPtr<TMyPanel> Panel(TMyPanel::Create(nullptr));
    EXPECT_EQ(Panel->Color(), clRed);
}
} // namespace
