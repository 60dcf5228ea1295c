// pRVXDesigner under Xvfb, driven with real X input from xdotool: the two windows where start-up
// puts them and as the reference pictures show them, every page reached by its tab, check boxes
// ticked and unticked (right after a right click too), typing into an edit, and the form saved,
// saved over (answering No, then Yes) and opened again through the file dialogs.
#include "FileBytes.h"
#include "ReferenceImages.h"
#include "TestFolder.h"
#include "XvfbTest.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
const std::string Program = std::string(RVX_BIN_DIR) + "/pRVXDesigner";
// Points in Form1's client area, from its form file's layout as the program draws it.
constexpr TPoint FreeSpotOfForm1{540, 20}, ActivateButton{78, 22};
constexpr TPoint Tabs[] = {{27, 55},  {104, 55}, {182, 55}, {227, 55},
                           {287, 55}, {367, 55}, {454, 55}};
constexpr int HintsPage = 2, SaveLoadPage = 3;
// On the Hints page: the "Custom component hint" box and the edit below it.
constexpr TPoint CustomHintBox{82, 147}, HintTextEdit{173, 171};
// On the Save/Load page: "Save form" and "Open form".
constexpr TPoint SaveButton{109, 125}, OpenButton{255, 125};
// The page control's place in the client area.
constexpr TRect PagesArea{9, 43, 9 + 535, 43 + 329};
// A spot of Form2 with no control, clear of Form1.
constexpr TPoint FreeSpotOfForm2{340, 440};

struct TWindowPlace {
    TRect Bounds;
    TPoint Client; // screen position of the client area's top-left corner
};

struct TRunningDemo {
    std::unique_ptr<TChild> Process;
    TWindowPlace Form1, Form2;
    bool Ready = false;
};

// "Form1 L,T,W,H client X,Y"
bool ParsePlace(const std::string& Line, const char* Name, TWindowPlace& Place) {
    int L, T, W, H, CX, CY;
    std::string Format = std::string(Name) + " %d,%d,%d,%d client %d,%d";
    if (std::sscanf(Line.c_str(), Format.c_str(), &L, &T, &W, &H, &CX, &CY) != 6)
        return false;
    Place = {Bounds(L, T, W, H), {CX, CY}};
    return true;
}

TRunningDemo StartDemo(const TXvfb& X, const std::string& WorkDir = {}) {
    TRunningDemo D;
    D.Process =
        std::make_unique<TChild>(X.Name(), std::vector<std::string>{Program, "--trace"}, WorkDir);
    bool Placed = ParsePlace(D.Process->WaitForLine("Form1 "), "Form1", D.Form1) &&
                  ParsePlace(D.Process->WaitForLine("Form2 "), "Form2", D.Form2);
    D.Ready = Placed && D.Process->WaitForLine("ready") == "ready";
    return D;
}

TPoint Offset(TPoint Origin, TPoint P) {
    return {Origin.X + P.X, Origin.Y + P.Y};
}

TRect Offset(TPoint Origin, TRect R) {
    return {Origin.X + R.Left, Origin.Y + R.Top, Origin.X + R.Right, Origin.Y + R.Bottom};
}

std::string At(TPoint P) {
    return std::to_string(P.X) + " " + std::to_string(P.Y);
}

// The program's output so far, for a failure message.
std::string TraceOf(const TRunningDemo& D) {
    std::string Text = "\nthe program printed:";
    for (const std::string& Line : D.Process->Lines())
        Text += "\n  " + Line;
    return Text;
}

class DemoE2E : public XvfbTest {
protected:
    // Real input from xdotool, then the program's word that it has handled it: the idle line
    // after the last input message the input makes. Empty when both happened.
    static std::string Input(TRunningDemo& D, const std::string& XdoArgs,
                             const std::string& LastMessage) {
        if (std::string Failed = Xdo(XdoArgs); !Failed.empty())
            return Failed;
        const std::string Line = "idle after " + LastMessage;
        return D.Process->WaitForLine(Line) == Line ? "" : "no \"" + Line + "\" after " + XdoArgs;
    }
    // A left click at a point of a window's client area (Button 3: a right click).
    static std::string ClickAt(TRunningDemo& D, const TWindowPlace& Window, TPoint Client,
                               int Button = 1) {
        return Input(D,
                     "mousemove " + At(Offset(Window.Client, Client)) + " click " +
                         std::to_string(Button),
                     Button == 3 ? "WM_RBUTTONUP" : "WM_LBUTTONUP");
    }
    // Empty when the region of the screen looks as the reference picture Name.
    std::string Matches(const TRect& Region, const std::string& Name) const {
        return CompareWithReference(TakeScreenShot(*X), Region, Name, Out.Path());
    }
    TTestFolder Out; // actual pictures that did not match
};

TEST_F(DemoE2E, StartUpPlacesBothWindowsAndTheyLookAsTheReferences) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(D.Form1.Bounds.Left, (1280 - D.Form1.Bounds.Width()) / 2);
    EXPECT_EQ(D.Form1.Bounds.Top, (1024 - D.Form1.Bounds.Height()) / 2);
    EXPECT_EQ(D.Form2.Bounds.Left, D.Form1.Bounds.Right - D.Form2.Bounds.Width() / 2);
    EXPECT_EQ(D.Form2.Bounds.Top, D.Form1.Bounds.Top + 150);
    EXPECT_EQ(Matches(D.Form1.Bounds, "Form1"), "");
    EXPECT_EQ(Matches(D.Form2.Bounds, "Form2"), "");
}

TEST_F(DemoE2E, EachTabShowsItsPage) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D, D.Form1, FreeSpotOfForm1), ""); // Form1 in front of Form2
    const TRect Pages = Offset(D.Form1.Client, PagesArea);
    // From the last page back to the first, so that every click changes the page.
    for (int Page = 6; Page >= 0; --Page) {
        SCOPED_TRACE(Page);
        EXPECT_EQ(ClickAt(D, D.Form1, Tabs[Page]), "");
        EXPECT_EQ(Matches(Pages, "Page" + std::to_string(Page + 1)), "");
    }
}

TEST_F(DemoE2E, CheckBoxesTickAndUntickUnderTheMouse) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D, D.Form1, FreeSpotOfForm1), "");
    // "Visible", "Snap to grid" and "Show non-visual components" start ticked; the two trace
    // boxes do not. Each box's square, at the left of the box.
    const TPoint Boxes[] = {{38, 104}, {38, 129}, {28, 249}, {42, 413}, {198, 413}};
    for (TPoint Box : Boxes) {
        SCOPED_TRACE(At(Box));
        const TRect Square =
            Offset(D.Form1.Client, TRect{Box.X - 6, Box.Y - 6, Box.X + 6, Box.Y + 6});
        const TScreenShot Before = TakeScreenShot(*X);
        // A right click on the form first: the box's first left click still counts.
        EXPECT_EQ(ClickAt(D, D.Form1, FreeSpotOfForm1, 3), "");
        EXPECT_EQ(ClickAt(D, D.Form1, Box), "");
        EXPECT_FALSE(RegionsMatch(TakeScreenShot(*X), Before, Square))
            << "the click did not change the box";
        // The second click lands beside the first, on the caption: a click, not a double click.
        EXPECT_EQ(ClickAt(D, D.Form1, {Box.X + 14, Box.Y}), "");
        EXPECT_TRUE(RegionsMatch(TakeScreenShot(*X), Before, Square)) << "the box did not go back";
    }
}

TEST_F(DemoE2E, ClicksSwitchToTheHintsPageCheckTheCustomHintAndTypeItsText) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    for (TPoint P : {FreeSpotOfForm1, Tabs[HintsPage], CustomHintBox, HintTextEdit})
        EXPECT_EQ(ClickAt(D, D.Form1, P), "");
    EXPECT_EQ(Input(D, "key End BackSpace BackSpace type '<%s>'", "WM_KEYUP 190"), "");
    EXPECT_EQ(Matches(D.Form1.Bounds, "Form1-Hints"), "");
}

// The file dialogs start in the program's current folder: a name typed there and Enter.
class DemoFilesE2E : public DemoE2E {
protected:
    // The name typed into the dialog and Enter pressed at once, as a quick typist does: the
    // dialog has the keyboard as soon as it shows.
    static std::string ChooseFile(TRunningDemo& D, const std::string& Title,
                                  const std::string& Name) {
        if (!WaitForWindow(Title))
            return "no \"" + Title + "\" dialog";
        const std::string Dialog =
            X->Output("xdotool search --onlyvisible --name '^" + Title + "$'");
        if (X->Output("xdotool getwindowfocus") != Dialog)
            return "the \"" + Title + "\" dialog does not have the keyboard";
        // One xdotool command each, in this order (xdotool's type takes every word after it).
        std::string Failed = Xdo("key ctrl+a");
        Failed += Xdo("type '" + Name + "'");
        Failed += Input(D, "key Return", "WM_KEYUP 13");
        return Failed;
    }
    static std::string Answer(TRunningDemo& D, char Key) {
        if (!WaitForWindow("Confirmation"))
            return "no question";
        return Input(D, std::string("key ") + Key, "WM_KEYUP " + std::to_string(Key - 'a' + 'A'));
    }
    TTestFolder Folder;
};

TEST_F(DemoFilesE2E, SaveFormAsksBeforeOverwritingAndOpenFormReadsTheFileBack) {
    TRunningDemo D = StartDemo(*X, Folder.Path().string());
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    const std::filesystem::path File = Folder / "Sample.frm";
    for (TPoint P : {FreeSpotOfForm1, ActivateButton, Tabs[SaveLoadPage], SaveButton})
        EXPECT_EQ(ClickAt(D, D.Form1, P), "");
    EXPECT_EQ(ChooseFile(D, "Save As", "Sample"), ""); // the dialog adds the extension
    const std::string Saved = ReadFileBytes(File);
    ASSERT_EQ(Saved.rfind("object Form2: TForm2", 0), 0u) << Saved << TraceOf(D);
    EXPECT_NE(Saved.find("Caption = 'Button3'"), std::string::npos);

    // Over an existing file: No leaves it alone, Yes writes it.
    WriteFileBytes(File, "older text");
    EXPECT_EQ(ClickAt(D, D.Form1, SaveButton), "");
    EXPECT_EQ(ChooseFile(D, "Save As", "Sample"), "");
    EXPECT_EQ(Answer(D, 'n'), "");
    EXPECT_EQ(ReadFileBytes(File), "older text");
    EXPECT_EQ(ClickAt(D, D.Form1, SaveButton), "");
    EXPECT_EQ(ChooseFile(D, "Save As", "Sample"), "");
    EXPECT_EQ(Answer(D, 'y'), "");
    EXPECT_EQ(ReadFileBytes(File), Saved);

    // Opened after an edit of the file, Form2 shows what the file now says.
    std::string Edited = Saved;
    Edited.replace(Edited.find("Caption = 'Button3'"), 19, "Caption = 'Opened'");
    WriteFileBytes(File, Edited);
    EXPECT_EQ(ClickAt(D, D.Form1, OpenButton), "");
    EXPECT_EQ(ChooseFile(D, "Open", "Sample.frm"), "");
    EXPECT_EQ(ClickAt(D, D.Form2, FreeSpotOfForm2), ""); // Form2 in front of Form1
    EXPECT_EQ(Matches(D.Form2.Bounds, "Form2-Opened"), "");
}
} // namespace
