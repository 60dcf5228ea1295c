// The one step of undo of the edit and the memo.
#pragma once

#include <optional>
#include <utility>

// The state before the last change, a run of typing counting as one change. Undoing trades it
// for the state now, so undoing again redoes.
template <class TState>
class TOneStepUndo {
public:
    bool CanUndo() const { return FBefore.has_value(); }
    // Before a change: keeps the state it changes, unless the change goes on with a typing run.
    void Changing(TState Now) {
        if (!FTyping || !FBefore)
            FBefore = std::move(Now);
        FTyping = false;
    }
    // The change just made was typing: the next change joins it unless the run ends first.
    void Typed() { FTyping = true; }
    void EndTyping() { FTyping = false; }
    // The text was set from outside: there is nothing to go back to.
    void Forget() {
        FBefore.reset();
        FTyping = false;
    }
    // The state to go back to, if any; Now becomes the step that undoing again brings back.
    std::optional<TState> TakeBack(TState Now) {
        if (!FBefore)
            return std::nullopt;
        FTyping = false;
        return std::exchange(FBefore, std::move(Now));
    }

private:
    std::optional<TState> FBefore;
    bool FTyping = false;
};
