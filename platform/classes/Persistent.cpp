/*
 * Assignment runs as a double dispatch. Assign hands the copy to the source's AssignTo, and the
 * base AssignTo fails through the destination's AssignError, which names both classes. A null
 * source is reported as "nil". GetNamePath prefixes an owner's non-empty path with a dot.
 */
#include "Persistent.h"

#include "rtl/Exceptions.h"

void TPersistent::Assign(TPersistent* Source) {
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) {
    Dest->AssignError(this);
}

void TPersistent::AssignError(TPersistent* Source) {
    std::string SourceName = Source ? Source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a %s to a %s", {SourceName, ClassName()});
}

std::string TPersistent::GetNamePath() {
    std::string Result = ClassName();
    if (TPersistent* Owner = GetOwner()) {
        std::string OwnerPath = Owner->GetNamePath();
        if (!OwnerPath.empty())
            Result = OwnerPath + "." + Result;
    }
    return Result;
}

void TPersistent::DefineProperties(TFiler*) {}
