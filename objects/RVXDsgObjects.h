// Design object lists: an ordered, non-owning list of design objects (the designer's selection, all
// components of the designed root) that tells its listeners, then OnChange, of every change.
#pragma once

#include "ListenerList.h"

#include "classes/Component.h"
#include "classes/List.h"
#include "classes/NotifyEvent.h"

#include <memory>

class TRVXDesignObjects;

// A listener of a design object list; registered listeners are not owned by the list.
class IRVXDsgObjsNotifier : public TObject {
    RVX_CLASS(IRVXDsgObjsNotifier, TObject)
public:
    // Called after ASender changed.
    virtual void Changed(TRVXDesignObjects* ASender) = 0;
};

class TRVXDesignObjects : public TComponent {
    RVX_CLASS(TRVXDesignObjects, TComponent)
public:
    explicit TRVXDesignObjects(TComponent* AOwner);
    // Drops the listeners before the inherited destruction, so a listener that unregisters while
    // the list goes away does nothing harmful.
    void BeforeDestruction() override;

    void AddNotifier(IRVXDsgObjsNotifier* ANotifier);
    void RemoveNotifier(IRVXDsgObjsNotifier* ANotifier);

    // Every content-changing operation notifies exactly once per call, also when the content
    // ends up the same. Duplicates and null references are stored as given; nothing is owned.
    void Clear();
    void Add(TPersistent* AItem);
    void Delete(int AIndex);         // EListError for an index outside 0..Count-1
    void Remove(TPersistent* AItem); // the first occurrence; notifies also when absent
    void SetItems(const TList* AItems);
    void SetOne(TPersistent* AItem);
    void CopyFrom(const TRVXDesignObjects* AObjects); // appends, unlike SetItems

    int IndexOf(const TPersistent* AItem) const { return FItems.IndexOf(AItem); }
    // Append to AResult without clearing it; GetComps keeps only the components.
    void GetItems(TList* AResult) const;
    void GetComps(TList* AResult) const;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    int Count() const { return FItems.Count(); }
    TPersistent* Item(int AIndex) const { return static_cast<TPersistent*>(FItems.Items(AIndex)); }
    TPersistent* operator[](int AIndex) const { return Item(AIndex); }

    // Called after the listeners.
    TNotifyEvent OnChange;

    static void Publish(TPublisher<TRVXDesignObjects>& P);

protected:
    // Listeners in registration order, then OnChange; nothing while the list is being destroyed.
    virtual void DoChange();

private:
    void Change();

    TList FItems;
    std::unique_ptr<TListenerList<IRVXDsgObjsNotifier>> FNotifiers;
    int32_t FUpdateCount = 0;
    bool FChanged = false;
};
