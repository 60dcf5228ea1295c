// One handler record of the module's event binding. The module hands its records out by pointer;
// a caller that reads one includes this header.
#pragma once

#include "classes/Component.h"
#include "rtl/Types.h"

#include <cstdint>

// One named handler of one owner (the root or an inline frame under it). Event properties bound to
// it hold its Id in the code part of their method value.
class TEventHandler : public TObject {
    RVX_CLASS(TEventHandler, TObject)
public:
    TEventHandler(TComponent* AOwner, const TRVXString& AName, int32_t AId)
        : Owner(AOwner), Name(AName), Id(AId) {}
    TComponent* Owner;
    TRVXString Name;
    int32_t Id;
    // Set while a purge marks the records still in use.
    bool MarkFlag = false;
};
