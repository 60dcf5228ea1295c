// What the module's stream reading and writing hand to the host: the frame queries with their
// context, and the load-error and loading-reference events. A frame is a component placed inline
// (csInline) on a root or on another frame.
#pragma once

#include "classes/Component.h"
#include "rtl/Method.h"
#include "rtl/Types.h"

class TRVXModule;

RVX_ENUM(TRVXModuleFrameQueryKind, fqkGetModule, fqkLoadBase)

// One OnQueryFrameData call: the handler reads the first four and answers with the last three.
class TRVXModuleFrameContext : public TObject {
    RVX_CLASS(TRVXModuleFrameContext, TObject)
public:
    TRVXModule* FOwnedModule = nullptr;
    TRVXModuleFrameQueryKind FQueryKind = fqkGetModule;
    TRVXString FFrameModuleName;
    // fqkLoadBase: the owner the new frame must get.
    TComponent* FFrameOwner = nullptr;
    bool FHandled = false;
    // fqkGetModule: a module whose root is the design of the frame module.
    TRVXModule* FResultFrameModule = nullptr;
    // fqkLoadBase: the new frame.
    TComponent* FResultFrame = nullptr;
};

// Same parameter list as TRVXModuleOnValidateEventHandlerName, which names the type.
using TRVXModuleOnLoadError = TEvent<TObject*, const TRVXString&, bool&>;
// Same parameter list as TRVXModuleOnGetCompRef, which names the type.
using TRVXOnGetLoadingCompRef = TEvent<TObject*, const TRVXString&, TComponent*&>;
using TRVXModuleOnQueryFrameData =
    TEvent<TObject*, const TRVXString&, TRVXModuleFrameQueryKind, TRVXModuleFrameContext*>;
RVX_EVENT_TYPE(TRVXModuleOnQueryFrameData,
               "Sender: TObject; const AFrameModuleName: string; "
               "AQueryKind: TRVXModuleFrameQueryKind; AContext: TRVXModuleFrameContext")
