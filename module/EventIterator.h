// The walk over every event property under a root, which the module's binding, purge and
// platform traits share.
#pragma once

#include "classes/Component.h"
#include "rtl/Exceptions.h"

#include <functional>
#include <unordered_set>

using TEventIteratorProc = std::function<void(TPersistent*, PPropInfo)>;

// Visits every event property of the root, of everything it owns at any depth, of collection
// items and of persistent sub-objects, each object once.
class TEventIterator : public TObject {
    RVX_CLASS(TEventIterator, TObject)
public:
    static void Iterate(TComponent* ARoot, const TEventIteratorProc& AProc);

private:
    TEventIterator(TComponent* ARoot, const TEventIteratorProc& AProc)
        : FRoot(ARoot), FProc(AProc) {}
    void Visit(TPersistent* AObject);
    bool IsUnderRoot(TPersistent* AObject) const;

    TComponent* FRoot;
    TEventIteratorProc FProc;
    std::unordered_set<TObject*> FFound;
};

// Stops a validation run from inside the walk; never leaves the module.
RVX_EXCEPTION(ECancelHandlerValidation, Exception);
