// Clicks, double-clicks, keys and the wheel reach controls through the real message path in the
// order the platform gives them; graphic controls get their mouse input from their parent.
#include "VclScenarioFixture.h"

// MoveTo takes a point relative to Box, and the log reports that same 5,6 back, so positions reach
// the control in its own client coordinates. Click is logged between the press and the release.
TEST_F(VclScenario, ClickGivesDownClickUpInClientCoordinates) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    MoveTo(Box, {5, 6});
    Display.Click();
    EXPECT_EQ(Log, (TLog{"Box:MouseDown L 5,6", "Box:Click", "Box:MouseUp L 5,6"}));
}

// Box is 100 pixels wide (20 to 120), so x 150 lies outside it. The release still arrives with
// that outside coordinate, but no Click is logged because the button went up off the control.
TEST_F(VclScenario, ReleaseOutsideTheControlIsNoClick) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    MoveTo(Box, {5, 6});
    Display.Press();
    MoveTo(Box, {150, 6}); // the capture keeps the messages with the control
    Display.Release();
    EXPECT_EQ(Log, (TLog{"Box:MouseDown L 5,6", "Box:MouseUp L 150,6"}));
}

// The second press carries the "dbl" mark and is preceded by DblClick. A second Click never
// appears, so only the first press and release pair produces a Click.
TEST_F(VclScenario, DoubleClickOrder) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    MoveTo(Box, {7, 8});
    Display.DoubleClick();
    EXPECT_EQ(Log, (TLog{"Box:MouseDown L 7,8", "Box:Click", "Box:MouseUp L 7,8", "Box:DblClick",
                         "Box:MouseDown L dbl 7,8", "Box:MouseUp L 7,8"}));
}

TEST_F(VclScenario, RightClickHasNoClickEvent) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    MoveTo(Box, {1, 2});
    Display.Click(TMouseButton::Right);
    EXPECT_EQ(Log, (TLog{"Box:MouseDown R 1,2", "Box:MouseUp R 1,2"}));
}

// CN_KEYDOWN and KeyDown log the virtual key code (65 for 'A'), while KeyPress logs the character
// U'a' that the key produced.
TEST_F(VclScenario, KeyNotificationPrecedesTheKeyAndCanConsumeIt) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    Box->SetFocus();
    Display.RunUntilIdle();
    ASSERT_TRUE(Box->Focused());
    Display.Key('A', U'a');
    EXPECT_EQ(Log, (TLog{"Box:CN_KEYDOWN 65", "Box:KeyDown 65", "Box:KeyPress a"}));

    Log.clear();
    Box->CNKeyDownAnswer = 1; // used: neither the key message nor its character follow
    Display.Key('B', U'b');
    EXPECT_EQ(Log, (TLog{"Box:CN_KEYDOWN 66"}));
}

// The mouse rests over Other, yet the wheel goes to the focused Box. One step of -1 is logged as
// -120, so each wheel step is scaled by 120.
TEST_F(VclScenario, WheelGoesToTheFocusedControl) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    auto* Other = Add<TLoggingWinControl>("Other", {200, 30, 300, 90});
    Box->SetFocus();
    MoveTo(Other, {5, 5});
    Display.Wheel(-1);
    EXPECT_EQ(Log, (TLog{"Box:Wheel -120"}));
}

// Upper is added after Lower, so it lies above Lower where the two overlap. Panel point 55,45
// minus Upper's origin 50,40 gives 5,5. Panel point 25,25 minus Lower's origin 20,20 also gives
// 5,5.
TEST_F(VclScenario, GraphicControlsGetMouseInputThroughTheirParent) {
    auto* Panel = Add<TLoggingWinControl>("Panel", {10, 10, 210, 160});
    auto* Lower = Add<TLoggingGraphic>("Lower", {20, 20, 80, 60}, Panel);
    auto* Upper = Add<TLoggingGraphic>("Upper", {50, 40, 110, 90}, Panel);
    (void)Lower;
    MoveTo(Panel, {55, 45}); // where both overlap: the upper one gets it
    Display.Click();
    MoveTo(Panel, {25, 25});
    Display.Click();
    MoveTo(Panel, {150, 120}); // no graphic child there: the panel itself
    Display.Click();
    EXPECT_EQ(Log, (TLog{"Upper:MouseDown L 5,5", "Upper:Click", "Upper:MouseUp L 5,5",
                         "Lower:MouseDown L 5,5", "Lower:Click", "Lower:MouseUp L 5,5",
                         "Panel:MouseDown L 150,120", "Panel:Click", "Panel:MouseUp L 150,120"}));
    // A graphic control's client origin maps to the parent's point at the control's own top-left
    // (50,40), so the graphic control has no window of its own.
    EXPECT_EQ(Upper->ClientToScreen({0, 0}), Panel->ClientToScreen({50, 40}));
}

// Label starts at 20,20 in Panel, so the release at Panel point 150,120 reaches Label as 130,100.
// Capture is set by the press and cleared by the release.
TEST_F(VclScenario, CapturedGraphicControlKeepsTheMouseUntilRelease) {
    auto* Panel = Add<TLoggingWinControl>("Panel", {10, 10, 210, 160});
    auto* Label = Add<TLoggingGraphic>("Label", {20, 20, 80, 60}, Panel);
    MoveTo(Label, {2, 3});
    Display.Press();
    EXPECT_EQ(GetCaptureControl(), Label);
    MoveTo(Panel, {150, 120});
    Display.Release();
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(Log, (TLog{"Label:MouseDown L 2,3", "Label:MouseUp L 130,100"}));
}
