// Naming new buttons on one root with the module's unique names, as insertion by mouse does: the
// time per name must stay flat as the root grows (linear overall). The buttons are created
// before the timing starts: an owner's insert notification reaches everything it owns, which is
// the component model's cost, not the naming's.
#include "module/RVXDsgModule.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class TButton : public TComponent {
    RVX_CLASS(TButton, TComponent)
public:
    using TComponent::TComponent;
};

struct TRootWithButtons {
    explicit TRootWithButtons(int N) {
        Module->SetRoot(Root.get());
        for (int I = 0; I < N; ++I)
            Buttons.push_back(TButton::Create(Root.get()));
    }
    TOwnedPtr<TComponent> Root{TComponent::Create(nullptr)};
    TOwnedPtr<TRVXModule> Module{TRVXModule::Create(nullptr)};
    std::vector<TComponent*> Buttons;
};

// Button1 ... ButtonN given one by one to N new buttons.
void NameNewButtons(benchmark::State& State) {
    const int N = static_cast<int>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto Fixture = std::make_unique<TRootWithButtons>(N);
        State.ResumeTiming();
        for (TComponent* Button : Fixture->Buttons)
            Button->SetName(Fixture->Module->GetUniqueCompName("TButton"));
        State.PauseTiming();
        Fixture.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * N);
    State.SetComplexityN(N);
}
BENCHMARK(NameNewButtons)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// On a root of N named buttons, one button after another is renamed away and given the lowest
// free name again (the gap it left). Only the naming is timed: a rename itself scans the owner's
// components for a duplicate of the old name.
void RefillGaps(benchmark::State& State) {
    const int N = static_cast<int>(State.range(0));
    TRootWithButtons Fixture(N);
    for (TComponent* Button : Fixture.Buttons)
        Button->SetName(Fixture.Module->GetUniqueCompName("TButton"));
    size_t Victim = 0;
    for (auto _ : State) {
        TComponent* Button = Fixture.Buttons[Victim];
        State.PauseTiming();
        Button->SetName("Other");
        State.ResumeTiming();
        std::string Name = Fixture.Module->GetUniqueCompName("TButton");
        State.PauseTiming();
        Button->SetName(Name);
        State.ResumeTiming();
        Victim = (Victim + 7919) % Fixture.Buttons.size();
    }
    State.SetComplexityN(N);
}
BENCHMARK(RefillGaps)->RangeMultiplier(10)->Range(100, 10000)->Complexity();

} // namespace
