// The list of selected controls, the event trace with its Clear button, the module's name events
// and the context menu's handlers that work on the selection.
#include "DemoFixture.h"

#include "vcl/MenusSession.h"

namespace {
using DemoTrace = DemoScenario;
using TLines = std::vector<std::string>;

// Memo2 is rewritten with one "Name: Class" line per selected component, while Memo1 gains one
// OnChangeSelection line per change.
TEST_F(DemoTrace, SelectionChangesRewriteTheSelectedListAndTraceEachChange) {
    Form1->Selection->Add(Form2);
    EXPECT_EQ(LinesOf(Form1->Memo2), TLines{"Form2: TForm2"});
    EXPECT_EQ(LinesOf(Form1->Memo1), TLines{"OnChangeSelection"});

    Form1->Selection->SetOne(Form2->Button3);
    Form1->Selection->Add(Form2->Edit1);
    EXPECT_EQ(LinesOf(Form1->Memo2), (TLines{"Button3: TButton", "Edit1: TEdit"}));

    Form1->Selection->Clear();
    EXPECT_EQ(LinesOf(Form1->Memo2), TLines{});
    // Add, SetOne, Add and Clear make four changes, so there are four trace lines, and the list is
    // empty after Clear.
    EXPECT_EQ(LinesOf(Form1->Memo1), TLines(4, "OnChangeSelection"));
}

TEST_F(DemoTrace, ClearEmptiesTheTraceAndALongTraceShowsItsLastLine) {
    for (int I = 0; I < 20; ++I)
        Form1->Trace("line " + std::to_string(I));
    TMemo* Memo = Form1->Memo1;
    EXPECT_GT(Memo->TopLine(), 0);
    EXPECT_GE(Memo->TopLine() + Memo->VisibleLineCount(), 20) << "the last line is out of view";

    ClickOn(Form1->Button5);
    EXPECT_EQ(LinesOf(Memo), TLines{});
}

// GetUniqueCompName gives "Button1" for "TButton". The name with a space is turned down with no
// trace line, so only "OkButton" is traced as ValidateCompName.
TEST_F(DemoTrace, ModuleNameEventsAreTracedOnceTheModuleHasItsRoot) {
    ClickOn(Form1->Button1); // "Activate designer" gives the module its root
    ASSERT_EQ(Form1->Module->Root(), Form2);
    EXPECT_EQ(Form1->Module->GetUniqueCompName("TButton"), "Button1");
    TRVXString Message;
    EXPECT_FALSE(Form1->Module->IsValidCompName(Form2->Button3, "Ok Button", Message));
    EXPECT_TRUE(Form1->Module->IsValidCompName(Form2->Button3, "OkButton", Message));
    EXPECT_EQ(LinesOf(Form1->Memo1), (TLines{"GetUniqueCompName: (ABaseName: TButton)",
                                             "ValidateCompName: (AName: OkButton)"}));
}

// Opens Form1's context menu as the designer does and clicks one of its items.
class DemoContextMenu : public DemoScenario {
protected:
    // The queue is drained so the menu is open before its item rectangle is read; an empty
    // rectangle means the item is not on screen. The item is clicked at its centre, and the menu
    // must have closed.
    void Choose(TMenuItem* Item) {
        Form1->PopupMenu1->Popup(700, 300);
        Display.RunUntilIdle();
        TRect R = OpenMenuItemRect(Item);
        ASSERT_FALSE(R.IsEmpty()) << Item->Caption();
        Display.MoveTo({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        Display.Click();
        EXPECT_FALSE(Form1->PopupMenu1->IsOpen());
    }
};

// For zero, one and two selected components, the seven lock items are enabled only when exactly
// one is selected, and none is checked. The menu is closed before the next round opens it again.
TEST_F(DemoContextMenu, LockItemsAreEnabledForExactlyOneSelectedItem) {
    TMenuItem* const Locks[] = {Form1->Nodelete1,   Form1->NoMove1, Form1->Noresize1,
                                Form1->Noinsertin1, Form1->Nocopy1, Form1->lmCustom11,
                                Form1->lmCustom21};
    for (int Count : {0, 1, 2}) {
        SCOPED_TRACE(Count);
        Form1->Selection->Clear();
        if (Count > 0)
            Form1->Selection->Add(Form2->Button3);
        if (Count > 1)
            Form1->Selection->Add(Form2->Edit1);
        Form1->PopupMenu1->Popup(700, 300);
        Display.RunUntilIdle();
        for (TMenuItem* Item : Locks) {
            EXPECT_EQ(Item->Enabled(), Count == 1) << Item->Caption();
            EXPECT_FALSE(Item->Checked()) << Item->Caption();
        }
        Form1->PopupMenu1->CloseMenu();
        Display.RunUntilIdle();
    }
}

// PopupMenu1 is selected with the two controls; CheckBox1 is not selected and must keep its
// Visible and Enabled values.
TEST_F(DemoContextMenu, VisibleAndEnabledItemsChangeTheSelectedControlsOnly) {
    Form1->Selection->Add(Form2->Button3);
    Form1->Selection->Add(Form2->PopupMenu1); // not a control: skipped
    Form1->Selection->Add(Form2->Edit1);
    Choose(Form1->SetVisibletoFalse1);
    EXPECT_FALSE(Form2->Button3->Visible());
    EXPECT_FALSE(Form2->Edit1->Visible());
    EXPECT_TRUE(Form2->CheckBox1->Visible());
    Choose(Form1->SetVisibletoTrue1);
    EXPECT_TRUE(Form2->Button3->Visible());
    EXPECT_TRUE(Form2->Edit1->Visible());
    Choose(Form1->SetEnabledtoFalse1);
    EXPECT_FALSE(Form2->Button3->Enabled());
    EXPECT_FALSE(Form2->Edit1->Enabled());
    EXPECT_TRUE(Form2->CheckBox1->Enabled());
    Choose(Form1->SetEnabledtoTrue1);
    EXPECT_TRUE(Form2->Button3->Enabled());
}
} // namespace
