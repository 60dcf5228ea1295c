// A panel's ShowCaption and a label's FocusControl, driven through the headless screen and keys.
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsLabel.h"
#include "win32/WinUser.h"

namespace {

// Whether any pixel of the panel's middle band differs from the panel's colour (the caption).
bool CaptionInk(StockScenario& S, TPanel* Panel, THeadlessBackend& Display) {
    // Scans an 11-row band around the vertical middle, 10 pixels in from each side, and reports
    // any screen pixel differing from the panel colour as RGB.
    for (int X = 10; X < Panel->Width() - 10; ++X)
        for (int Y = Panel->Height() / 2 - 5; Y <= Panel->Height() / 2 + 5; ++Y)
            if (Display.ScreenPixel(Panel->ClientToScreen({X, Y})) != ColorToRGB(Panel->Color()))
                return true;
    (void)S;
    return false;
}

// Holds Alt around one key with its character, then runs until idle so any focus change is done
// before the caller checks.
void AltKey(THeadlessBackend& Display, UINT Key, char32_t Char) {
    Display.KeyDown(VK_MENU);
    Display.Key(Key, Char);
    Display.KeyUp(VK_MENU);
    Display.RunUntilIdle();
}

} // namespace

TEST_F(StockScenario, PanelDrawsItsCaptionOnlyWhileShowCaptionIsOn) {
    auto* Panel = Add<TPanel>("Panel1", Bounds(10, 10, 200, 60));
    Panel->SetCaption("WWWW");
    Display.RunUntilIdle();
    EXPECT_TRUE(CaptionInk(*this, Panel, Display));
    Panel->SetShowCaption(false);
    Display.RunUntilIdle();
    EXPECT_FALSE(CaptionInk(*this, Panel, Display));
}

TEST_F(StockScenario, LabelAcceleratorFocusesItsControl) {
    // Label1's caption marks N as its accelerator and points at Edit2; Edit1 comes first in tab
    // order and starts focused.
    LoadText("object Form: TForm\n"
             "  object Label1: TLabel\n    Left = 8\n    Top = 8\n    Caption = '&Name'\n"
             "    FocusControl = Edit2\n  end\n"
             "  object Edit1: TEdit\n    Left = 8\n    Top = 30\n    TabOrder = 0\n  end\n"
             "  object Edit2: TEdit\n    Left = 8\n    Top = 60\n    TabOrder = 1\n  end\nend\n");
    auto* Label = static_cast<TLabel*>(Form->FindComponent("Label1"));
    auto* Edit1 = static_cast<TEdit*>(Form->FindComponent("Edit1"));
    auto* Edit2 = static_cast<TEdit*>(Form->FindComponent("Edit2"));
    ASSERT_TRUE(Label && Edit1 && Edit2);
    ASSERT_EQ(Label->FocusControl(), Edit2);
    Edit1->SetFocus();
    Display.RunUntilIdle();

    // Alt with a letter other than the accelerator leaves focus where it was.
    AltKey(Display, 'X', U'x');
    EXPECT_TRUE(Edit1->Focused()) << "a letter that is not the accelerator";
    AltKey(Display, 'N', U'n');
    EXPECT_TRUE(Edit2->Focused());

    Edit1->SetFocus();
    // With ShowAccelChar off the '&' no longer makes an accelerator, so Alt+N changes nothing.
    Label->SetShowAccelChar(false);
    AltKey(Display, 'N', U'n');
    EXPECT_TRUE(Edit1->Focused()) << "no accelerator while ShowAccelChar is off";

    Label->SetShowAccelChar(true);
    // Freeing the focus control clears the label's reference, after which Alt+N has no target and
    // focus stays on Edit1.
    Edit2->Free();
    EXPECT_EQ(Label->FocusControl(), nullptr);
    AltKey(Display, 'N', U'n');
    EXPECT_TRUE(Edit1->Focused());
}
