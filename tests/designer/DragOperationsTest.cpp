// Mouse drag operations through the real message path: rubber band, move, resize by each handle,
// insert by click and by drag, snapping to the grid and to the edges of neighbours, the XOR
// feedback on the screen and its erasure.
#include "DesignerFixture.h"

#include "win32/Input.h"

#include "designer/engine/Engine.h"
#include "designer/hints/EngineHint.h"
#include "designer/operations/DrawHandler.h"
#include "designer/selection/MouseHandles.h"

#include "vcl/Timers.h"
#include "win32/Input.h"
#include "win32/Surface.h"

namespace {
class TInsertChoice : public TObject {
    RVX_CLASS(TInsertChoice, TObject)
public:
    TComponentClass Class = nullptr;
    int Changes = 0;
    int Inserted = 0;
    void Inserting(TObject*, TComponentClass& AClass) { AClass = Class; }
    void Change(TObject*) { ++Changes; }
    void InsertedDone(TObject*) { ++Inserted; }
};

class TRefuse : public TObject {
    RVX_CLASS(TRefuse, TObject)
public:
    void Validate(TObject*, TComponent*, const TRVXString&, bool& Valid, TRVXString& Message) {
        Valid = false;
        Message = "Names are refused";
    }
};

// The screen as pixels, to compare before and after.
std::vector<uint32_t> Pixels(const TPixelBuffer& Shot) {
    return {Shot.Data(), Shot.Data() + Shot.Width() * Shot.Height()};
}

class DragOperations : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        Designer->OnComponentInserting = MakeEvent<&TInsertChoice::Inserting>(&Choice);
        Designer->OnChange = MakeEvent<&TInsertChoice::Change>(&Choice);
        Designer->OnComponentInserted = MakeEvent<&TInsertChoice::InsertedDone>(&Choice);
        Activate();
    }
    TPoint OnForm(TPoint Client) { return Form->ClientToScreen(Client); }
    void DragOnForm(TPoint From, TPoint To, int Steps = 4) {
        DragScreen(OnForm(From), OnForm(To), Steps);
    }
    // The handle of the selected control at a position, in screen coordinates of its centre.
    TPoint HandleCentre(TControl* Control, TMouseHandlePos Pos) {
        for (TMouseHandleBase* H : Designer->Engine()->MouseHandles())
            if (H->GetControl() == Control && H->Pos() == Pos)
                return H->ClientToScreen({2, 2});
        ADD_FAILURE() << "no handle";
        return {};
    }
    TInsertChoice Choice;
};

TEST_F(DragOperations, MovingSnapsTheDisplacementToTheGridAndKeepsTheRemainder) {
    Designer->SetShowAlignLines(false); // Label1's top would catch Button2's
    Button2->SetBounds(13, 200, 80, 25);
    ClickOn(Button2);
    const int ChangesBefore = Choice.Changes;
    // 11 pixels right, 5 down: snapped to 8 and 8.
    DragOnForm({20, 210}, {31, 215});
    EXPECT_EQ(Button2->Left(), 21);
    EXPECT_EQ(Button2->Top(), 208);
    EXPECT_EQ(Choice.Changes, ChangesBefore + 1) << "one change per commit";
    Designer->SetSnapToGrid(false);
    DragOnForm({30, 215}, {33, 216});
    EXPECT_EQ(Button2->Left(), 24);
    EXPECT_EQ(Button2->Top(), 209);
}

TEST_F(DragOperations, TheSelectedControlsMoveTogetherWithinTheirParent) {
    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    Display.MoveTo(Button1->ClientToScreen({10, 10}));
    Display.Press();
    Display.MoveTo(Button1->ClientToScreen({26, 18}));
    // During the drag nothing has moved yet, and the handles are hidden.
    EXPECT_EQ(Button1->Left(), 8);
    EXPECT_EQ(Designer->Engine()->Hint()->Text(), "24, 16");
    Display.Release();
    EXPECT_EQ(Button1->Left(), 24);
    EXPECT_EQ(Button1->Top(), 16);
    EXPECT_EQ(Edit1->Left(), 112);
    EXPECT_EQ(Edit1->Top(), 16);
    EXPECT_EQ(Button1->Parent(), Panel1);
    EXPECT_FALSE(Designer->Engine()->Hint()->Active());
}

TEST_F(DragOperations, AZeroMoveChangesNothing) {
    ClickOn(Button2);
    const int ChangesBefore = Choice.Changes;
    DragOnForm({20, 210}, {22, 211});
    EXPECT_EQ(Button2->Left(), 16);
    EXPECT_EQ(Choice.Changes, ChangesBefore);
}

TEST_F(DragOperations, EdgesWithinFivePixelsOfANeighbourSnapOntoIt) {
    Designer->SetSnapToGrid(false);
    // Button2's left edge is 16; Panel1's left edge is 16 too. Start from elsewhere.
    Button2->SetBounds(40, 200, 80, 25);
    ClickOn(Button2);
    Display.MoveTo(OnForm({50, 210}));
    Display.Press();
    Display.MoveTo(OnForm({40, 210})); // left edge at 30: too far from 16
    Display.MoveTo(OnForm({29, 210})); // left edge at 19: snaps to 16
    const auto& Lines = Designer->Engine()->DrawHandler()->AlignLines();
    auto Vertical = std::find_if(Lines.begin(), Lines.end(),
                                 [](const TEngAlignLine& L) { return L.IsVertical; });
    ASSERT_NE(Vertical, Lines.end());
    EXPECT_EQ(Vertical->Origin, 15);
    EXPECT_EQ(Vertical->Min, 16) << "from the panel's top";
    EXPECT_EQ(Vertical->Max, 225) << "to the button's bottom";
    Display.Release();
    EXPECT_EQ(Button2->Left(), 16);
    Designer->SetShowAlignLines(false);
    Button2->SetBounds(40, 200, 80, 25);
    DragOnForm({50, 210}, {29, 210});
    EXPECT_EQ(Button2->Left(), 19);
}

// The edges are kept from one drag to the next, and what changed since is seen at the next press:
// a neighbour the host moved, and a child that is no longer one of the root's components.
TEST_F(DragOperations, TheEdgesKeptBetweenDragsFollowTheChangesMadeSince) {
    Designer->SetSnapToGrid(false);
    Button2->SetBounds(40, 250, 80, 25);
    ClickOn(Button2);
    ClickOn(Button2); // asked twice unchanged: kept and filed
    Panel1->SetLeft(60);
    DragOnForm({50, 260}, {67, 260}); // left edge at 57: snaps to the panel's new 60
    EXPECT_EQ(Button2->Left(), 60);

    ClickOn(Button2);
    ClickOn(Button2);
    Form->RemoveComponent(Label1);
    DragOnForm({70, 260}, {127, 260}); // left edge at 117: Label1's 120 is no target any more
    EXPECT_EQ(Button2->Left(), 117);
    Form->InsertComponent(Label1);
}

TEST_F(DragOperations, EachHandleResizesItsEdges) {
    Designer->SetSnapToGrid(false);
    struct TCase {
        TMouseHandlePos Pos;
        TRect Expected;
    };
    // Button2 starts at 16,200 - 96,225; every drag is (+10, +6).
    const TCase Cases[] = {{ppTopLeft, {26, 206, 96, 225}},      {ppTop, {16, 206, 96, 225}},
                           {ppTopRight, {16, 206, 106, 225}},    {ppRight, {16, 200, 106, 225}},
                           {ppBottomRight, {16, 200, 106, 231}}, {ppBottom, {16, 200, 96, 231}},
                           {ppBottomLeft, {26, 200, 96, 231}},   {ppLeft, {26, 200, 96, 225}}};
    for (const TCase& Case : Cases) {
        Button2->SetBounds(16, 200, 80, 25);
        ClickOn(Button2);
        Display.RunUntilIdle();
        const TPoint From = HandleCentre(Button2, Case.Pos);
        DragScreen(From, {From.X + 10, From.Y + 6});
        EXPECT_EQ(Button2->BoundsRect(), Case.Expected) << int(Case.Pos);
    }
}

TEST_F(DragOperations, ResizingPastTheOppositeEdgeTurnsTheRectangleOver) {
    Designer->SetSnapToGrid(false);
    Button2->SetBounds(100, 240, 50, 25);
    ClickOn(Button2);
    const TPoint From = HandleCentre(Button2, ppRight);
    Display.MoveTo(From);
    Display.Press();
    Display.MoveTo({From.X - 70, From.Y + 30}); // the vertical movement is ignored
    EXPECT_EQ(Designer->Engine()->Hint()->Text(), "20 x 25");
    Display.Release();
    EXPECT_EQ(Button2->BoundsRect(), (TRect{80, 240, 100, 265}));
}

TEST_F(DragOperations, ALockedControlCannotBeResizedFromItsHandles) {
    ClickOn(Button2);
    Designer->LockComponent(Button2, {lmNoResize});
    const TPoint From = HandleCentre(Button2, ppBottomRight);
    DragScreen(From, {From.X + 16, From.Y + 16});
    EXPECT_EQ(Button2->Width(), 80);
}

TEST_F(DragOperations, ARubberBandSelectsWhatItTouches) {
    // From a free spot of the form over Button2 and Label1.
    DragOnForm({10, 190}, {125, 205});
    // Graphic controls come first in the parent's list.
    EXPECT_EQ(SelectionLines(), (TLines{"Label1: TLabel", "Button2: TButton"}));
    // Inside the panel: only the panel's children.
    Display.KeyDown(VK_CONTROL);
    DragScreen(Panel1->ClientToScreen({2, 2}), Panel1->ClientToScreen({50, 12}));
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    // A band that touches nothing leaves the root.
    DragOnForm({300, 250}, {320, 260});
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
}

TEST_F(DragOperations, EscapeAndLostCaptureCancelAndTheScreenIsAsBefore) {
    ClickOn(Button2);
    Display.RunUntilIdle();
    const std::vector<uint32_t> Before = Pixels(Display.ScreenShot());
    Display.MoveTo(OnForm({20, 210}));
    Display.Press();
    Display.MoveTo(OnForm({60, 250}));
    Display.MoveTo(OnForm({70, 260}));
    Display.Key(VK_ESCAPE);
    EXPECT_FALSE(Designer->Engine()->State().Contains(desDrawMode));
    Display.Release();
    Display.RunUntilIdle();
    EXPECT_EQ(Button2->Left(), 16);
    EXPECT_TRUE(Pixels(Display.ScreenShot()) == Before) << "the feedback is fully erased";

    Display.MoveTo(OnForm({20, 210}));
    Display.Press();
    Display.MoveTo(OnForm({60, 250}));
    SendMessage(Form->Handle(), WM_CANCELMODE, 0, 0);
    Display.Release();
    Display.RunUntilIdle();
    EXPECT_EQ(Button2->Left(), 16);
    EXPECT_TRUE(Pixels(Display.ScreenShot()) == Before);
}

TEST_F(DragOperations, TheFeedbackIsDrawnInXorWhileDragging) {
    ClickOn(Button2);
    Display.RunUntilIdle();
    Display.MoveTo(OnForm({20, 210}));
    const TPoint Corner = OnForm({56 + 1, 240 + 1});
    const COLORREF Before = Display.ScreenPixel(Corner);
    Display.Press();
    Display.MoveTo(OnForm({60, 250}));
    // The frame of the moved button (16,200 by 80,25, now at +40,+40) is drawn over the form.
    EXPECT_NE(Display.ScreenPixel(Corner), Before);
    Display.Release();
}

TEST_F(DragOperations, AClickInsertsTheChosenClassAtTheSnappedPoint) {
    Choice.Class = TButton::StaticClass();
    ClickAt(Form, {300, 250}); // snapped to 296,248... the grid line below or at the press
    auto* Inserted = dynamic_cast<TButton*>(Form->FindComponent("Button3"));
    ASSERT_NE(Inserted, nullptr);
    EXPECT_EQ(Inserted->Parent(), Form);
    EXPECT_EQ(Inserted->Left(), 296);
    EXPECT_EQ(Inserted->Top(), 248);
    EXPECT_EQ(SelectionLines(), TLines{"Button3: TButton"});
    EXPECT_EQ(Choice.Inserted, 1);

    // A drag inside the panel gives the dragged rectangle, corners included.
    Choice.Class = TEdit::StaticClass();
    Designer->SetSnapToGrid(false);
    Display.MoveTo(Panel1->ClientToScreen({20, 50}));
    Display.Press();
    Display.MoveTo(Panel1->ClientToScreen({60, 66}));
    EXPECT_EQ(Designer->Engine()->Hint()->Text(), "41 x 17");
    Display.Release();
    auto* Edit = dynamic_cast<TEdit*>(Form->FindComponent("Edit2"));
    ASSERT_NE(Edit, nullptr);
    EXPECT_EQ(Edit->Parent(), Panel1);
    EXPECT_EQ(Edit->BoundsRect(), (TRect{20, 50, 61, 67}));
    EXPECT_EQ(Edit->Owner(), Form);
}

TEST_F(DragOperations, NoInsertionIntoAContainerLockedAgainstIt) {
    Choice.Class = TButton::StaticClass();
    Designer->LockComponent(Panel1, {lmNoInsertIn});
    ClickAt(Panel1, {150, 80});
    EXPECT_EQ(Form->FindComponent("Button3"), nullptr);
    EXPECT_EQ(SelectionLines(), TLines{"Panel1: TPanel"});
}

TEST_F(DragOperations, AnInsertionThatFailsLeavesTheFormAsItWas) {
    TRefuse Refuse;
    Module->OnValidateCompName = MakeEvent<&TRefuse::Validate>(&Refuse);
    Choice.Class = TButton::StaticClass();
    const int Count = Form->ComponentCount();
    ClickAt(Form, {300, 250});
    EXPECT_EQ(Errors.Messages, TLines{"Names are refused"});
    EXPECT_EQ(Form->ComponentCount(), Count);
    EXPECT_EQ(Choice.Inserted, 0);
    EXPECT_FALSE(Designer->Engine()->State().Contains(desDrawMode));
    EXPECT_EQ(GetCaptureControl(), nullptr);
}
} // namespace
namespace {
// A fast sender (a script, a remote desktop) queues the whole drag before the program handles
// its press: the drag still starts where the press was, not where the cursor already is.
TEST_F(DragOperations, ADragQueuedAtOnceMovesFromWhereItWasPressed) {
    ClickOn(Form);
    const TPoint From = Button1->ClientToScreen({5, 5});
    InputMouseMove(From);
    InputMouseButton(mbLeft, true, From);
    InputMouseMove({From.X + 20, From.Y + 9});
    InputMouseMove({From.X + 37, From.Y + 19});
    InputMouseButton(mbLeft, false, {From.X + 37, From.Y + 19});
    Display.RunUntilIdle();
    EXPECT_EQ(SelectionLines(), TLines{"Button1: TButton"});
    EXPECT_EQ(Button1->Left(), 8 + 40);
    EXPECT_EQ(Button1->Top(), 8 + 16);
}
} // namespace
