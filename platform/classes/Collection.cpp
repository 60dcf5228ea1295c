/*
 * Keeps an ordered vector of item pointers owned by the collection, with each item holding a back
 * pointer and an ID. Items join through SetCollection in AfterConstruction and leave in
 * BeforeDestruction or their destructor. Both paths reach the private InsertItem and RemoveItem,
 * which keep FItems and the back pointer in step. Change reporting goes through Changed to the
 * virtual Update and is held back while FUpdateCount is above zero. Clear and Assign bracket their
 * work with BeginUpdate/EndUpdate, so a whole batch ends in one Update(nullptr).
 */
#include "Collection.h"

#include "List.h"

#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"
#include "rtl/StrUtils.h"

#include <algorithm>

// The collection is only remembered here. The item is not in FItems until AfterConstruction.
TCollectionItem::TCollectionItem(TCollection* ACollection) : FPendingCollection(ACollection) {}

TCollectionItem::~TCollectionItem() {
    // Covers destruction without BeforeDestruction, so the collection never keeps a pointer to a
    // destroyed item.
    if (FCollection)
        FCollection->RemoveItem(this);
}

void TCollectionItem::AfterConstruction() {
    if (FPendingCollection)
        SetCollection(std::exchange(FPendingCollection, nullptr));
}

void TCollectionItem::BeforeDestruction() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (FCollection == Value)
        return;
    // A move to another collection leaves the old list first. InsertItem then appends the item at
    // the end with a new ID from the new collection.
    if (FCollection)
        FCollection->RemoveItem(this);
    if (Value)
        Value->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection)
        return -1;
    const auto& Items = FCollection->FItems;
    // Linear search, so Index costs O(n) per call.
    return static_cast<int>(std::find(Items.begin(), Items.end(), this) - Items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    if (FCollection && Value != Index()) {
        FCollection->MoveItem(this, Value);
        // true reports the whole collection, because other items' indexes shift too.
        Changed(true);
    }
}

std::string TCollectionItem::DisplayName() {
    return ClassName();
}
void TCollectionItem::SetDisplayName(const std::string&) {
    // The value is ignored; only a change for this item is reported.
    Changed(false);
}

TPersistent* TCollectionItem::GetOwner() {
    return FCollection;
}

std::string TCollectionItem::GetNamePath() {
    if (!FCollection)
        return ClassName();
    // For example, "Form1.Items[2]".
    return Format("%s[%d]", {FCollection->GetNamePath(), Index()});
}

void TCollectionItem::Changed(bool AllItems) {
    // Inside BeginUpdate nothing is reported here; the final EndUpdate reports the whole
    // collection instead.
    if (FCollection && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TClass ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection() {
    FUpdateCount = 1; // no change notifications while tearing down
    // Each Free removes the item from FItems through the item's own detaching, which is what ends
    // this loop.
    while (!FItems.empty())
        FItems.back()->Free();
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        ListIndexError(Index);
    return FItems[static_cast<size_t>(Index)];
}

void TCollection::SetItems(int Index, TCollectionItem* Value) {
    // The stored pointer is not replaced; the existing item copies Value's content.
    Items(Index)->Assign(Value);
}

TCollectionItem* TCollection::Add() {
    if (!FItemClass || !FItemClass->InheritsFrom(TCollectionItem::StaticClass()) ||
        !FItemClass->Constructor())
        throw EInvalidOperation("Cannot create an instance of class %s",
                                {FItemClass ? FItemClass->ClassName() : std::string("nil")});
    // The item gets this collection as its pending collection and is in FItems once its
    // AfterConstruction has run.
    auto* Item = static_cast<TCollectionItem*>(FItemClass->Constructor()(this));
    Added(Item);
    return Item;
}

void TCollection::Added(TCollectionItem*) {}

TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* Item = Add();
    // Appended last, then moved. The index is clamped, so Insert(10) on three items leaves it
    // last.
    Item->SetIndex(Index);
    return Item;
}

void TCollection::Delete(int Index) {
    TCollectionItem* Item = Items(Index);
    // cnDeleting comes before Free; the removal during Free then sends cnExtracting.
    Notify(Item, cnDeleting);
    Item->Free();
}

void TCollection::Clear() {
    if (FItems.empty())
        return;
    BeginUpdate();
    // The catch balances BeginUpdate, so an exception does not leave updates held back.
    try {
        while (!FItems.empty())
            FItems.back()->Free();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    // IDs are unique within a collection because FNextID only grows.
    for (TCollectionItem* Item : FItems)
        if (Item->FID == ID)
            return Item;
    return nullptr;
}

void TCollection::EndUpdate() {
    // A surplus EndUpdate at zero is ignored.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TCollection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCollection*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    try {
        Clear();
        // Items are rebuilt in the source's order, each through Add and then assigned from its
        // counterpart; each gets a fresh ID here.
        for (TCollectionItem* Item : Other->FItems)
            Add()->Assign(Item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TCollection::PropName() {
    TPersistent* Owner = GetOwner();
    if (!Owner)
        return std::string();
    // The first published class-type property of the owner whose value is this collection gives
    // the name.
    for (PPropInfo P : Owner->ClassType()->PropInfos())
        if (P->Kind() == tkClass && GetObjectProp(Owner, P) == this)
            return P->Name;
    return std::string();
}

std::string TCollection::GetNamePath() {
    TPersistent* Owner = GetOwner();
    if (!Owner)
        return ClassName();
    std::string OwnerPath = Owner->GetNamePath();
    std::string Prop = PropName();
    // An unnamed owner, or an owner that does not publish the collection, falls back to the class
    // name.
    if (OwnerPath.empty() || Prop.empty())
        return ClassName();
    return OwnerPath + "." + Prop;
}

void TCollection::Update(TCollectionItem*) {}
void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Changed() {
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    // IDs follow insertion order (0, 1, 2, and so on) and are not reused after removal.
    Item->FID = FNextID++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    // cnExtracting is sent while the item is still in the list, so its Index is still valid.
    Notify(Item, cnExtracting);
    std::erase(FItems, Item);
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(TCollectionItem* Item, int NewIndex) {
    // The clamp uses the count before the erase. With three items and NewIndex 5: clamp to 2, the
    // vector shrinks to 2, and the insert at 2 lands at the end.
    NewIndex = std::clamp(NewIndex, 0, Count() - 1);
    std::erase(FItems, Item);
    FItems.insert(FItems.begin() + NewIndex, Item);
}
