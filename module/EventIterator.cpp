// The walk over every event property under a root.
#include "EventIterator.h"

#include "classes/Collection.h"
#include "rtl/PropAccess.h"

void TEventIterator::Iterate(TComponent* ARoot, const TEventIteratorProc& AProc) {
    if (!ARoot)
        return;
    TEventIterator Iterator(ARoot, AProc);
    Iterator.Visit(ARoot);
}

// A reference to a component of another form must not reach that form's events (another
// module's handler ids look just like ours); sub-objects and sub-components are ours.
bool TEventIterator::IsUnderRoot(TPersistent* AObject) const {
    auto* Component = dynamic_cast<TComponent*>(AObject);
    if (!Component || Component->ComponentStyle().Contains(csSubComponent))
        return true;
    for (TComponent* C = Component; C; C = C->Owner())
        if (C == FRoot)
            return true;
    return false;
}

void TEventIterator::Visit(TPersistent* AObject) {
    if (!FFound.insert(AObject).second)
        return;
    for (PPropInfo PropInfo : GetPropList(AObject, TTypeKinds{tkClass, tkMethod})) {
        if (PropInfo->Kind() == tkMethod)
            FProc(AObject, PropInfo);
        else if (auto* Sub = dynamic_cast<TPersistent*>(GetObjectProp(AObject, PropInfo)))
            if (IsUnderRoot(Sub))
                Visit(Sub);
    }
    if (auto* Collection = dynamic_cast<TCollection*>(AObject)) {
        for (int I = 0; I < Collection->Count(); ++I)
            Visit(Collection->Items(I));
    } else if (auto* Component = dynamic_cast<TComponent*>(AObject)) {
        // A handler may add or remove components of others; walk a copy of the list.
        std::vector<TComponent*> Owned = Component->ComponentList();
        for (TComponent* Child : Owned)
            Visit(Child);
    }
}
