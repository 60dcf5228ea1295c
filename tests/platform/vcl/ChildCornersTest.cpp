// A windowed control answers whether a child has its top-left corner at a point, from an index
// among many children: the answers follow every way a child comes, goes or moves.
#include "VclScenarioFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsLabel.h"

#include <functional>

namespace {
// Fixture: a panel holding Many children laid out ten to a row, plus a second small panel, Other,
// for a child to be moved to.
class ChildCorners : public VclScenario {
protected:
    static constexpr int Many = 80; // enough for the index

    void SetUp() override {
        VclScenario::SetUp();
        Panel = TPanel::Create(Form);
        Panel->SetBounds(0, 0, 380, 260);
        Panel->SetParent(Form);
        Other = TPanel::Create(Form);
        Other->SetBounds(0, 0, 10, 10);
        Other->SetParent(Form);
        for (int I = 0; I < Many; ++I) {
            // Every fourth child (0, 4, 8, …) is a label and the rest are buttons, so the panel
            // holds children of two kinds.
            TControl* C = I % 4 == 0 ? static_cast<TControl*>(TLabel::Create(Form))
                                     : static_cast<TControl*>(TButton::Create(Form));
            // Column I % 10 in 30-pixel steps and row I / 10 in 20-pixel steps; for example, I =
            // 23 gives (90, 40). With 25 by 15 sizes, no two children share a corner at first.
            C->SetBounds(I % 10 * 30, I / 10 * 20, 25, 15);
            C->SetParent(Panel);
            Children.push_back(C);
        }
        Display.RunUntilIdle();
    }

    // The panel's answers at every corner a child has had, at points next to them and at some
    // others, against a look at every child.
    void ExpectAnswersAsSeen(const std::string& Step) {
        // Probes is a member that is never cleared, so each call adds the current corners and the
        // points one pixel to their right. Corners left behind by earlier steps therefore keep
        // being asked about.
        for (Integer I = 0; I < Panel->ControlCount(); ++I) {
            const TControl* C = Panel->Controls(I);
            Probes.push_back({C->Left(), C->Top()});
            Probes.push_back({C->Left() + 1, C->Top()});
        }
        // Each probe is asked twice: with no exception, and with Children[5] excepted, which is
        // the button a later step moves through the window system.
        for (TPoint P : Probes)
            for (const TControl* Except : {static_cast<const TControl*>(nullptr),
                                           static_cast<const TControl*>(Children[5])}) {
                bool Seen = false;
                for (Integer I = 0; I < Panel->ControlCount(); ++I) {
                    const TControl* C = Panel->Controls(I);
                    // The reference answer comes from a linear scan: true when any child other
                    // than Except has Left and Top exactly at P.
                    Seen |= C != Except && C->Left() == P.X && C->Top() == P.Y;
                }
                EXPECT_EQ(Panel->HasChildAt(P, Except), Seen)
                    << Step << ": at " << P.X << "," << P.Y << (Except ? " but one" : "");
            }
    }

    TPanel* Panel = nullptr;
    TPanel* Other = nullptr;
    std::vector<TControl*> Children;
    // (33, 17) and (1, 1) are where later steps place children, and (-5, 4) lies left of the
    // panel.
    std::vector<TPoint> Probes = {{0, 0}, {1, 1}, {33, 17}, {150, 90}, {-5, 4}};
};

// The steps run in order and each builds on the state the previous one left, so a step can depend
// on earlier moves.
TEST_F(ChildCorners, AnswersFollowChildrenThatMoveComeAndGo) {
    ExpectAnswersAsSeen("at first");
    const std::vector<std::pair<const char*, std::function<void()>>> Steps = {
        {"a button and a label moved",
         [&] {
             Children[1]->SetBounds(33, 17, 25, 15);
             // Only the left edge changes: child 4 goes from (120, 0) to (150, 0).
             Children[4]->SetLeft(150);
         }},
        {"two moved onto one corner, then one of them away",
         [&] {
             // Two children on the corner (200, 200): the answer must stay true while one is still
             // there after the other moves down to top 201.
             Children[2]->SetBounds(200, 200, 10, 10);
             Children[3]->SetBounds(200, 200, 10, 10);
             Children[3]->SetTop(201);
         }},
        {"a window moved by the window system",
         [&] {
             auto* Button = static_cast<TWinControl*>(Children[5]);
             // Moves the button's window directly to (7, 8), keeping its size and z-order, without
             // calling any of the control's own setters.
             SetWindowPos(Button->Handle(), nullptr, 7, 8, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
        {"one aligned to the top by the layout",
         [&] {
             // The layout, not a call on the child, changes its bounds here.
             Children[6]->SetAlign(alTop);
         }},
        {"one moved to another parent and one freed",
         [&] {
             Children[7]->SetParent(Other);
             Children[8]->Free();
         }},
        {"one come from another parent and a new one made",
         [&] {
             // Back in the panel, the child's corner is still where it was before it left.
             Children[7]->SetParent(Panel);
             auto* New = TButton::Create(Form);
             // (1, 1) is one of the starting probes, so the new button's arrival is checked there.
             New->SetBounds(1, 1, 5, 5);
             New->SetParent(Panel);
         }},
    };
    for (const auto& [Step, Do] : Steps) {
        Do();
        Display.RunUntilIdle();
        ExpectAnswersAsSeen(Step);
    }
}
} // namespace
