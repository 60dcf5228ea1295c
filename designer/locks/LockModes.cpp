/*
 * Reads and writes a control's lock set in the low 16 bits of its DesignInfo. The engine applies a
 * set only to design controls other than the root, then refreshes that control's handles.
 * ClearAllLocks empties the set of every component's control, inline frames included.
 */
#include "LockModes.h"

#include "designer/engine/Engine.h"

TRVXDesignerLockMode ControlLockMode(const TControl* AControl) {
    if (!AControl)
        return {};
    return TRVXDesignerLockMode::FromBits(static_cast<uint32_t>(AControl->DesignInfo()) & 0xFFFF);
}

void StoreControlLockMode(TControl* AControl, TRVXDesignerLockMode ALockMode) {
    const uint32_t Info = static_cast<uint32_t>(AControl->DesignInfo());
    const uint32_t Bits = static_cast<uint32_t>(ALockMode.Bits()) & 0xFFFF;
    // Masking keeps the upper 16 bits: DesignInfo 0x12340005 given the bits 0x3 becomes
    // 0x12340003.
    AControl->SetDesignInfo(static_cast<int32_t>((Info & 0xFFFF0000u) | Bits));
}

TRVXDesignerLockMode ControlTreeLockMode(TControl* AControl) {
    TRVXDesignerLockMode Mode = ControlLockMode(AControl);
    if (auto* Win = dynamic_cast<TWinControl*>(AControl))
        for (Integer I = 0; I < Win->ControlCount(); ++I)
            Mode = Mode + ControlLockMode(Win->Controls(I));
    return Mode;
}

void TEngine::SetControlLockMode(TControl* AControl, TRVXDesignerLockMode ALockMode) {
    if (AControl == FRoot || !IsDesignControl(AControl, true))
        return;
    StoreControlLockMode(AControl, ALockMode);
    UpdateControlHandles(AControl);
}

void TEngine::ClearAllLocks() {
    // Recurses into inline frames, so the components of nested frames are cleared as well.
    auto ClearUnder = [this](auto& Self, TComponent* AOwner) -> void {
        for (TComponent* Component : AOwner->ComponentList()) {
            if (TControl* Control = GetControlOf(Component))
                SetControlLockMode(Control, {});
            if (IsInlineFrame(Component))
                Self(Self, Component);
        }
    };
    ClearUnder(ClearUnder, FRoot);
}
