// Icons of non-visual components (placed from DesignInfo, selected, moved and deleted like
// controls, hidden by class) and the hints shown over design controls.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"
#include "designer/hints/EngineHint.h"
#include "designer/icons/NonvisualControl.h"

#include "vcl/Application.h"

namespace {
// Handler for OnGetImageIndex that gives Answer for every component and class, so a test can ask
// for an index that the list does not hold.
class TImageAnswer : public TObject {
    RVX_CLASS(TImageAnswer, TObject)
public:
    Integer Answer = 5;
    void Index(TObject*, TComponentClass, Integer& I) { I = Answer; }
};

// Handler for OnComponentHint: an empty Replace empties the text, which suppresses the hint;
// otherwise Replace goes in front of the designer's own text.
class THintText : public TObject {
    RVX_CLASS(THintText, TObject)
public:
    std::string Replace;
    void Hint(TObject*, TComponent*, TRVXString& Text) {
        Text = Replace.empty() ? TRVXString() : Replace + Text;
    }
};

class IconsAndHints : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        // Set before Activate so the icon is created at that place; the high 16 bits hold the top
        // and the low 16 the left, the same packing the drag test reads back.
        Timer1->SetDesignInfo(40 << 16 | 300); // left 300, top 40
        Activate();
        // Icons are created once non-visual components are shown, and running until idle lets them
        // get their windows and paint.
        Designer->SetShowNonvisualComponents(true);
        Display.RunUntilIdle();
    }
    // Null when the component has no icon, which several tests check directly.
    TNonvisualControl* IconOf(TComponent* C) { return Designer->Engine()->FindIcon(C); }
    TEngHint* Hint() { return Designer->Engine()->Hint(); }
};

TEST_F(IconsAndHints, IconsSitAtTheirStoredPlaceAndFollowTheSettings) {
    TNonvisualControl* Icon = IconOf(Timer1);
    ASSERT_NE(Icon, nullptr);
    // The icon is 28 pixels square at its stored place and is a child window of the form itself.
    EXPECT_EQ(Icon->BoundsRect(), (TRect{300, 40, 328, 68}));
    EXPECT_EQ(GetParent(Icon->Handle()), Form->Handle());
    EXPECT_FALSE(Icon->Label()->ParentWindow()) << "captions are off";
    Designer->SetShowComponentCaptions(true);
    // Captions are switched on first, so the label is shown once the icon grows to 40.
    Designer->SetNonvisualComponentWidth(40);
    EXPECT_EQ(Icon->Width(), 40);
    EXPECT_TRUE(IsWindowVisible(Icon->Label()->Handle()));
    const TNonvisualControlLabel* Label = Icon->Label();
    // The label starts at the icon's bottom edge, 40 + 28, and its centre lands near 300 + 40 / 2
    // = 320; the tolerance of 1 covers odd widths.
    EXPECT_EQ(Label->Top(), 68);
    EXPECT_NEAR(Label->Left() + Label->Width() / 2, 320, 1) << "centred under the icon";
    Timer1->SetName("Clock");
    Display.RunUntilIdle();
    // After the rename the icons are refreshed, so the label is measured again for the new name.
    Designer->Engine()->UpdateIcons();
    EXPECT_NE(Label->Width(), 0);

    // Hiding non-visual components removes their icons, so the lookup gives null.
    Designer->SetShowNonvisualComponents(false);
    EXPECT_EQ(IconOf(Timer1), nullptr);
}

TEST_F(IconsAndHints, AnIconIsSelectedMovedAndDeletedLikeAControl) {
    TNonvisualControl* Icon = IconOf(Timer1);
    ClickOn(Icon);
    EXPECT_EQ(SelectionLines(), TLines{"Timer1: TTimer"});
    // The drag moves by (16, 8), taking the icon from 300,40 to 316,48.
    DragScreen(Icon->ClientToScreen({5, 5}), Icon->ClientToScreen({21, 13}));
    EXPECT_EQ(Icon->Left(), 316);
    EXPECT_EQ(Icon->Top(), 48);
    EXPECT_EQ(Timer1->DesignInfo(), 48 << 16 | 316) << "the place is stored with the form";
    // This drag goes 405 pixels left, which would give -89.
    DragScreen(Icon->ClientToScreen({5, 5}), Icon->ClientToScreen({-400, 5}));
    EXPECT_EQ(Icon->Left(), 0) << "negative positions become 0";
    Display.Key(VK_DELETE);
    EXPECT_EQ(Form->FindComponent("Timer1"), nullptr);
    // The pointer is cleared because the component no longer exists.
    Timer1 = nullptr;
    EXPECT_TRUE(Designer->Engine()->Icons().empty());
    EXPECT_EQ(SelectionLines(), TLines{});
}

TEST_F(IconsAndHints, HiddenClassesAndTheHostDecideWhichComponentsGetIcons) {
    Designer->HiddenClasses()->Add(TTimer::StaticClass());
    EXPECT_EQ(IconOf(Timer1), nullptr);
    Designer->HiddenClasses()->Remove(TTimer::StaticClass());
    EXPECT_NE(IconOf(Timer1), nullptr);
    // Hiding works by the exact class, so TComponent does not cover TTimer.
    Designer->HiddenClasses()->Add(TComponent::StaticClass()); // a parent class hides nothing
    EXPECT_NE(IconOf(Timer1), nullptr);
    // A new non-visual component gets its icon at once.
    auto* Second = TTimer::Create(Form);
    Second->SetName("Timer2");
    EXPECT_NE(IconOf(Second), nullptr);
    EXPECT_EQ(IconOf(Second)->BoundsRect().TopLeft(), (TPoint{0, 0}));
}

TEST_F(IconsAndHints, ImagesComeFromTheHostsListOrTheDefaultPicture) {
    TImageAnswer Images;
    auto* List = TImageList::Create(Host);
    Designer->SetNonvisualComponentImages(List);
    Designer->OnGetImageIndex = MakeEvent<&TImageAnswer::Index>(&Images);
    TNonvisualControl* Icon = IconOf(Timer1);
    // The icon is repainted, so the picture chosen through the new list and handler is drawn.
    Icon->Invalidate();
    Display.RunUntilIdle();
    // Index 5 of an empty list: the default picture, whose frame is dark grey at (6..17, 5..18).
    EXPECT_EQ(Display.WindowPixel(Icon->Handle(), {2 + 17, 2 + 10}), 0x404040u);
}

TEST_F(IconsAndHints, HoveringShowsNameAndClassAfterThePause) {
    Display.MoveTo(Button2->ClientToScreen({10, 10}));
    // Right after the move no hint is shown yet.
    EXPECT_FALSE(Hint()->Active());
    Display.AdvanceClock(Application->HintPause() + 10);
    Display.RunUntilIdle();
    EXPECT_TRUE(Hint()->Active());
    EXPECT_EQ(Hint()->Text(), "Button2: TButton");
    EXPECT_TRUE(IsWindowVisible(Hint()->HintWindow()->Handle()));
    // Straight to another control: replaced at once.
    Display.MoveTo(Edit1->ClientToScreen({10, 10}));
    EXPECT_EQ(Hint()->Text(), "Edit1: TEdit");
    EXPECT_TRUE(Hint()->Active());
    // A key ends it.
    Display.Key('Q');
    EXPECT_FALSE(Hint()->Active());
    EXPECT_FALSE(IsWindowVisible(Hint()->HintWindow()->Handle()));
    // The icon's hint names the component.
    Display.MoveTo(IconOf(Timer1)->ClientToScreen({10, 10}));
    Display.AdvanceClock(Application->HintPause() + 10);
    Display.RunUntilIdle();
    EXPECT_EQ(Hint()->Text(), "Timer1: TTimer");
    // The root shows none and the hint hides itself after its pause.
    Display.AdvanceClock(Application->HintHidePause() + 10);
    Display.RunUntilIdle();
    EXPECT_FALSE(Hint()->Active());
}

TEST_F(IconsAndHints, TheHostMayChangeOrSuppressTheHint) {
    THintText Text;
    Designer->OnComponentHint = MakeEvent<&THintText::Hint>(&Text);
    Text.Replace = "Some text: ";
    Display.MoveTo(Button2->ClientToScreen({10, 10}));
    Display.AdvanceClock(Application->HintPause() + 10);
    Display.RunUntilIdle();
    // The handler's prefix is joined to the designer's own "name: class" text.
    EXPECT_EQ(Hint()->Text(), "Some text: Button2: TButton");
    Text.Replace.clear();
    Display.MoveTo(Edit1->ClientToScreen({10, 10}));
    // With an empty Replace the handler empties the text, so moving to Edit1 ends the active hint
    // at once instead of replacing it.
    EXPECT_FALSE(Hint()->Active());
    // Without dhComponent no hint at all.
    Designer->OnComponentHint = nullptr;
    // The handler is removed first, so only the Hints set, which now lacks dhComponent, decides.
    Designer->SetHints({dhMove});
    Display.MoveTo(Button1->ClientToScreen({10, 10}));
    Display.AdvanceClock(Application->HintPause() + 10);
    Display.RunUntilIdle();
    EXPECT_FALSE(Hint()->Active());
}

TEST_F(IconsAndHints, APendingHintIsDroppedWhenTheMouseLeftTheControl) {
    Display.MoveTo(Button2->ClientToScreen({10, 10}));
    // The cursor leaves Button2 for a free spot of the form before the pause runs out, and the
    // form itself gives no hint.
    Display.MoveTo(Form->ClientToScreen({350, 280}));
    Display.AdvanceClock(Application->HintPause() + 10);
    Display.RunUntilIdle();
    EXPECT_FALSE(Hint()->Active());
}
} // namespace
