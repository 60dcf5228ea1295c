// Drives a modal loop from a test: each time the loop runs out of messages (Application's
// OnIdle) the next step runs, as a person acting while the modal window waits. When the steps
// are over the headless loop has nothing left to wait for and gives up.
#pragma once

#include "vcl/Application.h"

#include <functional>
#include <utility>
#include <vector>

class TModalScript : public TObject {
public:
    explicit TModalScript(std::vector<std::function<void()>> Steps) : FSteps(std::move(Steps)) {
        FSaved = Application->OnIdle;
        Application->OnIdle = MakeEvent<&TModalScript::Idle>(this);
    }
    ~TModalScript() override { Application->OnIdle = FSaved; }
    size_t StepsRun() const { return FNext; }

private:
    void Idle(TObject*, bool& Done) {
        if (FNext < FSteps.size()) {
            // Copied first: a step may open a nested modal loop that runs the next steps.
            auto Step = FSteps[FNext++];
            Step();
        }
        Done = FNext >= FSteps.size();
    }

    std::vector<std::function<void()>> FSteps;
    size_t FNext = 0;
    TIdleEvent FSaved;
};
