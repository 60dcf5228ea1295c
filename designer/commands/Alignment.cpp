// Alignment and z-order of the selected controls: snap to the grid, align edges, space equally,
// centre, bring to front and send to back.
#include "designer/RVXDsgDesigner.h"

#include "designer/engine/Engine.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/selection/SelCtrls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {
// Round to nearest with halves to even, as the designer rounds everywhere.
int RoundEven(double Value) {
    // std::nearbyint uses the current rounding mode, which by default rounds to nearest with ties
    // to even: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(Value));
}

// One axis of a control: its position, its extent and the setter of the position.
struct TAxis {
    // True selects Left and Width; false selects Top and Height.
    bool Horizontal;
    int Pos(const TControl* C) const { return Horizontal ? C->Left() : C->Top(); }
    int Size(const TControl* C) const { return Horizontal ? C->Width() : C->Height(); }
    // The caller must ensure that Parent is non-null; AlignAxis checks this before it uses
    // ParentSize.
    int ParentSize(const TControl* C) const {
        return Horizontal ? C->Parent()->Width() : C->Parent()->Height();
    }
    void SetPos(TControl* C, int Value) const {
        if (Horizontal)
            C->SetLeft(Value);
        else
            C->SetTop(Value);
    }
};

std::vector<TControl*> Controls(TSelCtrls* Sel) {
    std::vector<TControl*> Result;
    for (int I = 0; I < Sel->GetCount(); ++I)
        Result.push_back(Sel->GetItems(I));
    return Result;
}

// Moves the controls of one axis; false when there were too few to do anything.
bool AlignAxis(const std::vector<TControl*>& Items, TRVXDesignerAlignType Type, TAxis Axis) {
    const size_t N = Items.size();
    switch (Type) {
    case atNoChanges:
        return false;
    // Every control takes the smallest position. With Lefts of 10 and 30, both end at 10.
    case atLeftTop: {
        if (N < 2)
            return false;
        int Target = INT_MAX;
        for (TControl* C : Items)
            Target = std::min(Target, Axis.Pos(C));
        for (TControl* C : Items)
            Axis.SetPos(C, Target);
        return true;
    }
    // The far edges line up on the largest Pos+Size. Take Left 10 with Width 20 and Left 50 with
    // Width 10: Target is 60, so the new Lefts are 40 and 50.
    case atRightBottom: {
        if (N < 2)
            return false;
        int Target = 0;
        for (TControl* C : Items)
            Target = std::max(Target, Axis.Pos(C) + Axis.Size(C));
        for (TControl* C : Items)
            Axis.SetPos(C, Target - Axis.Size(C));
        return true;
    }
    // The comparator sorts by descending position, so the front item has the largest position and
    // the back item the smallest. The two ends stay where they are and the inner items are spread
    // evenly between them. Extents are ignored. With positions 0, 7 and 30: A=30, B=0, N=3, and
    // the middle item moves to 30+round(-30/2)=15.
    case atSpaceEqually: {
        if (N < 3)
            return false;
        std::vector<TControl*> Sorted = Items;
        std::stable_sort(Sorted.begin(), Sorted.end(),
                         [&](TControl* A, TControl* B) { return Axis.Pos(A) > Axis.Pos(B); });
        const int A = Axis.Pos(Sorted.front());
        const int B = Axis.Pos(Sorted.back());
        for (size_t I = 1; I + 1 < N; ++I)
            Axis.SetPos(Sorted[I], A + RoundEven(static_cast<double>(I) * (B - A) /
                                                 static_cast<double>(N - 1)));
        return true;
    }
    // atCenter puts each midpoint on the first item's midpoint. atCenterInWindow uses half of the
    // first item's parent extent. With Left 10 and Width 40, Mid is 30, and a control of Width 20
    // gets Left 20. Integer halves truncate.
    case atCenter:
    case atCenterInWindow: {
        const size_t Needed = Type == atCenter ? 2 : 1;
        TControl* First = Items.empty() ? nullptr : Items.front();
        if (N < Needed || (Type == atCenterInWindow && !First->Parent()))
            return false;
        const int Mid =
            Type == atCenter ? Axis.Pos(First) + Axis.Size(First) / 2 : Axis.ParentSize(First) / 2;
        for (TControl* C : Items)
            Axis.SetPos(C, Mid - Axis.Size(C) / 2);
        return true;
    }
    }
    return false;
}
} // namespace

// The root and non-design controls are skipped. Each position is rounded to the nearest multiple
// of the step: Left 13 with XStep 8 gives 13/8=1.625, which rounds to 2, so the new Left is 16.
void TRVXCustomDesigner::AlignSelectedToGrid() {
    CheckActive();
    TEngine* E = FEng.get();
    const int XStep = FGrid->XStep();
    const int YStep = FGrid->YStep();
    for (TControl* C : Controls(E->SelCtrls())) {
        if (C == E->Root() || !E->IsDesignControl(C, true))
            continue;
        E->MoveControlTo(C, RoundEven(static_cast<double>(C->Left()) / XStep) * XStep,
                         RoundEven(static_cast<double>(C->Top()) / YStep) * YStep);
    }
}

void TRVXCustomDesigner::AlignSelected(TRVXDesignerAlignType AHorzAlign,
                                       TRVXDesignerAlignType AVertAlign) {
    CheckActive();
    TEngine* E = FEng.get();
    TSelCtrls* Sel = E->SelCtrls();
    // Nothing happens when the selection is empty or when the default control is the root.
    if (Sel->GetCount() == 0 || Sel->GetDefControl() == E->Root())
        return;
    // Only controls under the default control's design parent stay selected, so all positions
    // compared below share one coordinate space.
    Sel->ClearNotChildrensOf(E->GetDesignParent(Sel->GetDefControl()));
    TSelUpdateScope Update(*Sel);
    const std::vector<TControl*> Items = Controls(Sel);
    // Modified is raised once for each axis that moved controls. The handles are refreshed even if
    // moving throws, and then the exception is rethrown.
    try {
        if (AlignAxis(Items, AHorzAlign, {true}))
            E->Modified();
        if (AlignAxis(Items, AVertAlign, {false}))
            E->Modified();
    } catch (...) {
        E->UpdateAllHandles();
        throw;
    }
    E->UpdateAllHandles();
}

// The root is never reordered. Icons are refreshed afterwards because the z-order has changed.
void TRVXCustomDesigner::BringSelectedToFront() {
    CheckActive();
    TEngine* E = FEng.get();
    for (TControl* C : Controls(E->SelCtrls()))
        if (C != E->Root())
            C->BringToFront();
    E->UpdateIcons();
    E->Modified();
}

// Icons are never sent behind controls.
void TRVXCustomDesigner::SendSelectedToBack() {
    CheckActive();
    TEngine* E = FEng.get();
    for (TControl* C : Controls(E->SelCtrls()))
        if (C != E->Root() && !AsIcon(C))
            C->SendToBack();
    E->UpdateIcons();
    E->Modified();
}
