// The keyboard on the design surface: Tab and Shift+Tab walk the components, Esc climbs to the
// parent, Ctrl+arrows move and Shift+arrows resize by one pixel, plain arrows select the nearest
// control in their direction, Delete and Ctrl+A.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"

namespace {
// Counts OnChange calls; tests compare with a count taken just before the key, so calls made
// during activation do not matter.
class TChangeCount : public TObject {
    RVX_CLASS(TChangeCount, TObject)
public:
    int Count = 0;
    void Change(TObject*) { ++Count; }
};

class Keyboard : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        // The handler is wired before Activate, so every change after activation is counted.
        Designer->OnChange = MakeEvent<&TChangeCount::Change>(&Changes);
        Activate();
    }
    // Holds the modifiers for this one key only, so no Shift or Ctrl stays down for the next step.
    void Press(UINT Key, TShiftState Shift = {}) {
        HoldKeys(Shift);
        Display.Key(Key);
        ReleaseKeys(Shift);
    }
    TChangeCount Changes;
};

TEST_F(Keyboard, TabWalksTheRootsComponentsAndWraps) {
    ClickOn(Button1);
    // The walk covers all of the form's components, nested ones too, in the cyclic order Panel1,
    // Button1, Edit1, Button2, Label1; five Tabs bring Button1 back, and Shift+Tab then steps
    // backwards past the start.
    const TLines Forward[] = {{"Edit1: TEdit"},
                              {"Button2: TButton"},
                              {"Label1: TLabel"},
                              {"Panel1: TPanel"},
                              {"Button1: TButton"}};
    for (const TLines& Expected : Forward) {
        Press(VK_TAB);
        EXPECT_EQ(SelectionLines(), Expected);
    }
    Press(VK_TAB, {ssShift});
    EXPECT_EQ(SelectionLines(), TLines{"Panel1: TPanel"});
    Press(VK_TAB, {ssShift});
    EXPECT_EQ(SelectionLines(), TLines{"Label1: TLabel"});
}

TEST_F(Keyboard, EscapeClimbsToTheRoot) {
    ClickOn(Button1);
    // Each Esc selects the parent, first Panel1 and then the form; the form has no parent, so it
    // stays selected.
    Press(VK_ESCAPE);
    EXPECT_EQ(SelectionLines(), TLines{"Panel1: TPanel"});
    Press(VK_ESCAPE);
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
    Press(VK_ESCAPE);
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
    // With only the root selected, plain arrows and Tab leave the selection on the root.
    Press(VK_RIGHT);
    Press(VK_TAB);
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
}

TEST_F(Keyboard, CtrlArrowsMoveShiftArrowsResizeOnePixelWithOneChangeEach) {
    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    ClickOn(Button2, {ssShift}); // another parent: dropped by the first key
    const int Before = Changes.Count;
    Press(VK_RIGHT, {ssCtrl});
    // Only Button2, the last one added, stays selected and moves from 16 to 17; Button1 keeps left
    // 8, and the whole key reports one change.
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    EXPECT_EQ(Button2->Left(), 17);
    EXPECT_EQ(Button1->Left(), 8);
    EXPECT_EQ(Changes.Count, Before + 1);

    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    // Button1 and Edit1 share Panel1, so both stay selected and move from top 8 to 9.
    Press(VK_DOWN, {ssCtrl});
    EXPECT_EQ(Button1->Top(), 9);
    EXPECT_EQ(Edit1->Top(), 9);
    Press(VK_LEFT, {ssShift});
    // Shift+Left narrows each by one: 80 to 79 and 90 to 89.
    EXPECT_EQ(Button1->Width(), 79);
    EXPECT_EQ(Edit1->Width(), 89);
    Press(VK_UP, TShiftState{ssShift, ssCtrl}); // Shift wins: resize
    // With Shift and Ctrl both held, the height goes from 25 to 24 and the top stays 9, so the key
    // resized rather than moved.
    EXPECT_EQ(Button1->Height(), 24);
    EXPECT_EQ(Button1->Top(), 9);
}

TEST_F(Keyboard, LockedControlsLeaveTheSelectionBeforeTheKeyActs) {
    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    Designer->LockComponent(Edit1, {lmNoMove});
    Press(VK_RIGHT, {ssCtrl});
    // Edit1 is dropped for its move lock; Button1 moves from 8 to 9 and Edit1 keeps 96.
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    EXPECT_EQ(Button1->Left(), 9);
    EXPECT_EQ(Edit1->Left(), 96);
    Designer->LockComponent(Button1, {lmNoResize});
    const int Before = Changes.Count;
    Press(VK_RIGHT, {ssShift});
    // Button1, the only one left, is locked against resizing, so the selection empties and no
    // change is reported.
    EXPECT_EQ(SelectionLines(), TLines{});
    EXPECT_EQ(Changes.Count, Before);
}

TEST_F(Keyboard, AWidthNeverGoesBelowZero) {
    ClickOn(Button2);
    Button2->SetWidth(1);
    Press(VK_LEFT, {ssShift});
    // From width 1 one step reaches 0, and the next step keeps it there.
    EXPECT_EQ(Button2->Width(), 0);
    Press(VK_LEFT, {ssShift});
    EXPECT_EQ(Button2->Width(), 0);
}

TEST_F(Keyboard, ArrowsSelectTheNearestControlInTheirDirection) {
    // Button1 (8,8 80x25) and Edit1 (96,8 90x21) share Panel1.
    ClickOn(Button1);
    Press(VK_RIGHT);
    EXPECT_EQ(SelectionLines(), TLines{"Edit1: TEdit"});
    Press(VK_LEFT);
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    Press(VK_UP); // nothing above it in the panel
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    // On the form: Panel1 lies above Button2.
    ClickOn(Button2);
    Press(VK_UP);
    EXPECT_EQ(SelectionLines(), TLines{"Panel1: TPanel"});
    Press(VK_DOWN); // Label1's corner is nearer to the middle of the panel's lower edge
    EXPECT_EQ(SelectionLines(), TLines{"Label1: TLabel"});
}

TEST_F(Keyboard, DeleteDeletesWhatLocksAllowAndCtrlAAddsEverything) {
    ClickOn(Button2);
    Press(VK_DELETE);
    EXPECT_EQ(Form->FindComponent("Button2"), nullptr);
    // Cleared because Button2 no longer exists.
    Button2 = nullptr;
    EXPECT_EQ(SelectionLines(), TLines{});
    ClickOn(Label1);
    Press('A', {ssCtrl});
    // Ctrl+A keeps the current selection first and appends the other components; the deleted
    // Button2 and the root are not among them.
    EXPECT_EQ(SelectionLines(),
              (TLines{"Label1: TLabel", "Panel1: TPanel", "Button1: TButton", "Edit1: TEdit"}));
}
} // namespace
