// The name replacement table of one clipboard load.
#include "ModuleStreamRecords.h"

#include "classes/List.h"

// Source names, destination names and the first-index map are cleared together.
void TNameReplaces::Clear() {
    FSourceNames.clear();
    FDestNames.clear();
    FFirstIndex.clear();
}

void TNameReplaces::Add(const TRVXString& ASourceName, const TRVXString& ADestName) {
    // try_emplace leaves an existing entry alone, so a source name added twice keeps the index of
    // its first addition, which IndexOf then returns, while both vectors still grow.
    FFirstIndex.try_emplace(ASourceName, static_cast<int>(FSourceNames.size()));
    FSourceNames.push_back(ASourceName);
    FDestNames.push_back(ADestName);
}

int TNameReplaces::IndexOf(const TRVXString& ASourceName) const {
    auto It = FFirstIndex.find(ASourceName);
    return It == FFirstIndex.end() ? -1 : It->second;
}

TRVXString TNameReplaces::DestName(int AI) const {
    // An index outside 0..count-1 goes to ListIndexError.
    if (AI < 0 || AI >= static_cast<int>(FDestNames.size()))
        ListIndexError(AI);
    return FDestNames[static_cast<size_t>(AI)];
}
