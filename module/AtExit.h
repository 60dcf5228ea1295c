// Runs a step when the scope ends, also by an exception: the module's read and write sessions
// end however the reader or writer leaves.
#pragma once

#include <utility>

template <class F>
class TAtExit {
public:
    explicit TAtExit(F Step) : FStep(std::move(Step)) {}
    TAtExit(const TAtExit&) = delete;
    TAtExit& operator=(const TAtExit&) = delete;
    ~TAtExit() { FStep(); }

private:
    F FStep;
};
