// A right click leaves nothing behind: the next left click, wherever it lands, acts at once.
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrlsButtons.h"

#include "win32/WinUser.h"

namespace {
class RightClickScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Box = Add<TCheckBox>("Box", {10, 10, 120, 27});
        Button = Add<TButton>("Button", {10, 40, 90, 65});
        Panel = Add<TPanel>("Panel", {200, 10, 380, 120});
        Button->OnClick = Counter.Event();
        Form->OnClick = Counter.Event();
    }
    // Each point lies inside its control; any other name gives (60, 200) of the form, below all
    // three controls.
    TPoint Spot(const std::string& Where) {
        if (Where == "Box")
            return Box->ClientToScreen({5, 8});
        if (Where == "Button")
            return Button->ClientToScreen({20, 10});
        if (Where == "Panel")
            return Panel->ClientToScreen({30, 30});
        return Form->ClientToScreen({60, 200}); // an empty area of the form
    }
    void ClickOn(const std::string& Where, TMouseButton Button = TMouseButton::Left) {
        Display.MoveTo(Spot(Where));
        Display.Click(Button);
    }

    TCheckBox* Box = nullptr;
    TButton* Button = nullptr;
    TPanel* Panel = nullptr;
};
} // namespace

// After a right click on each target, three different left clicks must each act on their own: the
// check box toggles, the button alone fires OnClick, and the form alone fires OnClick.
TEST_F(RightClickScenario, TheFirstLeftClickAfterARightClickActs) {
    const char* RightOn[] = {"Box", "Button", "Panel", "Form"};
    for (const char* Right : RightOn) {
        SCOPED_TRACE(std::string("right click on ") + Right);
        ClickOn(Right, TMouseButton::Right);
        // The right click must not leave the mouse captured, or the next left click would go to
        // the wrong window.
        EXPECT_EQ(GetCapture(), nullptr);

        bool WasChecked = Box->Checked();
        ClickOn("Box");
        EXPECT_NE(Box->Checked(), WasChecked);

        ClickOn(Right, TMouseButton::Right);
        Counter.Events.clear();
        ClickOn("Button");
        // Both OnClick handlers feed Counter, so a list of just "Button" also shows the form did
        // not fire.
        EXPECT_EQ(Counter.Events, std::vector<std::string>{"Button"});

        ClickOn(Right, TMouseButton::Right);
        Counter.Events.clear();
        ClickOn("Form");
        EXPECT_EQ(Counter.Events, std::vector<std::string>{"Form"});
    }
}

// Left pressed first, then right pressed and released while left is still held; the capture must
// outlast the right release.
TEST_F(RightClickScenario, ABothButtonsPressKeepsTheCaptureUntilTheLastRelease) {
    Display.MoveTo(Spot("Button"));
    Display.Press();
    Display.Press(TMouseButton::Right);
    Display.Release(TMouseButton::Right);
    EXPECT_EQ(GetCapture(), Button->Handle()); // the left button still drags the button
    Display.MoveTo(Spot("Panel"));
    Display.Release();
    EXPECT_EQ(GetCapture(), nullptr);
    // The left release lands over the panel, outside the button, so the button reports no click.
    EXPECT_TRUE(Counter.Events.empty()); // released outside: no click
}

// The popup is opened by a right click and dismissed with Escape before the left click is tried.
TEST_F(RightClickScenario, AContextMenuClosedByEscapeLeavesTheNextClickWhole) {
    auto* Menu = TPopupMenu::Create(Form);
    auto* Item = TMenuItem::Create(Menu);
    Item->SetCaption("Item");
    Menu->Items()->Add(Item);
    Form->SetPopupMenu(Menu);
    ClickOn("Form", TMouseButton::Right);
    ASSERT_TRUE(Menu->IsOpen());
    Display.Key(VK_ESCAPE);
    ASSERT_FALSE(Menu->IsOpen());
    bool WasChecked = Box->Checked();
    ClickOn("Box");
    EXPECT_NE(Box->Checked(), WasChecked);
}
