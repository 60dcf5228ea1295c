// Modal forms driven as a person would while the modal loop runs: buttons with a ModalResult,
// Enter and Escape on the default and cancel buttons, the close box, a closing refused by
// OnCloseQuery, the other forms taking no input, nesting, and the loop giving up when no input
// can arrive.
#include "ModalScript.h"
#include "VclScenarioFixture.h"

#include "vcl/Screen.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"

#include "win32/Backend.h"
#include "win32/Input.h"
#include "win32/WinUser.h"

namespace {

// Records how many times OnCloseQuery runs and answers it with AllowClose. OnClose gets Action, so
// a test can refuse or change a close between steps.
struct TDialogHandlers : TObject {
    bool AllowClose = true;
    TCloseAction Action = caHide;
    int CloseQueries = 0;
    void CloseQuery(TObject*, bool& CanClose) {
        ++CloseQueries;
        CanClose = AllowClose;
    }
    void Close(TObject*, TCloseAction& A) { A = Action; }
};

class ModalForm : public VclScenario {
protected:
    void SetUp() override {
        VclScenario::SetUp();
        Dialog = TForm::Create(nullptr);
        Dialog->SetName("Dialog");
        Dialog->SetBounds(300, 200, 300, 160);
        // Ok answers Enter as the default button, and Cancel answers Escape as the cancel button.
        Ok = AddButton("OkButton", {20, 100, 95, 125}, mrOk);
        Cancel = AddButton("CancelButton", {110, 100, 185, 125}, mrCancel);
        Ok->SetDefault(true);
        Cancel->SetCancel(true);
    }
    void TearDown() override {
        // Dialog is null when a test has had it freed already.
        if (Dialog)
            Dialog->Free();
        VclScenario::TearDown();
    }
    // On is both owner and parent when given, otherwise Dialog is.
    TButton* AddButton(const char* Name, TRect Bounds, TModalResult Result,
                       TCustomForm* On = nullptr) {
        auto* B = TButton::Create(On ? On : Dialog);
        B->SetName(Name);
        B->SetCaption(Name);
        B->SetBoundsRect(Bounds);
        B->SetModalResult(Result);
        B->SetParent(On ? On : Dialog);
        return B;
    }
    void ClickOn(TControl* Control) {
        Display.MoveTo(Control->ClientToScreen({5, 5}));
        Display.Click();
    }

    TForm* Dialog = nullptr;
    TButton* Ok = nullptr;
    TButton* Cancel = nullptr;
};

} // namespace

TEST_F(ModalForm, ButtonWithModalResultEndsTheLoopAndTheOtherFormsComeBack) {
    auto* Behind = Add<TLoggingWinControl>("Behind", {10, 10, 100, 60});
    bool DialogShowing = false, FormEnabled = true;
    TModalScript Script({
        [&] {
            // The state is read inside the modal loop and checked once ShowModal has returned.
            DialogShowing = IsWindowVisible(Dialog->Handle());
            FormEnabled = IsWindowEnabled(Form->Handle());
            // A click on the form behind reaches nothing.
            ClickOn(Behind);
        },
        [&] { ClickOn(Ok); },
    });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_EQ(Script.StepsRun(), 2u);
    EXPECT_TRUE(DialogShowing);
    EXPECT_FALSE(FormEnabled);
    // Behind logged nothing from the click made while the dialog was up.
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_FALSE(IsWindowVisible(Dialog->Handle()));
    EXPECT_FALSE(Dialog->FormState().Contains(fsModal));
    // The form behind takes input and the activation again.
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    ClickOn(Behind);
    EXPECT_FALSE(Log.empty());
}

// A form behind the active one stays behind while the dialog is up: disabling the active form
// for the modal loop activates no other form, which would come forward.
TEST_F(ModalForm, TheOtherFormsKeepTheirOrderWhileTheDialogIsUp) {
    TOwnedPtr<TForm> Second(TForm::Create(nullptr));
    Second->SetName("Second");
    Second->SetBounds(250, 150, 300, 200);
    Second->Show();
    Display.RunUntilIdle();
    // Clicking Form brings it back in front of Second.
    ClickOn(Form); // the first form in front again
    const auto Order = [&] {
        std::vector<std::string> Names;
        // Only visible top-level windows that are TForms are listed, front first, by name.
        for (HWND Wnd : TopLevelWindowsInZOrder())
            if (auto* F = dynamic_cast<TForm*>(FindControl(Wnd)); F && IsWindowVisible(Wnd))
                Names.push_back(F->Name());
        return Names;
    };
    ASSERT_EQ(Order(), (std::vector<std::string>{"Form", "Second"}));
    std::vector<std::string> During;
    TModalScript Script({[&] { During = Order(); },
                         [&] {
                             ClickOn(Ok);
                         }});
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    // The dialog comes in front, and Form and Second keep the order they had.
    EXPECT_EQ(During, (std::vector<std::string>{"Dialog", "Form", "Second"}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Form", "Second"}));
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
}

TEST_F(ModalForm, EnterAndEscapeGoToTheDefaultCancelOrFocusedButton) {
    auto* Edit = TEdit::Create(Dialog);
    Edit->SetName("Edit");
    Edit->SetBounds(20, 20, 150, 21);
    Edit->SetParent(Dialog);
    Edit->SetTabOrder(0);
    auto* Retry = AddButton("RetryButton", {200, 100, 275, 125}, mrRetry);
    struct TCase {
        const char* What;
        std::function<void()> Act;
        TModalResult Expected;
    };
    // Each case ends one ShowModal, with the result its key or close request gives.
    const TCase Cases[] = {
        {"Enter in the edit", [&] { Display.Key(VK_RETURN); }, mrOk},
        {"Escape in the edit", [&] { Display.Key(VK_ESCAPE); }, mrCancel},
        {"Enter on a focused button",
         [&] {
             Retry->SetFocus();
             Display.Key(VK_RETURN);
         },
         mrRetry},
        {"close box", [&] { InputCloseRequest(Dialog->Handle()); }, mrCancel},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        bool EditFocused = false;
        // A fresh script for each case, run inside that case's modal loop.
        TModalScript Script({[&] {
            EditFocused = Edit->Focused();
            C.Act();
        }});
        // Clears the control that had the focus in the previous case, so each ShowModal chooses
        // the first tab stop again.
        Dialog->SetActiveControl(nullptr);
        EXPECT_EQ(Dialog->ShowModal(), C.Expected);
        // The first tab stop has the focus when the modal form comes up.
        EXPECT_TRUE(EditFocused);
    }
}

TEST_F(ModalForm, CloseQueryAndOnCloseCanKeepTheFormOpen) {
    TDialogHandlers Handlers;
    Dialog->OnCloseQuery = MakeEvent<&TDialogHandlers::CloseQuery>(&Handlers);
    Dialog->OnClose = MakeEvent<&TDialogHandlers::Close>(&Handlers);
    Handlers.AllowClose = false;
    bool StillOpen = false, StillOpenAfterCaNone = false;
    // Three closes: Ok is refused by OnCloseQuery, then Cancel is allowed but kept open by caNone,
    // then Cancel with caHide closes. That is three queries and the result mrCancel.
    TModalScript Script({
        [&] { ClickOn(Ok); },
        [&] {
            // After the refused close, the modal result is back at mrNone, so the loop goes on.
            StillOpen = IsWindowVisible(Dialog->Handle()) && Dialog->ModalResult() == mrNone;
            Handlers.AllowClose = true;
            Handlers.Action = caNone;
            ClickOn(Cancel);
        },
        [&] {
            StillOpenAfterCaNone = IsWindowVisible(Dialog->Handle());
            Handlers.Action = caHide;
            ClickOn(Cancel);
        },
    });
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(StillOpen);
    EXPECT_TRUE(StillOpenAfterCaNone);
    EXPECT_EQ(Handlers.CloseQueries, 3);
}

TEST_F(ModalForm, NestedModalFormsReturnToTheOuterOne) {
    auto* Inner = TForm::Create(nullptr);
    Inner->SetBounds(350, 250, 200, 100);
    auto* InnerOk = AddButton("InnerOk", {10, 10, 85, 35}, mrYes, Inner);
    TModalResult InnerResult = mrNone;
    bool DialogDisabledMeanwhile = false;
    // Adapts a lambda to an OnClick method, so a click opens the inner form.
    struct TOpener : TObject {
        std::function<void()> Open;
        void Click(TObject*) { Open(); }
    } Opener;
    Opener.Open = [&] {
        // This ShowModal runs inside the outer loop, and the later script steps run inside it.
        InnerResult = Inner->ShowModal();
    };
    // With mrNone, clicking Open does not end the outer loop.
    auto* OpenButton = AddButton("Open", {20, 20, 95, 45}, mrNone);
    OpenButton->OnClick = MakeEvent<&TOpener::Click>(&Opener);
    TModalScript Script({
        [&] { ClickOn(OpenButton); }, // runs the next steps inside the inner loop
        [&] {
            DialogDisabledMeanwhile = !IsWindowEnabled(Dialog->Handle());
            ClickOn(InnerOk);
        },
        [&] { ClickOn(Ok); },
    });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_EQ(InnerResult, mrYes);
    EXPECT_TRUE(DialogDisabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    // Inner has no owner, so the test frees it.
    Inner->Free();
}

TEST_F(ModalForm, WithoutInputTheLoopGivesUpAndVisibleFormsRefuse) {
    // Headless and nothing scripted: no input can ever arrive.
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
    EXPECT_FALSE(Application->Terminated());
    // Form is already showing, so it cannot be shown modally.
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation);
}

TEST_F(ModalForm, CaFreeReleasesTheFormAfterTheLoop) {
    TDialogHandlers Handlers;
    Handlers.Action = caFree;
    Dialog->OnClose = MakeEvent<&TDialogHandlers::Close>(&Handlers);
    TModalScript Script({[&] {
        ClickOn(Ok);
    }});
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    // Right after the loop the dialog still counts among the forms. It is gone only once the
    // pending messages have been handled.
    EXPECT_EQ(Screen->FormCount(), 2);
    Display.RunUntilIdle();
    EXPECT_EQ(Screen->FormCount(), 1);
    // The dialog is freed, so TearDown must not free it again.
    Dialog = nullptr;
}
