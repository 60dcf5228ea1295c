// TPersistent: objects that can be assigned to one another and streamed.
#pragma once

#include "rtl/Object.h"

#include <string>

class TFiler;

class TPersistent : public TObject {
    RVX_CLASS(TPersistent, TObject)
public:
    // Copies Source into this object; raises EConvertError "Cannot assign a %s to a %s" when
    // neither side knows how.
    virtual void Assign(TPersistent* Source);
    // The owner chain: component -> its owner, collection item -> its collection, ...
    virtual TPersistent* GetOwner() { return nullptr; }
    // "Owner path.ClassName" by default; components answer their name.
    virtual std::string GetNamePath();
    // Declares unpublished data the stream carries (TFiler::DefineProperty).
    virtual void DefineProperties(TFiler* Filer);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(TPersistent* Source);
};
