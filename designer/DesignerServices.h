// The contracts through which other tools (a component palette, component editors, a structure
// view) plug into a designer: they derive from these classes and register the objects with the
// designer's service provider. The designer owns none of them and calls them only where its
// ServiceOptions allow.
#pragma once

#include "DesignerTypes.h"

#include "vcl/GraphicsImageList.h"
#include "vcl/Menus.h"

// Hears when a designer is switched on or off and when its design surface gains or loses focus.
// Registered as a notifier.
class IRVXDesignerNotifier : public TObject {
    RVX_CLASS(IRVXDesignerNotifier, TObject)
public:
    virtual void Focus(TRVXCustomDesigner* ASender) = 0;
    virtual void ActiveChanged(TRVXCustomDesigner* ASender) = 0;
};

// Chooses the class a left press inserts, and hears of the insertion. Registered as a service.
class IRVXCompInsService : public TObject {
    RVX_CLASS(IRVXCompInsService, TObject)
public:
    virtual void Inserting(TObject* ASender, TComponentClass& AComponentClass) = 0;
    virtual void Inserted(TRVXCustomDesigner* ADesigner) = 0;
};

// Gives the picture of a non-visual component's icon. Registered as a service.
class IRVXCompImageService : public TObject {
    RVX_CLASS(IRVXCompImageService, TObject)
public:
    virtual void GetCompImageParams(TObject* ASender, TComponentClass AComponentClass,
                                    TImageList*& AImageList, Integer& AImageIndex) = 0;
};

// Edits a component on a double click and adds its items to the context menu. Registered as a
// service.
class IRVXObjEditService : public TObject {
    RVX_CLASS(IRVXObjEditService, TObject)
public:
    virtual void DblClicked(TObject* ASender, TPersistent* AInstance) = 0;
    virtual void AdjustMenu(TObject* ASender, TPersistent* AInstance, TPopupMenu* AMenu) = 0;
};
