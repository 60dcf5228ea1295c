// What may be selected (design controls), which parent a control is moved within (its design
// parent), where insertions go (containers), and the mapping between components and the
// controls that stand for them on the design surface.
#include "Engine.h"

#include "designer/DesignerMessages.h"
#include "designer/icons/NonvisualControl.h"

#include "rtl/Format.h"
#include "vcl/Frames.h"

bool TEngine::IsInlineFrame(TComponent* AComponent) {
    // A frame embedded in its owner with csInline set.
    return dynamic_cast<TCustomFrame*>(AComponent) &&
           AComponent->ComponentState().Contains(csInline);
}

// The root always qualifies. Icons skip the ownership test. Any other control must be designing
// and owned by the root, directly or through a chain of inline frames: Button1 owned by inline
// Frame1, which the root owns, qualifies. The transparence test applies only when asked for.
bool TEngine::IsDesignControl(TControl* AControl, bool ACheckTransparence) {
    if (!AControl)
        return false;
    if (AControl == FRoot)
        return true;
    if (!AsIcon(AControl)) {
        if (!AControl->ComponentState().Contains(csDesigning))
            return false;
        TComponent* Owner = AControl->Owner();
        while (Owner && Owner != FRoot && IsInlineFrame(Owner))
            Owner = Owner->Owner();
        if (Owner != FRoot)
            return false;
    }
    return !ACheckTransparence || !FDesigner->DoGetTransparence(AControl);
}

TControl* TEngine::FindDesignControl(TControl* AControl) {
    // Climbs design parents from AControl to the first design control, or returns null.
    for (TControl* C = AControl; C; C = GetDesignParent(C))
        if (IsDesignControl(C, true))
            return C;
    return nullptr;
}

// Icons, icon labels, non-windowed controls and controls without csAcceptsControls are passed
// over. For insertions, inline frames and controls they own are passed over too.
TWinControl* TEngine::FindContainer(TControl* AControl, bool AForInsert) {
    for (TControl* C = AControl; C; C = GetDesignParent(C)) {
        auto* Win = dynamic_cast<TWinControl*>(C);
        if (!Win || AsIcon(C) || AsIconLabel(C))
            continue;
        if (!Win->ControlStyle().Contains(csAcceptsControls))
            continue;
        if (AForInsert && (IsInlineFrame(Win) || IsInlineFrame(Win->Owner())))
            continue;
        return Win;
    }
    return nullptr;
}

// An icon's design parent is its component's owner when that is windowed, otherwise the root; a
// label follows its icon. Ordinary controls, and icons with no component, use Parent.
TWinControl* TEngine::GetDesignParent(TControl* AControl) {
    TComponent* Component = nullptr;
    if (auto* Icon = AsIcon(AControl))
        Component = Icon->Component();
    else if (auto* Label = AsIconLabel(AControl))
        Component = Label->Icon() ? Label->Icon()->Component() : nullptr;
    else
        return AControl->Parent();
    if (!Component)
        return AControl->Parent();
    if (auto* Owner = dynamic_cast<TWinControl*>(Component->Owner()))
        return Owner;
    return FRoot;
}

TComponent* TEngine::ComponentOfChildParent(TWinControl* AContainer) {
    // The root is checked first, then the controls it owns directly; non-control components never
    // match.
    if (FRoot->GetChildParent() == AContainer)
        return FRoot;
    for (TComponent* Component : FRoot->ComponentList())
        if (dynamic_cast<TControl*>(Component) && Component->GetChildParent() == AContainer)
            return Component;
    return nullptr;
}

TControl* TEngine::GetControlOf(TComponent* AComponent) {
    if (auto* Control = dynamic_cast<TControl*>(AComponent))
        return Control;
    return FindIcon(AComponent);
}

TComponent* TEngine::GetComponentOf(TControl* AControl) {
    if (auto* Icon = AsIcon(AControl))
        return Icon->Component();
    return AControl;
}

TControl* TEngine::GetControlOrRaise(TComponent* AComponent) {
    TControl* Control = GetControlOf(AComponent);
    // Throws when the component is neither a control nor has an icon.
    if (!Control)
        throw ERVXDesigner(Format(SNoVisualRepresentation, {AComponent->Name()}));
    return Control;
}
