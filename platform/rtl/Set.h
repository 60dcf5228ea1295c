// TSet<E>: a set over an enumeration of at most 64 members, as the platform's set types.
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    // Each item sets its own bit, so duplicates are harmless: {a, a} equals {a}.
    constexpr TSet(std::initializer_list<E> Items) {
        for (E Item : Items)
            FBits |= Bit(Item);
    }
    // Takes any mask as it is, bits beyond the enumeration's members included; the operators and
    // FromOrd build sets through it.
    static constexpr TSet FromBits(uint64_t Bits) {
        TSet S;
        S.FBits = Bits;
        return S;
    }

    constexpr uint64_t Bits() const { return FBits; }
    constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }

    constexpr TSet& Include(E Item) {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TSet& Exclude(E Item) {
        FBits &= ~Bit(Item);
        return *this;
    }

    constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
    // Difference: Other's bits are cleared, so {0, 1} - {1, 2} gives {0}.
    constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
    // Intersection: only bits present in both remain.
    constexpr TSet operator*(TSet Other) const { return FromBits(FBits & Other.FBits); }
    constexpr TSet operator+(E Item) const { return FromBits(FBits | Bit(Item)); }
    constexpr TSet operator-(E Item) const { return FromBits(FBits & ~Bit(Item)); }
    constexpr TSet& operator+=(TSet Other) {
        FBits |= Other.FBits;
        return *this;
    }
    constexpr TSet& operator-=(TSet Other) {
        FBits &= ~Other.FBits;
        return *this;
    }
    constexpr TSet& operator+=(E Item) { return Include(Item); }
    constexpr TSet& operator-=(E Item) { return Exclude(Item); }
    // Subset test, as the platform's "<=" on sets.
    constexpr bool operator<=(TSet Other) const { return (FBits & ~Other.FBits) == 0; }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    // Item's value must lie in 0 to 63, since shifting a 64-bit value by 64 or more is undefined;
    // item 3 gives mask 8.
    static constexpr uint64_t Bit(E Item) { return uint64_t{1} << static_cast<unsigned>(Item); }
    uint64_t FBits = 0;
};
