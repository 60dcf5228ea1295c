// The designer's operations at scale: icons of many non-visual components, the lock state of
// many locked components, a step of a move with align lines among many siblings, a step and the
// commit of a move of many controls, a rubber band step over many, copy and paste of many into a
// form that has their names, Ctrl+A then Ctrl+arrow, and aligning many.
#include "BenchForm.h"

#include "classes/MemoryStream.h"
#include "vcl/StockControls.h"
#include "vcl/Timers.h"
#include "win32/WinUser.h"

#include <benchmark/benchmark.h>

namespace {
int Count(const benchmark::State& State) {
    return static_cast<int>(State.range(0));
}

// A button of the form by its number (the form's control list also holds grab handles).
TControl* Button(const TBench& B, int Number) {
    return static_cast<TControl*>(B.Form->FindComponent("B" + std::to_string(Number)));
}

// Showing the icons of Count non-visual components (turning them off between runs).
void IconsShown(benchmark::State& State) {
    TBench B(0);
    for (int I = 0; I < Count(State); ++I) {
        auto* Timer = TTimer::Create(B.Form);
        Timer->SetName("T" + std::to_string(I));
        Timer->SetDesignInfo(int32_t((I / 40 * 30) << 16 | (I % 40 * 30)));
    }
    B.Designer->SetShowNonvisualComponents(false);
    B.Designer->SetActive(true);
    B.Display.RunUntilIdle();
    for (auto _ : State) {
        B.Designer->SetShowNonvisualComponents(true);
        B.Display.RunUntilIdle();
        State.PauseTiming();
        B.Designer->SetShowNonvisualComponents(false);
        B.Display.RunUntilIdle();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}

// Saving and loading the lock state of Count locked controls.
void LockStateSaveLoad(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    for (TComponent* C : B.Form->ComponentList())
        B.Designer->LockComponent(C, {lmNoMove, lmNoDelete});
    for (auto _ : State) {
        TMemoryStream Stream;
        B.Designer->SaveLockState(Stream);
        Stream.SetPosition(0);
        B.Designer->LoadLockState(Stream);
    }
    State.SetComplexityN(State.range(0));
}

// A press at From, then one mouse move per run between two points a button cell apart to its
// right (so each step lands somewhere new, snapped or not); the drag is cancelled at the end.
void TimeDragSteps(benchmark::State& State, TBench& B, TPoint From) {
    B.Display.MoveTo(From);
    B.Display.Press();
    int Turn = 0;
    for (auto _ : State)
        B.Display.MoveTo({From.X + 9 + Turn++ % 2 * 12, From.Y + 5});
    B.Display.Key(VK_ESCAPE);
    B.Display.Release();
}

// One mouse move of a drag of one control among Count siblings, align lines on.
void MoveStepWithAlignLines(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetShowAlignLines(true);
    B.Designer->SetActive(true);
    TimeDragSteps(State, B, Button(B, Count(State) / 2)->ClientToScreen({3, 3}));
    State.SetComplexityN(State.range(0));
}

// One mouse move of a drag of all Count controls.
void MoveStepOfAll(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    B.Designer->SelectAll();
    B.Display.RunUntilIdle();
    TimeDragSteps(State, B, Button(B, 0)->ClientToScreen({5, 4}));
}

// The release that commits a drag of all Count controls (back and forth between runs).
void MoveCommitOfAll(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    B.Designer->SelectAll();
    B.Display.RunUntilIdle();
    int Turn = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const int Step = Turn++ % 2 ? -8 : 8;
        const TPoint From = Button(B, 0)->ClientToScreen({5, 4});
        B.Display.MoveTo(From);
        B.Display.Press();
        B.Display.MoveTo({From.X + Step, From.Y});
        State.ResumeTiming();
        B.Display.Release();
    }
}

// One mouse move of a rubber band from a free spot over the Count controls.
void RubberBandStep(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    const TPoint From = B.Form->ClientToScreen({1240, 990});
    B.Display.MoveTo(From);
    B.Display.Press();
    int Turn = 0;
    for (auto _ : State)
        B.Display.MoveTo(B.Form->ClientToScreen({Turn++ % 2 ? 2 : 10, 2}));
    B.Display.Key(VK_ESCAPE);
    B.Display.Release();
}

// Copy of all Count controls and their paste beside them under new names, handles included (the
// copies are deleted between runs).
void CopyAndPasteAll(benchmark::State& State) {
    RegisterStockControls(); // the paste finds the classes by name
    TBench B(Count(State));
    B.Designer->SetActive(true);
    for (auto _ : State) {
        State.PauseTiming();
        B.Designer->SelectAll(); // what is copied: selecting it is not part of the copy
        B.Display.RunUntilIdle();
        State.ResumeTiming();
        B.Designer->CopyToClipboard();
        B.Designer->PasteFromClipboard();
        B.Display.RunUntilIdle();
        State.PauseTiming();
        B.Designer->DeleteSelectedComponents();
        B.Display.RunUntilIdle();
        State.ResumeTiming();
    }
}

// Ctrl+A, then one Ctrl+Right that moves all Count controls by a pixel.
void SelectAllAndNudge(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    B.Display.MoveTo(B.Form->ClientToScreen({1240, 990}));
    B.Display.Click();
    for (auto _ : State) {
        B.Display.KeyDown(VK_CONTROL);
        B.Display.Key('A');
        B.Display.Key(VK_RIGHT);
        B.Display.KeyUp(VK_CONTROL);
        State.PauseTiming();
        B.Designer->Selection()->Clear();
        B.Display.RunUntilIdle();
        State.ResumeTiming();
    }
}

// Aligning all Count controls to the left, then to the right, in turn.
void AlignAll(benchmark::State& State) {
    TBench B(Count(State));
    B.Designer->SetActive(true);
    B.Designer->SelectAll();
    B.Display.RunUntilIdle();
    int Turn = 0;
    for (auto _ : State) {
        B.Designer->AlignSelected(Turn++ % 2 ? atRightBottom : atLeftTop, atNoChanges);
        B.Display.RunUntilIdle();
    }
}

void Sizes(benchmark::internal::Benchmark* Bench) {
    for (int N : {1000, 10000})
        Bench->Arg(N);
}
} // namespace

BENCHMARK(IconsShown)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(LockStateSaveLoad)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(MoveStepWithAlignLines)->Apply(Sizes)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(MoveStepOfAll)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveCommitOfAll)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(RubberBandStep)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyAndPasteAll)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectAllAndNudge)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(AlignAll)->Arg(1000)->Unit(benchmark::kMillisecond);
