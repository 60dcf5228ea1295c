// pRVXDesigner under Xvfb, driven with real X input from xdotool: the two windows where start-up
// puts them and as the reference pictures show them, every page reached by its tab, and a check
// box ticked and typing into an edit, compared with the picture of the result.
#include "ReferenceImages.h"
#include "XvfbTest.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {
const std::string Program = std::string(RVX_BIN_DIR) + "/pRVXDesigner";
// Points in Form1's client area, from its form file's layout as the program draws it.
constexpr TPoint FreeSpotOfForm1{540, 20};
constexpr TPoint Tabs[] = {{27, 55},  {104, 55}, {182, 55}, {227, 55},
                           {287, 55}, {367, 55}, {454, 55}};
constexpr int HintsPage = 2;
// On the Hints page: the "Custom component hint" box and the edit below it.
constexpr TPoint CustomHintBox{82, 147}, HintTextEdit{173, 171};
// The page control's place in the client area.
constexpr TRect PagesArea{9, 43, 9 + 535, 43 + 329};

struct TWindowPlace {
    TRect Bounds;
    TPoint Client; // screen position of the client area's top-left corner
};

class DemoE2E : public XvfbTest {
protected:
    // A left click at a point of a window's client area.
    static std::string ClickAt(const TWindowPlace& Window, TPoint Client);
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

TRunningDemo StartDemo(const TXvfb& X) {
    TRunningDemo D;
    D.Process = std::make_unique<TChild>(X.Name(), std::vector<std::string>{Program, "--trace"});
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

std::string DemoE2E::ClickAt(const TWindowPlace& Window, TPoint Client) {
    // At a person's pace: the program has handled the click before the next input.
    return Xdo("mousemove " + At(Offset(Window.Client, Client)) + " click 1 sleep 0.2");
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

TEST_F(DemoE2E, ClicksSwitchToTheHintsPageCheckTheCustomHintAndTypeItsText) {
    TRunningDemo D = StartDemo(*X);
    ASSERT_TRUE(D.Ready) << "the program did not report its windows";
    for (TPoint P : {FreeSpotOfForm1, Tabs[HintsPage], CustomHintBox, HintTextEdit})
        EXPECT_EQ(ClickAt(D.Form1, P), "");
    EXPECT_EQ(Xdo("key End BackSpace BackSpace"), "");
    EXPECT_EQ(Xdo("type '<%s>'"), "");
    EXPECT_EQ(EventuallyMatches(*X, D.Form1.Bounds, "Form1-Hints"), "");
}

} // namespace
