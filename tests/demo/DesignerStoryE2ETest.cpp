// The whole demo as a person uses it, under Xvfb: activate the designer, insert a TMyPanel and a
// TEdit into it, move and resize them on the grid, lock the edit against deleting and try to
// delete it, copy and paste it, change the grid, align two controls to it, save the form,
// deactivate, open the saved file again and save it once more. The saved text is what the steps
// give, byte for byte where they left the form alone; the trace tells the insertions.
#include "DemoE2E.h"
#include "FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {
using namespace DemoPoints;
// On Form1's "Inserting new components" page: "TEdit" and "TMyPanel (custom)".
constexpr TPoint EditChoice{68, 133}, MyPanelChoice{335, 108};
// On the "Main" page: the X step's up arrow and the third colour of the first row.
constexpr TPoint XStepUp{99, 154}, ThirdColour{186, 125};
constexpr TPoint FreeSpotOfForm2{340, 440};

// The lines of "object Name: Class" down to its "end" line; empty when absent.
std::string ObjectText(const std::string& Text, const std::string& Name) {
    const size_t Start = Text.find("object " + Name + ":");
    if (Start == std::string::npos)
        return {};
    const size_t LineStart = Text.rfind('\n', Start) + 1;
    const std::string EndLine = "\n" + Text.substr(LineStart, Start - LineStart) + "end\r\n";
    const size_t End = Text.find(EndLine, Start);
    return End == std::string::npos ? std::string()
                                    : Text.substr(LineStart, End + EndLine.size() - LineStart);
}

// What the steps make of the panel: inserted at 168,400 as 193 x 73 (the dragged corners
// included), made 8 smaller each way by its corner; the edit inserted at 16,8 as 89 x 17, moved
// by 24,16 to 40,24, its copy pasted one step of the grid of 8 away at 48,32, then both aligned to
// the grid of 9 by 8. An edit takes its name as its text; the copy keeps the original's.
const std::string StoryPanel = "  object MyPanel1: TMyPanel\r\n"
                               "    Left = 168\r\n"
                               "    Top = 400\r\n"
                               "    Width = 185\r\n"
                               "    Height = 65\r\n"
                               "    Color = clRed\r\n"
                               "    TabOrder = 6\r\n"
                               "    TabStop = False\r\n"
                               "    Caption = 'MyPanel1'\r\n"
                               "    object Edit2: TEdit\r\n"
                               "      Left = 36\r\n"
                               "      Top = 24\r\n"
                               "      Width = 89\r\n"
                               "      Height = 17\r\n"
                               "      Cursor = crIBeam\r\n"
                               "      Color = clWindow\r\n"
                               "      TabOrder = 0\r\n"
                               "      TabStop = True\r\n"
                               "      Text = 'Edit2'\r\n"
                               "    end\r\n"
                               "    object Edit3: TEdit\r\n"
                               "      Left = 45\r\n"
                               "      Top = 32\r\n"
                               "      Width = 89\r\n"
                               "      Height = 17\r\n"
                               "      Cursor = crIBeam\r\n"
                               "      Color = clWindow\r\n"
                               "      TabOrder = 1\r\n"
                               "      TabStop = True\r\n"
                               "      Text = 'Edit2'\r\n"
                               "    end\r\n"
                               "  end\r\n";

class DesignerStoryE2E : public DemoFilesE2E {
protected:
    // A right click on Form2, then the menu's item chosen with the keyboard: the first Down
    // highlights the first item.
    static std::string MenuCommand(TRunningDemo& D, TPoint At, int Downs) {
        std::string Keys = "key";
        for (int I = 0; I < Downs; ++I)
            Keys += " Down";
        const std::string Clicked = ClickAt(D, D.Form2, At, 3);
        return Clicked + Input(D, Keys + " Return", "WM_KEYUP 13");
    }
    // The place of the window that takes the keyboard once it is a dialog of the program's
    // (the exception dialog has the application's title); nullopt after five seconds.
    static std::optional<TRect> FocusedDialog() {
        const std::string Wait = "timeout 5 sh -c 'until [ \"$(xdotool getwindowfocus "
                                 "getwindowname)\" = \"TRVXDesigner demo\" ]; do sleep 0.05; "
                                 "done'";
        if (X->Run(Wait) != 0)
            return std::nullopt;
        int L = 0, T = 0, W = 0, H = 0;
        const std::string Shell = X->Output("xdotool getwindowfocus getwindowgeometry --shell");
        if (std::sscanf(Shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &L, &T, &W, &H) !=
            4)
            return std::nullopt;
        return Bounds(L, T, W, H);
    }
};

TEST_F(DesignerStoryE2E, InsertMoveResizeLockCopyAlignSaveAndOpenAgain) {
    TRunningDemo D = StartDemo(*X, Folder.Path().string());
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    for (TPoint P : {FreeSpotOfForm1, ActivateButton})
        EXPECT_EQ(ClickAt(D, D.Form1, P), "");
    EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfForm2), "");
    EXPECT_EQ(SaveForm2(D, "Before"), "");

    // A TMyPanel dragged out below the controls, a TEdit dragged out inside it.
    for (TPoint P : {Tabs[InsertingPage], MyPanelChoice})
        EXPECT_EQ(ClickAt(D, D.Form1, P), "");
    EXPECT_EQ(DragOnForm2(D, {168, 400}, {360, 472}), "");
    EXPECT_EQ(Selected(D), "MyPanel1: TMyPanel");
    EXPECT_EQ(ClickAt(D, D.Form1, EditChoice), "");
    EXPECT_EQ(DragOnForm2(D, {184, 408}, {272, 424}), "");
    EXPECT_EQ(Selected(D), "Edit2: TEdit");
    // The edit moved 21 right and 13 down (the grid makes it 24 and 16), the panel made
    // smaller by its bottom-right corner, 11 left and 5 up (the grid: 8 and 8).
    EXPECT_EQ(DragOnForm2(D, {228, 416}, {249, 429}), "");
    EXPECT_EQ(ClickAt(D, D.Form2, {340, 460}), "");
    EXPECT_EQ(Selected(D), "MyPanel1: TMyPanel");
    EXPECT_EQ(DragOnForm2(D, {359, 471}, {348, 466}), "");
    EXPECT_EQ(Matches(D.Form2.Bounds, "Story-Inserted"), "");

    // Locked against deleting with the context menu, the edit stays when Delete is pressed.
    const TPoint Edit2{252, 434};
    EXPECT_EQ(MenuCommand(D, Edit2, 7), ""); // "No delete"
    EXPECT_EQ(Selected(D), "Edit2: TEdit");
    EXPECT_EQ(Xdo("key Delete"), "");
    const std::optional<TRect> Message = FocusedDialog();
    ASSERT_TRUE(Message) << "no message" << TraceOf(D);
    EXPECT_EQ(Matches(*Message, "Story-LockedMessage"), "");
    EXPECT_EQ(Input(D, "key Return", "WM_KEYUP 13"), "");

    // Copied and pasted: the copy lands one grid step away inside the panel.
    EXPECT_EQ(ClickAt(D, D.Form2, Edit2), "");
    EXPECT_EQ(CtrlKey(D, 'c'), "");
    EXPECT_EQ(CtrlKey(D, 'v'), "");
    EXPECT_EQ(Selected(D), "Edit3: TEdit");

    // A grid of 9 by 8 in a new colour, and both edits aligned to it.
    for (TPoint P : {Tabs[MainPage], XStepUp, ThirdColour})
        EXPECT_EQ(ClickAt(D, D.Form1, P), "");
    EXPECT_EQ(Input(D,
                    "keydown shift mousemove " + At(Offset(D.Form2.Client, TPoint{211, 428})) +
                        " click 1 keyup shift",
                    "WM_KEYUP 16"),
              "");
    EXPECT_EQ(Selected(D), "Edit3: TEdit, Edit2: TEdit") << TraceOf(D);
    EXPECT_EQ(MenuCommand(D, {211, 428}, 2), ""); // "Align to grid"
    EXPECT_EQ(Matches(D.Form2.Bounds, "Story-Aligned"), "");

    EXPECT_EQ(SaveForm2(D, "Story"), "");
    const std::string Before = ReadFileBytes(Folder / "Before.frm");
    const std::string Saved = ReadFileBytes(Folder / "Story.frm");
    const std::string Panel = ObjectText(Saved, "MyPanel1");
    EXPECT_EQ(Panel, StoryPanel);
    // Apart from the new panel, the form is as it was.
    std::string Rest = Saved;
    if (!Panel.empty())
        Rest.erase(Rest.find(Panel), Panel.size());
    EXPECT_TRUE(Rest == Before) << "the rest of the form changed:\n" << Rest;

    // Deactivated and opened again, Form2 shows the saved form, and saves it the same.
    EXPECT_EQ(ClickAt(D, D.Form1, DeactivateButton), "");
    EXPECT_EQ(ClickAt(D, D.Form1, Tabs[SaveLoadPage]), "");
    EXPECT_EQ(ClickAt(D, D.Form1, OpenButton), "");
    EXPECT_EQ(ChooseFile(D, "Open", "Story.frm"), "");
    EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfForm2), "");
    EXPECT_EQ(Matches(D.Form2.Bounds, "Story-Reopened"), "");
    EXPECT_EQ(SaveForm2(D, "Reopened"), "");
    EXPECT_TRUE(ReadFileBytes(Folder / "Reopened.frm") == Saved) << "saved differently";

    // The trace told each insertion with the names the module gave.
    std::string Trace;
    for (const std::string& Line : D.Process->Lines())
        Trace += Line + "\n";
    for (const char* Expected :
         {"GetUniqueCompName: (ABaseName: TMyPanel)\nValidateCompName: (AName: MyPanel1)\n",
          "GetUniqueCompName: (ABaseName: TEdit)\nValidateCompName: (AName: Edit2)\n"})
        EXPECT_NE(Trace.find(Expected), std::string::npos) << Expected << TraceOf(D);
}
} // namespace
