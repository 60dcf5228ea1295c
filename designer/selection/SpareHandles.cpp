#include "SpareHandles.h"

#include "MouseHandles.h"

TSelCtrlMouseHandle* TSpareHandles::Take(TSelCtrlItem* ASelCtrl, TMouseHandlePos APos) {
    if (FHandles.empty())
        return nullptr;
    TSelCtrlMouseHandle* Handle = FHandles.back();
    FHandles.pop_back();
    Handle->Bind(ASelCtrl, APos);
    return Handle;
}

void TSpareHandles::Keep(TSelCtrlMouseHandle* AHandle) {
    FHandles.reserve(FHandles.size() + 1);
    AHandle->Unbind();
    FHandles.push_back(AHandle);
}

void TSpareHandles::Clear() {
    std::vector<TSelCtrlMouseHandle*> Doomed;
    Doomed.swap(FHandles);
    for (TSelCtrlMouseHandle* Handle : Doomed)
        Handle->Free();
}
