#include "RaiseBatch.h"

#include <algorithm>
#include <unordered_set>

TRaiseBatch::TPending* TRaiseBatch::Find(const std::vector<TWnd*>& List) {
    for (TPending& P : FPending)
        if (P.List == &List)
            return &P;
    return nullptr;
}

void TRaiseBatch::Raise(TWnd& W) {
    std::vector<TWnd*>& List = SiblingsOf(W);
    TPending* P = Find(List);
    if (!P)
        P = &FPending.emplace_back(TPending{W.Parent, &List, {}});
    P->Raised.push_back(&W);
}

bool TRaiseBatch::IsOnTop(const TWnd& W) const {
    const std::vector<TWnd*>& List = SiblingsOf(W);
    for (const TPending& P : FPending)
        if (P.List == &List && !P.Raised.empty())
            return P.Raised.back() == &W;
    return !List.empty() && List.front() == &W;
}

void TRaiseBatch::ApplyListOf(const TWnd& W) {
    if (TPending* P = Find(SiblingsOf(W)))
        Apply(*P);
}

void TRaiseBatch::ApplyAll() {
    for (TPending& P : FPending)
        Apply(P);
    FPending.clear();
}

// The raised ones, last raised first (a window raised twice counts where its last raise put
// it), then the others in the order they had. The raised windows are mostly near the top already
// (new windows start there, handles are raised again and again): only the part of the list down
// to the deepest of them is written again.
void TRaiseBatch::Apply(TPending& P) {
    if (P.Raised.empty())
        return;
    std::vector<TWnd*>& List = *P.List;
    std::unordered_set<const TWnd*> Placed;
    Placed.reserve(P.Raised.size());
    std::vector<TWnd*> Head;
    for (auto It = P.Raised.rbegin(); It != P.Raised.rend(); ++It)
        if ((*It)->Parent == P.Parent && Placed.insert(*It).second)
            Head.push_back(*It);
    const size_t RaisedCount = Head.size();
    size_t End = 0;
    for (size_t Found = 0; End < List.size() && Found < RaisedCount; ++End) {
        if (Placed.count(List[End]))
            ++Found;
        else
            Head.push_back(List[End]);
    }
    if (Head.size() == End) {
        std::copy(Head.begin(), Head.end(), List.begin());
    } else { // a raised window that was not in the list
        List.erase(List.begin(), List.begin() + ptrdiff_t(End));
        List.insert(List.begin(), Head.begin(), Head.end());
    }
    // The index hears of the raises in the order they were made, so its order matches the list.
    if (P.Parent && P.Parent->Index)
        for (TWnd* R : P.Raised)
            if (R->Parent == P.Parent)
                P.Parent->Index->Raised(*R);
    P.Raised.clear();
}
