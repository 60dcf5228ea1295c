// The designer hook sees every message of a designing control first and can consume it; it paints
// the grid instead of the form's own painting and hears of every insert, removal and rename.
#include "VclScenarioFixture.h"

#include "vcl/DesignerHook.h"

namespace {

// Records what the designing form reports to its designer and swallows one chosen message kind, so
// each scenario can read the order of calls from Log and Notifications.
class TTestHook : public IDesignerHook {
public:
    TLog Log;
    std::vector<std::pair<TPersistent*, TOperation>> Notifications;
    // The default swallows only the press of a click, so the release still reaches the control.
    // Tests that want another message consumed change this before any input.
    UINT ConsumeMsg = WM_LBUTTONDOWN;
    int GridPaints = 0;
    TCustomForm* Form = nullptr;
    bool GridSawOwnWindow = false;

    void Modified() override {}
    void Notification(TPersistent* AnObject, TOperation Operation) override {
        Notifications.emplace_back(AnObject, Operation);
    }
    TCustomForm* GetCustomForm() override { return Form; }
    void SetCustomForm(TCustomForm*) override { throw Exception("Not implemented"); }
    bool GetIsControl() override { return false; }
    void SetIsControl(bool) override {}
    // Only mouse-button and key messages are logged, as the sender's name and the message number,
    // so moves and paints stay out of the checks. Returning true with Result 7 marks the message
    // consumed, and Perform hands that 7 back to its caller.
    bool IsDesignMsg(TControl* Sender, TMessage& Message) override {
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONUP ||
            Message.Msg == WM_KEYDOWN || Message.Msg == CN_KEYDOWN)
            Log.push_back("hook " + Sender->Name() + " " + std::to_string(Message.Msg));
        if (Message.Msg == ConsumeMsg) {
            Message.Result = 7;
            return true;
        }
        return false;
    }
    void PaintGrid() override {
        ++GridPaints;
        // Records whether the canvas's device context belongs to the form's own window. It then
        // fills the whole client area red, so a pixel probe can tell grid painting from the form's
        // ordinary painting.
        GridSawOwnWindow = WindowFromDC(Form->Canvas()->Handle()) == Form->Handle();
        Form->Canvas()->Brush()->SetColor(clRed);
        Form->Canvas()->FillRect(Form->ClientRect());
    }
    void PaintMenu() override {}
    void ValidateRename(TComponent*, const std::string& CurName,
                        const std::string& NewName) override {
        // The attempt is logged before the refusal is thrown, so the log also lists renames that
        // fail.
        Log.push_back("rename " + CurName + "->" + NewName);
        if (NewName == "Forbidden")
            throw EComponentError("refused");
    }
    std::string UniqueName(const std::string& BaseName) override { return BaseName + "1"; }
    TComponent* GetRoot() override { return Form; }
};

class DesignerHook : public VclScenario {
protected:
    // The controls are added before designing is switched on and the hook attached. Hook.Form is
    // set before SetDesigner because PaintGrid dereferences it and GetRoot returns it.
    // RunUntilIdle lets each test start with no pending painting.
    void SetUp() override {
        VclScenario::SetUp();
        Box = Add<TLoggingWinControl>("Box", {20, 30, 120, 90});
        Label = Add<TLoggingGraphic>("Label", {150, 30, 200, 60});
        Hook.Form = Form;
        Form->SetDesigning(true);
        Form->SetDesigner(&Hook);
        Display.RunUntilIdle();
    }
    void TearDown() override {
        // The hook is detached before the base teardown, so the form stops reporting to it during
        // teardown.
        Form->SetDesigner(nullptr);
        VclScenario::TearDown();
    }
    TTestHook Hook;
    TLoggingWinControl* Box = nullptr;
    TLoggingGraphic* Label = nullptr;
};

} // namespace

TEST_F(DesignerHook, ConsumedMessagesNeverReachTheControl) {
    MoveTo(Box, {5, 5});
    Display.Click();
    // Label is a graphic control, yet the hook log shows it is asked like the windowed Box.
    MoveTo(Label, {5, 5});
    Display.Click();
    // The presses were consumed; the releases went on to the controls.
    EXPECT_EQ(Hook.Log, (TLog{"hook Box 513", "hook Box 514", "hook Label 513", "hook Label 514"}));
    EXPECT_EQ(Log, (TLog{"Box:MouseUp L 5,5", "Label:MouseUp L 5,5"}));
    // A consumed message returns the Result the hook set.
    EXPECT_EQ(Box->Perform(WM_LBUTTONDOWN, 0, 0), 7);
}

TEST_F(DesignerHook, KeyNotificationsPassTheHookToo) {
    // Only the key notification is consumed here. The hook log has no plain key-down entry for the
    // same keystroke, and nothing reaches the control's log.
    Hook.ConsumeMsg = CN_KEYDOWN;
    Box->SetFocus();
    Display.Key('X', U'x');
    EXPECT_EQ(Hook.Log, (TLog{"hook Box " + std::to_string(CN_KEYDOWN)}));
    EXPECT_TRUE(Log.empty()); // consumed notification: the key message was dropped as well
}

TEST_F(DesignerHook, ControlsOutsideDesignTimeAreNotAsked) {
    // Once designing is off, the hook is never asked, and the click's messages all reach the
    // control.
    Form->SetDesigning(false);
    MoveTo(Box, {5, 5});
    Display.Click();
    EXPECT_TRUE(Hook.Log.empty());
    EXPECT_EQ(Log.size(), 3u);
}

TEST_F(DesignerHook, GridReplacesTheFormPaintingAndChildrenPaintOverIt) {
    int Painted = 0;
    struct TPaintCounter : TObject {
        int* Count;
        void Paint(TObject*) { ++*Count; }
    } Counter;
    Counter.Count = &Painted;
    // OnPaint is bound to a counter on a local object, so the test can tell whether the form's own
    // painting ran.
    Form->OnPaint = MakeEvent<&TPaintCounter::Paint>(&Counter);
    Form->Repaint();
    EXPECT_GE(Hook.GridPaints, 1);
    EXPECT_TRUE(Hook.GridSawOwnWindow);
    EXPECT_EQ(Painted, 0);
    EXPECT_EQ(Display.WindowPixel(Form->Handle(), {5, 5}), RGB(255, 0, 0));

    // With the designer gone, the same repaint runs OnPaint once and leaves no red at the probe
    // point.
    Form->SetDesigner(nullptr);
    Form->Repaint();
    EXPECT_EQ(Painted, 1);
    EXPECT_NE(Display.WindowPixel(Form->Handle(), {5, 5}), RGB(255, 0, 0));
}

TEST_F(DesignerHook, InsertsRemovalsAndFreeNotificationsReachTheHook) {
    // Starts from an empty record, so only the operations below count.
    Hook.Notifications.clear();
    TComponent* Extra = TComponent::Create(Form);
    Extra->SetName("Extra");
    TComponent* Outside = TComponent::Create(nullptr);
    // Outside has no owner. It is reported only because it asked Form for a free notification,
    // which is why it shows a removal without an insert.
    Outside->FreeNotification(Form);
    Extra->Free();
    Box->Free();
    Outside->Free();
    ASSERT_EQ(Hook.Notifications.size(), 4u);
    // Freed objects are compared only as addresses, never dereferenced.
    EXPECT_EQ(Hook.Notifications[0], std::make_pair<TPersistent*>(Extra, opInsert));
    EXPECT_EQ(Hook.Notifications[1], std::make_pair<TPersistent*>(Extra, opRemove));
    EXPECT_EQ(Hook.Notifications[2], std::make_pair<TPersistent*>(Box, opRemove));
    EXPECT_EQ(Hook.Notifications[3], std::make_pair<TPersistent*>(Outside, opRemove));
}

TEST_F(DesignerHook, RenamesAreValidatedByTheHookAfterTheOwnChecks) {
    Box->SetName("Panel1");
    EXPECT_THROW(Box->SetName("Forbidden"), EComponentError);
    // Renaming to a sibling's name is refused before the hook is asked, so the log has no third
    // rename entry and the name stays Panel1.
    EXPECT_THROW(Box->SetName("Label"), EComponentError); // the owner's duplicate check first
    EXPECT_EQ(Box->Name(), "Panel1");
    EXPECT_EQ(Hook.Log, (TLog{"rename Box->Panel1", "rename Panel1->Forbidden"}));
}

TEST_F(DesignerHook, DesigningControlsShowAndStayEnabledWhateverTheirProperties) {
    // Hiding and disabling the control leave its window shown and enabled while designing, and the
    // hook still receives its clicks.
    Box->SetVisible(false);
    Box->SetEnabled(false);
    Display.RunUntilIdle();
    EXPECT_TRUE(IsWindowVisible(Box->Handle()));
    EXPECT_TRUE(IsWindowEnabled(Box->Handle()));
    MoveTo(Box, {3, 3});
    Display.Click();
    EXPECT_EQ(Hook.Log.front(), "hook Box 513");
}
