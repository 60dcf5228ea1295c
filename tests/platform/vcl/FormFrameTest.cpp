// A form's frame in a person's hands: its Constraints limit sizing by the border, WindowState
// follows the caption's buttons and a double click on the caption, and the system menu's icon
// opens the menu whose choices run as window commands.
#include "VclScenarioFixture.h"

#include "vcl/ControlsMargins.h"
#include "vcl/Menus.h"
#include "vcl/MenusSession.h"

#include "win32/Windows.h"

namespace {
// The form is sizeable at (100, 100), 400 x 300: its frame is 4 wide, the caption's middle row
// 12 below the window's top.
constexpr int CaptionRow = 12;

class FormFrame : public VclScenario {
protected:
    TPoint OnWindow(int X, int Y) const {
        RECT R;
        GetWindowRect(Form->Handle(), &R);
        return {R.Left + X, R.Top + Y};
    }
    int WindowWidth() const {
        RECT R;
        GetWindowRect(Form->Handle(), &R);
        return R.Width();
    }
    void ClickAt(TPoint Screen) {
        Display.MoveTo(Screen);
        Display.Click();
    }
    TMenuItem* OpenItem(WPARAM Command) const {
        TMenu* Menu = OpenMenuOf();
        if (!Menu)
            return nullptr;
        for (int I = 0; I < Menu->Items()->Count(); ++I)
            if (WPARAM(Menu->Items()->Items(I)->Tag()) == Command)
                return Menu->Items()->Items(I);
        return nullptr;
    }
};

TEST_F(FormFrame, ConstraintsLimitSizingByTheBorder) {
    Form->Constraints()->SetMaxWidth(450);
    Form->Constraints()->SetMinHeight(250);
    const TPoint Corner = OnWindow(398, 298);
    Display.Drag(Corner, {Corner.X + 200, Corner.Y + 200});
    EXPECT_EQ(Form->Width(), 450);
    EXPECT_EQ(Form->Height(), 500);
    const TPoint Bottom = OnWindow(200, Form->Height() - 2);
    Display.Drag(Bottom, {Bottom.X, Bottom.Y - 400});
    EXPECT_EQ(Form->Height(), 250);
}

TEST_F(FormFrame, WindowStateFollowsTheCaptionButtonsAndTheCaption) {
    ClickAt(OnWindow(WindowWidth() - 4 - 39, CaptionRow)); // minimise
    EXPECT_EQ(Form->WindowState(), wsMinimized);
    SendMessage(Form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(Form->WindowState(), wsNormal);
    Display.MoveTo(OnWindow(150, CaptionRow));
    Display.DoubleClick();
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    EXPECT_EQ(WindowWidth(), THeadlessBackend::DefaultScreen.cx);
    ClickAt(OnWindow(WindowWidth() - 4 - 24, CaptionRow)); // restore
    EXPECT_EQ(Form->WindowState(), wsNormal);
    EXPECT_EQ(WindowWidth(), 400);
}

TEST_F(FormFrame, TheSystemMenuOffersWhatTheStateAllowsAndRunsTheChoice) {
    ClickAt(OnWindow(11, CaptionRow));
    ASSERT_NE(OpenMenuOf(), nullptr) << "no system menu";
    ASSERT_NE(OpenItem(SC_RESTORE), nullptr);
    EXPECT_FALSE(OpenItem(SC_RESTORE)->Enabled());
    TMenuItem* Maximize = OpenItem(SC_MAXIMIZE);
    ASSERT_NE(Maximize, nullptr);
    EXPECT_TRUE(Maximize->Enabled());
    const TRect Item = OpenMenuItemRect(Maximize);
    ClickAt({Item.Left + 5, Item.Top + Item.Height() / 2});
    EXPECT_EQ(OpenMenuOf(), nullptr);
    EXPECT_TRUE(IsZoomed(Form->Handle()));
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    // The form owns no new component: the menu is not saved with it.
    EXPECT_EQ(Form->ComponentCount(), 0);
}

TEST_F(FormFrame, BorderIconsChangeTheCaptionOfAShownForm) {
    const TPoint Minimize = OnWindow(WindowWidth() - 4 - 39, CaptionRow);
    EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(Minimize.X, Minimize.Y)),
              HTMINBUTTON);
    Form->SetBorderIcons(TBorderIcons{biSystemMenu});
    EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(Minimize.X, Minimize.Y)),
              HTCAPTION);
}
} // namespace
