// The numbers that follow a stem in the names one root owns ("Button" -> {1, 3} for Button1 and
// Button3), kept in step with the root through its owned-names notifications, so the lowest free
// number is found without trying candidates one by one. A stem is indexed when first asked for.
#pragma once

#include "classes/Component.h"

#include "rtl/TextMap.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

class TUniqueNameIndex final : public IOwnedNamesListener {
public:
    TUniqueNameIndex() = default;
    TUniqueNameIndex(const TUniqueNameIndex&) = delete;
    TUniqueNameIndex& operator=(const TUniqueNameIndex&) = delete;
    ~TUniqueNameIndex();

    // Follows ARoot (none: nothing) from now on; forgets the previous root.
    void Attach(TComponent* ARoot);
    // The lowest N >= 1 for which the root owns no component named AStem followed by N (names
    // compared without regard to case, as FindComponent does).
    int LowestFreeNumber(const std::string& AStem);

    void OwnedNameAdded(TComponent* AOwner, const std::string& AName) override;
    void OwnedNameRemoved(TComponent* AOwner, const std::string& AName) override;

private:
    // The numbers in use after one stem: a count per number (duplicate names may slip in while
    // loading) and the runs of consecutive numbers, first -> last.
    class TNumbers {
    public:
        void Add(int N);
        void Remove(int N);
        int LowestFree() const;

    private:
        std::unordered_map<int, int> FCounts;
        std::map<int, int> FRuns;
    };

    void Count(std::string_view AName, bool Added);

    TComponent* FRoot = nullptr;
    TTextMap<TNumbers> FStems;
};
