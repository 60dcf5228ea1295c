// Forms of many stock controls read from a text form file: creating and showing one (reading,
// window creation and the first paint), a full repaint of the shown form, and freeing it. The sizes
// run up to 10,000 controls so the cost per control can be seen to stay flat.
#include "backend/Headless.h"
#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"
#include "vcl/Forms.h"
#include "vcl/StockControls.h"
#include "win32/Windows.h"

#include "win32/WinUser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One control of a rotating mix of classes per cell of a grid of small cells.
std::string FormText(int Count) {
    static const char* const Classes[] = {"TButton",  "TLabel", "TEdit",      "TCheckBox",
                                          "TPanel",   "TImage", "TColorGrid", "TStringGrid",
                                          "TToolBar", "TMemo"};
    constexpr int Columns = 100, CellWidth = 12, CellHeight = 10;
    std::string Text = "object Form: TForm\n  Left = 0\n  Top = 0\n  Width = 1250\n"
                       "  Height = 1000\n  Caption = 'Bench'\n";
    for (int I = 0; I < Count; ++I) {
        const char* Class = Classes[I % std::size(Classes)];
        Text += "  object C" + std::to_string(I) + ": " + Class + "\n";
        Text += "    Left = " + std::to_string(I % Columns * CellWidth) + "\n";
        Text += "    Top = " + std::to_string(I / Columns % 95 * CellHeight) + "\n";
        Text += "    Width = " + std::to_string(CellWidth - 1) + "\n";
        Text += "    Height = " + std::to_string(CellHeight - 1) + "\n";
        if (std::string(Class) == "TToolBar")
            Text += "    Align = alNone\n";
        Text += "  end\n";
    }
    return Text + "end\n";
}

TMemoryStream* BinaryForm(int Count) {
    const std::string Text = FormText(Count);
    TMemoryStream In;
    In.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
    In.SetPosition(0);
    auto* Binary = new TMemoryStream();
    ObjectTextToBinary(In, *Binary);
    return Binary;
}

TForm* LoadForm(TMemoryStream& Binary) {
    Binary.SetPosition(0);
    TForm* Form = TForm::Create(nullptr);
    TReader Reader(Binary, 4096);
    Reader.ReadRootComponent(Form);
    return Form;
}

void CreateAndShow(benchmark::State& State) {
    THeadlessBackend Display;
    RegisterStockControls();
    std::unique_ptr<TMemoryStream> Binary(BinaryForm(static_cast<int>(State.range(0))));
    for (auto _ : State) {
        TForm* Form = LoadForm(*Binary);
        Form->Show();
        Display.RunUntilIdle();
        State.PauseTiming();
        Form->Free();
        Display.RunUntilIdle();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Frees a shown form with its controls and windows, then lets the window system settle.
void DestroyShown(benchmark::State& State) {
    THeadlessBackend Display;
    RegisterStockControls();
    std::unique_ptr<TMemoryStream> Binary(BinaryForm(static_cast<int>(State.range(0))));
    for (auto _ : State) {
        State.PauseTiming();
        TForm* Form = LoadForm(*Binary);
        Form->Show();
        Display.RunUntilIdle();
        State.ResumeTiming();
        Form->Free();
        Display.RunUntilIdle();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Repaints the shown form, whole or a small area of it, once per iteration.
void Repaint(benchmark::State& State, const RECT* Area) {
    THeadlessBackend Display;
    RegisterStockControls();
    std::unique_ptr<TMemoryStream> Binary(BinaryForm(static_cast<int>(State.range(0))));
    TForm* Form = LoadForm(*Binary);
    Form->Show();
    Display.RunUntilIdle();
    for (auto _ : State) {
        RedrawWindow(Form->Handle(), Area, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | (Area ? 0 : RDW_FRAME));
        Display.RunUntilIdle();
    }
    Form->Free();
    Display.RunUntilIdle();
    State.SetComplexityN(State.range(0));
}

void FullRepaint(benchmark::State& State) {
    Repaint(State, nullptr);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// A few cells' worth, as when one control changes: should cost about the same at any size.
void SmallAreaRepaint(benchmark::State& State) {
    const RECT Area{300, 200, 340, 230};
    Repaint(State, &Area);
}

// The form sizes every benchmark here runs, 1,000 to 10,000 controls.
void FormSizes(benchmark::internal::Benchmark* B) {
    for (int Count : {1000, 2000, 4000, 10000})
        B->Arg(Count);
}

} // namespace

BENCHMARK(CreateAndShow)
    ->Apply(FormSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(DestroyShown)->Apply(FormSizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(FullRepaint)->Apply(FormSizes)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(SmallAreaRepaint)->Apply(FormSizes)->Unit(benchmark::kMicrosecond)->Complexity();

BENCHMARK_MAIN();
