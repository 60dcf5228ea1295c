// The design module: owns the design-time model of one designed root. It holds the root, tells
// its notifiers when the root changes, gives components unique and validated names, looks up
// component references by name, and hears the component changes designers broadcast through the
// process-wide component-change registry.
#pragma once

#include "UniqueNameIndex.h"

#include "objects/ListenerList.h"

#include "classes/Component.h"
#include "classes/List.h"
#include "classes/NotifyEvent.h"
#include "rtl/Types.h"

#include <memory>

class TRVXModule;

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
    // RemoveNotifier calls are harmless.
    void BeforeDestruction() override;

    // The designed root; the module watches it for destruction but does not own it.
    TComponent* Root() const { return FRoot; }
    void SetRoot(TComponent* Value);
    const TRVXString& ModuleName() const { return FModuleName; }
    void SetModuleName(const TRVXString& Value);
    TRVXModuleState State() const { return FState; }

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

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoRootChange();
    virtual void DoRootReloaded();
    virtual void DoCompsModified();
    // Fails the "Root is not assigned." assertion without a root.
    void RequireRoot() const;

private:
    // What the module registers in the component-change registry.
    void CompsChanged(TObject* Sender, TList* AChangedComps);
    bool IsOwnedByRoot(TPersistent* APersistent) const;
    void Teardown();

    // Records of the event binding and the frame map; they start empty and are filled by the
    // module's streaming and event binding.
    void ClearEventHandlers();
    void DeleteEventHandlersOf(TComponent* AOwner);
    void ClearFramesMap();
    void RemoveFrameOf(TComponent* AComponent);

    TRVXModuleState FState;
    TComponent* FRoot = nullptr;
    TRVXString FModuleName;
    std::unique_ptr<TListenerList<IRVXModuleNotifier>> FNotifiers;
    TUniqueNameIndex FNameIndex;
    bool FTornDown = false;
};

// Component-change registry: designers announce changed components through it to modules and to
// each other. Procedures are called synchronously, in registration order.
using TRVXComponentChangeNotification = TEvent<TObject*, TList*>;

class TCompChangeNotifItem : public TObject {
    RVX_CLASS(TCompChangeNotifItem, TObject)
public:
    TCompChangeNotifItem(TObject* AKey, const TRVXComponentChangeNotification& AProc)
        : Key(AKey), Proc(AProc) {}
    TObject* Key;
    TRVXComponentChangeNotification Proc;
};

class TCompChangeNotifList : public TObject {
    RVX_CLASS(TCompChangeNotifList, TObject)
public:
    TCompChangeNotifList() = default;
    ~TCompChangeNotifList() override;

    // Replaces the procedure of the item with that key (keeping its place), or appends one.
    void Add(TObject* AKey, const TRVXComponentChangeNotification& AProc);
    void Remove(TObject* AKey);
    // Every item's procedure with (Sender, AComps). Items removed by a procedure are skipped,
    // items added by one wait for the next call.
    void CallProcs(TObject* Sender, TList* AComps);
    int Count() const { return FItems.Count(); }

private:
    TCompChangeNotifItem* Find(const TObject* AKey) const;
    TListenerList<TCompChangeNotifItem> FItems; // owned
};

// The one registry of the process.
void RegisterCompChangeNotification(TObject* AKey, const TRVXComponentChangeNotification& AProc);
void UnregisterCompChangeNotification(TObject* AKey);
void NotifyCompsChanged(TObject* Sender, TList* AComps);
