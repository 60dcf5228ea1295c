// Inline frames: a frame class built from its own form file, placed in a form read from a form
// file that only overrides some of it; handlers bound by name on the frame; the host written
// back keeps the frame inline. Controls keep Left and Top as their own published properties, and
// a designing control whose caption is its name follows renames.
#include "FormTextWriting.h"
#include "TestFolder.h"
#include "VclScenarioFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/FormText.h"
#include "vcl/Frames.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StockControls.h"

#include "rtl/ClassRegistry.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {

class TOkFrame : public TFrame {
    RVX_CLASS(TOkFrame, TFrame)
public:
    explicit TOkFrame(TComponent* AOwner) : TFrame(AOwner) {}
    static void Publish(TPublisher<TOkFrame>& P) {
        P.Field("OkButton", &TOkFrame::OkButton);
        P.Method<&TOkFrame::OkButtonClick>("OkButtonClick");
    }
    TButton* OkButton = nullptr;
    int Clicks = 0;
    void OkButtonClick(TObject*) { ++Clicks; }

protected:
    std::string_view FrameFormText() const override {
        return "object OkFrame: TOkFrame\n"
               "  Left = 0\n  Top = 0\n  Width = 200\n  Height = 60\n  TabOrder = 0\n"
               "  object OkButton: TButton\n"
               "    Left = 10\n    Top = 10\n    Width = 75\n    Height = 25\n"
               "    Caption = 'OK'\n    TabOrder = 0\n    OnClick = OkButtonClick\n  end\n"
               "end\n";
    }
};

// The host form: a published field and a handler the form file binds by name.
class THostForm : public TForm {
    RVX_CLASS(THostForm, TForm)
public:
    explicit THostForm(TComponent* AOwner) : TForm(AOwner) {}
    static void Publish(TPublisher<THostForm>& P) {
        P.Field("Top1", &THostForm::Top1);
        P.Method<&THostForm::CheckClick>("CheckClick");
    }
    TPanel* Top1 = nullptr;
    int Checks = 0;
    void CheckClick(TObject*) { ++Checks; }
};

const char* const HostText = R"(object Host: THostForm
  Left = 50
  Top = 60
  ClientWidth = 300
  ClientHeight = 200
  Caption = 'Host'
  object Top1: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 41
    Align = alTop
    Caption = ''
    TabOrder = 1
    object Check1: TCheckBox
      Left = 8
      Top = 12
      Width = 97
      Height = 17
      Caption = 'Check'
      TabOrder = 0
      OnClick = CheckClick
    end
    object Edit1: TEdit
      Left = 170
      Top = 10
      Width = 121
      Height = 21
      Anchors = [akTop, akRight]
      TabOrder = 1
      Text = 'Edit1'
    end
  end
  inline Frame1: TOkFrame
    Left = 20
    Top = 60
    TabOrder = 0
    inherited OkButton: TButton
      Caption = 'Go'
    end
  end
end
)";

} // namespace

TEST_F(VclScenario, InlineFrameReadIntoAFormDisplaysBehavesAndIsWrittenInline) {
    const TTestFolder Out;
    RegisterStockControls();
    RegisterClasses({TOkFrame::StaticClass()});
    THostForm* Host = THostForm::Create(nullptr);
    ReadComponentText(Host, HostText);
    auto* Frame = dynamic_cast<TOkFrame*>(Host->FindComponent("Frame1"));
    ASSERT_NE(Frame, nullptr);
    ASSERT_NE(Host->Top1, nullptr);
    EXPECT_TRUE(Frame->ComponentState().Contains(csInline));
    EXPECT_EQ(Frame->Parent(), Host);
    ASSERT_NE(Frame->OkButton, nullptr);
    EXPECT_EQ(Frame->OkButton->Caption(), "Go");
    EXPECT_EQ(Frame->OkButton->Owner(), Frame);
    EXPECT_EQ(Frame->BoundsRect(), TRect(20, 60, 220, 120));

    // A person makes the form wider: the top panel follows, the edit keeps its right distance.
    Host->SetClientWidth(400);
    auto* Edit = static_cast<TControl*>(Host->FindComponent("Edit1"));
    EXPECT_EQ(Host->Top1->Width(), 400);
    EXPECT_EQ(Edit->Left(), 270);

    Host->Show();
    Display.RunUntilIdle();
    // The frame comes first in tab order: its button has the focus.
    EXPECT_TRUE(Frame->OkButton->Focused());
    Display.SaveWindowPng(Host->Handle(), (Out / "frame-host.png").string());
    Display.MoveTo(Frame->OkButton->ClientToScreen({10, 10}));
    Display.Click();
    EXPECT_EQ(Frame->Clicks, 1);
    auto* Check = static_cast<TControl*>(Host->FindComponent("Check1"));
    ASSERT_NE(Check, nullptr);
    Display.MoveTo(Check->ClientToScreen({5, 8}));
    Display.Click();
    EXPECT_EQ(Host->Checks, 1);
    // The frame's button is painted in the form's window (its raised edge).
    EXPECT_EQ(Display.WindowPixel(Frame->OkButton->Handle(), {0, 0}),
              GetSysColor(COLOR_BTNHIGHLIGHT));

    const std::string Written = WriteFormText(Host);
    EXPECT_NE(Written.find("inline Frame1: TOkFrame"), std::string::npos) << Written;
    EXPECT_NE(Written.find("OkButton: TButton"), std::string::npos) << Written;
    Host->Free();
}

TEST_F(VclScenario, ControlsWriteLeftAndTopOnceAndFollowRenamesWhileDesigning) {
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    Box->SetDesignInfo((6 << 16) | 5); // a position kept for non-visual components only
    const std::string Written = WriteFormText(Form);
    size_t First = Written.find("Left = 20");
    EXPECT_NE(First, std::string::npos) << Written;
    EXPECT_EQ(Written.find("Left = ", First + 1), std::string::npos) << Written;
    EXPECT_EQ(Written.find("Left = 5"), std::string::npos);

    struct TCase {
        bool Designing;
        const char* Text;
        const char* Expected;
    };
    const TCase Cases[] = {
        {true, "Box", "Renamed"}, // the caption was the name: it follows
        {true, "Other", "Other"}, // a caption of its own stays
        {false, "Box", "Box"},    // not designing: nothing changes
    };
    for (const TCase& C : Cases) {
        Box->SetName("Box");
        Box->SetDesigning(C.Designing);
        Box->SetText(C.Text);
        Box->SetName("Renamed");
        EXPECT_EQ(Box->Text(), C.Expected);
    }
    Box->SetDesigning(false);
}
