// The align targets of the container a drag runs in, kept between drags: a click among
// thousands of siblings then looks at none of them.
#include "Engine.h"

#include "designer/icons/NonvisualControl.h"
#include "designer/operations/AlignTargets.h"

std::shared_ptr<TAlignTargets> TEngine::AlignTargetsIn(TWinControl* AContainer) {
    TAlignTargetsKept& Kept = FAlignTargetsKept;
    if (Kept.Targets && Kept.ChildrenSerial == AContainer->ChildrenSerial() &&
        Kept.ComponentsSerial == FComponentsSerial) {
        Kept.Targets->File(); // asked for a second time: it pays to file them
        return Kept.Targets;
    }
    std::vector<TAlignTarget> Targets;
    const Integer Count = AContainer->ControlCount();
    // Thousands of siblings are scattered in memory: ask for each a few steps ahead.
    constexpr Integer Ahead = 8;
    for (Integer I = 0; I < std::min(Ahead, Count); ++I)
        __builtin_prefetch(AContainer->Controls(I));
    for (Integer I = 0; I < Count; ++I) {
        if (I + Ahead < Count)
            __builtin_prefetch(AContainer->Controls(I + Ahead));
        TControl* C = AContainer->Controls(I);
        if (!AsIcon(C) && IsDesignControl(C, false))
            Targets.push_back({C, C->BoundsRect()});
    }
    Kept = {AContainer->ChildrenSerial(), FComponentsSerial, std::make_shared<TAlignTargets>()};
    Kept.Targets->Assign(std::move(Targets));
    return Kept.Targets;
}
