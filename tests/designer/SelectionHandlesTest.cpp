// The engine's selection and its grab handles, driven by clicks on the design surface: positions,
// modes, colours, the two selections kept equal, and controls that go away while selected.
#include "DesignerFixture.h"

#include "designer/RVXDsgPanel.h"
#include "designer/engine/Engine.h"
#include "designer/locks/LockModes.h"
#include "designer/selection/MouseHandles.h"

#include "vcl/ComCtrlsPageControl.h"

#include <map>

namespace {
class TTransparency : public TObject {
    RVX_CLASS(TTransparency, TObject)
public:
    TControl* Transparent = nullptr;
    void Ask(TObject*, TControl* C, bool& ATransparent) { ATransparent = C == Transparent; }
};

class SelectionHandles : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        Activate();
    }
    // The visible handles of a control, by position: their top-left corner in the parent.
    std::map<TMouseHandlePos, TPoint> ShownHandles(TControl* Control) {
        std::map<TMouseHandlePos, TPoint> Shown;
        for (TMouseHandleBase* H : Designer->Engine()->MouseHandles())
            if (H->GetControl() == Control && H->HandleAllocated() && IsWindowVisible(H->Handle()))
                Shown[H->Pos()] = {H->Left(), H->Top()};
        return Shown;
    }
    std::vector<TMouseHandleBase*> HandlesOf(TControl* Control) {
        std::vector<TMouseHandleBase*> Result;
        for (TMouseHandleBase* H : Designer->Engine()->MouseHandles())
            if (H->GetControl() == Control)
                Result.push_back(H);
        return Result;
    }
};

TEST_F(SelectionHandles, OneControlHasEightHandlesAroundItAndSeveralFourInside) {
    ClickOn(Button2); // 16,200 80 x 25
    const std::map<TMouseHandlePos, TPoint> Single = {
        {ppTopLeft, {14, 198}},    {ppTop, {54, 198}},         {ppTopRight, {93, 198}},
        {ppRight, {93, 210}},      {ppBottomRight, {93, 222}}, {ppBottom, {54, 222}},
        {ppBottomLeft, {14, 222}}, {ppLeft, {14, 210}}};
    EXPECT_EQ(ShownHandles(Button2), Single);
    // The handles are windows of the control's parent, above the control.
    for (TMouseHandleBase* H : HandlesOf(Button2))
        EXPECT_EQ(GetParent(H->Handle()), Form->Handle());

    ClickOn(Label1, {ssShift});
    const std::map<TMouseHandlePos, TPoint> Corners = {{ppTopLeft, {16, 200}},
                                                       {ppTopRight, {91, 200}},
                                                       {ppBottomRight, {91, 220}},
                                                       {ppBottomLeft, {16, 220}}};
    EXPECT_EQ(ShownHandles(Button2), Corners);
    EXPECT_EQ(ShownHandles(Label1).size(), 4u);
    EXPECT_EQ(SelectionLines(), (TLines{"Button2: TButton", "Label1: TLabel"}));

    ClickOn(Label1, {ssShift}); // toggles it off again
    EXPECT_EQ(ShownHandles(Button2), Single);
    EXPECT_TRUE(HandlesOf(Label1).empty());
}

TEST_F(SelectionHandles, ColoursTellFocusMultipleSelectionAndLocks) {
    Designer->SetHandleColor(clBlue);
    Designer->SetHandleBorderColor(clNavy);
    ClickOn(Button1);
    std::vector<TMouseHandleBase*> Handles = HandlesOf(Button1);
    ASSERT_EQ(Handles.size(), 8u);
    EXPECT_EQ(Handles[0]->State(), mhcActive);
    EXPECT_EQ(Handles[0]->GetFillColor(), clBlue);
    EXPECT_EQ(Handles[0]->GetBorderColor(), clNavy);
    // The pixels of a handle on the screen: border, then fill.
    const TPoint Corner =
        Button1->Parent()->ClientToScreen({Handles[0]->Left(), Handles[0]->Top()});
    EXPECT_EQ(Display.ScreenPixel(Corner), ColorToRGB(clNavy));
    EXPECT_EQ(Display.ScreenPixel({Corner.X + 2, Corner.Y + 2}), ColorToRGB(clBlue));

    Designer->LockComponent(Button1, {lmNoMove});
    EXPECT_EQ(Handles[0]->State(), mhcLocked);
    EXPECT_EQ(Handles[0]->GetFillColor(), clRed);
    EXPECT_EQ(Handles[0]->GetBorderColor(), clNavy);
    Designer->LockComponent(Button1, {lmNoResize});
    EXPECT_EQ(Handles[0]->GetFillColor(), clBlue);
    EXPECT_EQ(Handles[0]->GetBorderColor(), clRed);
    EXPECT_EQ(Handles[0]->Cursor(), crDefault);

    // The host window takes the focus: single handles turn inactive and lose the locked look.
    ClickAt(Host, {10, 10});
    EXPECT_FALSE(Designer->Focused());
    EXPECT_EQ(Handles[0]->State(), mhcInactive);
    EXPECT_EQ(Handles[0]->GetFillColor(), clGray);
    EXPECT_EQ(Handles[0]->GetBorderColor(), clBlack);

    ClickOn(Edit1, {ssShift});
    EXPECT_TRUE(Designer->Focused());
    for (TMouseHandleBase* H : HandlesOf(Edit1))
        EXPECT_EQ(H->GetFillColor(), clGray);
}

TEST_F(SelectionHandles, ResizeCursorsFollowTheHandlePosition) {
    ClickOn(Button2);
    const std::map<TMouseHandlePos, TCursor> Expected = {
        {ppTopLeft, crSizeNWSE},    {ppTop, crSizeNS},           {ppTopRight, crSizeNESW},
        {ppRight, crSizeWE},        {ppBottomRight, crSizeNWSE}, {ppBottom, crSizeNS},
        {ppBottomLeft, crSizeNESW}, {ppLeft, crSizeWE}};
    for (TMouseHandleBase* H : HandlesOf(Button2))
        EXPECT_EQ(H->Cursor(), Expected.at(H->Pos()));
}

TEST_F(SelectionHandles, TheRootShowsNoHandlesWithoutADesignPanel) {
    ClickAt(Form, {300, 150});
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
    EXPECT_TRUE(ShownHandles(Form).empty());
    Designer->SetShowRootResizers(true);
    Designer->UpdateSelected();
    EXPECT_TRUE(ShownHandles(Form).empty());
}

TEST_F(SelectionHandles, TheListAndTheEngineSelectionStayEqualBothWays) {
    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    EXPECT_EQ(SelectionLines(), (TLines{"Button1: TButton", "Edit1: TEdit"}));
    Selection->SetOne(Button2);
    EXPECT_EQ(EngineSelectionLines(), TLines{"Button2: TButton"});
    EXPECT_EQ(ShownHandles(Button2).size(), 8u);
    // A control of another form stays in the list but cannot be selected on the surface.
    Selection->Add(Host);
    EXPECT_EQ(EngineSelectionLines(), TLines{"Button2: TButton"});
    EXPECT_EQ(Selection->Count(), 2);
    Designer->SelectAll();
    EXPECT_EQ(EngineSelectionLines(),
              (TLines{"Button2: TButton", "Panel1: TPanel", "Button1: TButton", "Edit1: TEdit",
                      "Label1: TLabel"}));
    EXPECT_EQ(SelectionLines(), EngineSelectionLines());
}

TEST_F(SelectionHandles, TransparentControlsPassTheirClicksToTheirParent) {
    TTransparency Rule;
    Rule.Transparent = Button1;
    Designer->OnGetTransparence = MakeEvent<&TTransparency::Ask>(&Rule);
    ClickOn(Button1);
    EXPECT_EQ(SelectionLines(), TLines{"Panel1: TPanel"});
    std::string Message;
    try {
        Designer->Engine()->SelCtrls()->Add(Button1);
    } catch (const ERVXDesigner& E) {
        Message = E.Message();
    }
    EXPECT_EQ(Message, "Component 'Button1' can not be selected");
    Selection->SetOne(Button1);
    EXPECT_EQ(EngineSelectionLines(), TLines{});
}

TEST_F(SelectionHandles, FreeingASelectedControlTakesItsHandlesAway) {
    ClickOn(Button1);
    ClickOn(Button2, {ssShift});
    ClickOn(Panel1, {ssShift}); // shift-click on the panel's free area
    ASSERT_EQ(Selection->Count(), 3);
    Panel1->Free(); // Button1 goes with it
    Panel1 = nullptr;
    Button1 = nullptr;
    Edit1 = nullptr;
    Display.RunUntilIdle();
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    EXPECT_EQ(Designer->Engine()->MouseHandles().size(), 8u);
    EXPECT_EQ(ShownHandles(Button2).size(), 8u);
}

// The handle windows, shown or hidden, among the child windows of Parent.
std::vector<TMouseHandleBase*> HandleWindowsIn(TWinControl* Parent) {
    std::vector<TMouseHandleBase*> Found;
    for (HWND W = GetWindow(Parent->Handle(), GW_CHILD); W; W = GetWindow(W, GW_HWNDNEXT))
        if (auto* C = FindControl(W); C && C->InheritsFrom(TMouseHandleBase::StaticClass()))
            Found.push_back(static_cast<TMouseHandleBase*>(C));
    return Found;
}

// A click that moves the selection hands the windows over instead of making new ones, to
// another parent too, and nothing is left over once the selection has changed.
TEST_F(SelectionHandles, HandleWindowsPassFromTheControlsLeavingToTheControlsJoining) {
    ClickOn(Button1); // on Panel1
    const std::vector<TMouseHandleBase*> First = HandlesOf(Button1);
    ASSERT_EQ(First.size(), 8u);
    EXPECT_EQ(HandleWindowsIn(Panel1).size(), 8u);

    ClickOn(Button2); // on the form
    std::vector<TMouseHandleBase*> Second = HandlesOf(Button2);
    ASSERT_EQ(Second.size(), 8u);
    for (TMouseHandleBase* H : First)
        EXPECT_NE(std::find(Second.begin(), Second.end(), H), Second.end());
    EXPECT_TRUE(HandleWindowsIn(Panel1).empty());
    EXPECT_EQ(HandleWindowsIn(Form).size(), 8u);
    EXPECT_EQ(ShownHandles(Button2).size(), 8u);

    // The root's handles have no window without a design panel: the sixteen given up by the two
    // buttons are not kept once the click is over.
    ClickOn(Label1, {ssShift});
    ClickOn(Form, {});
    EXPECT_EQ(SelectionLines(), TLines{"Form2: TForm"});
    EXPECT_TRUE(HandleWindowsIn(Panel1).empty());
    EXPECT_TRUE(HandleWindowsIn(Form).empty());
}

// Handles kept for reuse inside a selection update may lose their windows with a parent that
// goes in the same update; the update still ends cleanly and the next selection gets new ones.
TEST_F(SelectionHandles, AParentFreedInTheSameUpdateTakesKeptHandlesWithIt) {
    ClickOn(Button1);
    ClickOn(Edit1, {ssShift});
    {
        TSelUpdateScope Update(*Designer->Engine()->SelCtrls());
        Designer->Engine()->SelCtrls()->Clear();
        Panel1->Free();
        Panel1 = nullptr;
        Button1 = nullptr;
        Edit1 = nullptr;
    }
    Display.RunUntilIdle();
    ClickOn(Button2);
    EXPECT_EQ(ShownHandles(Button2).size(), 8u);
    EXPECT_EQ(HandleWindowsIn(Form).size(), 8u);
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
}

TEST_F(SelectionHandles, MovingAControlMovesItsHandlesAfterwards) {
    ClickOn(Button2);
    Button2->SetBounds(40, 220, 80, 25);
    Display.RunUntilIdle(); // the posted update arrives
    EXPECT_EQ(ShownHandles(Button2).at(ppTopLeft), (TPoint{38, 218}));
}

TEST_F(SelectionHandles, ASelectedControlOnAHiddenPageIsBroughtIntoView) {
    auto* Pages = TPageControl::Create(Form);
    Pages->SetName("Pages");
    Pages->SetBounds(220, 20, 160, 120);
    Pages->SetParent(Form);
    auto* Sheet1 = TTabSheet::Create(Form);
    Sheet1->SetName("Sheet1");
    Sheet1->SetPageControl(Pages);
    auto* Sheet2 = TTabSheet::Create(Form);
    Sheet2->SetName("Sheet2");
    Sheet2->SetPageControl(Pages);
    auto* OnSecond = TButton::Create(Form);
    OnSecond->SetName("OnSecond");
    OnSecond->SetParent(Sheet2);
    Pages->SetActivePage(Sheet1);
    Display.RunUntilIdle();
    Selection->SetOne(OnSecond);
    EXPECT_EQ(Pages->ActivePage(), Sheet2);
}
} // namespace
