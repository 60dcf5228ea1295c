#include "SpareHandles.h"

#include "MouseHandles.h"

#include <algorithm>

TSelCtrlMouseHandle* TSpareHandles::Take(TSelCtrlItem* ASelCtrl, TMouseHandlePos APos) {
    if (FHandles.empty())
        return nullptr;
    TSelCtrlMouseHandle* Handle = FHandles.back();
    FHandles.pop_back();
    Handle->Bind(ASelCtrl, APos);
    return Handle;
}

void TSpareHandles::Keep(TSelCtrlMouseHandle* AHandle) {
    // Room first, so an unbound handle is never lost; doubling keeps thousands of keeps linear.
    if (FHandles.size() == FHandles.capacity())
        FHandles.reserve(std::max<size_t>(16, FHandles.size() * 2));
    AHandle->Unbind();
    FHandles.push_back(AHandle);
}

void TSpareHandles::Clear() {
    std::vector<TSelCtrlMouseHandle*> Doomed;
    Doomed.swap(FHandles);
    for (TSelCtrlMouseHandle* Handle : Doomed)
        Handle->Free();
}
