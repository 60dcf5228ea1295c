// The designer's value types: option sets, the lock set, alignment kinds, its exception class and
// the types of its published events.
#pragma once

#include "classes/Component.h"
#include "classes/List.h"
#include "classes/NotifyEvent.h"
#include "rtl/Exceptions.h"
#include "rtl/Types.h"
#include "vcl/Controls.h"
#include "vcl/GraphicsImageList.h"

// The designer's own exception class; because it derives from Exception, any handler that catches
// Exception also catches it.
RVX_EXCEPTION(ERVXDesigner, Exception);

// Each service option lets the designer consult one kind of registered service. The lock items are
// tested as bits of a set: for example, a copy is refused when a control's lock set shares a bit
// with {lmNoCopy}.
RVX_ENUM(TRVXDesignerServiceOption, dsoUseCompInsertionService, dsoUseCompImageService,
         dsoUseObjEditService)
RVX_SET(TRVXDesignerServiceOptions, TRVXDesignerServiceOption)
RVX_ENUM(TRVXDesignerHint, dhComponent, dhSize, dhMove, dhInsert)
RVX_SET(TRVXDesignerHints, TRVXDesignerHint)
RVX_ENUM(TRVXDesignerMenuOption, dmoAddDefaultItems, dmoAddCompEditorItems)
RVX_SET(TRVXDesignerMenuOptions, TRVXDesignerMenuOption)
RVX_ENUM(TRVXDesignerLockModeItem, lmNoMove, lmNoResize, lmNoDelete, lmNoInsertIn, lmNoCopy,
         lmCustom1, lmCustom2, lmCustom3, lmCustom4, lmCustom5, lmCustom6, lmCustom7, lmCustom8)
RVX_SET(TRVXDesignerLockMode, TRVXDesignerLockModeItem)
RVX_ENUM(TRVXDesignerAlignType, atNoChanges, atLeftTop, atRightBottom, atSpaceEqually, atCenter,
         atCenterInWindow)

// Grid steps, 2..32 pixels.
enum TRVXDesignerGridSize : uint8_t {};
// The type info gives the published grid-step properties the range 2..32, stored as an unsigned
// byte. The enum itself is empty and can hold any uint8_t, so the grid clamps the steps it is
// given.
RVX_INTEGER_TYPE_INFO(TRVXDesignerGridSize, otUByte, 2, 32)

class TRVXCustomDesigner;

using TRVXDesignerOnComponentInsertingEvent = TEvent<TObject*, TComponentClass&>;
// The descriptor string states the handler's parameters in Pascal form. "var" marks the parameter
// passed by reference, so a handler can replace the class that is about to be inserted.
RVX_EVENT_TYPE(TRVXDesignerOnComponentInsertingEvent,
               "Sender: TObject; var AComponentClass: TComponentClass")
// The same parameter list as the module's reference-name event, so it shares that type.
using TRVXDesignerOnComponentHintEvent = TEvent<TObject*, TComponent*, TRVXString&>;
using TRVXDesignerOnNotificationEvent = TEvent<TObject*, TPersistent*, TOperation>;
// Operation tells the handler whether AnObject is being inserted or removed.
RVX_EVENT_TYPE(TRVXDesignerOnNotificationEvent,
               "Sender: TObject; AnObject: TPersistent; Operation: TOperation")
using TRVXDesignerOnGetImageIndex = TEvent<TObject*, TComponentClass, Integer&>;
// The handler writes the icon's image index into the var parameter.
RVX_EVENT_TYPE(TRVXDesignerOnGetImageIndex,
               "Sender: TObject; AComponentClass: TComponentClass; var AImageIndex: Integer")
using TRVXDesignerOnGetTransparence = TEvent<TObject*, TControl*, bool&>;
// The handler sets ATransparent through the reference.
RVX_EVENT_TYPE(TRVXDesignerOnGetTransparence,
               "Sender: TObject; AControl: TControl; var ATransparent: Boolean")
using TRVXDesignerOnShowNonvisualComponent = TEvent<TObject*, TComponent*, bool&>;
// A handler can clear AShowComponent to keep the component's icon off the surface.
RVX_EVENT_TYPE(TRVXDesignerOnShowNonvisualComponent,
               "Sender: TObject; AComponent: TComponent; var AShowComponent: Boolean")
