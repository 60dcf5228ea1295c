// Keys before they reach the focused control: Tab and Shift+Tab walk the tab stops in tab order,
// the parents hear a key first (CM_CHILDKEY), the form's key preview may take it, and tab orders
// read from a form file are put in order once reading ends.
#include "VclScenarioFixture.h"

#include "vcl/FormText.h"
#include "vcl/Menus.h"

#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "vcl/StockControls.h"

#include "win32/WinUser.h"

namespace {

// A container that takes one key from its children before they see it.
class TKeyTakingPanel : public TLoggingWinControl {
    RVX_CLASS(TKeyTakingPanel, TLoggingWinControl)
public:
    explicit TKeyTakingPanel(TComponent* AOwner) : TLoggingWinControl(AOwner) {
        FControlStyle.Include(csAcceptsControls);
    }
    WORD Taken = 'Q';
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_CHILDKEY && Message.WParamLo() == Taken) {
            Add("ChildKey");
            Message.Result = 1;
            return;
        }
        TLoggingWinControl::Dispatch(Message);
    }
};

struct TPreview : TObject {
    TLog* Log = nullptr;
    void KeyDown(TObject*, Word& Key, TShiftState) {
        Log->push_back("Form:KeyDown " + std::to_string(Key));
        if (Key == 'X')
            Key = 0;
    }
};

class KeyNavigation : public VclScenario {
protected:
    TLoggingWinControl* Stop(const char* Name, TRect Bounds, TWinControl* Parent = nullptr) {
        auto* C = Add<TLoggingWinControl>(Name, Bounds, Parent);
        C->SetTabStop(true);
        return C;
    }
    std::string FocusedName() {
        TWinControl* C = FindControl(GetFocus());
        return C ? C->Name() : std::string("none");
    }
    void ShiftTab() {
        Display.KeyDown(VK_SHIFT);
        Display.Key(VK_TAB);
        Display.KeyUp(VK_SHIFT);
    }
};

} // namespace

struct TMenuClicks : TObject {
    std::vector<std::string> Log;
    void Clicked(TObject* Sender) { Log.push_back(static_cast<TMenuItem*>(Sender)->Caption()); }
};

TEST_F(KeyNavigation, AnOpenPopupMenuTakesKeysBeforeTheFocusedControl) {
    auto* A = Stop("A", {10, 10, 60, 30});
    Stop("B", {10, 40, 60, 60});
    A->SetFocus();
    Display.RunUntilIdle();
    TMenuClicks Clicks;
    auto* Menu = TPopupMenu::Create(Form);
    for (const char* Caption : {"First", "Second"}) {
        auto* Item = TMenuItem::Create(Menu);
        Item->SetCaption(Caption);
        Item->OnClick = MakeEvent<&TMenuClicks::Clicked>(&Clicks);
        Menu->Items()->Add(Item);
    }
    Log.clear();
    Menu->Popup(150, 150);
    Display.Key(VK_DOWN);
    Display.Key(VK_DOWN);
    Display.Key(VK_RETURN); // Enter is also the form's dialog key: the menu must see it first
    EXPECT_EQ(Clicks.Log, std::vector<std::string>{"Second"});
    EXPECT_FALSE(Menu->IsOpen());

    Menu->Popup(150, 150);
    Display.Key(VK_TAB); // neither moves the focus nor reaches a control
    Display.Key(VK_ESCAPE);
    EXPECT_FALSE(Menu->IsOpen());
    EXPECT_EQ(FocusedName(), "A");
    EXPECT_TRUE(Log.empty());
}

TEST_F(KeyNavigation, TabAndShiftTabWalkTheTabStopsInTabOrder) {
    auto* A = Stop("A", {10, 10, 60, 30});
    auto* Box = Add<TKeyTakingPanel>("Box", {10, 40, 200, 150});
    auto* B = Stop("B", {5, 5, 50, 25}, Box);
    auto* C = Stop("C", {10, 160, 60, 180});
    auto* NoStop = Add<TLoggingWinControl>("NoStop", {70, 160, 120, 180});
    auto* Hidden = Stop("Hidden", {130, 160, 180, 180});
    Hidden->SetVisible(false);
    C->SetTabOrder(0); // C, A, Box (B inside), NoStop, Hidden
    EXPECT_EQ(C->TabOrder(), 0);
    EXPECT_EQ(A->TabOrder(), 1);
    EXPECT_EQ(NoStop->TabOrder(), 3);
    A->SetFocus();
    Display.RunUntilIdle();
    Log.clear();

    const char* Forward[] = {"B", "C", "A", "B"};
    for (const char* Expected : Forward) {
        Display.Key(VK_TAB);
        EXPECT_EQ(FocusedName(), Expected);
    }
    const char* Backward[] = {"A", "C", "B"};
    for (const char* Expected : Backward) {
        ShiftTab();
        EXPECT_EQ(FocusedName(), Expected);
    }
    // Tab is a dialog key: the controls never see it as a key press.
    for (const std::string& Line : Log)
        EXPECT_EQ(Line.find("KeyDown 9"), std::string::npos) << Line;
    (void)B;
}

TEST_F(KeyNavigation, ParentsAndTheFormsKeyPreviewHearKeysFirst) {
    auto* Box = Add<TKeyTakingPanel>("Box", {10, 40, 200, 150});
    auto* Inner = Stop("Inner", {5, 5, 50, 25}, Box);
    Inner->SetFocus();
    Display.RunUntilIdle();

    Log.clear();
    Display.Key('Q', U'q');
    EXPECT_EQ(Log, (TLog{"Inner:CN_KEYDOWN 81", "Box:ChildKey"}));

    TPreview Preview;
    Preview.Log = &Log;
    Form->OnKeyDown = MakeEvent<&TPreview::KeyDown>(&Preview);
    Form->SetKeyPreview(true);
    Log.clear();
    Display.Key('W', U'w');
    Display.Key('X', U'x');
    EXPECT_EQ(
        Log, (TLog{"Inner:CN_KEYDOWN 87", "Form:KeyDown 87", "Inner:KeyDown 87", "Inner:KeyPress w",
                   "Inner:CN_KEYDOWN 88", "Form:KeyDown 88", "Inner:KeyPress x"}));
}

TEST_F(KeyNavigation, TabOrdersFromAFormFileAreSortedWhenReadingEnds) {
    RegisterStockControls();
    std::string Text = "object Form: TForm\n";
    const char* Names[] = {"First", "Second", "Third"};
    const int Orders[] = {2, 0, 1};
    for (int I = 0; I < 3; ++I)
        Text += Format("  object %s: TButton\n    Left = %d\n    TabOrder = %d\n"
                       "  end\n",
                       {Names[I], I * 40, Orders[I]});
    Text += "end\n";
    TForm* Root = TForm::Create(nullptr);
    ReadComponentText(Root, Text);
    std::vector<TWinControl*> List;
    Root->GetTabOrderList(List);
    ASSERT_EQ(List.size(), 3u);
    EXPECT_EQ(List[0]->Name(), "Second");
    EXPECT_EQ(List[1]->Name(), "Third");
    EXPECT_EQ(List[2]->Name(), "First");
    Root->Free();
}
