// The design module: owns the design-time model of one designed root. It holds the root, tells
// its notifiers when the root changes, gives components unique and validated names, looks up
// component references by name, and hears the component changes designers broadcast through the
// process-wide component-change registry.
#pragma once

#include "CompChangeRegistry.h"
#include "ModuleEvents.h"
#include "ModuleStreamTypes.h"

#include "classes/Component.h"
#include "classes/List.h"
#include "classes/NotifyEvent.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"
#include "rtl/Types.h"

#include <memory>
#include <vector>

class IModuleTraits; // ModuleTraits.h
class TEventHandler; // EventHandler.h
class TRVXModule;
class TRVXModulePrivate; // the module's own (ModulePrivate.h)

RVX_EXCEPTION(ERVXModule, Exception);

RVX_ENUM(TRVXModuleStateItem, msReading, msWriting, msEvtHdrRenaming)
using TRVXModuleState = TSet<TRVXModuleStateItem>;

// A listener of a module; registered listeners are not owned by the module.
class IRVXModuleNotifier : public TObject {
    RVX_CLASS(IRVXModuleNotifier, TObject)
public:
    // The root was replaced or destroyed.
    virtual void RootChange(TRVXModule* AModule) = 0;
    // The root was read back from a stream.
    virtual void RootReloaded(TRVXModule* AModule) = 0;
};

using TRVXModuleOnGetUniqueCompName = TEvent<TObject*, const TRVXString&, TRVXString&>;
RVX_EVENT_TYPE(TRVXModuleOnGetUniqueCompName,
               "Sender: TObject; const ABaseName: string; var AUniqueName: string")
using TRVXModuleOnValidateCompName =
    TEvent<TObject*, TComponent*, const TRVXString&, bool&, TRVXString&>;
RVX_EVENT_TYPE(TRVXModuleOnValidateCompName,
               "Sender: TObject; AComponent: TComponent; const AName: string; "
               "var AIsValidName: Boolean; var AErrorMsg: string")
using TRVXModuleOnGetCompRef = TEvent<TObject*, const TRVXString&, TComponent*&>;
RVX_EVENT_TYPE(TRVXModuleOnGetCompRef,
               "Sender: TObject; const ACompName: string; var AComponent: TComponent")
using TRVXModuleOnGetCompRefName = TEvent<TObject*, TComponent*, TRVXString&>;
RVX_EVENT_TYPE(TRVXModuleOnGetCompRefName,
               "Sender: TObject; AComponent: TComponent; var AName: string")
using TRVXModuleOnGetCompRefList = TEvent<TObject*, TComponentClass, TList*>;
RVX_EVENT_TYPE(TRVXModuleOnGetCompRefList,
               "Sender: TObject; AClass: TComponentClass; AResult: TList")

class TRVXModule : public TComponent {
    RVX_CLASS(TRVXModule, TComponent)
public:
    explicit TRVXModule(TComponent* AOwner);
    ~TRVXModule() override;
    // Unregisters from the component-change registry and lets the root go (notifiers hear
    // RootChange) before the inherited destruction; the notifier list is gone by then, so late
    // RemoveNotifier calls are harmless. A plain delete runs it as well.
    void BeforeDestruction() override;

    // The designed root; the module watches it for destruction but does not own it.
    TComponent* Root() const;
    void SetRoot(TComponent* Value);
    const TRVXString& ModuleName() const;
    void SetModuleName(const TRVXString& Value);
    TRVXModuleState State() const;

    void AddNotifier(IRVXModuleNotifier* ANotifier);
    void RemoveNotifier(IRVXModuleNotifier* ANotifier);

    // Naming. Uniqueness counts the components the root owns directly, without regard to case;
    // it is not part of validity.
    bool IsUniqueCompName(const TRVXString& AName) const;
    bool IsValidCompName(TComponent* AComponent, const TRVXString& AName, TRVXString& AErrorMsg);
    // Raises ERVXModule for a non-empty name that is not valid.
    void CheckCompName(TComponent* AComponent, const TRVXString& AName);
    // "TButton" -> "Button1", or the lowest free number after the stem ("Button2" when Button1
    // and Button3 exist); a non-empty answer of OnGetUniqueCompName is taken as it stands.
    TRVXString GetUniqueCompName(const TRVXString& ABaseName);

    // Component references by name, each answer open to the host's event.
    TComponent* GetCompRef(const TRVXString& ACompName);
    TRVXString GetCompRefName(TComponent* AComponent);
    // Appends the root's directly owned components of AClass or a descendant, in owner order.
    void GetCompRefList(TComponentClass AClass, TList* AResult);

    // The root's own conversions; the root must be assigned.
    TPoint ClientToScreen(const TPoint& APoint) const;
    TPoint ScreenToClient(const TPoint& APoint) const;

    // Events.
    TNotifyEvent OnCompsModified;
    TRVXModuleOnGetUniqueCompName OnGetUniqueCompName;
    TRVXModuleOnValidateCompName OnValidateCompName;
    TRVXModuleOnGetCompRef OnGetCompRef;
    TRVXModuleOnGetCompRefName OnGetCompRefName;
    TRVXModuleOnGetCompRefList OnGetCompRefList;

    static void Publish(TPublisher<TRVXModule>& P);

    // ---- Event handler binding ----
    // The handler an event property is bound to; empty without a root or for a value that is
    // not one of the module's handlers (a real compiled method included).
    TRVXEventValue GetEventProp(TPersistent* AInstance, PPropInfo APropInfo);
    // Binds the property to the handler (owner none: the root), or clears it for an empty name.
    void SetEventProp(TPersistent* AInstance, PPropInfo APropInfo, const TRVXEventValue& AValue);
    // Button1's OnClick gives Button1Click, the root TForm2's OnCreate gives Form2Create.
    TRVXString GetEventHandlerName(TPersistent* AInstance, const TRVXString& AEventName,
                                   PTypeInfo AEventTypeInfo);
    bool IsValidEventHandlerName(const TRVXString& AName);
    void CheckEventHandler(const TRVXEventValue& AValue);
    void GetEventHandlerList(PTypeInfo AEventTypeInfo, TStrings* AResult);
    void EnsureEventHandlerSource(const TRVXString& AName, const TRVXString& AOldName,
                                  PTypeInfo AEventTypeInfo, bool AShowSource);
    // False when OnValidateEventHandler cancelled.
    bool ValidateEventHandlers();
    void HookEvents();

    // The handler records, in creation order.
    int EventHandlerCount() const;
    TEventHandler* EventHandlers(int Index) const;
    TEventHandler* FindEventHandler(TComponent* AOwner, const TRVXString& AName) const;
    TEventHandler* FindEventHandlerById(int32_t AId) const;
    TEventHandler* GetOrCreateEventHandler(TComponent* AOwner, const TRVXString& AName);
    void PurgeUnusedEventHandlers();
    void RenameEventHandler(TComponent* AOwner, const TRVXString& ANewName,
                            const TRVXString& AOldName);
    // True for the root and for inline frames owned through inline frames by the root.
    bool IsValidEventHandlerOwner(TComponent* AOwner) const;
    // The owner handlers read from a stream get.
    TComponent* ReadingEventOwner() const;
    IModuleTraits* Traits() const;

    // ---- Streaming ----
    // sofUnknown and sofText write the text form; every other format the resource-wrapped binary.
    void SaveToStream(TStream& AStream, TStreamOriginalFormat AFormat);
    // Replaces the root's content; a stream rejected before reading leaves the root untouched.
    void LoadFromStream(TStream& AStream);
    // Writes a file beside AFileName and renames it into place, so a failed save leaves the
    // previous file as it was.
    void SaveToFile(const TRVXString& AFileName, TStreamOriginalFormat AFormat);
    void LoadFromFile(const TRVXString& AFileName);
    int ReadLevel() const;
    int WriteLevel() const;

    // ---- Placeholders ----
    // Off by default. On, a load or paste keeps what the program cannot show instead of failing:
    // components of unknown classes become placeholders (a control placeholder when the stream
    // gives them a size or children, else a non-visual one), properties no class takes are kept
    // as read, and a save writes every part that was not changed back byte for byte.
    bool Placeholders() const;
    void SetPlaceholders(bool Value);
    // What the last load or paste kept (empty with placeholders off): per part its component,
    // the class name of the stream, the property (empty for a whole component) and why.
    const std::vector<TKeptPart>& KeptParts() const;
    // The same for a person: the class names kept as placeholders, then the properties kept as
    // read; empty when nothing was kept.
    TRVXString KeptPartsSummary() const;
    // After a load or paste that kept something, before RootReloaded.
    TNotifyEvent OnPartsKept;

    // ---- Frames ----
    // The module a frame on the root was designed in: its mapped name, or its class name.
    TRVXString GetFrameModuleName(TComponent* AFrame) const;
    void SetFrameModuleName(TComponent* AFrame, const TRVXString& AValue);
    // A new frame of that frame module owned by the root, made by the host.
    TComponent* InsertFrame(const TRVXString& AFrameModuleName);

    // ---- Clipboard ----
    // Per component: signature and the component; then one end-of-list marker.
    void ClipboardSave(TStream& AStream, TList* AComponents);
    // Reads every entry under the root, AParent parenting the top-level ones; clashing names are
    // replaced and references among the pasted components follow them.
    void ClipboardLoad(TStream& AStream, TComponent* AParent, const TReadComponentsProc& AProc);

    TRVXModuleOnValidateEventHandlerName OnValidateEventHandlerName;
    TRVXModuleOnGetEventHandlerName OnGetEventHandlerName;
    TRVXModuleOnGetEventHandlerList OnGetEventHandlerList;
    TRVXModuleOnEnsureEventHandlerSource OnEnsureEventHandlerSource;
    TRVXModuleOnValidateEventHandler OnValidateEventHandler;
    TRVXModuleOnHookEvent OnHookEvent;
    TRVXModuleOnLoadError OnLoadError;
    TRVXOnGetLoadingCompRef OnGetLoadingCompRef;
    TRVXModuleOnQueryFrameData OnQueryFrameData;
    // The module's own events beyond naming, for Publish.
    static void PublishStreamingEvents(TPublisher<TRVXModule>& P);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoRootChange();
    virtual void DoRootReloaded();
    virtual void DoCompsModified();
    // Fails the "Root is not assigned." assertion without a root.
    void RequireRoot() const;

private:
    // Everything else of the module: its root and records, and the work on them (ModulePrivate.h).
    // A friend, because it calls the protected hooks above.
    friend class TRVXModulePrivate;
    std::unique_ptr<TRVXModulePrivate> FPrivate;
};
