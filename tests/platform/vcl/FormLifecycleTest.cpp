// Close requests with their actions, deferred release, and exceptions from handlers that the
// application shows while the program goes on.
#include "ModalScript.h"
#include "VclScenarioFixture.h"

#include "vcl/Screen.h"

namespace {
struct TCloseHandler : TObject {
    TCloseAction Action = caHide;
    void Close(TObject*, TCloseAction& A) { A = Action; }
    void Throw(TObject*) { throw EInvalidOperation("handler failed"); }
};
} // namespace

TEST_F(VclScenario, CloseActionsHideFreeLaterOrKeepTheForm) {
    TCloseHandler Handler;
    Form->OnClose = MakeEvent<&TCloseHandler::Close>(&Handler);

    Handler.Action = caNone;
    SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));

    Handler.Action = caHide;
    SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
    EXPECT_FALSE(Form->Visible());

    // caFree: still there while the close message is handled, gone after the next messages.
    Handler.Action = caFree;
    SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Screen->FormCount(), 1);
    Display.RunUntilIdle();
    EXPECT_EQ(Screen->FormCount(), 0);
    Form = nullptr;
}

TEST_F(VclScenario, ExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    TCloseHandler Handler;
    auto* Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
    Box->OnClick = MakeEvent<&TCloseHandler::Throw>(&Handler);
    bool Shown = false, FormDisabled = false;
    {
        // The dialog is modal: the click does not return until a person closes it.
        TModalScript Script({[&] {
            HWND Dialog = Application->ExceptionDialog();
            Shown = Dialog && IsWindowVisible(Dialog);
            FormDisabled = !IsWindowEnabled(Form->Handle());
            Display.Key(VK_RETURN);
        }});
        MoveTo(Box, {5, 5});
        Display.Click();
        EXPECT_EQ(Script.StepsRun(), 1u);
    }
    EXPECT_EQ(Application->LastExceptionMessage(), "handler failed");
    EXPECT_TRUE(Shown);
    EXPECT_TRUE(FormDisabled);
    EXPECT_EQ(Application->ExceptionDialog(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    // Input still works afterwards.
    Log.clear();
    MoveTo(Box, {5, 5});
    Display.Click();
    EXPECT_EQ(Log.size(), 3u);
}
