// pRVXDesigner under Xvfb, driven with real X input from xdotool: the two windows where start-up
// puts them and as the reference pictures show them, every page reached by its tab, check boxes
// ticked and unticked (right after a right click too), typing into an edit, and the form saved,
// saved over (answering No, then Yes) and opened again through the file dialogs.
#include "FileBytes.h"
#include "ReferenceImages.h"
#include "XvfbTest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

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

class DemoE2E : public XvfbTest {
protected:
    // A left click at a point of a window's client area (Button 3: a right click).
    static std::string ClickAt(const TWindowPlace& Window, TPoint Client, int Button = 1);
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

std::string DemoE2E::ClickAt(const TWindowPlace& Window, TPoint Client, int Button) {
    // At a person's pace: the program has handled the click before the next input.
    return Xdo("mousemove " + At(Offset(Window.Client, Client)) + " click " +
               std::to_string(Button) + " sleep 0.2");
}

// The program draws in its own time: look again until the picture matches or time runs out.
std::string EventuallyMatches(const TXvfb& X, const TRect& Region, const std::string& Name) {
    std::string Why;
    for (int Try = 0; Try < 30; ++Try) {
        Why = CompareWithReference(TakeScreenShot(X), Region, Name);
        if (Why.empty())
            return Why;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return Why;
}

// Waits until the region looks different from (or, with Differ false, the same as) Before.
bool EventuallyChanges(const TXvfb& X, const TScreenShot& Before, const TRect& Region,
                       bool Differ = true) {
    for (int Try = 0; Try < 30; ++Try) {
        if (RegionsMatch(TakeScreenShot(X), Before, Region) != Differ)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Waits until the file's text satisfies Check.
template <class F>
bool EventuallyHolds(const std::filesystem::path& Path, F Check) {
    for (int Try = 0; Try < 30; ++Try) {
        if (Check(ReadFileBytes(Path)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST_F(DemoE2E, StartUpPlacesBothWindowsAndTheyLookAsTheReferences) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(D.Form1.Bounds.Left, (1280 - D.Form1.Bounds.Width()) / 2);
    EXPECT_EQ(D.Form1.Bounds.Top, (1024 - D.Form1.Bounds.Height()) / 2);
    EXPECT_EQ(D.Form2.Bounds.Left, D.Form1.Bounds.Right - D.Form2.Bounds.Width() / 2);
    EXPECT_EQ(D.Form2.Bounds.Top, D.Form1.Bounds.Top + 150);
    EXPECT_EQ(EventuallyMatches(*X, D.Form1.Bounds, "Form1"), "");
    EXPECT_EQ(EventuallyMatches(*X, D.Form2.Bounds, "Form2"), "");
}

TEST_F(DemoE2E, EachTabShowsItsPage) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D.Form1, FreeSpotOfForm1), ""); // Form1 in front of Form2
    const TRect Pages = Offset(D.Form1.Client, PagesArea);
    // From the last page back to the first, so that every click changes the page.
    for (int Page = 6; Page >= 0; --Page) {
        SCOPED_TRACE(Page);
        EXPECT_EQ(ClickAt(D.Form1, Tabs[Page]), "");
        EXPECT_EQ(EventuallyMatches(*X, Pages, "Page" + std::to_string(Page + 1)), "");
    }
}

TEST_F(DemoE2E, CheckBoxesTickAndUntickUnderTheMouse) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    EXPECT_EQ(ClickAt(D.Form1, FreeSpotOfForm1), "");
    // "Visible", "Snap to grid" and "Show non-visual components" start ticked; the two trace
    // boxes do not. Each box's square, at the left of the box.
    const TPoint Boxes[] = {{38, 104}, {38, 129}, {28, 249}, {42, 413}, {198, 413}};
    for (TPoint Box : Boxes) {
        SCOPED_TRACE(At(Box));
        const TRect Square =
            Offset(D.Form1.Client, TRect{Box.X - 6, Box.Y - 6, Box.X + 6, Box.Y + 6});
        const TScreenShot Before = TakeScreenShot(*X);
        // A right click on the form first: the box's first left click still counts.
        EXPECT_EQ(ClickAt(D.Form1, FreeSpotOfForm1, 3), "");
        EXPECT_EQ(ClickAt(D.Form1, Box), "");
        EXPECT_TRUE(EventuallyChanges(*X, Before, Square)) << "the click did not change the box";
        EXPECT_EQ(Xdo("sleep 0.6"), ""); // a second click, not a double click
        EXPECT_EQ(ClickAt(D.Form1, Box), "");
        EXPECT_TRUE(EventuallyChanges(*X, Before, Square, false)) << "the box did not go back";
    }
}

TEST_F(DemoE2E, ClicksSwitchToTheHintsPageCheckTheCustomHintAndTypeItsText) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    for (TPoint P : {FreeSpotOfForm1, Tabs[HintsPage], CustomHintBox, HintTextEdit})
        EXPECT_EQ(ClickAt(D.Form1, P), "");
    EXPECT_EQ(Xdo("key End BackSpace BackSpace"), "");
    EXPECT_EQ(Xdo("type '<%s>'"), "");
    EXPECT_EQ(EventuallyMatches(*X, D.Form1.Bounds, "Form1-Hints"), "");
}

// The file dialogs start in the program's current folder: a name typed there and Enter.
class DemoFilesE2E : public DemoE2E {
protected:
    void SetUp() override {
        DemoE2E::SetUp();
        char Template[] = "/tmp/rvx_demo_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Folder = Template;
    }
    void TearDown() override {
        if (!Folder.empty())
            std::filesystem::remove_all(Folder);
    }
    std::string ChooseFile(const std::string& Title, const std::string& Name) {
        if (!WaitForWindow(Title))
            return "no \"" + Title + "\" dialog";
        // At a person's pace: the typed name is on screen a moment before Enter confirms it.
        const std::string Typed = Xdo("key ctrl+a") + Xdo("type '" + Name + "'");
        X->Run("sleep 1");
        return Typed + Xdo("key Return");
    }
    std::string Answer(const char* Key) {
        if (!WaitForWindow("Confirmation"))
            return "no question";
        return Xdo(std::string("sleep 0.3 key ") + Key);
    }
    std::filesystem::path Folder;
};

TEST_F(DemoFilesE2E, SaveFormAsksBeforeOverwritingAndOpenFormReadsTheFileBack) {
    TRunningDemo D = StartDemo(*X, Folder);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    const std::filesystem::path File = Folder / "Sample.frm";
    const auto IsForm2 = [](const std::string& Text) {
        return Text.rfind("object Form2: TForm2", 0) == 0;
    };
    for (TPoint P : {FreeSpotOfForm1, ActivateButton, Tabs[SaveLoadPage], SaveButton})
        EXPECT_EQ(ClickAt(D.Form1, P), "");
    EXPECT_EQ(ChooseFile("Save As", "Sample"), ""); // the dialog adds the extension
    ASSERT_TRUE(EventuallyHolds(File, IsForm2)) << ReadFileBytes(File);
    const std::string Saved = ReadFileBytes(File);
    EXPECT_NE(Saved.find("Caption = 'Button3'"), std::string::npos);

    // Over an existing file: No leaves it alone, Yes writes it.
    WriteFileBytes(File, "older text");
    EXPECT_EQ(ClickAt(D.Form1, SaveButton), "");
    EXPECT_EQ(ChooseFile("Save As", "Sample"), "");
    EXPECT_EQ(Answer("n"), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ReadFileBytes(File), "older text");
    EXPECT_EQ(ClickAt(D.Form1, SaveButton), "");
    EXPECT_EQ(ChooseFile("Save As", "Sample"), "");
    EXPECT_EQ(Answer("y"), "");
    EXPECT_TRUE(EventuallyHolds(File, [&](const std::string& Text) { return Text == Saved; }));

    // Opened after an edit of the file, Form2 shows what the file now says.
    std::string Edited = Saved;
    Edited.replace(Edited.find("Caption = 'Button3'"), 19, "Caption = 'Opened'");
    WriteFileBytes(File, Edited);
    EXPECT_EQ(ClickAt(D.Form1, OpenButton), "");
    EXPECT_EQ(ChooseFile("Open", "Sample.frm"), "");
    EXPECT_EQ(ClickAt(D.Form2, FreeSpotOfForm2), ""); // Form2 in front of Form1
    EXPECT_EQ(EventuallyMatches(*X, D.Form2.Bounds, "Form2-Opened"), "");
}
} // namespace
