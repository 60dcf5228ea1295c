// TComponent: ownership (owned components in creation order, destroyed with their owner), names
// unique within an owner, component state, free notification and design information.
#pragma once

#include "Persistent.h"

#include "rtl/TextMap.h"

#include <functional>
#include <string>
#include <vector>

RVX_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning,
         csAncestor, csUpdating, csFixups, csFreeNotification, csInline, csDesignInstance)
RVX_SET(TComponentState, TComponentStateItem)
RVX_ENUM(TComponentStyleItem, csInheritable, csCheckPropAvail, csSubComponent, csTransient)
RVX_SET(TComponentStyle, TComponentStyleItem)
RVX_ENUM(TOperation, opInsert, opRemove)

class TComponent;
class TReader;
class TWriter;
using TComponentClass = TClass;
using TGetChildProc = std::function<void(TComponent*)>;

// Hears every name that joins or leaves the components one owner holds (insertion, removal,
// rename), so an index of those names can be kept in step without scanning the owner.
class IOwnedNamesListener {
public:
    virtual void OwnedNameAdded(TComponent* AOwner, const std::string& AName) = 0;
    virtual void OwnedNameRemoved(TComponent* AOwner, const std::string& AName) = 0;

protected:
    ~IOwnedNamesListener() = default;
};

class TComponent : public TPersistent {
    RVX_CLASS(TComponent, TPersistent)
public:
    // The component joins its owner in AfterConstruction, once its most-derived constructor has
    // run, so the owner's insert notification sees the final class. Owner() answers the owner
    // already during construction.
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    void AfterConstruction() override;
    // Destruction with the object still complete: csDestroying on it and everything it owns,
    // free-notification clients hear opRemove, owned components are destroyed, then the owner
    // hears opRemove and lets it go.
    void BeforeDestruction() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    const std::vector<TComponent*>& ComponentList() const { return FComponents; }
    int ComponentIndex() const;
    void SetComponentIndex(int Value);
    // The directly owned component of that name, without regard to case; none when absent.
    TComponent* FindComponent(std::string_view AName) const;

    const std::string& Name() const { return FName; }
    // Validates (identifier, then the owner's duplicate and rename checks) and renames.
    virtual void SetName(const std::string& NewName);
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }
    // 32 bits the designer keeps per component; 0 for a new one.
    int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(int32_t Value) { FDesignInfo = Value; }

    // Listeners are not owned; each is added once and must be removed before it goes away.
    void AddOwnedNamesListener(IOwnedNamesListener* AListener);
    void RemoveOwnedNamesListener(IOwnedNamesListener* AListener);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Destroys everything this component owns, last first; each leaves through opRemove.
    void DestroyComponents();
    // Marks this component and everything it owns as being destroyed.
    void Destroying();

    // AComponent and this component hear of each other's destruction; components with the same
    // owner already do through the owner (both then hear its broadcasts). Registering twice
    // registers once.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    // Passes every notification on to the owned components that hear broadcasts, last first;
    // opRemove also ends a free notification link to AComponent.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Whether this component hears the notifications its owner passes on (every insertion and
    // removal among its siblings). Components do by default; a class that follows what it refers
    // to through FreeNotification can opt out, so that filling an owner with many of them does
    // not cost a call on every sibling per insertion.
    bool HearsOwnerBroadcasts() const { return FHearsOwnerBroadcasts; }

    void SetDesigning(bool Value, bool SetChildren = true);
    void SetAncestor(bool Value); // with everything owned
    void SetInline(bool Value);
    void SetDesignInstance(bool Value);
    void SetSubComponent(bool IsSubComponent);
    // For the stream reader and writer: csLoading, csReading, csWriting, csFixups, csUpdating.
    void IncludeState(TComponentStateItem Item) { FComponentState.Include(Item); }
    void ExcludeState(TComponentStateItem Item) { FComponentState.Exclude(Item); }

    TPersistent* GetOwner() override { return FOwner; }
    // The name; empty for an unnamed component.
    std::string GetNamePath() override { return FName; }

    // Streaming structure: which components a root writes as its children, in which order, and
    // who owns and parents the children read back.
    virtual void GetChildren(TGetChildProc Proc, TComponent* Root);
    virtual TComponent* GetChildOwner() { return nullptr; }
    virtual TComponent* GetChildParent() { return this; }
    virtual void SetChildOrder(TComponent* Child, int Order);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* Value);
    // Completes a component after it was read: clears csLoading.
    virtual void Loaded();
    // Streaming of this component's own data (properties and children).
    virtual void ReadState(TReader* Reader);
    virtual void WriteState(TWriter* Writer);
    // Non-visual components keep their designer position in DesignInfo and store it as the
    // Left (low word) and Top (high word) pseudo-properties.
    void DefineProperties(TFiler* Filer) override;
    // True when Left and Top are real published properties (controls): DesignInfo then stays
    // out of the stream.
    virtual bool PositionIsPublished() const { return false; }
    virtual void Updating() { FComponentState.Include(csUpdating); }
    virtual void Updated() { FComponentState.Exclude(csUpdating); }

    // Raises EComponentError "A component named %s already exists" when AComponent, owned by
    // this component, would take the name of another; designing components also ask their owner.
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName);

    static void Publish(TPublisher<TComponent>& P);

protected:
    void SetHearsOwnerBroadcasts(bool Value);
    void ChangeName(const std::string& NewName);
    // Sets or clears the owner's published field named like this component.
    void SetReference(bool Enable);

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);
    void TellOwnedName(const std::string& AName, bool Added);
    void RemoveFreeNotifications();
    void AddBroadcastListener(TComponent* AComponent);
    void RebuildBroadcastListeners();
    void AddFreeNotify(TComponent* AComponent);
    void EraseFreeNotify(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    bool FInOwner = false;
    bool FDestroyStarted = false;
    std::string FName;
    int32_t FTag = 0;
    TComponentState FComponentState;
    TComponentStyle FComponentStyle{csInheritable};
    int32_t FDesignInfo = 0;
    std::vector<TComponent*> FComponents;
    // The owned components that hear broadcasts, in the order of FComponents.
    std::vector<TComponent*> FBroadcastListeners;
    bool FHearsOwnerBroadcasts = true;
    TTextMap<TComponent*> FComponentsByName;
    int FUnindexedDuplicates = 0; // owned components whose name another one already indexes
    std::vector<TComponent*> FFreeNotifies;
    std::vector<IOwnedNamesListener*> FOwnedNamesListeners;
};

// Creates a component of class AClass with owner AOwner through the class's virtual constructor.
// Raises EInvalidOperation when the class is not a creatable component class.
TComponent* CreateComponent(TComponentClass AClass, TComponent* AOwner);
