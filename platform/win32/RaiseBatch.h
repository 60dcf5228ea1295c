// Windows raised to the top of their siblings by one deferred batch, put in place in one pass
// over each sibling list when the batch has moved everything: raising thousands of windows one
// at a time would walk and shift the list once per window.
#pragma once

#include "WindowImpl.h"

#include <vector>

class TRaiseBatch {
public:
    TRaiseBatch() = default;
    // A batch left by an error still puts what it raised in place.
    ~TRaiseBatch() { ApplyAll(); }
    TRaiseBatch(const TRaiseBatch&) = delete;
    TRaiseBatch& operator=(const TRaiseBatch&) = delete;

    // W goes above its siblings, and above the windows of its list raised before it.
    void Raise(TWnd& W);
    // Whether W is, counting the raises pending, the top one of its siblings.
    bool IsOnTop(const TWnd& W) const;
    // Puts the pending raises of W's sibling list in place, before another kind of move there.
    void ApplyListOf(const TWnd& W);
    // Puts every pending raise in place; the order is that of raising them one by one.
    void ApplyAll();

private:
    struct TPending {
        TWnd* Parent; // none for the top-level windows
        std::vector<TWnd*>* List;
        std::vector<TWnd*> Raised; // in the order raised: the last one ends on top
    };
    TPending* Find(const std::vector<TWnd*>& List);
    void Apply(TPending& P);

    std::vector<TPending> FPending; // a batch touches few sibling lists
};
