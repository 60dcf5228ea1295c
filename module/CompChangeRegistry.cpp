/*
 * Keeps one procedure per key object in an owned list, and exposes a single process-wide instance
 * through three free functions. Add looks the key up first, so a second registration replaces the
 * first instead of duplicating it. Remove unlinks the item and frees it. CallProcs passes the same
 * sender and component list to each procedure in turn.
 */
#include "CompChangeRegistry.h"

// The list owns its items, so every item still registered is freed here; for the static registry
// this happens at process exit.
TCompChangeNotifList::~TCompChangeNotifList() {
    for (TCompChangeNotifItem* Item : FItems.Items())
        Item->Free();
}

TCompChangeNotifItem* TCompChangeNotifList::Find(const TObject* AKey) const {
    for (TCompChangeNotifItem* Item : FItems.Items())
        if (Item->Key == AKey)
            return Item;
    return nullptr;
}

void TCompChangeNotifList::Add(TObject* AKey, const TRVXComponentChangeNotification& AProc) {
    if (TCompChangeNotifItem* Item = Find(AKey))
        Item->Proc = AProc;
    else
        FItems.Add(TCompChangeNotifItem::Create(AKey, AProc));
}

// The item is unlinked before it is freed, so the list never holds a freed pointer; an unknown key
// does nothing.
void TCompChangeNotifList::Remove(TObject* AKey) {
    if (TCompChangeNotifItem* Item = Find(AKey)) {
        FItems.Remove(Item);
        Item->Free();
    }
}

void TCompChangeNotifList::CallProcs(TObject* Sender, TList* AComps) {
    FItems.ForEach([&](TCompChangeNotifItem* Item) {
        // A copy: the procedure may unregister, and so free, its own item.
        const TRVXComponentChangeNotification Proc = Item->Proc;
        Proc(Sender, AComps);
    });
}

namespace {
// A function-local static is built on first use, so a registration made from another static
// initializer still finds it constructed.
TCompChangeNotifList& Registry() {
    static TCompChangeNotifList List;
    return List;
}
} // namespace

void RegisterCompChangeNotification(TObject* AKey, const TRVXComponentChangeNotification& AProc) {
    Registry().Add(AKey, AProc);
}

void UnregisterCompChangeNotification(TObject* AKey) {
    Registry().Remove(AKey);
}

void NotifyCompsChanged(TObject* Sender, TList* AComps) {
    Registry().CallProcs(Sender, AComps);
}
