// TCollection and TCollectionItem: an ordered list of items of one class, owned by the
// collection, each with a stable ID; a collection owned by a component names its items
// "Owner.Property[Index]".
#pragma once

#include "Persistent.h"

#include <string>
#include <vector>

class TCollection;

RVX_ENUM(TCollectionNotification, cnAdded, cnExtracting, cnDeleting)

class TCollectionItem : public TPersistent {
    RVX_CLASS(TCollectionItem, TPersistent)
public:
    // The item joins the collection in AfterConstruction, so the collection sees its final class.
    explicit TCollectionItem(TCollection* ACollection);
    ~TCollectionItem() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TCollection* Collection() const { return FCollection; }
    void SetCollection(TCollection* Value);
    int ID() const { return FID; }
    int Index() const;
    virtual void SetIndex(int Value);
    virtual std::string DisplayName();
    virtual void SetDisplayName(const std::string& Value);

    TPersistent* GetOwner() override;
    // "<collection's name path>[<index>]".
    std::string GetNamePath() override;

protected:
    void Changed(bool AllItems);

private:
    TCollection* FCollection = nullptr;
    TCollection* FPendingCollection = nullptr;
    int FID = 0;
    friend class TCollection;
};

class TCollection : public TPersistent {
    RVX_CLASS(TCollection, TPersistent)
public:
    // ItemClass must be a TCollectionItem class created with a collection.
    explicit TCollection(TClass ItemClass);
    ~TCollection() override;

    TClass ItemClass() const { return FItemClass; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const;
    void SetItems(int Index, TCollectionItem* Value); // assigns Value to the item
    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    TCollectionItem* FindItemID(int ID) const;
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(TPersistent* Source) override;
    // "<owner's name path>.<property name>" when an owner publishes this collection.
    std::string GetNamePath() override;
    // The name of the owner's published property that holds this collection.
    std::string PropName();

protected:
    virtual void Added(TCollectionItem* Item);
    virtual void Update(TCollectionItem* Item);
    virtual void Notify(TCollectionItem* Item, TCollectionNotification Action);
    void Changed();

private:
    void InsertItem(TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);
    void MoveItem(TCollectionItem* Item, int NewIndex);

    TClass FItemClass;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
    int FUpdateCount = 0;
    friend class TCollectionItem;
};

// A collection whose owner is given (a component's published collection).
class TOwnedCollection : public TCollection {
    RVX_CLASS(TOwnedCollection, TCollection)
public:
    TOwnedCollection(TPersistent* AOwner, TClass ItemClass)
        : TCollection(ItemClass), FOwner(AOwner) {}
    TPersistent* GetOwner() override { return FOwner; }

private:
    TPersistent* FOwner;
};
