// Grab handle windows kept for reuse while a selection update runs. A click or a paste takes
// the handles of the controls it deselects and gives them to the controls it selects: moving a
// hidden window costs far less than freeing it and making another. What is left over when the
// outermost update ends is freed, so nothing idle stays around.
#pragma once

#include "designer/selection/SelCtrls.h"

#include <vector>

class TSelCtrlMouseHandle;

class TSpareHandles {
public:
    TSpareHandles() = default;
    ~TSpareHandles() { Clear(); }
    TSpareHandles(const TSpareHandles&) = delete;
    TSpareHandles& operator=(const TSpareHandles&) = delete;

    // A kept handle bound to ASelCtrl at APos, or none when none is kept.
    TSelCtrlMouseHandle* Take(TSelCtrlItem* ASelCtrl, TMouseHandlePos APos);
    // Unbinds and hides AHandle and keeps it.
    void Keep(TSelCtrlMouseHandle* AHandle);
    // Frees every kept handle.
    void Clear();

private:
    std::vector<TSelCtrlMouseHandle*> FHandles;
};
