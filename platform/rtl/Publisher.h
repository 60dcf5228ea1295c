// Declaring a class's published members once, next to the class:
//
//   class TButton : public TButtonControl {
//       RVX_CLASS(TButton, TButtonControl)
//   public:
//       explicit TButton(TComponent* AOwner);
//       static void Publish(TPublisher<TButton>& P);
//   };
//   void TButton::Publish(TPublisher<TButton>& P) {
//       P.Property("Cancel", &TButton::FCancel).Default(false);
//       P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
//       P.Property("OnClick", &TControl::FOnClick);
//       P.Field("Button1", &TForm1::Button1);        // in a form class
//       P.Method<&TForm1::Button1Click>("Button1Click");
//   }
//
// The stream writer and reader, event iteration and any inspector read that one table.
#pragma once

#include "Exceptions.h"
#include "Object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace rvx_detail {

// Matches only TSet instantiations, so CategoryOf can send sets to the ordinal representation
// through their bit mask.
template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

// Matches only TEvent instantiations; CategoryOf accepts a type no earlier branch matched only
// when this is true.
template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<TEvent<A...>> : std::true_type {};

// The five representations a TPropAccessor offers; each TTypedAccessor serves exactly one, fixed
// by its value type.
enum class TValueCategory { Ord, Float, Str, Obj, Meth };

// How a C++ value type maps to a property kind's representation.
template <class V>
constexpr TValueCategory CategoryOf() {
    // Tests run in order: bool, integers (char included), enumerations and sets become ordinals,
    // floating types become Float, only std::string is a string, and any pointer type counts as an
    // object.
    if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_enum_v<V> ||
                  IsSet<V>::value)
        return TValueCategory::Ord;
    else if constexpr (std::is_floating_point_v<V>)
        return TValueCategory::Float;
    else if constexpr (std::is_same_v<V, std::string>)
        return TValueCategory::Str;
    else if constexpr (std::is_pointer_v<V>)
        return TValueCategory::Obj;
    else {
        // A type that fits no branch and is not a TEvent stops compilation here instead of failing
        // at run time.
        static_assert(IsEvent<V>::value, "unsupported published property type");
        return TValueCategory::Meth;
    }
}

// A set yields its raw mask, so TSet{0, 2} gives 5; other ordinals convert directly, false to 0
// and true to 1.
template <class V>
int64_t ToOrd(const V& Value) {
    if constexpr (IsSet<V>::value)
        return static_cast<int64_t>(Value.Bits());
    else
        return static_cast<int64_t>(Value);
}

// Inverse of ToOrd: a set takes the mask back bit for bit, a bool is true for any nonzero value
// (-1 and 2 both give true), and integers and enumerations go through static_cast with no range
// check.
template <class V>
V FromOrd(int64_t Ord) {
    if constexpr (IsSet<V>::value)
        return V::FromBits(static_cast<uint64_t>(Ord));
    else if constexpr (std::is_same_v<V, bool>)
        return Ord != 0;
    else
        return static_cast<V>(Ord);
}

// Raises EInvalidCast "Invalid class typecast"; defined in PublisherSupport.cpp.
[[noreturn]] void InvalidCast();

// Accessor over a getter and an optional setter of value type V on class C.
template <class C, class V>
class TTypedAccessor final : public TPropAccessor {
public:
    using TGetter = std::function<V(C&)>;
    using TSetter = std::function<void(C&, const V&)>;
    // Set may be empty, which makes the property read-only; Get is called unchecked on every read
    // path, so it must be present.
    TTypedAccessor(TGetter Get, TSetter Set) : FGet(std::move(Get)), FSet(std::move(Set)) {}

    // An empty std::function converts to false, so a property published through ReadOnly reports
    // itself not writable.
    bool HasSetter() const override { return static_cast<bool>(FSet); }

    // Each override is compiled for one category: the branch matching V does the work and every
    // other one raises through WrongKind, so asking an integer property for a string fails at run
    // time, not at compile time.
    int64_t GetOrd(TObject* I) const override {
        if constexpr (Category == TValueCategory::Ord)
            return ToOrd(FGet(Self(I)));
        else
            WrongKind();
    }
    void SetOrd(TObject* I, int64_t Value) const override {
        if constexpr (Category == TValueCategory::Ord)
            Put(I, FromOrd<V>(Value));
        else
            WrongKind();
    }
    // The getter's value widens to long double; SetFloat narrows back with static_cast, so a float
    // property loses precision a long double carried.
    long double GetFloat(TObject* I) const override {
        if constexpr (Category == TValueCategory::Float)
            return FGet(Self(I));
        else
            WrongKind();
    }
    void SetFloat(TObject* I, long double Value) const override {
        if constexpr (Category == TValueCategory::Float)
            Put(I, static_cast<V>(Value));
        else
            WrongKind();
    }
    std::string GetStr(TObject* I) const override {
        if constexpr (Category == TValueCategory::Str)
            return FGet(Self(I));
        else
            WrongKind();
    }
    void SetStr(TObject* I, const std::string& Value) const override {
        if constexpr (Category == TValueCategory::Str)
            Put(I, Value);
        else
            WrongKind();
    }
    TObject* GetObject(TObject* I) const override {
        if constexpr (Category == TValueCategory::Obj)
            return FGet(Self(I));
        else
            WrongKind();
    }
    // Object writes check the class: Value must point to a V pointee or to a class derived from
    // it.
    void SetObject(TObject* I, TObject* Value) const override {
        if constexpr (Category == TValueCategory::Obj) {
            using Target = std::remove_pointer_t<V>;
            Target* Typed = dynamic_cast<Target*>(Value);
            // A null Value passes the check and clears the property; only a non-null object of
            // another class raises EInvalidCast.
            if (Value && !Typed)
                InvalidCast();
            Put(I, Typed);
        } else {
            WrongKind();
        }
    }
    TMethod GetMethod(TObject* I) const override {
        // Events travel as TMethod: reading takes the event's Method(), writing builds a new V
        // from the TMethod.
        if constexpr (Category == TValueCategory::Meth)
            return FGet(Self(I)).Method();
        else
            WrongKind();
    }
    void SetMethod(TObject* I, const TMethod& Value) const override {
        if constexpr (Category == TValueCategory::Meth)
            Put(I, V(Value));
        else
            WrongKind();
    }

private:
    // Fixed per instantiation, so the if constexpr branches above are chosen at compile time.
    static constexpr TValueCategory Category = CategoryOf<V>();
    // Unchecked downcast: callers must pass an instance of C or of a class derived from it;
    // nothing here verifies that.
    static C& Self(TObject* I) { return *static_cast<C*>(I); }
    // Every set path goes through here, so writing a property without setter raises EPropertyError
    // "Property is read-only" whatever its representation.
    void Put(TObject* I, const V& Value) const {
        if (!FSet)
            ReadOnly();
        FSet(Self(I), Value);
    }

    TGetter FGet;
    TSetter FSet;
};

// Reads the value type off a getter pointer, dropping const and reference, so a getter returning
// const std::string& publishes a std::string property; const and non-const getters both match.
template <class G>
struct GetterTraits;
template <class R, class B>
struct GetterTraits<R (B::*)() const> {
    using Value = std::remove_cvref_t<R>;
};
template <class R, class B>
struct GetterTraits<R (B::*)()> {
    using Value = std::remove_cvref_t<R>;
};

} // namespace rvx_detail

// Chained options of one property: its default, stored rule and type information.
template <class C, class V>
class TPropBuilder {
public:
    // Keeps a reference to the record, so the builder must not outlive it; options are chained on
    // the value Property returns.
    explicit TPropBuilder(TPropInfo& Info) : FInfo(Info) {}

    TPropBuilder& Default(const V& Value) {
        // Declared defaults are kept as ordinals only: Default(false) stores 0, and a float or
        // string property fails to compile here.
        static_assert(rvx_detail::CategoryOf<V>() == rvx_detail::TValueCategory::Ord,
                      "only ordinal properties have declared defaults");
        FInfo.Default = rvx_detail::ToOrd(Value);
        return *this;
    }
    // Without a default the value is always stored, as TPropInfo::Default describes.
    TPropBuilder& NoDefault() {
        FInfo.Default.reset();
        return *this;
    }
    TPropBuilder& Stored(bool Value) {
        FInfo.StoredConst = Value;
        // Clearing the predicate matters: IsStored consults StoredFn first, so one left from an
        // earlier Stored call would override the constant.
        FInfo.StoredFn = nullptr;
        return *this;
    }
    template <class B>
    TPropBuilder& Stored(bool (B::*Predicate)() const) {
        // B may be any base of C, so an inherited predicate works; the instance is cast to C and
        // the predicate called on it.
        static_assert(std::is_base_of_v<B, C>);
        FInfo.StoredFn = [Predicate](TObject* I) {
            return (static_cast<C*>(I)->*Predicate)();
        };
        return *this;
    }
    // Replaces the type information Add took from TypeInfo<V>().
    TPropBuilder& Type(PTypeInfo TypeInfo) {
        FInfo.PropType = TypeInfo;
        return *this;
    }

private:
    TPropInfo& FInfo;
};

// Collects the published members of class C into its meta-class; MakeClassInit builds one for each
// Publish call.
template <class C>
class TPublisher {
public:
    explicit TPublisher(TMetaClass& Meta) : FMeta(Meta) {}

    // A property backed by a field.
    template <class V, class B>
    TPropBuilder<C, V> Property(std::string_view Name, V B::*Field) {
        // B is the class declaring the field and may be a base of C, as with &TControl::FOnClick
        // published on TButton.
        static_assert(std::is_base_of_v<B, C>);
        // Reading copies the field's value and writing assigns it, so a field-backed property
        // always has a setter.
        return Add<V>(
            Name, [Field](C& Self) -> V { return Self.*Field; },
            [Field](C& Self, const V& Value) { Self.*Field = Value; });
    }

    // A property with a getter and a setter member function (or a field as setter).
    template <class G, class S>
    requires std::is_member_function_pointer_v<G>
    auto Property(std::string_view Name, G Getter, S Setter) {
        using V = typename rvx_detail::GetterTraits<G>::Value;
        // The value type comes from the getter; the setter receives const V&, so a setter member
        // function must accept that type.
        return Add<V>(
            Name, [Getter](C& Self) -> V { return (Self.*Getter)(); },
            [Setter](C& Self, const V& Value) {
                // S may also be a data member pointer, in which case the value is assigned
                // straight to the field.
                if constexpr (std::is_member_function_pointer_v<S>)
                    (Self.*Setter)(Value);
                else
                    Self.*Setter = Value;
            });
    }

    // A property without setter (sub-objects such as Font are still streamed through it).
    template <class G>
    requires std::is_member_function_pointer_v<G>
    auto ReadOnly(std::string_view Name, G Getter) {
        using V = typename rvx_detail::GetterTraits<G>::Value;
        // A null setter makes HasSetter false, so every set call on this property raises "Property
        // is read-only".
        return Add<V>(
            Name, [Getter](C& Self) -> V { return (Self.*Getter)(); }, nullptr);
    }

    // A published field: a component the reader binds by name (Form1->Button1).
    template <class F, class B>
    void Field(std::string_view Name, F* B::*Member) {
        // F must derive from TObject because Get hands the field back as a TObject*.
        static_assert(std::is_base_of_v<B, C> && std::is_base_of_v<TObject, F>);
        TFieldInfo Info;
        Info.Name = Name;
        Info.FieldClass = F::StaticClass();
        Info.Get = [Member](TObject* I) -> TObject* {
            return static_cast<C*>(I)->*Member;
        };
        // Binding checks the class: a non-null object that is not an F leaves the field unchanged
        // and returns false, while null clears the field and returns true.
        Info.Set = [Member](TObject* I, TObject* Value) {
            F* Typed = dynamic_cast<F*>(Value);
            if (Value && !Typed)
                return false;
            static_cast<C*>(I)->*Member = Typed;
            return true;
        };
        FMeta.AddField(std::move(Info));
    }

    // A published method: its name resolves to its code and back.
    template <auto Member>
    void Method(std::string_view Name) {
        FMeta.AddMethod({std::string(Name), MethodCode<Member>(), MethodSignature<Member>()});
    }

private:
    // Shared end of every Property overload: fills name, type information and a shared accessor,
    // passes the record to the meta-class and returns a builder on the record AddProperty gives
    // back.
    template <class V>
    TPropBuilder<C, V> Add(std::string_view Name,
                           typename rvx_detail::TTypedAccessor<C, V>::TGetter Get,
                           typename rvx_detail::TTypedAccessor<C, V>::TSetter Set) {
        auto Info = std::make_unique<TPropInfo>();
        Info->Name = Name;
        Info->PropType = TypeInfo<V>();
        Info->Access =
            std::make_shared<rvx_detail::TTypedAccessor<C, V>>(std::move(Get), std::move(Set));
        return TPropBuilder<C, V>(FMeta.AddProperty(std::move(Info)));
    }

    TMetaClass& FMeta;
};

// Creates a T and completes it (AfterConstruction), as the platform's constructors do.
template <class T, class... A>
T* CreateObject(A&&... Args) {
    T* Object = new T(std::forward<A>(Args)...);
    try {
        // Runs only once the constructor has finished, so virtual calls made here reach T's
        // overrides.
        Object->AfterConstruction();
    } catch (...) {
        // A failed AfterConstruction deletes the object before rethrowing, so the caller never
        // receives a partly initialised object.
        delete Object;
        throw;
    }
    return Object;
}

// The meta-object data of class T: a virtual constructor when T is a creatable component or
// collection item class, and T's own Publish when it declares one.
template <class T>
TMetaClass::TInit MakeClassInit(const char* Name, TClass Parent) {
    TMetaClass::TInit Init;
    Init.Name = Name;
    Init.Parent = Parent;
    // A TComponent* constructor is preferred over a TCollection* one when T has both; abstract
    // classes and classes with neither leave Construct empty.
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
        Init.Construct = [](void* Owner) -> TObject* {
            // Owner arrives untyped and is cast back to the owner type this branch chose; the
            // caller must pass a matching pointer.
            return CreateObject<T>(static_cast<TComponent*>(Owner));
        };
    else if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TCollection*>)
        Init.Construct = [](void* Owner) -> TObject* {
            return CreateObject<T>(static_cast<TCollection*>(Owner));
        };
    // Only T's own Publish matches: one inherited from a base takes that base's TPublisher, to
    // which TPublisher<T> does not convert.
    if constexpr (requires(TPublisher<T> & P) { T::Publish(P); })
        Init.Publish = [](TMetaClass& Meta) {
            // The publisher lives only for this call; the records it adds are passed to Meta.
            TPublisher<T> P(Meta);
            T::Publish(P);
        };
    return Init;
}

// Gives a class its meta-object and the platform's way of creating it, TButton::Create(Owner)
// (constructor, then AfterConstruction). Put it first in the class body; it leaves access public.
#define RVX_CLASS(Name, Parent)                                                                    \
public:                                                                                            \
    using inherited = Parent;                                                                      \
    template <class... A>                                                                          \
    static Name* Create(A&&... Args) {                                                             \
        return CreateObject<Name>(std::forward<A>(Args)...);                                       \
    }                                                                                              \
    static TClass StaticClass() {                                                                  \
        static TMetaClass Meta(MakeClassInit<Name>(#Name, Parent::StaticClass()));                 \
        return &Meta;                                                                              \
    }                                                                                              \
    TClass ClassType() const override {                                                            \
        return StaticClass();                                                                      \
    }
