/*
 * Keeps, for each stem asked for, the numbers that follow it in the names the root owns. It builds
 * them with one scan on the first request, then updates them from the root's add and remove
 * notifications. Each name is split every possible way into a prefix and a number, and the
 * matching stem's counts and runs of consecutive numbers give the lowest free number directly.
 */
#include "UniqueNameIndex.h"

#include "rtl/StrUtils.h"

#include <iterator>

namespace {

// Numbers of more digits never come up: they would need a billion components.
constexpr size_t MaxDigits = 9;

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Calls Visit(Prefix, N) for every way of reading AName as a prefix followed by a number N >= 1
// written without leading zeros ("Tab110" reads as Tab + 110 and as Tab1 + 10).
template <class F>
void ForEachNumberedReading(std::string_view AName, F&& Visit) {
    size_t RunStart = AName.size();
    while (RunStart > 0 && IsDigit(AName[RunStart - 1]))
        --RunStart;
    // A longer digit run is read only over its last nine digits, which keeps N within int.
    if (AName.size() - RunStart > MaxDigits)
        RunStart = AName.size() - MaxDigits;
    for (size_t P = RunStart; P < AName.size(); ++P) {
        // A start at '0' would give a leading zero and is skipped, so "Tab10" reads only as Tab +
        // 10, and every N is at least 1.
        if (AName[P] == '0')
            continue;
        int N = 0;
        for (size_t I = P; I < AName.size(); ++I)
            N = N * 10 + (AName[I] - '0');
        Visit(AName.substr(0, P), N);
    }
}

} // namespace

void TUniqueNameIndex::TNumbers::Add(int N) {
    // Duplicates only raise the count; only a number's first occurrence touches the runs.
    if (FCounts[N]++ > 0)
        return;
    int First = N, Last = N;
    // Joins with a run starting just above and one ending just below: runs {1->1, 3->3} plus 2
    // give {1->3}.
    auto After = FRuns.find(N + 1);
    if (After != FRuns.end()) {
        Last = After->second;
        FRuns.erase(After);
    }
    // N is not yet in any run, so the run before lower_bound(N), if any, is the one ending below
    // N.
    auto Before = FRuns.lower_bound(N);
    if (Before != FRuns.begin() && std::prev(Before)->second == N - 1) {
        std::prev(Before)->second = Last;
        return;
    }
    FRuns.emplace(First, Last);
}

void TUniqueNameIndex::TNumbers::Remove(int N) {
    auto Counted = FCounts.find(N);
    if (Counted == FCounts.end() || --Counted->second > 0)
        return;
    FCounts.erase(Counted);
    // N is counted, so the run with the largest start not above N holds it.
    auto Run = std::prev(FRuns.upper_bound(N)); // the run holding N
    const int First = Run->first, Last = Run->second;
    FRuns.erase(Run);
    // Splits the run around N: {1->5} minus 3 gives {1->2, 4->5}.
    if (First < N)
        FRuns.emplace(First, N - 1);
    if (N < Last)
        FRuns.emplace(N + 1, Last);
}

int TUniqueNameIndex::TNumbers::LowestFree() const {
    // With runs {1->3, 5->5} the answer is 4; without a run starting at 1 it is 1.
    if (FRuns.empty() || FRuns.begin()->first != 1)
        return 1;
    return FRuns.begin()->second + 1;
}

TUniqueNameIndex::~TUniqueNameIndex() {
    // Detaching unregisters from the root, so the root never notifies a destroyed index.
    Attach(nullptr);
}

void TUniqueNameIndex::Attach(TComponent* ARoot) {
    if (FRoot)
        FRoot->RemoveOwnedNamesListener(this);
    // The counts belong to the previous root's names, so they are dropped.
    FStems.clear();
    FRoot = ARoot;
    if (FRoot)
        FRoot->AddOwnedNamesListener(this);
}

int TUniqueNameIndex::LowestFreeNumber(const std::string& AStem) {
    if (!FRoot)
        return 1;
    auto It = FStems.find(AStem);
    if (It == FStems.end()) {
        It = FStems.emplace(AStem, TNumbers()).first;
        for (TComponent* Owned : FRoot->ComponentList())
            ForEachNumberedReading(Owned->Name(), [&](std::string_view Prefix, int N) {
                if (SameText(Prefix, AStem))
                    It->second.Add(N);
            });
    }
    return It->second.LowestFree();
}

void TUniqueNameIndex::OwnedNameAdded(TComponent*, const std::string& AName) {
    Count(AName, true);
}

void TUniqueNameIndex::OwnedNameRemoved(TComponent*, const std::string& AName) {
    Count(AName, false);
}

void TUniqueNameIndex::Count(std::string_view AName, bool Added) {
    // Only stems already asked for are kept up to date; others are built by a scan on their first
    // request.
    if (FStems.empty())
        return;
    ForEachNumberedReading(AName, [&](std::string_view Prefix, int N) {
        auto It = FStems.find(Prefix);
        if (It == FStems.end())
            return;
        if (Added)
            It->second.Add(N);
        else
            It->second.Remove(N);
    });
}
