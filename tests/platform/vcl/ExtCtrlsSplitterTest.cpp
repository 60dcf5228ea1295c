// The splitter resizing the control aligned before it by dragging, within its limits.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include <iostream>

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/ExtCtrlsSplitter.h"

namespace {

class SplitterScenario : public StockScenario {
protected:
    // A panel aligned Side, the splitter after it and a client panel filling the rest.
    void Build(TAlign Side, TResizeStyle Style) {
        Pane = Add<TPanel>("Pane", {0, 0, 100, 100});
        Pane->SetAlign(Side);
        // Aligned before it gets its bounds: a splitter starts aligned left, which would
        // stretch it over the form's height. Placed just past the pane, next to it.
        const TRect P = Pane->BoundsRect();
        const TRect Beside = Side == alLeft    ? TRect{P.Right, 0, P.Right + 3, 10}
                             : Side == alRight ? TRect{P.Left - 3, 0, P.Left, 10}
                             : Side == alTop   ? TRect{0, P.Bottom, 10, P.Bottom + 3}
                                               : TRect{0, P.Top - 3, 10, P.Top};
        Splitter = TSplitter::Create(Form);
        Splitter->SetName("Splitter");
        Splitter->SetAlign(Side);
        Splitter->SetBoundsRect(Beside);
        Splitter->SetParent(Form);
        Splitter->SetResizeStyle(Style);
        Splitter->OnMoved = Counter.Event();
        Rest = Add<TPanel>("Rest", {0, 0, 10, 10});
        Rest->SetAlign(alClient);
        Display.RunUntilIdle();
    }
    // Drags the splitter by Delta along its axis.
    void DragBy(TPoint Delta) {
        const TPoint From = Splitter->ClientToScreen({1, 1});
        Display.Drag(From, {From.X + Delta.X, From.Y + Delta.Y}, 6);
    }
    TPanel* Pane = nullptr;
    TPanel* Rest = nullptr;
    TSplitter* Splitter = nullptr;
};

} // namespace

TEST_F(SplitterScenario, DraggingResizesTheNeighbourOnEverySide) {
    struct TCase {
        TAlign Side;
        TPoint Delta;
        Integer Width, Height; // the pane's after the drag; 0 where it follows the form
    };
    const TCase Cases[] = {
        {alLeft, {40, 0}, 140, 0}, {alLeft, {-30, 0}, 70, 0},    {alRight, {-40, 0}, 140, 0},
        {alTop, {0, 25}, 0, 125},  {alBottom, {0, -25}, 0, 125},
    };
    for (const TCase& Case : Cases) {
        Build(Case.Side, rsUpdate);
        ASSERT_EQ(Splitter->FindResizeControl(), Pane) << static_cast<int>(Case.Side);
        DragBy(Case.Delta);
        if (Case.Width) {
            EXPECT_EQ(Pane->Width(), Case.Width) << static_cast<int>(Case.Side);
        }
        if (Case.Height) {
            EXPECT_EQ(Pane->Height(), Case.Height) << static_cast<int>(Case.Side);
        }
        // The splitter stays against the pane, and the client panel takes the rest.
        EXPECT_EQ(Splitter->FindResizeControl(), Pane);
        EXPECT_FALSE(Counter.Events.empty());
        Counter.Events.clear();
        Form->DestroyComponents();
    }
}

TEST_F(SplitterScenario, SizeStaysWithinMinSizeAndTheRoomLeft) {
    Build(alLeft, rsUpdate);
    Splitter->SetMinSize(50);
    Splitter->SetAutoSnap(false);
    DragBy({-80, 0});
    EXPECT_EQ(Pane->Width(), 50);
    // The client panel keeps MinSize too.
    DragBy({1000, 0});
    EXPECT_EQ(Rest->Width(), 50);
    EXPECT_EQ(Pane->Width() + Splitter->Width() + Rest->Width(), Form->ClientWidth());

    // AutoSnap folds the pane away when dragged well below MinSize.
    Splitter->SetAutoSnap(true);
    DragBy({-1000, 0});
    EXPECT_EQ(Pane->Width(), 0);
}

TEST_F(SplitterScenario, LineStyleResizesOnReleaseAndCanResizeMayRefuse) {
    Build(alLeft, rsLine);
    const TPoint From = Splitter->ClientToScreen({1, 20});
    Display.MoveTo(From);
    Display.Press();
    Display.MoveTo({From.X + 30, From.Y});
    Display.RunUntilIdle();
    EXPECT_EQ(Pane->Width(), 100) << "nothing moves before the release";
    EXPECT_EQ(Splitter->DragSize(), 130);
    Display.Release();
    EXPECT_EQ(Pane->Width(), 130);
    EXPECT_EQ(Counter.Events.size(), 1u);

    struct TRefuse : TObject {
        void CanResize(TObject*, Integer& NewSize, bool& Accept) { Accept = NewSize < 150; }
    } Refuse;
    Splitter->OnCanResize = MakeEvent<&TRefuse::CanResize>(&Refuse);
    DragBy({60, 0});
    EXPECT_LT(Pane->Width(), 150);
}

TEST_F(StockScenario, SplitterFormFileCursorFollowsItsAlignment) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object Top1: TPanel
    Left = 0
    Top = 0
    Width = 420
    Height = 80
    Align = alTop
    TabOrder = 0
  end
  object Splitter1: TSplitter
    Left = 0
    Top = 80
    Width = 420
    Height = 3
    Cursor = crVSplit
    Align = alTop
    MinSize = 20
    ResizeStyle = rsUpdate
  end
end
)");
    auto* Splitter = dynamic_cast<TSplitter*>(Form->FindComponent("Splitter1"));
    ASSERT_TRUE(Splitter);
    EXPECT_EQ(Splitter->Cursor(), crVSplit);
    EXPECT_EQ(Splitter->MinSize(), 20);
    EXPECT_EQ(Splitter->ResizeStyle(), rsUpdate);
    EXPECT_EQ(Splitter->FindResizeControl(), Form->FindComponent("Top1"));
    const std::string Saved = SaveAsText(Form);
    for (const char* Line :
         {"Cursor = crVSplit", "Align = alTop", "MinSize = 20", "ResizeStyle = rsUpdate"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;

    // A new splitter turned across takes the vertical cursor by itself.
    auto* Other = Add<TSplitter>("Other", {0, 0, 3, 50});
    EXPECT_EQ(Other->Cursor(), crHSplit);
    Other->SetAlign(alBottom);
    EXPECT_EQ(Other->Cursor(), crVSplit);
}
