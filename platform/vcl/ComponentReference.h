// A reference from one component to another, cleared by free notification: setting it moves
// the notification from the old component to the new one.
#pragma once

#include "classes/Component.h"

// False when Field already is Value.
template <class T>
bool ReplaceReference(TComponent* Holder, T*& Field, T* Value) {
    if (Field == Value)
        return false;
    if (Field)
        Field->RemoveFreeNotification(Holder);
    Field = Value;
    if (Field)
        Field->FreeNotification(Holder);
    return true;
}
