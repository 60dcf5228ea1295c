// Event handler binding: the named handler records event properties of designed components are
// bound to, the value a host sees for a bound property, the walk over every event property under a
// root, and the host events that name, list, validate and hook handlers.
#pragma once

#include "classes/Component.h"
#include "classes/Strings.h"
#include "rtl/Method.h"
#include "rtl/Types.h"

#include <cstdint>
#include <functional>
#include <unordered_set>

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

// What a host sees of an event property: an empty name means no handler, an empty owner the root.
struct TRVXEventValue {
    TComponent* Owner = nullptr;
    TRVXString Name;
    friend bool operator==(const TRVXEventValue&, const TRVXEventValue&) = default;
};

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
