// The module's private part: the root and its name index, the notifiers, the records of event
// binding and frames, the read and write sessions, and the work on them that no caller of the
// module sees. Only the module's own sources include this; the public header points at it.
#pragma once

#include "EventHandler.h"
#include "ModuleStreamRecords.h"
#include "ModuleTraits.h"
#include "RVXDsgModule.h"
#include "UniqueNameIndex.h"

#include "objects/ListenerList.h"

#include "classes/Reader.h"
#include "classes/Writer.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TRVXModulePrivate : public TObject {
    RVX_CLASS(TRVXModulePrivate, TObject)
public:
    explicit TRVXModulePrivate(TRVXModule& AModule) : FModule(AModule) {}

    // What the module registers in the component-change registry.
    void CompsChanged(TObject* Sender, TList* AChangedComps);
    bool IsOwnedByRoot(TPersistent* APersistent) const;
    // Once, from BeforeDestruction or the destructor, whichever runs first.
    void Teardown();

    // Records of the event binding and the frame map; they start empty and are filled by the
    // module's streaming and event binding.
    void ClearEventHandlers();
    void DeleteEventHandlersOf(TComponent* AOwner);
    void ClearFramesMap();
    void RemoveFrameOf(TComponent* AComponent);

    // ---- Event handler binding, streaming, frames and clipboard ----
    void DeleteEventHandler(TEventHandler* AHandler);
    void WatchIfNeeded(TComponent* AComponent);
    void
    ForEachBoundEvent(const std::function<void(TPersistent*, PPropInfo, TEventHandler*)>& AProc);
    // BeginRead answers the previous handler owner, which EndRead puts back.
    TComponent* BeginRead(TComponent* AEventOwner, TReader* AReader);
    void EndRead(TComponent* APreviousEventOwner);
    void BeginWrite(TWriter* AWriter);
    void EndWrite();
    void ReadRoot(TStream& AStream);
    // Capturing: what is written becomes the baseline of components read with placeholders on.
    void WriteRoot(TStream& AStream, bool ACaptureBaseline = false);
    // After a read with placeholders on: the report, and the baselines of what was read.
    void EndKeepingRead(const TReader& AReader);
    void EndKeepingPaste(const TReader& AReader);
    void ReaderError(TReader* Reader, const std::string& Message, bool& Handled);
    void ReaderFindComponentInstance(TReader* Reader, const std::string& Name,
                                     TComponent*& Instance);
    void ReaderFindComponentClass(TReader* Reader, const std::string& ClassName, TClass& Class);
    void ReaderCreateComponent(TReader* Reader, TClass Class, TComponent*& Component);
    void ReaderSetName(TReader* Reader, TComponent* Component, std::string& Name);
    void ReaderReferenceName(TReader* Reader, std::string& Name);
    void WriterFindAncestor(TWriter* Writer, TComponent* Component, const std::string& Name,
                            TComponent*& Ancestor, TComponent*& RootAncestor);
    bool QueryFrameModule(const TRVXString& AName, TRVXModule*& AModule);
    bool QueryFrameBase(const TRVXString& AName, TComponent* AOwner, TComponent*& AFrame);
    void AddFrame(TComponent* AFrame, const TRVXString& AModuleName);
    bool HasFrameEntry(TComponent* AComponent) const;

    // The module this is the private part of: the key of its watches, registrations and events.
    TRVXModule& FModule;

    int FReadLevel = 0;
    int FWriteLevel = 0;
    TComponent* FReadingEventOwner = nullptr;
    TRVXString FCreateCompClassName;
    std::unique_ptr<IModuleTraits> FTraits = std::make_unique<TWin32Traits>(&FModule);
    std::vector<std::unique_ptr<TFrameMapItem>> FFramesMap;
    std::vector<TComponent*> FAncestoredComps;
    std::vector<std::unique_ptr<TEventHandler>> FEventHandlers;
    std::map<std::pair<TComponent*, TRVXString>, TEventHandler*> FHandlersByOwnerName;
    std::unordered_map<int32_t, TEventHandler*> FHandlersById;
    std::unordered_map<TComponent*, int> FHandlerCountByOwner;
    uint16_t FNextEventHandlerId = 1;
    std::unique_ptr<TNameReplaces> FReaderNameReplaces;
    bool FPlaceholders = false;
    std::vector<TKeptPart> FKeptParts;
    // ---- end of event binding, streaming, frames and clipboard ----

    TRVXModuleState FState;
    TComponent* FRoot = nullptr;
    TRVXString FModuleName;
    std::unique_ptr<TListenerList<IRVXModuleNotifier>> FNotifiers =
        std::make_unique<TListenerList<IRVXModuleNotifier>>();
    TUniqueNameIndex FNameIndex;
    bool FTornDown = false;
};
