// OnMouseEnter and OnMouseLeave as the pointer moves through the real message path: between
// sibling buttons, onto the children of a panel, over graphic controls, off the form and while
// the mouse is captured; and the flat speed button that shows its edge only while hovered.
#include "StockControlsFixture.h"

#include "vcl/ButtonsSpeedButton.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsLabel.h"

#include "win32/WinGdi.h"

#include <map>

namespace {
// "+Name" when the pointer comes over a control, "-Name" when it leaves.
struct THoverLog : TObject {
    // Each entry is "+" or "-" followed by the sender's Name, in the order the events arrive, so a
    // test can compare a whole sequence at once; tests clear it to keep only what later moves
    // cause.
    std::vector<std::string> Lines;
    void Entered(TObject* Sender) { Lines.push_back("+" + Named(Sender)); }
    void Left(TObject* Sender) { Lines.push_back("-" + Named(Sender)); }
    // The cast relies on every sender being a component; only controls are given to Watch here,
    // and their Name is what the log records.
    static std::string Named(TObject* Sender) { return dynamic_cast<TComponent*>(Sender)->Name(); }
    // Both events of every watched control go to this one log, so entries from different controls
    // interleave in a single list in arrival order.
    void Watch(TControl* C) {
        C->OnMouseEnter = MakeEvent<&THoverLog::Entered>(this);
        C->OnMouseLeave = MakeEvent<&THoverLog::Left>(this);
    }
};

// The form holds two buttons, two flat speed buttons and a panel with a button and a label.
class HoverScenario : public StockScenario {
protected:
    // The two speed buttons sit straight on the form, so the form stays under the pointer while
    // they are hovered; the label's AutoSize is off so it keeps the bounds it is given inside the
    // panel.
    void SetUp() override {
        StockScenario::SetUp();
        Add<TButton>("ButtonA", {10, 10, 90, 35});
        Add<TButton>("ButtonB", {100, 10, 180, 35});
        Add<TSpeedButton>("Speed1", {10, 50, 40, 75})->SetFlat(true);
        Add<TSpeedButton>("Speed2", {50, 50, 80, 75})->SetFlat(true);
        auto* Panel = Add<TPanel>("Panel", {200, 10, 400, 200});
        Add<TButton>("ButtonIn", {10, 10, 90, 35}, Panel);
        Add<TLabel>("LabelIn", {10, 60, 90, 80}, Panel)->SetAutoSize(false);
        // The form itself is watched too, so moving from it onto a windowed child logs "-Form",
        // which the path cases expect.
        for (const char* Name :
             {"Form", "ButtonA", "ButtonB", "Speed1", "Speed2", "Panel", "ButtonIn", "LabelIn"})
            Hover.Watch(Control(Name));
        // Handles the messages left from building the form before any test moves the pointer, so
        // the log starts from the first move.
        Display.RunUntilIdle();
    }
    // "Form" names the form itself, which FindComponent on the form does not return; any other
    // name is looked up among the form's components and gives null if absent or not a control.
    TControl* Control(const std::string& Name) {
        return Name == "Form" ? Form : dynamic_cast<TControl*>(Form->FindComponent(Name));
    }
    // The middle of a control, a bare spot of the form or panel, or off the form.
    TPoint Where(const std::string& Spot) {
        if (Spot == "off")
            return {900, 900};
        // Both bare spots miss every child: (150, 250) of the form lies below all of them, and
        // (150, 150) of the panel lies right of and below ButtonIn and LabelIn.
        if (Spot == "Form")
            return Form->ClientToScreen({150, 250});
        if (Spot == "Panel")
            return Control("Panel")->ClientToScreen({150, 150});
        // Any other spot is a control's name and gives its centre; ButtonA, 80 by 25, gives client
        // point (40, 12) by integer division, then turned into screen coordinates.
        TControl* C = Control(Spot);
        return C->ClientToScreen({C->Width() / 2, C->Height() / 2});
    }
    // One MoveTo per spot, in order, so each step of the path gets its own enter and leave
    // handling.
    void MoveOver(std::initializer_list<const char*> Path) {
        for (const char* Spot : Path)
            Display.MoveTo(Where(Spot));
    }

    THoverLog Hover;
};

// Name labels the generated test, Path lists spots for Where, and Want is the whole log expected
// after walking it.
struct TPathCase {
    const char* Name;
    std::vector<const char*> Path;
    std::vector<std::string> Want;
};

class HoverPathTest : public HoverScenario, public ::testing::WithParamInterface<TPathCase> {};

TEST_P(HoverPathTest, EnterAndLeaveFollowThePointer) {
    for (const char* Spot : GetParam().Path)
        Display.MoveTo(Where(Spot));
    EXPECT_EQ(Hover.Lines, GetParam().Want);
}

// Worked case: in OntoThePanelsChildren, going from ButtonIn onto LabelIn logs "-ButtonIn", then
// "+Panel" and "+LabelIn", since the panel keeps the pointer under a label; moving off then ends
// with "-LabelIn", "-Panel". A path that starts "off" logs nothing for that step.
INSTANTIATE_TEST_SUITE_P(
    Paths, HoverPathTest,
    ::testing::Values(TPathCase{"BetweenSiblingButtons",
                                {"Form", "ButtonA", "ButtonB", "off"},
                                {"+Form", "-Form", "+ButtonA", "-ButtonA", "+ButtonB", "-ButtonB"}},
                      // The form keeps the pointer while it is over a graphic control.
                      TPathCase{"OverGraphicControls",
                                {"Form", "Speed1", "Speed2", "Form", "off"},
                                {"+Form", "+Speed1", "-Speed1", "+Speed2", "-Speed2", "-Form"}},
                      TPathCase{"OntoThePanelsChildren",
                                {"Form", "Panel", "ButtonIn", "LabelIn", "off"},
                                {"+Form", "-Form", "+Panel", "-Panel", "+ButtonIn", "-ButtonIn",
                                 "+Panel", "+LabelIn", "-LabelIn", "-Panel"}},
                      TPathCase{"StraightFromAGraphicControlOntoAWindow",
                                {"off", "Speed1", "ButtonA", "Speed1"},
                                {"+Form", "+Speed1", "-Speed1", "-Form", "+ButtonA", "-ButtonA",
                                 "+Form", "+Speed1"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// While a button is held the captured control hears no enter or leave at all; its single leave
// comes at the release, and only if the pointer is then outside it.
TEST_F(HoverScenario, ACapturedControlHearsOfTheLeaveOnlyWhenTheButtonIsReleasedOutside) {
    MoveOver({"Speed1"});
    Display.Press();
    // Cleared after the press so only entries caused by moves with the button held are compared.
    Hover.Lines.clear();
    MoveOver({"Speed2", "Form"});
    EXPECT_TRUE(Hover.Lines.empty()) << "the speed button holds the mouse";
    Display.Release();
    EXPECT_EQ(Hover.Lines, (std::vector<std::string>{"-Speed1"}));

    MoveOver({"ButtonA"});
    Display.Press();
    Hover.Lines.clear();
    MoveOver({"off", "ButtonA"});
    EXPECT_TRUE(Hover.Lines.empty()) << "back inside before the release";
    MoveOver({"off"});
    Display.Release();
    EXPECT_EQ(Hover.Lines, (std::vector<std::string>{"-ButtonA"}));
}

// Each control is freed while the pointer is on it; the later moves must log only live controls,
// with no leave for Speed1 or ButtonA.
TEST_F(HoverScenario, FreeingTheHoveredControlsLeavesNothingDangling) {
    MoveOver({"Speed1"});
    Control("Speed1")->Free();
    MoveOver({"ButtonA"});
    Control("ButtonA")->Free();
    Hover.Lines.clear();
    MoveOver({"Speed2", "off"});
    // "+Form" comes first because the last hovered window, ButtonA, is gone, so the pointer enters
    // the form afresh.
    EXPECT_EQ(Hover.Lines, (std::vector<std::string>{"+Form", "+Speed2", "-Speed2", "-Form"}));
}

// Corner and FarCorner are the top-left and bottom-right pixels of the button, where a raised edge
// draws light and dark respectively, while a flat unhovered button shows plain face there.
TEST_F(HoverScenario, FlatSpeedButtonShowsItsRaisedEdgeOnlyWhileHovered) {
    auto* Speed = dynamic_cast<TSpeedButton*>(Control("Speed1"));
    const TPoint Corner{0, 0}, FarCorner{Speed->Width() - 1, Speed->Height() - 1};
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(Pixel(Speed, Corner), Face);
    MoveOver({"Speed1"});
    EXPECT_TRUE(Speed->Hot());
    EXPECT_EQ(Pixel(Speed, Corner), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Speed, FarCorner), GetSysColor(COLOR_BTNSHADOW));
    MoveOver({"Speed2"});
    EXPECT_EQ(Pixel(Speed, Corner), Face);
    EXPECT_EQ(Pixel(Speed, FarCorner), Face);
    EXPECT_EQ(Pixel(Control("Speed2"), {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    MoveOver({"off"});
    EXPECT_EQ(Pixel(Control("Speed2"), {0, 0}), Face);

    // Disabled, the button must neither become Hot nor draw its edge when the pointer comes over
    // it.
    Speed->SetEnabled(false);
    MoveOver({"Speed1"});
    EXPECT_FALSE(Speed->Hot());
    EXPECT_EQ(Pixel(Speed, Corner), Face) << "a disabled button stays flat";
}

// Looks the events up in each class's published properties, so a form file can name them;
// FindPropInfo giving null means the event is not published, and tkMethod marks an event-typed
// property.
TEST(HoverEventsPublished, StockControlsOfferEnterAndLeaveToFormFiles) {
    RegisterStockControls();
    for (TClass C : {TButton::StaticClass(), TLabel::StaticClass(), TPanel::StaticClass(),
                     TSpeedButton::StaticClass()})
        for (const char* Event : {"OnMouseEnter", "OnMouseLeave"}) {
            auto Info = C->FindPropInfo(Event);
            ASSERT_NE(Info, nullptr) << C->ClassName() << "." << Event;
            EXPECT_EQ(Info->PropType->Kind, tkMethod);
        }
}
} // namespace
