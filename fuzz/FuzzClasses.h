// The small components the reader fuzz targets read into: a container that publishes every kind
// of property, and a form with a published field and method.
#pragma once

#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/NotifyEvent.h"
#include "classes/Strings.h"
#include "rtl/ClassRegistry.h"

#include <algorithm>
#include <vector>

// TFuzzKinds is a set over these values, published as the Kinds property.
RVX_ENUM(TFuzzKind, fkNone, fkOne, fkTwo)
RVX_SET(TFuzzKinds, TFuzzKind)

class TFuzzItem : public TCollectionItem {
    RVX_CLASS(TFuzzItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string FCaption;
    int32_t FWidth = 50;
    TComponent* FLink = nullptr;
    static void Publish(TPublisher<TFuzzItem>& P) {
        P.Property("Caption", &TFuzzItem::FCaption);
        // The declared default matches the initializer of 50, so a new item already holds its
        // default width.
        P.Property("Width", &TFuzzItem::FWidth).Default(50);
        P.Property("Link", &TFuzzItem::FLink);
    }
};

// A container component with a property of every kind.
class TFuzzThing : public TComponent {
    RVX_CLASS(TFuzzThing, TComponent)
public:
    explicit TFuzzThing(TComponent* AOwner)
        : TComponent(AOwner), FItems(this, TFuzzItem::StaticClass()) {}
    // Leaves the parent's child list and clears each child's back pointer, so neither side keeps a
    // pointer to this destroyed thing.
    ~TFuzzThing() override {
        SetParentComponent(nullptr);
        for (TFuzzThing* Child : FChildren)
            Child->FParentThing = nullptr;
    }
    std::string FCaption;
    int32_t FCount = 0;
    TFuzzKind FKind = fkNone;
    TFuzzKinds FKinds;
    double FRatio = 0;
    int64_t FBig = 0;
    bool FEnabled = true;
    char16_t FLetter = u'A';
    TOwnedCollection FItems;
    TStringList FLines;
    TComponent* FPeer = nullptr;
    TNotifyEvent FOnChange;
    TFuzzThing* FParentThing = nullptr;
    std::vector<TFuzzThing*> FChildren;

    // The const getter returns a mutable pointer to the owned field, which is what P.ReadOnly
    // receives for Items and Lines.
    TOwnedCollection* Items() const { return const_cast<TOwnedCollection*>(&FItems); }
    TStringList* Lines() const { return const_cast<TStringList*>(&FLines); }
    // Reports a parent even when FParentThing is null; GetParentComponent then returns nullptr.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FParentThing; }
    // A Value that is nullptr or not a TFuzzThing leaves this thing without a parent, after it has
    // left its old parent's child list.
    void SetParentComponent(TComponent* Value) override {
        if (FParentThing)
            std::erase(FParentThing->FChildren, this);
        FParentThing = dynamic_cast<TFuzzThing*>(Value);
        if (FParentThing)
            FParentThing->FChildren.push_back(this);
    }
    void GetChildren(TGetChildProc Proc, TComponent* Root) override {
        // Walks a copy, because Proc may reparent or free a child and so change FChildren during
        // the walk; only children owned by Root are passed to Proc.
        for (TFuzzThing* Child : std::vector<TFuzzThing*>(FChildren))
            if (Child->Owner() == Root)
                Proc(Child);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Drops FPeer when the component it names is being removed.
        if (Operation == opRemove && AComponent == FPeer)
            FPeer = nullptr;
    }
    // Count, Kind, Kinds, Enabled and Letter declare defaults equal to their initializers;
    // Caption, Ratio, Big, Peer and OnChange declare none.
    static void Publish(TPublisher<TFuzzThing>& P) {
        P.Property("Caption", &TFuzzThing::FCaption);
        P.Property("Count", &TFuzzThing::FCount).Default(0);
        P.Property("Kind", &TFuzzThing::FKind).Default(fkNone);
        P.Property("Kinds", &TFuzzThing::FKinds).Default({});
        P.Property("Ratio", &TFuzzThing::FRatio);
        P.Property("Big", &TFuzzThing::FBig);
        P.Property("Enabled", &TFuzzThing::FEnabled).Default(true);
        P.Property("Letter", &TFuzzThing::FLetter).Default(u'A');
        P.ReadOnly("Items", &TFuzzThing::Items);
        P.ReadOnly("Lines", &TFuzzThing::Lines);
        P.Property("Peer", &TFuzzThing::FPeer);
        P.Property("OnChange", &TFuzzThing::FOnChange);
    }
};

class TFuzzForm : public TFuzzThing {
    RVX_CLASS(TFuzzForm, TFuzzThing)
public:
    using TFuzzThing::TFuzzThing;
    TFuzzThing* Thing1 = nullptr;
    void ThingChange(TObject*) {}
    static void Publish(TPublisher<TFuzzForm>& P) {
        // Thing1 is published as a field rather than a property, and ThingChange as a method a
        // handler such as OnChange can name.
        P.Field("Thing1", &TFuzzForm::Thing1);
        P.Method<&TFuzzForm::ThingChange>("ThingChange");
    }
};

inline void RegisterFuzzClasses() {
    // The static initializer runs only on the first call, so repeated calls register the two
    // classes once; TFuzzItem is not in the list.
    static bool Registered = [] {
        RegisterClasses({TFuzzThing::StaticClass(), TFuzzForm::StaticClass()});
        return true;
    }();
    (void)Registered;
}
