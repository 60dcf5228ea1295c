// "Activate designer" makes Form2 a design surface: clicks select its controls, the list of
// selected controls follows, and the buttons of the "Main" page act on the designer.
#include "DemoFixture.h"

#include "designer/engine/Engine.h"

namespace {
using TLines = std::vector<std::string>;

// Adds designer activation and a reader for the selection list to the demo fixture.
class DemoDesigner : public DemoScenario {
protected:
    void Activate() {
        ClickOn(Form1->Button1);
        // An ASSERT here returns only from Activate, not from the test; the test goes on after a
        // failed activation.
        ASSERT_TRUE(Form1->RVXDesigner1->Active());
    }
    // Memo2 holds one "Name: Class" line per selected component.
    TLines Selected() { return LinesOf(Form1->Memo2); }
};

TEST_F(DemoDesigner, TheDesignerComponentIsReadFromTheFormFile) {
    TRVXDesigner* D = Form1->RVXDesigner1;
    ASSERT_NE(D, nullptr);
    EXPECT_EQ(D->Selection(), Form1->Selection);
    EXPECT_EQ(D->Module(), Form1->Module);
    EXPECT_EQ(D->PopupMenu(), Form1->PopupMenu1);
    EXPECT_EQ(D->NonvisualComponentImages(), Form1->ImageList1);
    EXPECT_EQ(D->ClipboardFormat(), "Gantry Library designer components");
    EXPECT_EQ(D->ComponentCaptionsFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(D->ComponentCaptionsFont()->Height(), -12);
    EXPECT_EQ(D->AllComponents(), nullptr);
    EXPECT_TRUE(D->OnChange.Assigned());
    EXPECT_TRUE(D->OnDragOver.Assigned());
    // TMenuItem must be the first hidden class.
    EXPECT_EQ(D->HiddenClasses()->IndexOf(TMenuItem::StaticClass()), 0);
}

TEST_F(DemoDesigner, ClicksOnForm2FillTheListOfSelectedControls) {
    Activate();
    EXPECT_TRUE(Form2->ComponentState().Contains(csDesigning));
    // A click on a free spot selects the form itself.
    ClickAt(Form2, {300, 440});
    EXPECT_EQ(Selected(), TLines{"Form2: TForm2"});
    // A plain click replaces the selection, so this leaves only Edit1 selected; the Shift-clicks
    // then act on that.
    ClickOn(Form2->Button3);
    ClickOn(Form2->Edit1);
    Display.KeyDown(VK_SHIFT);
    ClickOn(Form2->Button3);
    ClickOn(Form2->Edit1);
    Display.KeyUp(VK_SHIFT);
    // Shift-clicks toggle: Button3 joins Edit1, then Edit1 leaves.
    EXPECT_EQ(Selected(), TLines{"Button3: TButton"});
    const TLines Trace = LinesOf(Form1->Memo1);
    // At least four, because each of the four clicks changes the selection.
    EXPECT_GE(std::count(Trace.begin(), Trace.end(), "OnChangeSelection"), 4);
}

TEST_F(DemoDesigner, SelectAllClearSelectionAndDeactivate) {
    ClickOn(Form1->Button4); // nothing while inactive
    EXPECT_EQ(Selected(), TLines{});
    Activate();
    ClickOn(Form1->Button4);
    const TLines All = Selected();
    ASSERT_FALSE(All.empty());
    // Select all lists Image1 first.
    EXPECT_EQ(All.front(), "Image1: TImage");
    EXPECT_NE(std::find(All.begin(), All.end(), "Button3: TButton"), All.end());
    EXPECT_NE(std::find(All.begin(), All.end(), "PopupMenu1: TPopupMenu"), All.end())
        << "the demo starts with the icons of non-visual components shown";
    // CheckBox11 turns off the icons of non-visual components, so select all no longer picks
    // PopupMenu1.
    ClickOn(Form1->CheckBox11); // icons off: nothing to select them by
    ClickOn(Form1->Button4);
    const TLines Visible = Selected();
    EXPECT_EQ(std::find(Visible.begin(), Visible.end(), "PopupMenu1: TPopupMenu"), Visible.end());
    // Memo1 is emptied so that the check below sees only the events caused by clearing the
    // selection: exactly one OnChangeSelection.
    Form1->Memo1->Clear();
    ClickOn(Form1->Button3);
    EXPECT_EQ(Selected(), TLines{});
    EXPECT_EQ(LinesOf(Form1->Memo1), TLines{"OnChangeSelection"});
    // Button2 deactivates the designer, which must also drop csDesigning from Form2.
    ClickOn(Form1->Button2);
    EXPECT_FALSE(Form1->RVXDesigner1->Active());
    EXPECT_FALSE(Form2->ComponentState().Contains(csDesigning));
    Activate(); // the whole activation again
    ClickOn(Form2->Button2);
    EXPECT_EQ(Selected(), TLines{"Button2: TButton"});
}

TEST_F(DemoDesigner, ClosingForm2WhileDesigningHidesIt) {
    Activate();
    SendMessage(Form2->Handle(), WM_CLOSE, 0, 0);
    // SendMessage only delivers WM_CLOSE; running until idle lets whatever the close posts finish
    // before visibility is checked.
    Display.RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(Form2->Handle()));
    EXPECT_TRUE(Form1->RVXDesigner1->Active());
    ClickOn(Form1->Button1); // already active: nothing happens
    EXPECT_TRUE(Form1->RVXDesigner1->Active());
}
} // namespace
