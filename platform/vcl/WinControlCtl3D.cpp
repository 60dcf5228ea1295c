// Ctl3D and ParentCtl3D, kept as form files store them: an own value stops following the
// parent's.
#include "WinControl.h"

void TWinControl::SetCtl3D(bool Value) {
    if (FCtl3D == Value)
        return;
    FCtl3D = Value;
    FParentCtl3D = false;
    Invalidate();
}

void TWinControl::SetParentCtl3D(bool Value) {
    if (FParentCtl3D == Value)
        return;
    FParentCtl3D = Value;
    if (Value && FParent && FParent->FCtl3D != FCtl3D) {
        FCtl3D = FParent->FCtl3D;
        Invalidate();
    }
}
