// Dragging a control in automatic drag mode onto another form: the target hears every CM_DRAG kind
// in order and gets the drop; Show asks the parents to bring a control into view.
#include "VclScenarioFixture.h"

#include "vcl/DragDrop.h"

namespace {

// A separate form that records the enum name of every CM_DRAG kind it receives, lets the test
// decide through Accept whether a drop is taken, and keeps the source of the last drop it got.
class TDropTarget : public TForm {
    RVX_CLASS(TDropTarget, TForm)
public:
    explicit TDropTarget(TComponent* AOwner) : TForm(AOwner) {}
    TLog Kinds;
    TObject* DroppedSource = nullptr;
    bool Accept = true;

    // Logging happens before TForm::Dispatch, so Kinds holds the kinds in arrival order, including
    // those the base class handles itself; for CM_DRAG the WParam carries the TDragMessage value
    // that GetEnumName turns into a name such as "dmDragMove".
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_DRAG)
            Kinds.push_back(GetEnumName(TypeInfo<TDragMessage>(), int64_t(Message.WParam)));
        TForm::Dispatch(Message);
    }
    // Every DragOver answers with Accept; setting it false makes the drag end in dmDragCancel, and
    // DragDrop is never called.
    void DragOver(TObject*, Integer, Integer, TDragState, bool& A) override { A = Accept; }
    void DragDrop(TObject* Source, Integer, Integer) override { DroppedSource = Source; }
};

// Logs each ShowControl request with the child's name before letting the base class act, so a test
// can see which parent was asked, and in what order.
class TPageHost : public TLoggingWinControl {
    RVX_CLASS(TPageHost, TLoggingWinControl)
public:
    explicit TPageHost(TComponent* AOwner) : TLoggingWinControl(AOwner) {}
    void ShowControl(TControl* AControl) override {
        Add("ShowControl " + AControl->Name());
        TLoggingWinControl::ShowControl(AControl);
    }
};

} // namespace

class DragDrop : public VclScenario {
protected:
    // Target is created without an owner, so TearDown frees it itself before the base teardown.
    // Automatic drag mode lets a press on Source followed by moves start a drag with no code of
    // its own. RunUntilIdle lets both windows appear before any drag.
    void SetUp() override {
        VclScenario::SetUp();
        Target = TDropTarget::Create(nullptr);
        Target->SetBounds(600, 100, 300, 200);
        Target->Show();
        Source = Add<TLoggingWinControl>("Source", {20, 20, 100, 60});
        Source->SetDragMode(dmAutomatic);
        Display.RunUntilIdle();
    }
    void TearDown() override {
        Target->Free();
        VclScenario::TearDown();
    }
    TDropTarget* Target = nullptr;
    TLoggingWinControl* Source = nullptr;
};

TEST_F(DragDrop, AutomaticDragOntoAnotherFormSendsEveryKindInOrder) {
    Display.Drag(Source->ClientToScreen({10, 10}), Target->ClientToScreen({50, 50}), 4);
    // Guards the indexed reads below, which would be out of range on an empty log.
    ASSERT_FALSE(Target->Kinds.empty());
    // One find-target per step, the enter once, a move per step, then leave and drop.
    EXPECT_EQ(Target->Kinds.front(), "dmFindTarget");
    EXPECT_EQ(Target->Kinds[1], "dmDragEnter");
    EXPECT_EQ(Target->Kinds[2], "dmDragMove");
    // The second-to-last kind; with 4 steps the log has well over two entries.
    EXPECT_EQ(Target->Kinds[Target->Kinds.size() - 2], "dmDragLeave");
    EXPECT_EQ(Target->Kinds.back(), "dmDragDrop");
    EXPECT_EQ(Target->DroppedSource, Source);
    EXPECT_EQ(CurrentDragObject(), nullptr);
    EXPECT_TRUE(Log.empty()); // the source got no mouse events of its own
}

TEST_F(DragDrop, RefusedDropIsCancelled) {
    Target->Accept = false;
    Display.Drag(Source->ClientToScreen({10, 10}), Target->ClientToScreen({50, 50}), 2);
    EXPECT_EQ(Target->Kinds.back(), "dmDragCancel");
    EXPECT_EQ(Target->DroppedSource, nullptr);
}

// A disabled label is passed over for its parent, the form, unless the second argument is true,
// which also accepts disabled controls. A screen point with no control of the test under it is
// expected to give nullptr.
TEST_F(DragDrop, FindDragTargetAnswersGraphicChildrenAndSkipsForeignPoints) {
    auto* Label = Add<TLoggingGraphic>("Label", {200, 20, 260, 50});
    EXPECT_EQ(FindDragTarget(Label->ClientToScreen({3, 3}), false), Label);
    EXPECT_EQ(FindDragTarget(Source->ClientToScreen({3, 3}), false), Source);
    Label->SetEnabled(false);
    EXPECT_EQ(FindDragTarget(Label->ClientToScreen({3, 3}), false), Form);
    EXPECT_EQ(FindDragTarget(Label->ClientToScreen({3, 3}), true), Label);
    EXPECT_EQ(FindDragTarget({5, 900}, true), nullptr);
}

// Leaf starts hidden so that Show has something to do: it makes Leaf visible and asks each parent
// in turn, innermost first. Form is not a TPageHost, so the chain logs only Inner and Outer.
TEST_F(DragDrop, ShowAsksEveryParentToBringTheControlIntoView) {
    auto* Outer = Add<TPageHost>("Outer", {10, 100, 300, 280});
    auto* Inner = Add<TPageHost>("Inner", {10, 10, 200, 150}, Outer);
    auto* Leaf = Add<TLoggingGraphic>("Leaf", {5, 5, 30, 30}, Inner);
    Leaf->SetVisible(false);
    Leaf->Show();
    EXPECT_EQ(Log, (TLog{"Inner:ShowControl Leaf", "Outer:ShowControl Inner"}));
    EXPECT_TRUE(Leaf->Visible());
}

namespace {
// StartDrag hands back Given as the drag object, nullptr unless a test sets it. EndDrag logs the
// target's name, or "none", followed by the point.
struct TDragEvents : TObject {
    TLog Lines;
    TDragObject* Given = nullptr;
    void StartDrag(TObject*, TDragObject*& Object) {
        Lines.push_back("start");
        Object = Given;
    }
    void EndDrag(TObject*, TControl* Target, Integer X, Integer Y) {
        Lines.push_back("end " + (Target ? Target->Name() : std::string("none")) + " " +
                        std::to_string(X) + "," + std::to_string(Y));
    }
};
} // namespace

TEST_F(DragDrop, StartAndEndEventsFrameTheDragAndEscapeCancelsIt) {
    TDragEvents Events;
    Source->OnStartDrag = MakeEvent<&TDragEvents::StartDrag>(&Events);
    Source->OnEndDrag = MakeEvent<&TDragEvents::EndDrag>(&Events);
    // Named so that EndDrag can log "Target"; 50,50 are Target's client coordinates at the drop.
    Target->SetName("Target");

    Display.Drag(Source->ClientToScreen({10, 10}), Target->ClientToScreen({50, 50}), 2);
    ASSERT_EQ(Events.Lines.size(), 2u);
    EXPECT_EQ(Events.Lines[0], "start");
    EXPECT_EQ(Events.Lines[1], "end Target 50,50");

    // Escape while the button is held: the target hears a cancel, the source an end without one.
    Events.Lines.clear();
    Target->Kinds.clear();
    // A drag held open by hand: press on Source, then two moves onto Target, so that Escape
    // arrives mid-drag.
    Display.MoveTo(Source->ClientToScreen({10, 10}));
    Display.Press();
    Display.MoveTo(Target->ClientToScreen({40, 40}));
    Display.MoveTo(Target->ClientToScreen({50, 50}));
    Display.Key(VK_ESCAPE);
    EXPECT_EQ(CurrentDragObject(), nullptr);
    EXPECT_EQ(Target->Kinds.back(), "dmDragCancel");
    Display.Release();
    EXPECT_EQ(Target->DroppedSource, Source); // from the first drag only
    ASSERT_EQ(Events.Lines.size(), 2u);
    // A cancelled drag reports no target and the point 0,0.
    EXPECT_EQ(Events.Lines[1], "end none 0,0");
}

// Own lives on the stack and is returned by StartDrag, so the drag uses it in place of one of its
// own. It is read before the release, because the drag object is cleared once the drag ends. After
// the drag it must still be usable and marked as dropped.
TEST_F(DragDrop, DragObjectFromOnStartDragIsUsedAndLeftToItsOwner) {
    TDragEvents Events;
    TDragControlObject Own(Source);
    Events.Given = &Own;
    Source->OnStartDrag = MakeEvent<&TDragEvents::StartDrag>(&Events);
    TDragObject* Seen = nullptr;
    Display.MoveTo(Source->ClientToScreen({10, 10}));
    Display.Press();
    Display.MoveTo(Target->ClientToScreen({50, 50}));
    Seen = CurrentDragObject();
    Display.Release();
    EXPECT_EQ(Seen, &Own);
    EXPECT_TRUE(Own.Dropped());
}
