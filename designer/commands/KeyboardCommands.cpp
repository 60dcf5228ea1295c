// The keyboard commands of the design surface: Tab walks the root's components, Esc selects the
// parent, arrows move (Ctrl), resize (Shift) or select the nearest control in their direction,
// Delete deletes, Ctrl+A/C/V/X select all and use the clipboard.
#include "designer/engine/Engine.h"

#include "designer/icons/NonvisualControl.h"
#include "designer/locks/LockModes.h"
#include "designer/selection/SelCtrls.h"

#include "vcl/ShiftState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// A rectangle turned by quarter turns that map (x, y) to (-y, x).
TRect Turned(TRect R, int Turns) {
    // Each turn maps (L, T, R, B) to (-B, L, -T, R), which keeps Left <= Right. For example, {10,
    // 20, 30, 40} becomes {-40, 10, -20, 30}.
    for (int I = 0; I < Turns; ++I)
        R = {-R.Bottom, R.Left, -R.Top, R.Right};
    return R;
}

// How far B lies from A in a direction (1 left, 2 up, 3 right, 4 down); -1 when it does not lie
// that way. The search is written for "left"; other directions turn both rectangles first.
double DirectionalDistance(TRect A, TRect B, int Direction) {
    // Indexed by direction 1..4; entry 0 is unused. Left needs no turn. Up needs three quarter
    // turns, right two and down one, so that each of them points left afterwards.
    static const int TurnsOf[] = {0, 0, 3, 2, 1};
    A = Turned(A, TurnsOf[Direction]);
    B = Turned(B, TurnsOf[Direction]);
    // Distances are measured from P, the midpoint of A's left edge.
    const TPoint P{A.Left, (A.Top + A.Bottom) / 2};
    TPoint Q = P;
    // B lies entirely to the left. It is rejected when its vertical gap is larger than its
    // horizontal gap, meaning it lies more than 45 degrees off the direction. Example: a
    // horizontal gap of 10 with B's bottom 15 above A's top is rejected.
    if (B.Right < A.Left) {
        const int Gap = A.Left - B.Right;
        if ((B.Bottom < A.Top && A.Top - B.Bottom > Gap) ||
            (B.Top > A.Bottom && B.Top - A.Bottom > Gap))
            return -1;
        // Q is the point on B's right edge nearest to P vertically.
        Q = {B.Right, B.Bottom < P.Y ? B.Bottom : B.Top > P.Y ? B.Top : P.Y};
    } else {
        // An overlapping B must share part of A's vertical span and must not start right of A.
        if (B.Left > A.Right || B.Bottom < A.Top || B.Top > A.Bottom)
            return -1;
        // B also counts only if its centre lies left of A's centre. For A spanning 0..100 (centre
        // 50), a B spanning 40..80 (centre 60) is rejected.
        if ((B.Left + B.Right) / 2 >= (A.Left + A.Right) / 2)
            return -1;
        // Overlapping B: the nearest point of B to P.
        Q = {std::clamp(P.X, B.Left, B.Right), std::clamp(P.Y, B.Top, B.Bottom)};
    }
    const int32_t DX = P.X - Q.X;
    const int32_t DY = P.Y - Q.Y;
    return std::sqrt(static_cast<double>(DX * DX + DY * DY));
}
} // namespace

bool TEngine::ProcessKey(TMessage& Message) {
    // Only key-down messages are treated as commands. Every path through this method returns true.
    if (Message.Msg != WM_KEYDOWN && Message.Msg != WM_SYSKEYDOWN)
        return true;
    const TShiftState Shift = KeyDataToShiftState(Message.LParam);
    const WORD Key = LOWORD(Message.WParam);
    // Ctrl with Shift added does nothing for the letter commands.
    const bool CtrlOnly = Shift.Contains(ssCtrl) && !Shift.Contains(ssShift);
    switch (Key) {
    case VK_TAB:
        CancelDraw();
        SelectNextComponent(!Shift.Contains(ssShift));
        break;
    case VK_ESCAPE:
        // Esc first cancels a running draw; only when no draw is running does it select the
        // parent.
        if (FState.Contains(desDrawMode))
            CancelDraw();
        else
            SelectParent();
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        ArrowKey(Key, Shift);
        break;
    case VK_DELETE:
        DeleteSelection();
        break;
    case 'A':
        if (CtrlOnly)
            SelectAllComponents();
        break;
    case 'C':
        if (CtrlOnly)
            FDesigner->CopyToClipboard();
        break;
    case 'V':
        if (CtrlOnly)
            FDesigner->PasteFromClipboard();
        break;
    case 'X':
        if (CtrlOnly)
            FDesigner->CutToClipboard();
        break;
    default:
        break;
    }
    return true;
}

void TEngine::SelectParent() {
    TControl* Target = nullptr;
    if (TControl* Default = FSelCtrls->GetDefControl())
        if (TWinControl* Parent = GetDesignParent(Default))
            Target = FindDesignControl(Parent);
    // If the default control has no design parent, or that parent has no design control, the root
    // becomes the only selection.
    FSelCtrls->ClearExcept(Target ? Target : FRoot);
}

void TEngine::ArrowKey(WORD Key, TShiftState Shift) {
    if (FSelCtrls->GetCount() == 0)
        return;
    CancelDraw();
    TControl* Default = FSelCtrls->GetDefControl();
    // Shift resizes and Ctrl moves; when both are held, Resize is true.
    if (Shift.Contains(ssShift) || Shift.Contains(ssCtrl)) {
        if (Default == FRoot)
            return;
        const bool Resize = Shift.Contains(ssShift);
        {
            TSelUpdateScope Update(*FSelCtrls);
            // Keeps only the selected controls that share the default control's parent. It then
            // drops those whose lock forbids this operation, counting down because Delete shifts
            // the later indices.
            FSelCtrls->ClearNotChildrensOf(GetDesignParent(Default));
            for (int I = FSelCtrls->GetCount() - 1; I >= 0; --I)
                if (ControlLockMode(FSelCtrls->GetItems(I))
                        .Contains(Resize ? lmNoResize : lmNoMove))
                    FSelCtrls->Delete(I);
        }
        // If every selected control was locked, nothing changes.
        if (FSelCtrls->GetCount() == 0)
            return;
        const int DX = Key == VK_LEFT ? -1 : Key == VK_RIGHT ? 1 : 0;
        const int DY = Key == VK_UP ? -1 : Key == VK_DOWN ? 1 : 0;
        for (int I = 0; I < FSelCtrls->GetCount(); ++I) {
            TControl* C = FSelCtrls->GetItems(I);
            // Sizes stay at zero or above: a width of 0 with the Left arrow stays 0.
            if (Resize)
                C->SetBounds(C->Left(), C->Top(), std::max(C->Width() + DX, 0),
                             std::max(C->Height() + DY, 0));
            else
                C->SetBounds(C->Left() + DX, C->Top() + DY, C->Width(), C->Height());
        }
        // Modified is called once, after all controls have changed.
        Modified();
        return;
    }
    if (Shift.Contains(ssAlt) || Default == FRoot)
        return;
    // The direction numbers 1..4 here are the ones DirectionalDistance expects.
    const int Direction = Key == VK_LEFT ? 1 : Key == VK_UP ? 2 : Key == VK_RIGHT ? 3 : 4;
    TWinControl* Parent = GetDesignParent(Default);
    std::vector<TControl*> Candidates;
    if (Parent)
        for (Integer I = 0; I < Parent->ControlCount(); ++I)
            Candidates.push_back(Parent->Controls(I));
    // Icons of non-visual components are candidates only when the parent is the root.
    if (Parent == FRoot)
        Candidates.insert(Candidates.end(), FNonvisualControls.begin(), FNonvisualControls.end());
    TControl* Best = nullptr;
    double BestDistance = 1.7e308;
    for (TControl* C : Candidates) {
        if (C == Default || !IsDesignControl(C, true))
            continue;
        const double D = DirectionalDistance(Default->BoundsRect(), C->BoundsRect(), Direction);
        // The comparison is strict, so on a tie the earlier candidate is kept.
        if (D >= 0 && D < BestDistance) {
            Best = C;
            BestDistance = D;
        }
    }
    if (Best)
        FSelCtrls->ClearExcept(Best);
}

void TEngine::SelectNextComponent(bool AForward) {
    if (FSelCtrls->GetCount() == 0)
        return;
    TComponent* Comp = FSelCtrls->GetDefComp();
    if (Comp == FRoot)
        return;
    const std::vector<TComponent*>& Owned = FRoot->ComponentList();
    const int Count = static_cast<int>(Owned.size());
    // Searches the root's owned components in a circle starting after the current one. For Count 5
    // and Own 3, forward order is 4, 0, 1, 2.
    const int Own = Comp->ComponentIndex();
    auto Selectable = [&](int I) -> TControl* {
        TControl* C = GetControlOf(Owned[static_cast<size_t>(I)]);
        // A component counts only if its control is designed and has a design parent; the root is
        // therefore never chosen.
        return C && IsDesignControl(C, true) && GetDesignParent(C) ? C : nullptr;
    };
    TControl* Found = nullptr;
    if (AForward) {
        for (int I = Own + 1; I < Count && !Found; ++I)
            Found = Selectable(I);
        for (int I = 0; I < Own && !Found; ++I)
            Found = Selectable(I);
    } else {
        for (int I = Own - 1; I >= 0 && !Found; --I)
            Found = Selectable(I);
        for (int I = Count - 1; I > Own && !Found; --I)
            Found = Selectable(I);
    }
    if (Found)
        FSelCtrls->ClearExcept(Found);
}
