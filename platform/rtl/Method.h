// Method values and typed events. A method value is (Code, Data): Code is the address of a
// per-method thunk, so the same method always has the same code and can be named through a class's
// published method table; Data is the object. A Code below 65536 is a handler id of the design
// module, not an address: such an event is assigned but never called.
#pragma once

#include "TypeInfo.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

struct TMethod {
    void* Code = nullptr;
    void* Data = nullptr;
    friend bool operator==(const TMethod&, const TMethod&) = default;
};

inline constexpr uintptr_t MinMethodCodeAddress = 65536;

// True when Code is a real method address that may be called.
inline bool IsCallableCode(const void* Code) {
    return reinterpret_cast<uintptr_t>(Code) >= MinMethodCodeAddress;
}

// One id per parameter list: an event and a handler fit each other when their ids are equal.
template <class... Args>
const void* SignatureId() {
    static const char Id = 0;
    return &Id;
}

template <class... Args>
class TEvent {
public:
    using TThunk = void (*)(void* Data, Args...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    explicit TEvent(const TMethod& Method) : FMethod(Method) {}

    const TMethod& Method() const { return FMethod; }
    void SetMethod(const TMethod& Method) { FMethod = Method; }
    // Assigned when Code is set, also when it holds a handler id.
    bool Assigned() const { return FMethod.Code != nullptr; }
    explicit operator bool() const { return Assigned(); }

    // Calls the method when it is a real one; handler ids and empty events do nothing.
    void operator()(Args... A) const {
        if (IsCallableCode(FMethod.Code))
            reinterpret_cast<TThunk>(FMethod.Code)(FMethod.Data, std::forward<Args>(A)...);
    }

    friend bool operator==(const TEvent&, const TEvent&) = default;

private:
    TMethod FMethod;
};

namespace rvx_detail {
template <class M>
struct MemberTraits;
template <class C, class... Args>
struct MemberTraits<void (C::*)(Args...)> {
    using Class = C;
    using Event = TEvent<Args...>;
    static const void* Signature() { return SignatureId<Args...>(); }
};

template <auto Member, class M = decltype(Member)>
struct MethodThunk;
template <auto Member, class C, class... Args>
struct MethodThunk<Member, void (C::*)(Args...)> {
    static void Call(void* Data, Args... A) {
        (static_cast<C*>(static_cast<TObject*>(Data))->*Member)(std::forward<Args>(A)...);
    }
};
} // namespace rvx_detail

// The code of a published method: the same for every call with the same member.
template <auto Member>
void* MethodCode() {
    return reinterpret_cast<void*>(&rvx_detail::MethodThunk<Member>::Call);
}

// The parameter-list id of a member function, as SignatureId of the event it fits.
template <auto Member>
const void* MethodSignature() {
    return rvx_detail::MemberTraits<decltype(Member)>::Signature();
}

// Binds a member function of Self as a method value: Button1->OnClick =
// MakeEvent<&TForm1::Button1Click>(this).
template <auto Member, class C>
auto MakeEvent(C* Self) {
    using Traits = rvx_detail::MemberTraits<decltype(Member)>;
    static_assert(std::is_base_of_v<typename Traits::Class, C>);
    using Event = typename Traits::Event;
    TObject* Object = static_cast<typename Traits::Class*>(Self);
    return Event(TMethod{MethodCode<Member>(), Object});
}

template <class... Args>
TTypeInfo MakeEventTypeInfo(TEvent<Args...>*, std::string_view Name, std::string_view Params) {
    TTypeInfo Info;
    Info.Kind = tkMethod;
    Info.Name = Name;
    Info.ParamText = Params;
    Info.Signature = SignatureId<Args...>();
    return Info;
}

// Events of a type without a declared name report "TMethod".
template <class... Args>
PTypeInfo TypeInfoOf_(TEvent<Args...>* Event) {
    static const TTypeInfo Info = MakeEventTypeInfo(Event, "TMethod", "");
    return &Info;
}

// Names an event type: RVX_EVENT_TYPE(TNotifyEvent, "Sender: TObject"). One name per parameter
// list; two names for the same list need distinct parameter types.
#define RVX_EVENT_TYPE(Name, Params)                                                               \
    inline PTypeInfo TypeInfoOf_(Name*) {                                                          \
        static const TTypeInfo Info =                                                              \
            MakeEventTypeInfo(static_cast<Name*>(nullptr), #Name, Params);                         \
        return &Info;                                                                              \
    }
