// Where a design control keeps its lock set: the low 16 bits of its DesignInfo (a non-visual
// component's set lives on its icon, since the component's own DesignInfo holds the icon's place).
#pragma once

#include "designer/DesignerTypes.h"

TRVXDesignerLockMode ControlLockMode(const TControl* AControl);
// Stores the set without touching the upper bits; the caller refreshes the handles.
void StoreControlLockMode(TControl* AControl, TRVXDesignerLockMode ALockMode);
// The set of a control joined with those of its direct child controls: deleting or copying a
// container takes its children with it.
TRVXDesignerLockMode ControlTreeLockMode(TControl* AControl);
