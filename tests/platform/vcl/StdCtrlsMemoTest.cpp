// The memo driven through the headless backend: typing lines, scrolling with the wheel and the
// window's scroll bar, and which of Enter and Tab it keeps from the dialog it sits in.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include "WindowPointInput.h"

#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsMemo.h"

#include "win32/WinUser.h"

TEST_F(StockScenario, MemoTypesLinesAndScrolls) {
    auto* Memo = Add<TMemo>("Memo1", {10, 10, 210, 90});
    Memo->SetScrollBars(ssBoth);
    ClickAt(Memo, {10, 10});
    Display.TypeText("ab");
    Display.Key(VK_RETURN);
    Display.TypeText("cd");
    Display.Key(VK_LEFT);
    Display.Key(VK_RETURN);
    ASSERT_EQ(Memo->Lines()->Count(), 3);
    EXPECT_EQ(Memo->Lines()->Get(0), "ab");
    EXPECT_EQ(Memo->Lines()->Get(1), "c");
    EXPECT_EQ(Memo->Lines()->Get(2), "d");
    Display.Key(VK_HOME);
    Display.Key(VK_BACK);
    EXPECT_EQ(Memo->Lines()->Get(1), "cd");

    Memo->Lines()->BeginUpdate();
    for (int I = 0; I < 30; ++I)
        Memo->Lines()->Add("line " + std::to_string(I));
    Memo->Lines()->EndUpdate();
    EXPECT_EQ(Memo->TopLine(), 0);
    Display.MoveTo(Memo->ClientToScreen({50, 20}));
    Display.Wheel(-1);
    EXPECT_EQ(Memo->TopLine(), 3);
    // The down arrow of the vertical scroll bar: one line per click.
    const TPoint DownArrow{Memo->Width() - 10, Memo->Height() - 16 - 2 - 5};
    Display.MoveTo(WindowPointToScreen(Memo, DownArrow));
    Display.Click();
    EXPECT_EQ(Memo->TopLine(), 4);
    Memo->SetTopLine(1000);
    const Integer Last = Memo->Lines()->Count() - Memo->VisibleLineCount();
    EXPECT_EQ(Memo->TopLine(), Last);
    // The thumb follows the lines; dragging it to the top scrolls as it goes.
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    GetScrollInfo(Memo->Handle(), SB_VERT, &Info);
    EXPECT_EQ(Info.nPos, Last);
    EXPECT_EQ(static_cast<Integer>(Info.nPage), Memo->VisibleLineCount());
    // The thumb ends where the down arrow begins (above the horizontal bar).
    Display.MoveTo(WindowPointToScreen(Memo, {DownArrow.X, Memo->Height() - 2 - 16 - 16 - 3}));
    Display.Press();
    Display.MoveTo(WindowPointToScreen(Memo, {DownArrow.X, DownArrow.Y - 200}));
    EXPECT_EQ(Memo->TopLine(), 0);
    Display.Release();
    EXPECT_EQ(Memo->TopLine(), 0);
}

TEST_F(StockScenario, MemoBarsAndBorderAreTheWindowFrame) {
    auto* Memo = Add<TMemo>("Memo1", {10, 10, 210, 90});
    EXPECT_EQ(Memo->ClientWidth(), 200 - 4);
    Memo->SetScrollBars(ssVertical);
    Display.RunUntilIdle();
    EXPECT_EQ(Memo->ClientWidth(), 200 - 4 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(Memo->ClientHeight(), 80 - 4);
    // Nothing to scroll: the bar stays, with grey arrows.
    const TPoint UpArrowTip = WindowPointToScreen(Memo, {200 - 2 - 8, 2 + 7});
    EXPECT_EQ(Display.ScreenPixel(UpArrowTip), GetSysColor(COLOR_GRAYTEXT));
    Memo->SetBorderStyle(bsNone);
    Memo->SetScrollBars(ssNone);
    Display.RunUntilIdle();
    EXPECT_EQ(Memo->ClientWidth(), 200);
    EXPECT_EQ(Memo->ClientHeight(), 80);
}

namespace {
// A dialog as form files store it: a memo like the corpus's compiler options page, with a
// default and a cancel button and an edit after it in the tab order.
const char* const DialogForm = R"(object Form: TForm
  object Commands: TMemo
    Left = 8
    Top = 8
    Width = 200
    Height = 80
    ScrollBars = ssVertical
    TabOrder = 0
    WantReturns = False
  end
  object Next: TEdit
    Left = 8
    Top = 96
    Width = 100
    Height = 21
    TabOrder = 1
  end
  object OK: TButton
    Left = 220
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 2
  end
end
)";

struct TDialogKeyCase {
    const char* Name;
    bool WantReturns;
    bool WantTabs;
    UINT Key;
    char32_t Char;
    std::vector<std::string> Lines; // the memo's lines after the key
    bool ButtonClicked;
    bool FocusLeft;
};

class MemoDialogKeys : public StockScenario,
                       public ::testing::WithParamInterface<TDialogKeyCase> {};
} // namespace

TEST_P(MemoDialogKeys, EnterAndTabGoToTheMemoOnlyWhenItWantsThem) {
    const auto& C = GetParam();
    LoadText(DialogForm);
    auto* Memo = dynamic_cast<TMemo*>(Form->FindComponent("Commands"));
    auto* OK = dynamic_cast<TButton*>(Form->FindComponent("OK"));
    ASSERT_TRUE(Memo && OK);
    OK->OnClick = Counter.Event();
    Memo->SetWantReturns(C.WantReturns);
    Memo->SetWantTabs(C.WantTabs);
    Memo->Lines()->Add("ab");
    ClickAt(Memo, {40, 5}); // after "ab"
    ASSERT_TRUE(Memo->Focused());
    Display.Key(C.Key, C.Char);
    std::vector<std::string> Lines;
    for (Integer I = 0; I < Memo->Lines()->Count(); ++I)
        Lines.push_back(Memo->Lines()->Get(I));
    EXPECT_EQ(Lines, C.Lines);
    EXPECT_EQ(!Counter.Events.empty(), C.ButtonClicked);
    EXPECT_EQ(!Memo->Focused(), C.FocusLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoDialogKeys,
    ::testing::Values(
        TDialogKeyCase{"EnterMakesALine", true, false, VK_RETURN, U'\r', {"ab", ""}, false, false},
        TDialogKeyCase{"EnterWithoutWantReturnsClicksDefault",
                       false,
                       false,
                       VK_RETURN,
                       U'\r',
                       {"ab"},
                       true,
                       false},
        TDialogKeyCase{"TabMovesOn", true, false, VK_TAB, U'\t', {"ab"}, false, true},
        TDialogKeyCase{"TabTypedWithWantTabs", true, true, VK_TAB, U'\t', {"ab\t"}, false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(StockScenario, MemoKeysAreReadAndWrittenAsFormFilesStoreThem) {
    LoadText(DialogForm);
    auto* Memo = dynamic_cast<TMemo*>(Form->FindComponent("Commands"));
    ASSERT_NE(Memo, nullptr);
    EXPECT_FALSE(Memo->WantReturns());
    EXPECT_FALSE(Memo->WantTabs());
    Memo->SetWantTabs(true);
    std::string Text = SaveAsText(Form);
    EXPECT_NE(Text.find("WantReturns = False"), std::string::npos) << Text;
    EXPECT_NE(Text.find("WantTabs = True"), std::string::npos) << Text;
    // The defaults are not stored.
    Memo->SetWantReturns(true);
    Memo->SetWantTabs(false);
    Text = SaveAsText(Form);
    EXPECT_EQ(Text.find("WantReturns"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("WantTabs"), std::string::npos) << Text;
}
