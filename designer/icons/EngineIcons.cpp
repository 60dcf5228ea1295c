// The engine's list of icons: which non-visual components get one, and rebuilding them.
#include "NonvisualControl.h"

#include "DefaultIconResource.h"
#include "designer/engine/Engine.h"

#include <algorithm>

// Linear search of the registered icons. CreateIcon checks here first, so a component has at most
// one icon.
TNonvisualControl* TEngine::FindIcon(TComponent* AComponent) const {
    for (TNonvisualControl* Icon : FNonvisualControls)
        if (Icon->Component() == AComponent)
            return Icon;
    return nullptr;
}

// The icon lives in the window of the component's owner when that is a windowed control (the
// root, an inline frame), else in the root's.
void TEngine::CreateIcon(TComponent* AComponent) {
    // A second call for the same component does nothing, so CreateAllIcons can run over components
    // that already have icons.
    if (FindIcon(AComponent))
        return;
    // The constructor registers the icon with this engine and places it from the component's
    // DesignInfo, so only the parent window is left to set here.
    auto* Icon = TNonvisualControl::Create(this, AComponent);
    auto* Container = dynamic_cast<TWinControl*>(AComponent->Owner());
    if (!Container)
        Container = FRoot;
    Icon->SetParentHandle(Container->Handle());
}

void TEngine::CreateAllIcons() {
    // A recursive generic lambda that passes itself as Self to walk into inline frames. At every
    // frame level it creates icons for the components that are not controls and that the designer
    // does not hide.
    auto CreateFor = [this](auto& Self, TComponent* AOwner) -> void {
        for (TComponent* Component : AOwner->ComponentList()) {
            if (!dynamic_cast<TControl*>(Component) && !FDesigner->IsHiddenComponent(Component))
                CreateIcon(Component);
            if (IsInlineFrame(Component))
                Self(Self, Component);
        }
    };
    CreateFor(CreateFor, FRoot);
}

void TEngine::FreeIcon(TComponent* AComponent) {
    if (TNonvisualControl* Icon = FindIcon(AComponent))
        Icon->Free();
}

void TEngine::FreeAllIcons() {
    // Free runs the destructor, which unregisters the icon and removes it from the list, so the
    // loop ends once the list is empty.
    while (!FNonvisualControls.empty())
        FNonvisualControls.back()->Free();
}

void TEngine::RecreateIcons() {
    FreeAllIcons();
    CreateAllIcons();
}

void TEngine::UpdateIcons() {
    // The loop walks a copy of the list, so an icon registering or unregistering during an update
    // cannot invalidate the iteration.
    for (TNonvisualControl* Icon : std::vector<TNonvisualControl*>(FNonvisualControls))
        Icon->Update();
}

void TEngine::RepaintIcons() {
    for (TNonvisualControl* Icon : FNonvisualControls)
        Icon->Invalidate();
}

void TEngine::RegisterIcon(TNonvisualControl* AIcon) {
    FNonvisualControls.push_back(AIcon);
    // FDEng is set only here and cleared in UnregisterIcon. An icon without an engine skips the
    // work that needs one.
    AIcon->FDEng = this;
}

void TEngine::UnregisterIcon(TNonvisualControl* AIcon) {
    std::erase(FNonvisualControls, AIcon);
    AIcon->FDEng = nullptr;
}

TBitmap* TEngine::GetDefaultIconBitmap() {
    if (!FDefNonVisibleBitmap) {
        EnsureDefaultIconResource();
        FDefNonVisibleBitmap.reset(TBitmap::Create());
        // Transparency is set before loading, so the resource's background colour is left out when
        // the bitmap is drawn. The bitmap is built once per engine and kept for later calls.
        FDefNonVisibleBitmap->SetTransparent(true);
        FDefNonVisibleBitmap->LoadFromResourceName(nullptr, DefaultIconResourceName);
    }
    return FDefNonVisibleBitmap.get();
}
