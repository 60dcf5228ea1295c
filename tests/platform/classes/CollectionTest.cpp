// Collections: items of the collection's class, in order, with stable IDs and name paths.
#include "classes/Collection.h"
#include "classes/Component.h"

#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"

#include <gtest/gtest.h>

namespace {

// Assign copies Text and Width only from another TPanelItem and hands any other source to the base
// class. Width is published with default 50, matching its initialiser.
class TPanelItem : public TCollectionItem {
    RVX_CLASS(TPanelItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string FText;
    int32_t FWidth = 50;
    void Assign(TPersistent* Source) override {
        if (auto* Other = dynamic_cast<TPanelItem*>(Source)) {
            FText = Other->FText;
            FWidth = Other->FWidth;
            return;
        }
        TCollectionItem::Assign(Source);
    }
    static void Publish(TPublisher<TPanelItem>& P) {
        P.Property("Text", &TPanelItem::FText);
        P.Property("Width", &TPanelItem::FWidth).Default(50);
    }
};

class TPanels : public TOwnedCollection {
    RVX_CLASS(TPanels, TOwnedCollection)
public:
    // The collection is created with TPanelItem's class, so Add makes TPanelItem objects. The
    // Update override counts calls, so a test can see how many updates a change sends.
    explicit TPanels(TPersistent* AOwner) : TOwnedCollection(AOwner, TPanelItem::StaticClass()) {}
    int Updates = 0;

protected:
    void Update(TCollectionItem*) override { ++Updates; }
};

class TStatusBar : public TComponent {
    RVX_CLASS(TStatusBar, TComponent)
public:
    // The bar creates its panels with itself as owner and deletes them in its destructor. Panels
    // is published read-only.
    explicit TStatusBar(TComponent* AOwner) : TComponent(AOwner), FPanels(new TPanels(this)) {}
    ~TStatusBar() override { delete FPanels; }
    TPanels* Panels() const { return FPanels; }
    static void Publish(TPublisher<TStatusBar>& P) { P.ReadOnly("Panels", &TStatusBar::Panels); }

private:
    TPanels* FPanels;
};

TEST(CollectionTest, ItemsAreCreatedOfTheItemClassInOrderWithStableIds) {
    TOwnedPtr<TStatusBar> Bar(TStatusBar::Create(nullptr));
    TPanels* Panels = Bar->Panels();
    auto* P0 = Panels->Add();
    auto* P1 = Panels->Add();
    auto* P2 = Panels->Add();
    EXPECT_EQ(P0->ClassType(), TPanelItem::StaticClass());
    EXPECT_EQ(Panels->Count(), 3);
    EXPECT_EQ(P2->Index(), 2);
    EXPECT_EQ(P1->ID(), 1);
    // IDs are 0, 1 and 2 in creation order. After moving P2 to the front, the order is P2, P0, P1,
    // so Delete(1) removes P0 (ID 0).
    P2->SetIndex(0);
    EXPECT_EQ(Panels->Items(0), P2);
    EXPECT_EQ(P0->Index(), 1);
    Panels->Delete(1);
    EXPECT_EQ(Panels->Count(), 2);
    EXPECT_EQ(Panels->FindItemID(0), nullptr);
    EXPECT_EQ(Panels->FindItemID(2), P2);
    EXPECT_EQ(Panels->Add()->ID(), 3); // IDs are never reused
    EXPECT_THROW(Panels->Items(5), EListError);
    // Freeing an item takes it out of its collection: three items (after the Add of ID 3) become
    // two.
    P1->Free();
    EXPECT_EQ(Panels->Count(), 2);
}

TEST(CollectionTest, NamePathsAndOwnerChain) {
    TOwnedPtr<TStatusBar> Bar(TStatusBar::Create(nullptr));
    Bar->SetName("StatusBar1");
    auto* Item = Bar->Panels()->Add();
    Bar->Panels()->Add();
    EXPECT_EQ(Bar->Panels()->GetNamePath(), "StatusBar1.Panels");
    // An item's name path is its collection's path followed by its index in brackets.
    EXPECT_EQ(Bar->Panels()->Items(1)->GetNamePath(), "StatusBar1.Panels[1]");
    EXPECT_EQ(Item->GetOwner(), Bar->Panels());
    EXPECT_EQ(Bar->Panels()->GetOwner(), Bar.get());
}

// Assign copies both items, and a single update for the whole copy shows it is bracketed.
// Assigning a component instead of a collection raises EConvertError.
TEST(CollectionTest, AssignCopiesItemsAndUpdatesOnceInABracket) {
    TOwnedPtr<TStatusBar> A(TStatusBar::Create(nullptr));
    TOwnedPtr<TStatusBar> B(TStatusBar::Create(nullptr));
    for (const char* Text : {"one", "two"})
        static_cast<TPanelItem*>(A->Panels()->Add())->FText = Text;
    B->Panels()->Updates = 0;
    B->Panels()->Assign(A->Panels());
    ASSERT_EQ(B->Panels()->Count(), 2);
    EXPECT_EQ(static_cast<TPanelItem*>(B->Panels()->Items(1))->FText, "two");
    EXPECT_EQ(B->Panels()->Updates, 1);
    EXPECT_THROW(B->Panels()->Assign(A.get()), EConvertError);
}

} // namespace
