// Editor utilities: the reference-counted object through which an editor window (component
// editor, collection editor, property dialog) reaches its designer: read and change the selection,
// report a modification, name new components. The designer supplies the implementation.
#pragma once

#include "classes/Component.h"
#include "classes/List.h"
#include "rtl/Types.h"

#include <initializer_list>

class TRVXEditorUtils : public TObject {
    RVX_CLASS(TRVXEditorUtils, TObject)
public:
    TRVXEditorUtils() = default;

    // Every holder takes one reference and releases it once; the object is freed by the last
    // release. A release with reset marks the object as no longer backed by its designer.
    TRVXEditorUtils* AddRef();
    void Release(bool AReset);
    bool IsReset() const { return FIsReset; }

    // Appends the objects the editor works on.
    virtual void GetObjects(TList* AResult) = 0;
    // Makes these objects the designer's selection. Overriders add
    // "using TRVXEditorUtils::SetObjects;" to keep the list form below in reach.
    virtual void SetObjects(TList* AObjects) = 0;
    void SetObjects(std::initializer_list<TPersistent*> AObjects);
    virtual void MarkModified() = 0;
    // The class name of AComp without a leading "T" or "t", followed by the lowest number that
    // gives a name AComp's owner does not hold yet ("Button2" when Button1 exists).
    virtual TRVXString GetUniqueCompName(TComponent* AComp);

private:
    int32_t FRefCounter = 0;
    bool FIsReset = false;
};
