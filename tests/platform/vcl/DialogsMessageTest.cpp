// Message boxes driven through the headless backend: answers by keys, letters, clicks and by
// closing the window; the layout for short and long texts; a picture of each kind.
#include "DialogsScript.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"

#include "vcl/DialogsMessage.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsLabel.h"

#include "win32/WinGdi.h"

namespace {

// Returns null when the name is not found or does not belong to a button.
TButton* ButtonOf(TForm* Form, const char* Name) {
    return dynamic_cast<TButton*>(Form->FindComponent(Name));
}

class MessageDlgScenario : public StockScenario {
protected:
    // Shows a Yes/No question and answers it with Gesture, run on the box when it shows.
    Integer Ask(TMsgDlgButtons Buttons, const std::function<void(TForm*)>& Gesture) {
        // The script runs Gesture once on whatever form is active when the box shows. Checking
        // that exactly one step ran catches a box that closed before the gesture.
        TModalScript Script(ThenClosed({[&] {
            Gesture(ActiveForm<TForm>());
        }}));
        const Integer Result = MessageDlg("Overwrite?", mtConfirmation, Buttons, 0);
        EXPECT_EQ(Script.StepsRun(), 1u);
        return Result;
    }
    void Click(TControl* Control) {
        Display.MoveTo(Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}));
        Display.Click();
    }
};

} // namespace

TEST_F(MessageDlgScenario, AnswersByKeysLettersClicksAndClosing) {
    struct Case {
        const char* Gesture;
        TMsgDlgButtons Buttons;
        std::function<void(TForm*)> Do;
        Integer Expected;
    };
    // Enter picks the default, Yes. Escape gives No with Yes/No buttons and Cancel when a Cancel
    // button exists, and with Abort/Retry/Ignore it still gives mrCancel. A letter picks its
    // button in either case, Tab moves focus from Yes to No, and the close box gives mrCancel.
    const Case Cases[] = {
        {"Enter", mbYesNo, [this](TForm*) { Display.Key(VK_RETURN); }, mrYes},
        {"Escape", mbYesNo, [this](TForm*) { Display.Key(VK_ESCAPE); }, mrNo},
        {"Escape with Cancel", mbYesNoCancel, [this](TForm*) { Display.Key(VK_ESCAPE); }, mrCancel},
        {"letter n", mbYesNo, [this](TForm*) { Display.TypeText("n"); }, mrNo},
        {"letter Y", mbYesNo, [this](TForm*) { Display.TypeText("Y"); }, mrYes},
        {"click No", mbYesNo, [this](TForm* F) { Click(ButtonOf(F, "No")); }, mrNo},
        {"click Yes", mbYesNo, [this](TForm* F) { Click(ButtonOf(F, "Yes")); }, mrYes},
        {"Tab, Enter", mbYesNo,
         [this](TForm*) {
             Display.Key(VK_TAB);
             Display.Key(VK_RETURN);
         },
         mrNo},
        {"close box", mbYesNo, [](TForm* F) { InputCloseRequest(F->Handle()); }, mrCancel},
        {"Enter", mbOKCancel, [this](TForm*) { Display.Key(VK_RETURN); }, mrOk},
        {"Escape without Cancel", mbAbortRetryIgnore, [this](TForm*) { Display.Key(VK_ESCAPE); },
         mrCancel},
        {"letter r", mbAbortRetryIgnore, [this](TForm*) { Display.TypeText("r"); }, mrRetry},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Gesture);
        const Integer Result = Ask(C.Buttons, [&](TForm* Box) {
            ASSERT_NE(Box, nullptr) << C.Gesture;
            C.Do(Box);
        });
        EXPECT_EQ(Result, C.Expected) << C.Gesture;
        // After each answer the owner form must be active again before the next case runs.
        EXPECT_EQ(ActiveForm<TForm>(), Form) << "the owner window is active again";
    }
}

TEST_F(MessageDlgScenario, OtherWindowsTakeNoInputWhileTheBoxShows) {
    // The click during the box reaches nothing. The same click after the box closes counts once.
    auto* Button = Add<TButton>("Button1", {10, 10, 90, 37});
    Button->OnClick = Counter.Event();
    const Integer Result = Ask(mbYesNo, [&](TForm*) {
        Click(Button);
        Display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Result, mrNo);
    EXPECT_TRUE(Counter.Events.empty());
    Click(Button);
    EXPECT_EQ(Counter.Events.size(), 1u);
}

TEST_F(MessageDlgScenario, LaysOutCaptionIconTextAndCentredButtons) {
    struct Case {
        TMsgDlgType Type;
        const char* Caption;
    };
    for (Case C : {Case{mtWarning, "Warning"}, Case{mtError, "Error"},
                   Case{mtInformation, "Information"}, Case{mtConfirmation, "Confirmation"}}) {
        // Each type sets its caption and keeps an icon. Yes is the default and has focus, and
        // Cancel answers Escape.
        TForm* Box = CreateMessageDialog("Short text", C.Type, mbYesNoCancel);
        EXPECT_EQ(Box->Caption(), C.Caption);
        TButton* Yes = ButtonOf(Box, "Yes");
        TButton* Cancel = ButtonOf(Box, "Cancel");
        ASSERT_TRUE(Yes && Cancel && ButtonOf(Box, "No"));
        EXPECT_TRUE(Yes->Default());
        EXPECT_TRUE(Cancel->Cancel());
        EXPECT_EQ(Box->ActiveControl(), Yes);
        // The row is centred: equal room left of the first and right of the last button.
        EXPECT_NEAR(Yes->Left(), Box->ClientWidth() - (Cancel->Left() + Cancel->Width()), 1);
        EXPECT_NE(Box->FindComponent("Image"), nullptr);
        Box->Free();
    }

    // A long text wraps: the box stays within half the screen but grows in height.
    std::string Long;
    // Eighty numbered words force wrapping. The width may exceed half the screen by at most 100
    // pixels, and the height must grow by more than 20.
    for (int I = 0; I < 80; ++I)
        Long += "word" + std::to_string(I) + " ";
    TForm* Short = CreateMessageDialog("Short", mtInformation, TMsgDlgButtons{mbOK});
    TForm* Wrapped = CreateMessageDialog(Long, mtInformation, TMsgDlgButtons{mbOK});
    EXPECT_LE(Wrapped->Width(), GetSystemMetrics(SM_CXSCREEN) / 2 + 100);
    EXPECT_GT(Wrapped->Height(), Short->Height() + 20);
    auto* Text = dynamic_cast<TLabel*>(Wrapped->FindComponent("Message"));
    ASSERT_NE(Text, nullptr);
    EXPECT_TRUE(Text->WordWrap());
    EXPECT_LE(Text->Left() + Text->Width(), Wrapped->ClientWidth());
    Short->Free();
    Wrapped->Free();

    // "&" in a message is shown, not taken as an accelerator; no buttons gives OK.
    TForm* Plain = CreateMessageDialog("Tom & Jerry", mtCustom, TMsgDlgButtons{});
    EXPECT_NE(ButtonOf(Plain, "OK"), nullptr);
    EXPECT_EQ(Plain->FindComponent("Image"), nullptr);
    EXPECT_FALSE(dynamic_cast<TLabel*>(Plain->FindComponent("Message"))->ShowAccelChar());
    Plain->Free();
}

TEST_F(MessageDlgScenario, DefaultButtonCanBeChosen) {
    const Integer Result = [&] {
        TModalScript Script(ThenClosed({[&] {
            Display.Key(VK_RETURN);
        }}));
        // The fifth argument makes No the default, so Enter answers No.
        return MessageDlg("Overwrite?", mtWarning, mbYesNo, 0, mbNo);
    }();
    EXPECT_EQ(Result, mrNo);
}

TEST_F(MessageDlgScenario, IconsAreDrawnAndSavedAsPictures) {
    const TTestFolder Out;
    struct Case {
        TMsgDlgType Type;
        const char* File;
        TPoint Probe; // inside the icon
        COLORREF Colour;
    };
    // The probe points lie inside each icon; the colours are COLORREF values.
    const Case Cases[] = {
        {mtWarning, "message-warning.png", {10, 24}, 0x00FFFF},
        {mtError, "message-error.png", {16, 4}, 0x0000FF},
        {mtConfirmation, "message-confirmation.png", {5, 16}, 0xFFFFFF},
    };
    for (const Case& C : Cases) {
        TModalScript Script(ThenClosed({[&] {
            TForm* Box = ActiveForm<TForm>();
            ASSERT_NE(Box, nullptr);
            Display.SaveWindowPng(Box->Handle(), (Out / C.File).string());
            auto* Icon = dynamic_cast<TControl*>(Box->FindComponent("Image"));
            ASSERT_NE(Icon, nullptr);
            EXPECT_EQ(Display.ScreenPixel(Icon->ClientToScreen(C.Probe)), C.Colour) << C.File;
            Display.Key(VK_ESCAPE);
        }}));
        // The result is ignored; the checks run inside the script step while the box shows.
        MessageDlg("File \"/tmp/x.frm\" already exists. Overwrite?", C.Type, mbYesNo, 0);
    }
}
