// The design surface at scale: activating and deactivating the designer on forms of 1,000 to
// 10,000 controls, selecting all of them, one click that changes the selection among many
// siblings (and the first two after a change), and repainting the dot grid.
#include "BenchForm.h"

#include "win32/WinUser.h"

#include <benchmark/benchmark.h>

namespace {
void ActivateDeactivate(benchmark::State& State) {
    TBench B(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        B.Designer->SetActive(true);
        B.Display.RunUntilIdle();
        B.Designer->SetActive(false);
        B.Display.RunUntilIdle();
    }
    State.SetComplexityN(State.range(0));
}

// Every control selected: eight handle windows each.
void SelectAll(benchmark::State& State) {
    TBench B(static_cast<int>(State.range(0)));
    B.Designer->SetActive(true);
    for (auto _ : State) {
        B.Designer->SelectAll();
        B.Display.RunUntilIdle();
        State.PauseTiming();
        B.Designer->Selection()->Clear();
        B.Display.RunUntilIdle();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}

// A click in a control, near its top-left corner.
void ClickIn(TBench& B, TControl* Target) {
    B.Display.MoveTo(Target->ClientToScreen({3, 3}));
    B.Display.Click();
}

// A click on another sibling: the selection moves from one control to the next.
void ClickOneOf(TBench& B, benchmark::State& State) {
    B.Designer->SetActive(true);
    TControl* Targets[] = {B.Form->Controls(10), B.Form->Controls(20)};
    int Turn = 0;
    for (auto _ : State)
        ClickIn(B, Targets[Turn++ % 2]);
    State.SetComplexityN(State.range(0));
}

void ClickSelects(benchmark::State& State) {
    TBench B(static_cast<int>(State.range(0)));
    ClickOneOf(B, State);
}

// The same click with the controls in ten rows, however many: the form looks as it does with
// 1,000 controls (those beyond lie under them), so what the click costs beyond that case comes
// from the number of controls alone, not from more of the form to repaint.
void ClickSelectsLayered(benchmark::State& State) {
    TBench B(static_cast<int>(State.range(0)), {1250, 1000}, 10);
    ClickOneOf(B, State);
}

// Two clicks right after the host moved a control: the first takes the siblings' edges again
// (a walk over them), the second files them for the clicks and drags that follow. What the first
// clicks after any change cost; each click after them costs what ClickSelects measures.
void TwoClicksAfterAChange(benchmark::State& State) {
    TBench B(static_cast<int>(State.range(0)));
    B.Designer->SetActive(true);
    TControl* Targets[] = {B.Form->Controls(10), B.Form->Controls(20)};
    TControl* Moved = B.Form->Controls(30);
    int Turn = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Moved->SetLeft(Moved->Left() + (Turn++ % 2 ? -1 : 1));
        B.Display.RunUntilIdle();
        State.ResumeTiming();
        for (TControl* Target : Targets)
            ClickIn(B, Target);
    }
    State.SetComplexityN(State.range(0));
}

// The grid painted over a 1000 x 800 form without controls.
void GridRepaint(benchmark::State& State) {
    TBench B(0, {1000, 800});
    B.Designer->SetActive(true);
    B.Display.RunUntilIdle();
    for (auto _ : State) {
        RedrawWindow(B.Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
        B.Display.RunUntilIdle();
    }
}

void FormSizes(benchmark::internal::Benchmark* Bench) {
    for (int Count : {1000, 10000})
        Bench->Arg(Count);
}
} // namespace

BENCHMARK(ActivateDeactivate)->Apply(FormSizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SelectAll)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickSelects)->Apply(FormSizes)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(TwoClicksAfterAChange)->Apply(FormSizes)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(ClickSelectsLayered)->Apply(FormSizes)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(GridRepaint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
