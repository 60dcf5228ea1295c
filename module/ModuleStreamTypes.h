// What the module's stream reading and writing hand to the host: the frame queries with their
// context, the load-error and loading-reference events, and the marker classes the reader and
// writer hooks use. A frame is a component placed inline (csInline) on a root or on another frame.
#pragma once

#include "classes/Component.h"
#include "rtl/Method.h"
#include "rtl/TextMap.h"
#include "rtl/Types.h"

#include <vector>

class TRVXModule;

// The class the reader gets for a class name nobody could resolve; never instantiated.
class TReaderUnknownMark : public TComponent {
    RVX_CLASS(TReaderUnknownMark, TComponent)
public:
    using TComponent::TComponent;
};

// The ancestor of frame parts that have no frame module: unrelated to every class, so the part is
// flagged inherited while its stored properties are written in full.
class TWriterDummyAncestor : public TComponent {
    RVX_CLASS(TWriterDummyAncestor, TComponent)
public:
    using TComponent::TComponent;
};
TWriterDummyAncestor* WriterDummyAncestor();

// A frame on the root mapped to the module it was designed in.
class TFrameMapItem : public TObject {
    RVX_CLASS(TFrameMapItem, TObject)
public:
    TFrameMapItem(TComponent* AFrame, const TRVXString& AModuleName)
        : Frame(AFrame), ModuleName(AModuleName) {}
    TComponent* Frame;
    TRVXString ModuleName;
};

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

// Pairs of (name as read, name given) of one clipboard load, compared without regard to case.
class TNameReplaces : public TObject {
    RVX_CLASS(TNameReplaces, TObject)
public:
    TNameReplaces() = default;
    void Clear();
    void Add(const TRVXString& ASourceName, const TRVXString& ADestName);
    // The first pair of that source name, or -1.
    int IndexOf(const TRVXString& ASourceName) const;
    TRVXString DestName(int AI) const;

private:
    std::vector<TRVXString> FSourceNames;
    std::vector<TRVXString> FDestNames;
    // First index per source name: pasting many clashing components stays linear.
    TTextMap<int> FFirstIndex;
};
