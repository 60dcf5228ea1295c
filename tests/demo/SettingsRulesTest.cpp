// The settings pages acting on a running designer as a person uses them: the custom component
// hint (and a format text it cannot use), inserting a timer, hiding a class's icons, and the
// panel dragged onto the designed form.
#include "DemoFixture.h"

#include "designer/engine/Engine.h"
#include "designer/hints/EngineHint.h"
#include "designer/icons/NonvisualControl.h"

#include "vcl/Application.h"
#include "vcl/Timers.h"

#include <algorithm>

namespace {
using TLines = std::vector<std::string>;

// Keeps the what() text of each exception passed to Application->OnException, so a test can count
// the errors the application reported.
class TExceptionLog : public TObject {
    RVX_CLASS(TExceptionLog, TObject)
public:
    std::vector<std::string> Messages;
    void Record(TObject*, const std::exception& E) { Messages.push_back(E.what()); }
};

class DemoSettingsRules : public DemoScenario {
protected:
    // OnException is set before the designer is activated, so an error during activation is also
    // recorded in Errors.
    void SetUp() override {
        DemoScenario::SetUp();
        Application->OnException = MakeEvent<&TExceptionLog::Record>(&Errors);
        ClickOn(Form1->Button1); // "Activate designer"
        ASSERT_TRUE(Form1->RVXDesigner1->Active());
    }
    // Errors is destroyed with the fixture, so the handler pointing at it is removed before the
    // base tear-down runs.
    void TearDown() override {
        Application->OnException = nullptr;
        DemoScenario::TearDown();
    }
    TEngine* Engine() { return Form1->RVXDesigner1->Engine(); }
    // Rests the mouse on a control of Form2 until the hint pause has passed.
    void HoverOn(TControl* Control) {
        Display.MoveTo(Control->ClientToScreen({5, 5}));
        // Waiting ten milliseconds past HintPause and then draining the queue lets the hint timer
        // fire and the hint show before the test reads it.
        Display.AdvanceClock(Application->HintPause() + 10);
        Display.RunUntilIdle();
    }
    // The point 340,440 of Form2 is not covered by Form1, so the click reaches Form2 and brings it
    // to the front.
    void BringForm2Forward() { ClickAt(Form2, {340, 440}); }
    std::vector<TTimer*> TimersOfForm2() {
        std::vector<TTimer*> Timers;
        for (TComponent* C : Form2->ComponentList())
            if (auto* T = dynamic_cast<TTimer*>(C))
                Timers.push_back(T);
        return Timers;
    }
    // rfind starting at position 0 can match only at index 0, so this is a prefix test.
    static bool StartsWith(const std::string& Line, const std::string& Start) {
        return Line.rfind(Start, 0) == 0;
    }

    TExceptionLog Errors;
};

// With CheckBox7 on, the edit's "Some text: %s" receives the proposed hint "Button3: TButton" in
// place of %s.
TEST_F(DemoSettingsRules, TheCustomHintFormatsTheProposedHintAndABadFormatIsReported) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Hints"));
    ClickOn(Form1->CheckBox7);
    BringForm2Forward();
    HoverOn(Form2->Button3);
    TEngHint* Hint = Engine()->Hint();
    EXPECT_TRUE(Hint->Active());
    EXPECT_EQ(Hint->Text(), "Some text: Button3: TButton");

    // A numeric placeholder cannot take the hint: the default exception dialog tells it, no hint
    // shows, and the program goes on.
    Display.MoveTo(Form2->ClientToScreen({340, 440}));
    Display.AdvanceClock(Application->HintHidePause() + 10);
    Display.RunUntilIdle();
    // "%d" cannot take the text hint; exactly one error is recorded and no hint becomes active.
    Form1->Edit1->SetText("Count: %d");
    HoverOn(Form2->Edit1);
    ASSERT_EQ(Errors.Messages.size(), 1u);
    EXPECT_FALSE(Hint->Active());

    // A usable format makes hints work again, and the error count stays at one.
    Form1->Edit1->SetText("<%s>");
    HoverOn(Form2->Button3);
    EXPECT_EQ(Hint->Text(), "<Button3: TButton>");
    EXPECT_EQ(Errors.Messages.size(), 1u);
}

TEST_F(DemoSettingsRules, ATimerIsInsertedOnceAsAnIconAndTheChoiceGoesBackToNone) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Inserting new components"));
    const size_t TimersBefore = TimersOfForm2().size();
    ClickOn(Form1->RadioButton5); // "TTimer"
    BringForm2Forward();
    ClickAt(Form2, {300, 440});
    const std::vector<TTimer*> Timers = TimersOfForm2();
    ASSERT_EQ(Timers.size(), TimersBefore + 1);
    TNonvisualControl* Icon = Engine()->FindIcon(Timers.back());
    ASSERT_NE(Icon, nullptr) << "shown as an icon";
    EXPECT_TRUE(IsWindowVisible(Icon->Handle()));
    // The index starts at -1, so a handler that leaves it unchanged fails the check against 0.
    Integer Image = -1;
    // The handler is called directly with the timer's class, the same arguments the designer
    // passes when it picks an icon's image.
    Form1->RVXDesigner1->OnGetImageIndex(Form1->RVXDesigner1, Timers.back()->ClassType(), Image);
    EXPECT_EQ(Image, 0) << "the icon shows the image list's timer picture";
    EXPECT_TRUE(Form1->RadioButton1->Checked()) << "back to None";

    // The next click selects instead of inserting again.
    ClickAt(Form2, {200, 440});
    EXPECT_EQ(TimersOfForm2().size(), TimersBefore + 1);
}

TEST_F(DemoSettingsRules, HidingTimersTakesTheirIconsAwayAtOnceAndShowingBringsThemBack) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Inserting new components"));
    ClickOn(Form1->RadioButton5);
    BringForm2Forward();
    ClickAt(Form2, {300, 440});
    TTimer* Timer = TimersOfForm2().back();
    ASSERT_NE(Engine()->FindIcon(Timer), nullptr);

    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Hidden classes"));
    // No RunUntilIdle follows the click, so the icon must be gone as soon as the click is handled.
    ClickOn(Form1->CheckBox14); // "TTimer"
    EXPECT_EQ(Engine()->FindIcon(Timer), nullptr);
    EXPECT_NE(Engine()->FindIcon(Form2->PopupMenu1), nullptr) << "other classes stay";
    ClickOn(Form1->CheckBox14);
    EXPECT_NE(Engine()->FindIcon(Timer), nullptr);
}

TEST_F(DemoSettingsRules, DraggingThePanelOverForm2TracesDragOverAndOneDrop) {
    ASSERT_TRUE(ClickTab(Form1->PageControl1, "Drag && Drop"));
    // The memo is cleared so the trace holds only this drag's events.
    Form1->Memo1->Lines()->Clear();
    Display.MoveTo(Form1->Panel1->ClientToScreen({20, 20}));
    Display.Press();
    // Dragging is true right after the press, with no movement yet, so the panel starts its drag
    // at once.
    ASSERT_TRUE(Form1->Panel1->Dragging());
    // A spot of Form2 that Form1 does not cover.
    const TPoint Over = Form2->ClientToScreen({340, 440});
    // Three moves: thirty pixels left of the spot, onto it, then two right and one down, so at
    // least two drag-over events reach Form2.
    Display.MoveTo({Over.X - 30, Over.Y});
    Display.MoveTo(Over);
    Display.MoveTo({Over.X + 2, Over.Y + 1});
    Display.Release();
    const TLines Trace = LinesOf(Form1->Memo1);
    const auto Overs = std::count_if(Trace.begin(), Trace.end(), [](const std::string& L) {
        return StartsWith(L, "OnDragOver: Panel1 -> ");
    });
    EXPECT_GE(Overs, 2);
    EXPECT_NE(std::find_if(Trace.begin(), Trace.end(),
                           [](const std::string& L) {
                               return L == "OnDragOver: Panel1 -> Form2 (X: 340, Y: 440)";
                           }),
              Trace.end());
    const auto Drops = std::count_if(Trace.begin(), Trace.end(), [](const std::string& L) {
        return StartsWith(L, "OnDragDrop: Panel1 -> ");
    });
    EXPECT_EQ(Drops, 1);
    // Over is Form2's client point 340,440 in screen coordinates, so the last move at +2,+1 drops
    // at client 342,441.
    EXPECT_EQ(Trace.back(), "OnDragDrop: Panel1 -> Form2 (X: 342, Y: 441)");
    EXPECT_TRUE(Errors.Messages.empty());
}
} // namespace
