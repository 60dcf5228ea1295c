// The page control's button styles: push buttons, or flat buttons parted by etched lines; a click
// on a button switches pages, the active page's button shows pressed, and the pages fill the
// control below the buttons without a frame.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsPageControl.h"

#include "win32/WinUser.h"

namespace {

class PageStyleScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Pages = Add<TPageControl>("Pages", {10, 10, 262, 130});
        for (const char* Name : {"First", "Second", "Third"}) {
            TTabSheet* Sheet = TTabSheet::Create(Form);
            Sheet->SetName(Name);
            Sheet->SetCaption(Name);
            Sheet->SetPageControl(Pages);
        }
        Pages->OnChange = Counter.Event();
        Display.RunUntilIdle();
    }
    TPoint Centre(Integer Index) {
        const TRect R = Pages->TabRect(Index);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    TPoint TopLeft(Integer Index) {
        const TRect R = Pages->TabRect(Index);
        return {R.Left, R.Top};
    }
    TPageControl* Pages = nullptr;
};

COLORREF Sys(int Index) {
    return GetSysColor(Index);
}

} // namespace

TEST_F(PageStyleScenario, ButtonStylesSwitchPagesOnClickAndShowTheActiveOnePressed) {
    struct TCase {
        TTabStyle Style;
        COLORREF PressedEdge, RaisedEdge, Separator;
    };
    const TCase Cases[] = {
        {tsButtons, Sys(COLOR_3DDKSHADOW), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNFACE)},
        {tsFlatButtons, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNFACE), Sys(COLOR_BTNSHADOW)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Style));
        Pages->SetStyle(Case.Style);
        Pages->SetActivePageIndex(0);
        Display.RunUntilIdle();
        Counter.Events.clear();

        ClickAt(Pages, Centre(2));
        EXPECT_EQ(Pages->ActivePageIndex(), 2);
        EXPECT_EQ(Counter.Events.size(), 1u);
        EXPECT_TRUE(IsWindowVisible(Pages->Pages(2)->Handle()));
        EXPECT_FALSE(IsWindowVisible(Pages->Pages(0)->Handle()));
        EXPECT_EQ(Pixel(Pages, TopLeft(2)), Case.PressedEdge);
        EXPECT_EQ(Pixel(Pages, TopLeft(0)), Case.RaisedEdge);
        // Between the first two buttons: an etched line for flat buttons, the face otherwise.
        const TRect First = Pages->TabRect(0);
        EXPECT_GT(Pages->TabRect(1).Left, First.Right);
        EXPECT_EQ(Pixel(Pages, {First.Right + 2, Centre(0).Y}), Case.Separator);

        // The page fills the control below the buttons: no frame around it.
        const TRect Page = Pages->Pages(2)->BoundsRect();
        EXPECT_EQ(Page.Left, 0);
        EXPECT_EQ(Page.Right, Pages->Width());
        EXPECT_EQ(Page.Bottom, Pages->Height());
        EXPECT_GT(Page.Top, First.Bottom);

        ClickAt(Pages, Centre(1));
        EXPECT_EQ(Pages->ActivePageIndex(), 1);
        EXPECT_EQ(Pixel(Pages, TopLeft(1)), Case.PressedEdge);
        EXPECT_EQ(Pixel(Pages, TopLeft(2)), Case.RaisedEdge);
    }
    // Back to tabs: the pages sit inside the frame again.
    Pages->SetStyle(tsTabs);
    Display.RunUntilIdle();
    EXPECT_EQ(Pages->Pages(1)->BoundsRect(), Pages->DisplayRect());
    EXPECT_EQ(Pages->DisplayRect().Left, 4);
    EXPECT_EQ(Pixel(Pages, {Pages->Width() - 1, Pages->Height() - 1}), Sys(COLOR_3DDKSHADOW));
}

TEST_F(StockScenario, PageControlStyleIsReadFromAndWrittenToFormText) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object Wizard: TPageControl
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    ActivePage = Welcome
    Style = tsFlatButtons
    object Welcome: TTabSheet
      Caption = 'Welcome'
      TabVisible = False
    end
    object Finish: TTabSheet
      Caption = 'Finish'
      TabVisible = False
    end
  end
end
)");
    auto* Wizard = dynamic_cast<TPageControl*>(Form->FindComponent("Wizard"));
    ASSERT_TRUE(Wizard);
    EXPECT_EQ(Wizard->Style(), tsFlatButtons);
    EXPECT_EQ(Wizard->ActivePageIndex(), 0);
    EXPECT_NE(SaveAsText(Form).find("Style = tsFlatButtons"), std::string::npos);
    Wizard->SetStyle(tsTabs);
    EXPECT_EQ(SaveAsText(Form).find("Style = ts"), std::string::npos)
        << "the default is not stored";
}
