// Event handler binding as a host sees it: the value of a bound event property, and the host
// events that name, list, validate and hook handlers. The handler records are in EventHandler.h.
#pragma once

#include "classes/Component.h"
#include "classes/Strings.h"
#include "rtl/Method.h"
#include "rtl/Types.h"

// What a host sees of an event property: an empty name means no handler, an empty owner the root.
struct TRVXEventValue {
    TComponent* Owner = nullptr;
    TRVXString Name;
    friend bool operator==(const TRVXEventValue&, const TRVXEventValue&) = default;
};

using TRVXModuleOnValidateEventHandlerName = TEvent<TObject*, const TRVXString&, bool&>;
RVX_EVENT_TYPE(TRVXModuleOnValidateEventHandlerName,
               "Sender: TObject; const AName: string; var AIsValidName: Boolean")
using TRVXModuleOnGetEventHandlerName =
    TEvent<TObject*, TPersistent*, const TRVXString&, PTypeInfo, TRVXString&>;
RVX_EVENT_TYPE(TRVXModuleOnGetEventHandlerName,
               "Sender: TObject; AInstance: TPersistent; const AEventName: string; "
               "AEventTypeInfo: PTypeInfo; var AName: string")
using TRVXModuleOnGetEventHandlerList = TEvent<TObject*, PTypeInfo, TStrings*>;
RVX_EVENT_TYPE(TRVXModuleOnGetEventHandlerList,
               "Sender: TObject; AEventTypeInfo: PTypeInfo; AResult: TStrings")
using TRVXModuleOnEnsureEventHandlerSource =
    TEvent<TObject*, const TRVXString&, const TRVXString&, PTypeInfo, bool, bool&>;
RVX_EVENT_TYPE(TRVXModuleOnEnsureEventHandlerSource,
               "Sender: TObject; const AName: string; const AOldName: string; "
               "AEventTypeInfo: PTypeInfo; AShowSource: Boolean; var AIsRenamed: Boolean")
using TRVXModuleOnValidateEventHandler =
    TEvent<TObject*, TPersistent*, PPropInfo, const TRVXString&, bool&>;
RVX_EVENT_TYPE(TRVXModuleOnValidateEventHandler,
               "Sender: TObject; AInstance: TPersistent; APropInfo: PPropInfo; "
               "const AHandlerName: string; var ACancel: Boolean")
using TRVXModuleOnHookEvent = TEvent<TObject*, TPersistent*, PPropInfo, const TRVXEventValue&>;
RVX_EVENT_TYPE(TRVXModuleOnHookEvent, "Sender: TObject; AInstance: TPersistent; "
                                      "APropInfo: PPropInfo; const AEventHandler: TRVXEventValue")
