// Message routing on the design surface, through the headless backend's real message path:
// which press selects what, the order of the designer's events, keys and the wheel, the close
// request, and a mouse operation held, ended and cancelled.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"

#include "rtl/Format.h"
#include "vcl/ComCtrlsPageControl.h"
#include "vcl/Screen.h"

namespace {
// Records each designer event as one text line, so tests can compare the order and content of
// events as a list.
class TEventTrace : public TObject {
    RVX_CLASS(TEventTrace, TObject)
public:
    TLines Lines;
    // Must be set before the first press, because Selected reads it; SetUp sets it.
    TRVXDesignObjects* Selection = nullptr;
    // Handed back by Close, so a test decides whether the form may hide.
    TCloseAction CloseAction = caHide;

    // Names of the selected items, joined with commas in brackets; "[]" when nothing is selected.
    std::string Selected() const {
        std::string Names;
        for (int I = 0; I < Selection->Count(); ++I)
            Names += (I ? "," : "") + Selection->Item(I)->GetNamePath();
        return "[" + Names + "]";
    }
    void MouseDown(TObject*, TMouseButton B, TShiftState S, Integer X, Integer Y) {
        // The selection is read when the press is reported, so the line shows it as it was before
        // the press changed it.
        Lines.push_back(
            Format("down %s%s %d,%d %s", {B == mbLeft ? "L" : "R",
                                          S.Contains(ssDouble) ? " dbl" : "", X, Y, Selected()}));
    }
    void MouseUp(TObject*, TMouseButton B, TShiftState, Integer X, Integer Y) {
        Lines.push_back(Format("up %s %d,%d", {B == mbLeft ? "L" : "R", X, Y}));
    }
    void Click(TObject*) { Lines.push_back("click"); }
    void DblClick(TObject*) { Lines.push_back("dblclick"); }
    // Key codes are written in decimal, so 'A' appears as 65.
    void KeyDown(TObject*, Word& Key, TShiftState) { Lines.push_back(Format("keydown %d", {Key})); }
    void KeyUp(TObject*, Word& Key, TShiftState) { Lines.push_back(Format("keyup %d", {Key})); }
    void KeyPress(TObject*, char16_t& Key) {
        // The character is narrowed to one byte, which is enough for the ASCII letters these tests
        // type.
        Lines.push_back(std::string("keypress ") + static_cast<char>(Key));
    }
    void Wheel(TObject*, TShiftState, Integer Delta, TPoint, bool&) {
        Lines.push_back(Format("wheel %d", {Delta}));
    }
    void Close(TObject*, TCloseAction& Action) {
        Lines.push_back("close");
        Action = CloseAction;
    }
};

class Routing : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        // The trace reads the same selection list that the fixture checks.
        Trace.Selection = Selection;
        Designer->OnMouseDown = MakeEvent<&TEventTrace::MouseDown>(&Trace);
        Designer->OnMouseUp = MakeEvent<&TEventTrace::MouseUp>(&Trace);
        Designer->OnClick = MakeEvent<&TEventTrace::Click>(&Trace);
        Designer->OnDblClick = MakeEvent<&TEventTrace::DblClick>(&Trace);
        Designer->OnKeyDown = MakeEvent<&TEventTrace::KeyDown>(&Trace);
        Designer->OnKeyUp = MakeEvent<&TEventTrace::KeyUp>(&Trace);
        Designer->OnKeyPress = MakeEvent<&TEventTrace::KeyPress>(&Trace);
        Designer->OnMouseWheel = MakeEvent<&TEventTrace::Wheel>(&Trace);
        // All handlers are wired before Activate, so no event from the activated surface is
        // missed.
        Designer->OnDesignFormClose = MakeEvent<&TEventTrace::Close>(&Trace);
        Activate();
    }
    // True while the engine holds a mouse operation started by a press.
    bool Drawing() { return Designer->Engine()->State().Contains(desDrawMode); }
    TEventTrace Trace;
};

TEST_F(Routing, ThePressIsReportedBeforeTheSelectionChangesAndTheClickBeforeTheRelease) {
    // The press line shows an empty selection, and the click comes before the release; Button2 is
    // selected only after the press is reported.
    ClickAt(Button2, {10, 5});
    // Button2 is at 16,200 on the form.
    EXPECT_EQ(Trace.Lines, (TLines{"down L 26,205 []", "click", "up L 26,205"}));
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
}

TEST_F(Routing, ShiftAndCtrlPressesFollowTheirRules) {
    struct TStep {
        TControl* Control;
        TShiftState Shift;
        TLines Selected;
    };
    // Shift toggles a control in or out of the selection, and once that empties it the root is
    // selected; a plain press selects just the pressed control.
    const TStep Steps[] = {
        {Button1, {}, {"Button1: TButton"}},
        {Edit1, {ssShift}, {"Button1: TButton", "Edit1: TEdit"}},
        {Form, {ssShift}, {"Button1: TButton", "Edit1: TEdit"}}, // root joins only an empty one
        {Edit1, {ssShift}, {"Button1: TButton"}},
        {Button1, {ssShift}, {"Form2: TForm"}},    // emptied: the root is selected
        {Button2, {ssCtrl}, {"Button2: TButton"}}, // Ctrl: a rubber band from the root
        {Button1, {}, {"Button1: TButton"}},
    };
    for (const TStep& Step : Steps) {
        // The root is pressed on a free spot of the form instead of through ClickOn.
        if (Step.Control == Form)
            ClickAt(Form, {300, 150}, Step.Shift);
        else
            ClickOn(Step.Control, Step.Shift);
        // The control's name marks which step failed.
        EXPECT_EQ(SelectionLines(), Step.Selected) << Step.Control->Name();
    }
}

TEST_F(Routing, APressOnASelectedControlKeepsOnlyItsSiblings) {
    ClickOn(Button1);
    ClickOn(Button2, {ssShift});
    ClickOn(Edit1, {ssShift}); // Edit1 shares Button1's parent, Button2 does not
    ASSERT_EQ(Selection->Count(), 3);
    // A plain press on the selected Edit1 keeps only the selected components that share its
    // parent, so Button2 drops out.
    ClickOn(Edit1);
    EXPECT_EQ(SelectionLines(), (TLines{"Button1: TButton", "Edit1: TEdit"}));
}

TEST_F(Routing, APressAndDragHoldsAnOperationThatTheReleaseEnds) {
    Display.MoveTo(Button2->ClientToScreen({5, 5}));
    Display.Press();
    // The press starts an operation at once, and the form, not Button2, takes the mouse capture.
    EXPECT_TRUE(Drawing());
    EXPECT_EQ(GetCaptureControl(), Form);
    Display.MoveTo(Button2->ClientToScreen({25, 15}));
    Display.Release();
    EXPECT_FALSE(Drawing());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    RECT Clip;
    GetClipCursor(&Clip);
    // After the release the cursor clip is far wider than the form, so the cursor is no longer
    // confined.
    EXPECT_GT(Clip.Width(), 1000) << "the cursor is free again";

    // Cancelled by the designer's CancelMode, the next release changes nothing.
    Display.Press();
    EXPECT_TRUE(Drawing());
    Designer->CancelMode();
    EXPECT_FALSE(Drawing());
    Display.Release();
    // The release after the cancel leaves the selection as it was.
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
}

TEST_F(Routing, LockedAgainstMovingSelectsWithoutStartingAnOperation) {
    Designer->LockComponent(Button2, {lmNoMove});
    Display.MoveTo(Button2->ClientToScreen({5, 5}));
    Display.Press();
    // The press still selects Button2, but no operation starts, so later moves cannot drag it.
    EXPECT_FALSE(Drawing());
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    // Released so the button is not left down.
    Display.Release();
}

TEST_F(Routing, ARightPressSelectsAndTheReleaseOpensTheMenu) {
    auto* Menu = TPopupMenu::Create(Host);
    auto* Item = TMenuItem::Create(Host);
    Item->SetCaption("Item");
    Menu->Items()->Add(Item);
    Designer->SetPopupMenu(Menu);
    Display.MoveTo(Button1->ClientToScreen({5, 5}));
    Display.Press(TMouseButton::Right);
    // A right press selects without starting an operation.
    EXPECT_FALSE(Drawing());
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    Display.Release(TMouseButton::Right);
    EXPECT_TRUE(Menu->IsOpen());
    // The menu opens on the release and reports the designer as its popup component.
    EXPECT_EQ(Menu->PopupComponent(), Designer);
    Menu->CloseMenu();
    // The menu is closed and messages are drained, so nothing stays open after the test.
    Display.RunUntilIdle();
}

TEST_F(Routing, KeysAndCharactersGoToTheDesignerNotToTheControl) {
    ClickOn(Edit1);
    Trace.Lines.clear();
    Display.Key('A', U'a');
    // Key down, character and key up all reach the designer's events, and Edit1 gets none of them,
    // so its text stays empty.
    EXPECT_EQ(Trace.Lines, (TLines{"keydown 65", "keypress a", "keyup 65"}));
    EXPECT_EQ(Edit1->Text(), "");
}

TEST_F(Routing, TheWheelAndDoubleClicksReachTheDesigner) {
    ClickOn(Button2);
    Trace.Lines.clear();
    // A second passes, so the click that selected Button2 does not pair with the presses below
    // into a double click.
    Display.AdvanceClock(1000);
    Display.Wheel(-1);
    // One notch down is reported as -120.
    EXPECT_EQ(Trace.Lines, TLines{"wheel -120"});
    Trace.Lines.clear();
    // The presses land at 56,212, where ClickOn left the cursor: (40,12) inside Button2 at 16,200.
    Display.DoubleClick();
    // The second press is the double click; its release is no click of its own.
    EXPECT_EQ(Trace.Lines, (TLines{"down L 56,212 [Button2]", "click", "up L 56,212", "dblclick",
                                   "down L dbl 56,212 [Button2]", "up L 56,212"}));
}

TEST_F(Routing, APageControlTurnsItsPagesWhileItsTabsAreClicked) {
    // The page control and its sheets are built while the designer is off, and the designer is
    // turned on again afterwards, so they are in place when it activates.
    Designer->SetActive(false);
    auto* Pages = TPageControl::Create(Form);
    Pages->SetName("Pages");
    Pages->SetBounds(220, 20, 160, 120);
    Pages->SetParent(Form);
    TTabSheet* Sheets[2];
    for (int I = 0; I < 2; ++I) {
        Sheets[I] = TTabSheet::Create(Form);
        Sheets[I]->SetName("Sheet" + std::to_string(I + 1));
        Sheets[I]->SetCaption("Sheet" + std::to_string(I + 1));
        Sheets[I]->SetPageControl(Pages);
    }
    Pages->SetActivePage(Sheets[0]);
    Designer->SetActive(true);
    Display.RunUntilIdle();
    const TRect Tab = Pages->TabRect(1);
    // The press hits the middle of the second tab.
    ClickAt(Pages, {(Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2});
    // The tab click still turns the page, while the selection becomes the page control and no
    // operation is held.
    EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
    EXPECT_EQ(SelectionLines(), TLines{"Pages: TPageControl"});
    EXPECT_FALSE(Drawing());
}

TEST_F(Routing, ClosingTheDesignedFormAsksTheHost) {
    Trace.CloseAction = caNone;
    // With caNone the close is refused and the form stays visible.
    SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
    Trace.CloseAction = caHide;
    // With caHide the form hides, but the designer stays active and only records the root as not
    // visible.
    SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
    EXPECT_EQ(Trace.Lines, (TLines{"close", "close"}));
    EXPECT_TRUE(Designer->Active());
    EXPECT_FALSE(Designer->RootVisible());
    // Setting RootVisible again shows the form.
    Designer->SetRootVisible(true);
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
}

TEST_F(Routing, TheArrowCursorShowsOverEveryDesignControl) {
    Display.MoveTo(Edit1->ClientToScreen({5, 5}));
    // The arrow shows over Edit1 too, not the control's own cursor.
    EXPECT_EQ(GetCursor(), Screen->Cursors(crArrow));
}

TEST_F(Routing, TheEngineMessagesAreNamedAfterTheProgramAndThread) {
    // The module handle and the thread id, each as eight upper-case hex digits, form the suffix of
    // the names.
    const std::string Suffix = Format(
        "%.8X%.8X", {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(GetModuleHandle(nullptr))),
                     static_cast<uint64_t>(GetCurrentThreadId())});
    // RegisterWindowMessage returns the same id for the same name, so equal ids prove the names.
    EXPECT_EQ(TEngine::SizingMessage(),
              RegisterWindowMessage(("RVX_RM_DsgnrSizing" + Suffix).c_str()));
    EXPECT_EQ(TEngine::CancelMessage(),
              RegisterWindowMessage(("RVX_RM_DsgnrCancel" + Suffix).c_str()));
    EXPECT_EQ(TEngine::SCUpdMessage(),
              RegisterWindowMessage(("RVX_RM_DsgnrSCUpd" + Suffix).c_str()));
    // Registered messages lie at or above 0xC000, the range Windows keeps for them.
    EXPECT_GE(TEngine::SizingMessage(), 0xC000u);
}

TEST_F(Routing, FreeingTheDesignerWhileAPressIsHeldLeavesNothingBehind) {
    Display.MoveTo(Button2->ClientToScreen({5, 5}));
    Display.Press();
    ASSERT_TRUE(Drawing());
    // The designer is freed while the operation is held; the capture is released and the form no
    // longer points to a designer.
    FreeAndNil(Designer);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(Form->Designer(), nullptr);
    // The move and release that follow must run with no designer attached.
    Display.MoveTo(Button2->ClientToScreen({25, 15}));
    Display.Release();
    Display.RunUntilIdle();
}
} // namespace
