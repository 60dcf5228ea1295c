// pRVXDesigner on a desktop, driven with real X input from xdotool: under a small window manager
// (started here) a press on a caption moves the window and a press on a corner sizes it through
// the manager, the caption's buttons minimise (the manager's restore brings the form back), a
// modal dialog stays above the window it came from, and the manager learns each window's class,
// process, icon and type; without a window manager the program moves the window itself; text in
// another script typed through the input method reaches an edit and the saved form file.
#include "FileBytes.h"
#include "XvfbTest.h"

#include "rtl/Types.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

namespace {
const std::string Program = std::string(RVX_BIN_DIR) + "/pRVXDesigner";
const std::string Form1Title = "TRVXDesigner demo";
// Points of Form1's client area: the designer's Activate button, the Save/Load tab, its Save
// button and a spot without a control; Form2's Edit1.
constexpr TPoint ActivateButton{78, 22}, SaveLoadTab{227, 55}, SaveButton{109, 125},
    FreeSpotOfForm1{540, 20}, Edit1OfForm2{150, 82};
// How long a state the program or the window manager is expected to reach is looked for. Each
// look is a round trip through the X server; on a machine busy with builds and sanitizer runs the
// program and the window manager may need seconds to catch up. A state reached ends the wait.
constexpr auto Patience = std::chrono::seconds(20);

std::string At(TPoint P) {
    return std::to_string(P.X) + " " + std::to_string(P.Y);
}

class DesktopE2E : public XvfbTest {
protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (IsSkipped())
            return;
        char Template[] = "/tmp/rvx_desktop_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Folder = Template;
    }
    void TearDown() override {
        Demo.reset();
        if (!Folder.empty())
            std::filesystem::remove_all(Folder);
    }

    // Starts the demo in the test's folder; false when it did not report its windows.
    bool StartDemo() {
        Demo = std::make_unique<TChild>(X->Name(), std::vector<std::string>{Program, "--trace"},
                                        Folder.string());
        // "FormN L,T,W,H client X,Y": where the windows and their client areas start on the
        // screen.
        int W, H;
        const std::string Line1 = Demo->WaitForLine("Form1 "), Line2 = Demo->WaitForLine("Form2 ");
        return std::sscanf(Line1.c_str(), "Form1 %d,%d,%d,%d client %d,%d", &Form1Window.X,
                           &Form1Window.Y, &W, &H, &Form1Client.X, &Form1Client.Y) == 6 &&
               std::sscanf(Line2.c_str(), "Form2 %d,%d,%d,%d client %d,%d", &Form2Window.X,
                           &Form2Window.Y, &W, &H, &Form2Client.X, &Form2Client.Y) == 6 &&
               Demo->WaitForLine("ready") == "ready";
    }
    // A window manager may place a window after the program reported where it was: the client
    // area keeps its place in the window wherever the window went.
    bool FollowPlacement(const std::string& Title, TPoint& Window, TPoint& Client) {
        const auto Now = Geometry(WindowNamed(Title));
        if (!Now)
            return false;
        Client = {Client.X - Window.X + Now->Left, Client.Y - Window.Y + Now->Top};
        Window = Now->TopLeft();
        return true;
    }

    // What a shell command prints on this display.
    std::string Output(const std::string& Command) const {
        const std::filesystem::path Out = Folder / "output.txt";
        X->Run(Command + " > '" + Out.string() + "' 2>/dev/null");
        return ReadFileBytes(Out);
    }
    // The X window shown with this title (0: none).
    unsigned long WindowNamed(const std::string& Title) const {
        return std::strtoul(Output("xdotool search --name '^" + Title + "$'").c_str(), nullptr, 10);
    }
    // A window's place and size on the screen, as X has it.
    std::optional<TRect> Geometry(unsigned long Window) const {
        int L = 0, T = 0, W = 0, H = 0;
        std::istringstream In(
            Output("xdotool getwindowgeometry --shell " + std::to_string(Window)));
        std::string Line;
        int Found = 0;
        while (std::getline(In, Line))
            Found += std::sscanf(Line.c_str(), "X=%d", &L) + std::sscanf(Line.c_str(), "Y=%d", &T) +
                     std::sscanf(Line.c_str(), "WIDTH=%d", &W) +
                     std::sscanf(Line.c_str(), "HEIGHT=%d", &H);
        if (Found != 4)
            return std::nullopt;
        return Bounds(L, T, W, H);
    }
    // A property of a window as xprop prints it.
    std::string Property(unsigned long Window, const std::string& Name) const {
        return Output("xprop -id " + std::to_string(Window) + " " + Name);
    }
    // Looks again until Check holds, nudging the pointer so that whoever follows it hears it.
    template <class F>
    bool Eventually(F Check) const {
        const auto Deadline = std::chrono::steady_clock::now() + Patience;
        while (!Check()) {
            if (std::chrono::steady_clock::now() > Deadline)
                return false;
            Xdo("mousemove_relative --sync 0 1 mousemove_relative --sync 0 -1");
        }
        return true;
    }
    // Presses the left button at From, moves to To, waits until Window is at Expected, releases.
    bool DragTo(TPoint From, TPoint To, unsigned long Window, const TRect& Expected) {
        // X keeps the order of the pointer's events: no need to wait for each to arrive.
        Xdo("mousemove " + At(From) + " mousedown 1");
        for (int Step = 1; Step <= 4; ++Step)
            Xdo("mousemove " +
                At({From.X + (To.X - From.X) * Step / 4, From.Y + (To.Y - From.Y) * Step / 4}));
        std::optional<TRect> Last;
        const bool Reached = Eventually([&] { return (Last = Geometry(Window)) == Expected; });
        Xdo("mouseup 1");
        if (!Reached) {
            auto Text = [](const TRect& R) {
                return std::to_string(R.Left) + "," + std::to_string(R.Top) + " " +
                       std::to_string(R.Width()) + "x" + std::to_string(R.Height());
            };
            ADD_FAILURE() << "dragged from " << At(From) << " to " << At(To)
                          << ": the window is at " << (Last ? Text(*Last) : "no known place")
                          << ", not at " << Text(Expected);
        }
        return Reached;
    }
    // Drags Form1 by its caption by Delta; true when X then has it there.
    bool DragForm1ByItsCaption(TPoint Delta) {
        const unsigned long Form1 = WindowNamed(Form1Title);
        const auto Before = Geometry(Form1);
        if (!Before)
            return false;
        const TPoint Caption{Before->Left + 150, Before->Top + 10};
        return DragTo(Caption, {Caption.X + Delta.X, Caption.Y + Delta.Y}, Form1,
                      Bounds(Before->Left + Delta.X, Before->Top + Delta.Y, Before->Width(),
                             Before->Height()));
    }
    std::string ClickAt(TPoint Screen) const { return Xdo("mousemove " + At(Screen) + " click 1"); }
    TPoint ClientOfForm1(TPoint P) const { return {Form1Client.X + P.X, Form1Client.Y + P.Y}; }

    // Types Text into Form2's Edit1 in place of what it holds.
    void TypeIntoEdit1(const std::string& Text) {
        EXPECT_EQ(ClickAt({Form2Client.X + Edit1OfForm2.X, Form2Client.Y + Edit1OfForm2.Y}), "");
        EXPECT_EQ(Xdo("key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace"), "");
        // xdotool gives a character outside the keyboard's layout a spare key for the length of
        // the delay only; the program must read the key before the key loses it again.
        EXPECT_EQ(Xdo("type --delay 250 '" + Text + "'"), "");
    }
    // Activates the designer and opens the Save As dialog from the Save/Load page.
    bool OpenSaveDialog() {
        // A click may land while Form1 is still being activated: the steps are harmless to
        // repeat, until the dialog shows.
        for (int Try = 0; Try < 3; ++Try) {
            for (TPoint P : {FreeSpotOfForm1, ActivateButton, SaveLoadTab, SaveButton})
                EXPECT_EQ(ClickAt(ClientOfForm1(P)), "");
            if (WaitForWindow("Save As"))
                return true;
        }
        return false;
    }
    // Activates the designer and saves the form as Name in the test's folder; its text.
    std::string SaveForm(const std::string& Name) {
        if (!OpenSaveDialog())
            return "no Save As dialog";
        EXPECT_EQ(Xdo("key ctrl+a type '" + Name + "'"), "");
        const std::filesystem::path File = Folder / (Name + ".frm");
        // Enter until the file is there: the dialog may still be taking the typed name.
        for (int Try = 0; Try < 5 && !std::filesystem::exists(File); ++Try) {
            Xdo("key Return");
            Eventually([&] { return std::filesystem::exists(File); });
        }
        return ReadFileBytes(File);
    }

    std::unique_ptr<TChild> Demo;
    std::filesystem::path Folder;
    TPoint Form1Window, Form2Window, Form1Client, Form2Client;
};

// The same tests with a window manager running on the display.
class ManagedDesktopE2E : public DesktopE2E {
protected:
    static void SetUpTestSuite() {
        DesktopE2E::SetUpTestSuite();
        if (!X->Ok())
            return;
        Manager = std::make_unique<TChild>(
            X->Name(), std::vector<std::string>{"/usr/bin/openbox", "--sm-disable", "--startup",
                                                "/bin/echo window-manager-ready"});
        if (Manager->WaitForLine("window-manager-ready", 10000).empty())
            Manager.reset();
    }
    static void TearDownTestSuite() {
        Manager.reset();
        DesktopE2E::TearDownTestSuite();
    }
    void SetUp() override {
        DesktopE2E::SetUp();
        if (!IsSkipped() && !Manager)
            GTEST_SKIP() << "No window manager: openbox is not installed or did not start";
    }
    // Starts the demo and waits until the manager has taken both windows in.
    bool StartManagedDemo() {
        if (!StartDemo())
            return false;
        return Eventually([&] {
                   for (const std::string& Title : {Form1Title, std::string("Form2")})
                       if (Property(WindowNamed(Title), "WM_STATE").find("Normal") ==
                           std::string::npos)
                           return false;
                   return true;
               }) &&
               FollowPlacement(Form1Title, Form1Window, Form1Client) &&
               FollowPlacement("Form2", Form2Window, Form2Client);
    }
    static inline std::unique_ptr<TChild> Manager;
};

TEST_F(DesktopE2E, WithoutAWindowManagerACaptionDragMovesTheWindow) {
    ASSERT_TRUE(StartDemo()) << "the program did not report its windows";
    EXPECT_TRUE(DragForm1ByItsCaption({-120, 70})) << "Form1 is not where the drag left it";
}

TEST_F(DesktopE2E, TextInAnotherScriptTypedIntoAnEditIsSavedWithTheForm) {
    ASSERT_TRUE(StartDemo()) << "the program did not report its windows";
    TypeIntoEdit1("Привет €");
    const std::string Saved = SaveForm("Typed");
    // The form file's text spells characters past ASCII by their codes.
    EXPECT_NE(Saved.find("Text = #1055#1088#1080#1074#1077#1090' '#8364"), std::string::npos)
        << Saved;
}

TEST_F(ManagedDesktopE2E, ACaptionDragMovesForm1ThroughTheWindowManager) {
    ASSERT_TRUE(StartManagedDemo()) << "the program did not report its windows";
    EXPECT_TRUE(DragForm1ByItsCaption({150, 80})) << "Form1 is not where the drag left it";
    // The program heard where it went: a press on its caption there moves it again.
    EXPECT_TRUE(DragForm1ByItsCaption({-50, -30})) << "Form1 is not where the drag left it";
}

TEST_F(ManagedDesktopE2E, Form2SizesByItsCornerAndIsMinimisedAndRestored) {
    ASSERT_TRUE(StartManagedDemo()) << "the program did not report its windows";
    const unsigned long Form2 = WindowNamed("Form2");
    const auto Before = Geometry(Form2);
    ASSERT_TRUE(Before);
    const TPoint Corner{Before->Right - 2, Before->Bottom - 2};
    const TRect Larger =
        Bounds(Before->Left, Before->Top, Before->Width() + 60, Before->Height() + 40);
    EXPECT_TRUE(DragTo(Corner, {Corner.X + 60, Corner.Y + 40}, Form2, Larger))
        << "Form2 did not take the size the corner was dragged to";
    // The program drew its frame at the new size: the outer edge's dark line at the right.
    EXPECT_TRUE(Eventually([&] {
        return TakeScreenShot(*X).At(Larger.Right - 1, Larger.Top + Larger.Height() / 2) == 0;
    }));

    // The minimise button, left of maximise and close on the caption (frame 4, buttons 15 wide).
    EXPECT_EQ(ClickAt({Larger.Right - 4 - 39, Larger.Top + 12}), "");
    EXPECT_TRUE(Eventually([&] {
        return Property(Form2, "WM_STATE").find("Iconic") != std::string::npos;
    })) << Property(Form2, "WM_STATE");
    EXPECT_NE(Property(Form2, "_NET_WM_STATE").find("_NET_WM_STATE_HIDDEN"), std::string::npos);
    // The window manager brings it back (as a task bar would).
    EXPECT_EQ(Xdo("windowactivate " + std::to_string(Form2)), "");
    EXPECT_TRUE(Eventually(
        [&] { return Property(Form2, "WM_STATE").find("Normal") != std::string::npos; }));
    EXPECT_TRUE(WaitForWindow("Form2"));
    EXPECT_EQ(Geometry(Form2), Larger);
}

TEST_F(ManagedDesktopE2E, TheWindowManagerKnowsTheProgramAndTheSaveDialogStaysAboveForm1) {
    ASSERT_TRUE(StartManagedDemo()) << "the program did not report its windows";
    const unsigned long Form1 = WindowNamed(Form1Title);
    EXPECT_NE(Property(Form1, "WM_CLASS").find("\"pRVXDesigner\", \"PRVXDesigner\""),
              std::string::npos);
    EXPECT_NE(Property(Form1, "_NET_WM_PID").find("= "), std::string::npos);
    EXPECT_NE(Property(Form1, "_NET_WM_ICON").find("Icon (32 x 32)"), std::string::npos);
    EXPECT_NE(Property(Form1, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_NORMAL"),
              std::string::npos);

    ASSERT_TRUE(OpenSaveDialog());
    const unsigned long Dialog = WindowNamed("Save As");
    std::string Transient = Property(Dialog, "WM_TRANSIENT_FOR");
    const size_t Hash = Transient.find("# ");
    ASSERT_NE(Hash, std::string::npos) << Transient;
    EXPECT_EQ(std::strtoul(Transient.c_str() + Hash + 2, nullptr, 16), Form1);
    // A click on Form1 raises it in the manager's eyes; the dialog stays in front of it.
    EXPECT_EQ(ClickAt(ClientOfForm1(FreeSpotOfForm1)), "");
    const auto DialogAboveForm1 = [&] {
        std::string Stacking = Output("xprop -root _NET_CLIENT_LIST_STACKING");
        auto Hex = [](unsigned long W) {
            char Buffer[32];
            std::snprintf(Buffer, sizeof(Buffer), "0x%lx", W);
            return std::string(Buffer);
        };
        size_t F = Stacking.find(Hex(Form1)), D = Stacking.find(Hex(Dialog));
        return F != std::string::npos && D != std::string::npos && D > F;
    };
    EXPECT_TRUE(Eventually(DialogAboveForm1)) << Output("xprop -root _NET_CLIENT_LIST_STACKING");
    EXPECT_EQ(Xdo("key Escape"), "");
}
} // namespace
