// pRVXDesigner under Xvfb, driven with real X input from xdotool: the two windows where start-up
// puts them and as the reference pictures show them, every page reached by its tab, check boxes
// ticked and unticked (right after a right click too), typing into an edit, and the form saved,
// saved over (answering No, then Yes) and opened again through the file dialogs.
#include "DemoE2E.h"
#include "FileBytes.h"

#include <filesystem>

namespace {
using namespace DemoPoints;
// On the Hints page: the "Custom component hint" box and the edit below it.
constexpr TPoint CustomHintBox{82, 147}, HintTextEdit{173, 171};
// The page control's place in the client area.
constexpr TRect PagesArea{9, 43, 9 + 535, 43 + 329};
// A spot of Form2 with no control, clear of Form1.
constexpr TPoint FreeSpotOfForm2{340, 440};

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
