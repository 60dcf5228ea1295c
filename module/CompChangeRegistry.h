// The process-wide component-change registry: designers announce changed components through it
// to modules and to each other. Procedures are called synchronously, in registration order.
#pragma once

#include "objects/ListenerList.h"

#include "classes/List.h"
#include "classes/NotifyEvent.h"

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
