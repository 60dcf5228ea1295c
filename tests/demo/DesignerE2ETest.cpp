// The designer in pRVXDesigner under Xvfb, used as a person uses it: "Activate designer" makes
// Form2 a design surface; clicks with Shift and Ctrl select, the selection shows grab handles
// over the dot grid and the icons of the non-visual components; a control is dragged, a panel
// resized by its corner, a rubber band drawn, a new component inserted by dragging its
// rectangle, controls copied and pasted (within the program and into a second one), and the
// right button opens the designer's menu. What the designer did is read back from "Selected
// controls" and from the form file the program saves.
#include "DemoE2E.h"
#include "FileBytes.h"

#include <cstdio>
#include <filesystem>

namespace {
using namespace DemoPoints;
// Points of Form2's client area, from its form file.
constexpr TPoint Button3{67, 74}, Edit1{195, 82}, Button2{65, 383}, UpDown1{112, 383},
    PopupMenu1Icon{326, 78}, FreeSpotOfPanel1{260, 150}, FreeSpotOfForm2{340, 440};
// Panel1's bottom-right grab handle: the panel covers 18,52 - 285,165.
constexpr TPoint Panel1Corner{284, 164};
// "TMyPanel (custom)" on the "Inserting new components" page.
constexpr TPoint MyPanelChoice{335, 108};
// Where Form2's non-visual components show their icons.
constexpr TRect IconsArea{296, 56, 370, 150};

// The value of Property (as "Left") in the object Name of a saved form's text; -1 when absent.
int PropertyOf(const std::string& Text, const std::string& Name, const std::string& Property) {
    const size_t Object = Text.find("object " + Name + ":");
    if (Object == std::string::npos)
        return -1;
    const size_t End = Text.find("\n  object ", Object + 1);
    const size_t At = Text.find(" " + Property + " = ", Object);
    if (At == std::string::npos || At > End)
        return -1;
    return std::atoi(Text.c_str() + At + Property.size() + 4);
}

class DesignerE2E : public DemoFilesE2E {
protected:
    // Started, the designer active on Form2, and Form2 in front (Form1 covers part of it).
    TRunningDemo StartActive() {
        TRunningDemo D = StartDemo(*X, Folder.Path().string());
        if (!D.Ready)
            return D;
        EXPECT_EQ(ClickAt(D, D.Form1, FreeSpotOfForm1), "");
        EXPECT_EQ(ClickAt(D, D.Form1, ActivateButton), "");
        EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfForm2), "");
        EXPECT_EQ(Selected(D), "Form2: TForm2");
        return D;
    }
    // A click on Form2 with a key held (shift, ctrl).
    static std::string ClickHolding(TRunningDemo& D, const std::string& Key, TPoint Client) {
        const int VirtualKey = Key == "shift" ? 16 : 17;
        return Input(D,
                     "keydown " + Key + " mousemove " + At(Offset(D.Form2.Client, Client)) +
                         " click 1 keyup " + Key,
                     "WM_KEYUP " + std::to_string(VirtualKey));
    }
};

TEST_F(DesignerE2E, ClicksWithShiftAndCtrlSelectAndTheHandlesShowOverTheGrid) {
    TRunningDemo D = StartActive();
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D, D.Form2, Button3), "");
    EXPECT_EQ(Selected(D), "Button3: TButton");
    EXPECT_EQ(ClickHolding(D, "shift", Edit1), "");
    EXPECT_EQ(Selected(D), "Button3: TButton, Edit1: TEdit") << TraceOf(D);
    EXPECT_EQ(Matches(D.Form2.Bounds, "Designer-Selected"), "");
    // Ctrl starts a rubber band from the root: without a drag it picks what was pressed.
    EXPECT_EQ(ClickHolding(D, "ctrl", Button2), "");
    EXPECT_EQ(Selected(D), "Button2: TButton");
    // The non-visual components show as icons with the image list's picture.
    EXPECT_EQ(ClickAt(D, D.Form2, PopupMenu1Icon), "");
    EXPECT_EQ(Selected(D), "PopupMenu1: TPopupMenu");
    EXPECT_EQ(Matches(Offset(D.Form2.Client, IconsArea), "Designer-Icons"), "");
    // Deactivated, Form2 looks as it did at start-up, in front: no grid, handles or icons.
    EXPECT_EQ(ClickAt(D, D.Form1, DeactivateButton), "");
    EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfForm2), "");
    EXPECT_EQ(Matches(D.Form2.Bounds, "Form2"), "");
}

TEST_F(DesignerE2E, DragsMoveResizeSelectAndInsertAndTheSavedFormHasTheSnappedResult) {
    TRunningDemo D = StartActive();
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    // Button3 dragged 43 right and 15 down: the grid of 8 makes it 40 and 16. (Where it is let
    // go, its edges are more than five pixels from its siblings': no align line catches them.)
    EXPECT_EQ(DragOnForm2(D, Button3, {Button3.X + 43, Button3.Y + 15}), "");
    EXPECT_EQ(Selected(D), "Button3: TButton");
    // Panel1 by its bottom-right corner, 30 right and 21 down.
    EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfPanel1), "");
    EXPECT_EQ(Selected(D), "Panel1: TPanel");
    EXPECT_EQ(DragOnForm2(D, Panel1Corner, {Panel1Corner.X + 30, Panel1Corner.Y + 21}), "");
    // A rubber band over three controls from a free spot of the form.
    EXPECT_EQ(DragOnForm2(D, {15, 355}, {170, 380}), "");
    EXPECT_EQ(Selected(D), "Image1: TImage, Button2: TButton, UpDown1: TUpDown");
    // TMyPanel chosen on the "Inserting new components" page, its rectangle dragged on Form2.
    EXPECT_EQ(ClickAt(D, D.Form1, Tabs[InsertingPage]), "");
    EXPECT_EQ(ClickAt(D, D.Form1, MyPanelChoice), "");
    EXPECT_EQ(DragOnForm2(D, {306, 203}, {357, 258}), "");
    EXPECT_EQ(Selected(D), "MyPanel1: TMyPanel");
    EXPECT_EQ(Matches(D.Form2.Bounds, "Designer-Dragged"), "");

    EXPECT_EQ(SaveForm2(D, "Dragged"), "");
    const std::string Saved = ReadFileBytes(Folder / "Dragged.frm");
    ASSERT_FALSE(Saved.empty()) << TraceOf(D);
    EXPECT_EQ(PropertyOf(Saved, "Button3", "Left"), 9 + 40) << Saved << TraceOf(D);
    EXPECT_EQ(PropertyOf(Saved, "Button3", "Top"), 9 + 16);
    EXPECT_EQ(PropertyOf(Saved, "Panel1", "Width"), 267 + 32);
    EXPECT_EQ(PropertyOf(Saved, "Panel1", "Height"), 113 + 24);
    EXPECT_EQ(PropertyOf(Saved, "MyPanel1", "Left"), 304);
    EXPECT_EQ(PropertyOf(Saved, "MyPanel1", "Top"), 200);
}

TEST_F(DesignerE2E, CopiedControlsArePastedHereAndInASecondProgramAndTheRightButtonOpensTheMenu) {
    TRunningDemo D = StartActive();
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D, D.Form2, Button2), "");
    EXPECT_EQ(ClickHolding(D, "shift", UpDown1), "");
    EXPECT_EQ(Selected(D), "Button2: TButton, UpDown1: TUpDown");
    EXPECT_EQ(CtrlKey(D, 'c'), "");
    EXPECT_EQ(CtrlKey(D, 'v'), "");
    // The module's unique names, and the pasted up-down tied to the pasted button.
    EXPECT_EQ(Selected(D), "Button1: TButton, UpDown2: TUpDown") << TraceOf(D);
    EXPECT_EQ(SaveForm2(D, "Pasted"), "");
    const std::string Saved = ReadFileBytes(Folder / "Pasted.frm");
    EXPECT_NE(Saved.find("object UpDown2: TUpDown"), std::string::npos) << Saved;
    EXPECT_NE(Saved.find("Associate = Button1"), std::string::npos) << Saved;
    EXPECT_NE(Saved.find("Associate = Button2"), std::string::npos) << "the original keeps its";

    // A second program, in front of the first, pastes what the first copied.
    TRunningDemo Second = StartActive();
    ASSERT_TRUE(Second.Ready) << "the second program did not report its windows";
    EXPECT_EQ(ClickAt(Second, Second.Form2, FreeSpotOfForm2), "");
    EXPECT_EQ(CtrlKey(Second, 'v'), "");
    EXPECT_EQ(Selected(Second), "Button1: TButton, UpDown2: TUpDown") << TraceOf(Second);

    // The right button selects what it is pressed on and opens the menu there.
    const TScreenShot Before = TakeScreenShot(*X);
    EXPECT_EQ(ClickAt(Second, Second.Form2, Button3, 3), "");
    EXPECT_EQ(Selected(Second), "Button3: TButton");
    const TPoint Menu = Offset(Second.Form2.Client, Button3);
    const TRect BelowRight{Menu.X + 2, Menu.Y + 2, Menu.X + 100, Menu.Y + 100};
    EXPECT_FALSE(RegionsMatch(TakeScreenShot(*X), Before, BelowRight)) << "no menu";
    EXPECT_EQ(Input(Second, "key Escape", "WM_KEYUP 27"), "");
}
} // namespace
