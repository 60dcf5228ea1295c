// Small component classes that publish every kind of property the stream carries, a form-like
// root with published fields and methods, and helpers to write and read them through memory.
#pragma once

#include "StreamFormatSupport.h"

#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/NotifyEvent.h"
#include "classes/Reader.h"
#include "classes/Strings.h"
#include "classes/Writer.h"

#include "rtl/IntegerConsts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

RVX_ENUM(TShade, shNone, shLight, shDark, shDeep)
RVX_SET(TShades, TShade)
enum TTestColor : int32_t {};
// Registers TTestColor as a signed 32-bit integer type for the published-property machinery, with
// the full int32 range.
RVX_INTEGER_TYPE_INFO(TTestColor, otSLong, INT32_MIN, INT32_MAX)
using TValueEvent = TEvent<TObject*, int>;
RVX_EVENT_TYPE(TValueEvent, "Sender: TObject; Value: Integer")

inline constexpr TTestColor clTestRed = static_cast<TTestColor>(0x0000FF);
// Also the declared default of Color, so a component left with this value does not store it.
inline constexpr TTestColor clTestFace = static_cast<TTestColor>(0xFF00000F);

// Type info for a float stored as currency: Price uses it and is written as vaCurrency instead of
// vaExtended. It is built once by the lambda and kept as a function-local static, so the pointer
// stays valid for the whole program.
inline const TTypeInfo* CurrencyTypeInfo() {
    static const TTypeInfo Info = [] {
        TTypeInfo I;
        I.Kind = tkFloat;
        I.Name = "Currency";
        I.FloatType = ftCurr;
        return I;
    }();
    return &Info;
}

// Same shape, but ftDouble under the name TDateTime; Stamp uses it and goes out as vaDate, while
// Ratio, a plain double without this info, goes out as vaExtended.
inline const TTypeInfo* DateTimeTypeInfo() {
    static const TTypeInfo Info = [] {
        TTypeInfo I;
        I.Kind = tkFloat;
        I.Name = "TDateTime";
        I.FloatType = ftDouble;
        return I;
    }();
    return &Info;
}

// The colour names, registered once for the whole test program.
inline void RegisterTestColors() {
    // Static so the captureless lambdas below can refer to it; the count 2 passed to IdentToInt
    // and IntToIdent is the number of entries.
    static const TIdentMapEntry Map[] = {{0x0000FF, "clTestRed"},
                                         {int32_t(0xFF00000F), "clTestFace"}};
    // The registration runs inside a static initialiser, so repeated calls from every test
    // register only once.
    static bool Done = [] {
        RegisterIntegerConsts(
            TypeInfo<TTestColor>(),
            [](std::string_view Ident, int64_t& Value) { return IdentToInt(Ident, Value, Map, 2); },
            [](int64_t Value, std::string& Ident) { return IntToIdent(Value, Ident, Map, 2); });
        return true;
    }();
    (void)Done;
}

// Stands for a font: a persistent sub-object whose properties are written with a dotted prefix,
// such as Font.Name.
class TTestFont : public TPersistent {
    RVX_CLASS(TTestFont, TPersistent)
public:
    std::string FName = "Tahoma";
    int32_t FSize = 8;
    TShades FStyle;
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    // Stored predicate for Name: Tahoma is not written, any other name is.
    bool IsNameStored() const { return FName != "Tahoma"; }
    static void Publish(TPublisher<TTestFont>& P) {
        P.Property("Name", &TTestFont::Name, &TTestFont::SetName).Stored(&TTestFont::IsNameStored);
        P.Property("Size", &TTestFont::FSize).Default(8);
        P.Property("Style", &TTestFont::FStyle).Default({});
    }
};

// Collection item with a default, a string and a component reference, so references held outside
// components are covered too.
class TTestItem : public TCollectionItem {
    RVX_CLASS(TTestItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string FCaption;
    int32_t FWidth = 50;
    TComponent* FLink = nullptr;
    static void Publish(TPublisher<TTestItem>& P) {
        P.Property("Caption", &TTestItem::FCaption);
        P.Property("Width", &TTestItem::FWidth).Default(50);
        P.Property("Link", &TTestItem::FLink);
    }
};

// A non-visual component that is also a container: children read into it get it as parent.
class TThing : public TComponent {
    RVX_CLASS(TThing, TComponent)
public:
    // The item collection is owned by this component and creates TTestItem items; the string list
    // is told it does not own objects attached to its lines.
    explicit TThing(TComponent* AOwner)
        : TComponent(AOwner), FItems(this, TTestItem::StaticClass()) {
        FLines.SetOwnsObjects(false);
    }
    // Leaves its parent's child list first, so the parent never holds a pointer to a destroyed
    // child.
    ~TThing() override {
        SetParentComponent(nullptr);
        // Children owned elsewhere outlive their parent.
        for (TThing* Child : FChildren)
            Child->FParentThing = nullptr;
    }

    std::string FCaption;
    int32_t FCount = 0;
    TShade FKind = shNone;
    TShades FShades{shLight};
    TTestColor FColor = clTestFace;
    double FRatio = 0;
    float FAmount = 0;
    double FPrice = 0;
    double FStamp = 0;
    int64_t FBig = 0;
    char16_t FLetter = u'A';
    bool FEnabled = true;
    TTestFont FFont;
    TOwnedCollection FItems;
    TStringList FLines;
    TComponent* FPeer = nullptr;
    TNotifyEvent FOnChange;
    TValueEvent FOnValue;
    TThing* FParentThing = nullptr;
    std::vector<TThing*> FChildren;
    int FLoadedCalls = 0;
    TComponentState FStateAtLoaded;
    TComponent* FPeerAtLoaded = nullptr;

    TTestFont* Font() const { return const_cast<TTestFont*>(&FFont); }
    TOwnedCollection* Items() const { return const_cast<TOwnedCollection*>(&FItems); }
    TStringList* Lines() const { return const_cast<TStringList*>(&FLines); }
    TTestItem* Item(int Index) const { return static_cast<TTestItem*>(FItems.Items(Index)); }

    // Every TThing takes a parent; the reader links children through SetParentComponent and the
    // writer finds them through GetChildren.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FParentThing; }
    // Moves this thing between child lists: it leaves the old parent's list and joins the end of
    // the new one's. A parent that is not a TThing, or null, leaves it without a parent.
    void SetParentComponent(TComponent* Value) override {
        if (FParentThing)
            std::erase(FParentThing->FChildren, this);
        FParentThing = dynamic_cast<TThing*>(Value);
        if (FParentThing)
            FParentThing->FChildren.push_back(this);
    }
    // Walks a copy of the list so Proc may reparent or reorder children during the walk; only
    // children owned by Root are passed, so a child owned by another root is not written here.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override {
        for (TThing* Child : std::vector<TThing*>(FChildren))
            if (Child->Owner() == Root)
                Proc(Child);
    }
    // Example: with children A, B, C, moving A to order 5 erases it, clamps 5 to 2 and appends it,
    // giving B, C, A. A component that is not a child is ignored.
    void SetChildOrder(TComponent* Child, int Order) override {
        auto It = std::find(FChildren.begin(), FChildren.end(), Child);
        if (It == FChildren.end())
            return;
        FChildren.erase(It);
        Order = std::clamp(Order, 0, static_cast<int>(FChildren.size()));
        FChildren.insert(FChildren.begin() + Order, static_cast<TThing*>(Child));
    }
    // Clears Peer when the component it names goes away, so the field does not keep a pointer to a
    // freed component.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FPeer)
            FPeer = nullptr;
    }
    // Records state and Peer before the base Loaded runs, so the tests see them as they were on
    // entry.
    void Loaded() override {
        FStateAtLoaded = ComponentState();
        FPeerAtLoaded = FPeer;
        ++FLoadedCalls;
        TComponent::Loaded();
    }

    static void Publish(TPublisher<TThing>& P) {
        P.Property("Caption", &TThing::FCaption);
        P.Property("Count", &TThing::FCount).Default(0);
        P.Property("Kind", &TThing::FKind).Default(shNone);
        P.Property("Shades", &TThing::FShades).Default({shLight});
        P.Property("Color", &TThing::FColor).Default(clTestFace);
        P.Property("Ratio", &TThing::FRatio);
        P.Property("Amount", &TThing::FAmount);
        P.Property("Price", &TThing::FPrice).Type(CurrencyTypeInfo());
        P.Property("Stamp", &TThing::FStamp).Type(DateTimeTypeInfo());
        P.Property("Big", &TThing::FBig);
        P.Property("Letter", &TThing::FLetter).Default(u'A');
        P.Property("Enabled", &TThing::FEnabled).Default(true);
        // Font, Items and Lines are read-only: the stream fills the existing sub-objects through
        // these getters instead of assigning new ones.
        P.ReadOnly("Font", &TThing::Font);
        P.ReadOnly("Items", &TThing::Items);
        P.ReadOnly("Lines", &TThing::Lines);
        P.Property("Peer", &TThing::FPeer);
        P.Property("OnChange", &TThing::FOnChange);
        P.Property("OnValue", &TThing::FOnValue);
    }
};

// Stands for a control: its position is a published property, not DesignInfo.
class TControlThing : public TThing {
    RVX_CLASS(TControlThing, TThing)
public:
    using TThing::TThing;
    int32_t FLeft = 0;
    // Tells the streaming system not to write DesignInfo for this component, so a copy that is
    // read keeps DesignInfo 0.
    bool PositionIsPublished() const override { return true; }
    static void Publish(TPublisher<TControlThing>& P) {
        P.Property("Left", &TControlThing::FLeft).Default(0);
    }
};

// A form: publishes the fields the reader binds and the methods events are bound to.
class TTestForm : public TThing {
    RVX_CLASS(TTestForm, TThing)
public:
    using TThing::TThing;
    // Published fields: when a component named Thing1 or Panel1 is read into this form, the reader
    // stores it here.
    TThing* Thing1 = nullptr;
    TControlThing* Panel1 = nullptr;
    std::vector<std::string> Calls;
    void ThingChange(TObject*) { Calls.push_back("ThingChange"); }
    void ThingValue(TObject*, int Value) { Calls.push_back("ThingValue " + std::to_string(Value)); }
    static void Publish(TPublisher<TTestForm>& P) {
        P.Field("Thing1", &TTestForm::Thing1);
        P.Field("Panel1", &TTestForm::Panel1);
        // Published methods: handlers pointing at them are written under these names and bound
        // again by name on reading.
        P.Method<&TTestForm::ThingChange>("ThingChange");
        P.Method<&TTestForm::ThingValue>("ThingValue");
    }
};

template <class T>
T* MakeChild(TComponent* Owner, TThing* Parent, const std::string& Name) {
    // Creates T owned by Owner, names it, and gives it Parent when one is passed; a null Parent
    // leaves it with none, as for a component outside any tree.
    T* Child = T::Create(Owner);
    Child->SetName(Name);
    if (Parent)
        Child->SetParentComponent(Parent);
    return Child;
}

// The binary stream of a root written through a writer that the caller may prepare.
inline std::string WriteToBytes(TComponent* Root, TComponent* Ancestor = nullptr,
                                const std::function<void(TWriter&)>& Prepare = {}) {
    TMemoryStream Stream;
    {
        // The writer sits in its own block so that it is finished with the stream before the bytes
        // are copied out.
        TWriter Writer(Stream, 4096);
        // Prepare can attach hooks such as OnFindAncestor before anything is written.
        if (Prepare)
            Prepare(Writer);
        // Without an ancestor everything not at its default is written; with one, only the
        // differences, marked inherited.
        Writer.WriteDescendent(Root, Ancestor);
    }
    return std::string(Stream.Bytes());
}

inline std::string WriteToText(TComponent* Root, TComponent* Ancestor = nullptr,
                               const std::function<void(TWriter&)>& Prepare = {}) {
    // The text form with CR removed, so expected strings can use plain newlines.
    return WithoutCR(BinaryToText(WriteToBytes(Root, Ancestor, Prepare)));
}

// Reads Bytes into Root through a reader that the caller may prepare.
inline TComponent* ReadFromBytes(const std::string& Bytes, TComponent* Root,
                                 const std::function<void(TReader&)>& Prepare = {}) {
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    // Rewind, since writing left the position at the end.
    Stream.SetPosition(0);
    TReader Reader(Stream, 4096);
    if (Prepare)
        Prepare(Reader);
    return Reader.ReadRootComponent(Root);
}

inline std::string TextBytes(std::string_view Text) {
    return TextToBinary(Text);
}

// Receives reader and writer events and logs them; methods are bound with MakeEvent.
class THookLog : public TObject {
    RVX_CLASS(THookLog, TObject)
public:
    std::vector<std::string> Log;
};
