// Save and load of roots with many components, a clipboard paste where every name clashes, and
// opening and saving with placeholders a form whose classes are all unknown against the same form
// of a known class (within twice its time): the cost per component must stay flat as the root
// grows.
#include "module/RVXDsgModule.h"

#include "classes/MemoryStream.h"
#include "classes/NotifyEvent.h"
#include "rtl/ClassRegistry.h"
#include "rtl/PropAccess.h"

#include <benchmark/benchmark.h>

namespace {

// Stands for a control: it does not hear its owner's broadcasts, so filling a root with many of
// them costs nothing per sibling.
class TBenchItem : public TComponent {
    RVX_CLASS(TBenchItem, TComponent)
public:
    explicit TBenchItem(TComponent* AOwner) : TComponent(AOwner) { SetHearsOwnerBroadcasts(false); }
    TNotifyEvent FOnClick;
    TComponent* FBuddy = nullptr;
    int32_t FValue = 0;
    static void Publish(TPublisher<TBenchItem>& P) {
        P.Property("Buddy", &TBenchItem::FBuddy);
        P.Property("OnClick", &TBenchItem::FOnClick);
        P.Property("Value", &TBenchItem::FValue).Default(0);
    }
};

class TBenchRoot : public TComponent {
    RVX_CLASS(TBenchRoot, TComponent)
public:
    using TComponent::TComponent;
    void GetChildren(TGetChildProc Proc, TComponent*) override {
        for (TComponent* Child : ComponentList())
            Proc(Child);
    }
};

// A root of N items; every item refers to its predecessor and every tenth has a handler.
struct TBenchDesign {
    explicit TBenchDesign(int64_t N) {
        RegisterClasses({TBenchItem::StaticClass(), TBenchRoot::StaticClass()});
        Module.reset(TRVXModule::Create(nullptr));
        Root.reset(TBenchRoot::Create(nullptr));
        Root->SetName("Root");
        Module->SetRoot(Root.get());
        TBenchItem* Previous = nullptr;
        for (int64_t I = 0; I < N; ++I) {
            auto* Item = TBenchItem::Create(Root.get());
            Item->SetName("Item" + std::to_string(I + 1));
            Item->FValue = static_cast<int32_t>(I);
            Item->FBuddy = Previous;
            if (I % 10 == 0)
                Module->SetEventProp(Item, GetPropInfo(Item, "OnClick"),
                                     {nullptr, "Click" + std::to_string(I % 100)});
            Previous = Item;
        }
    }
    ~TBenchDesign() { Module->SetRoot(nullptr); }
    TOwnedPtr<TRVXModule> Module;
    TOwnedPtr<TBenchRoot> Root;
};

void BM_SaveBinary(benchmark::State& State) {
    TBenchDesign Design(State.range(0));
    for (auto _ : State) {
        TMemoryStream Stream;
        Design.Module->SaveToStream(Stream, sofBinary);
        benchmark::DoNotOptimize(Stream.Size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_LoadBinary(benchmark::State& State) {
    TBenchDesign Design(State.range(0));
    TMemoryStream Stream;
    Design.Module->SaveToStream(Stream, sofBinary);
    for (auto _ : State) {
        Stream.SetPosition(0);
        Design.Module->LoadFromStream(Stream);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SaveLoadText(benchmark::State& State) {
    TBenchDesign Design(State.range(0));
    for (auto _ : State) {
        TMemoryStream Stream;
        Design.Module->SaveToStream(Stream, sofText);
        Stream.SetPosition(0);
        Design.Module->LoadFromStream(Stream);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Copies all N items and pastes them back: every name clashes and every reference is redirected.
void BM_ClipboardPasteAllClashing(benchmark::State& State) {
    TBenchDesign Design(State.range(0));
    TList All;
    for (TComponent* Item : Design.Root->ComponentList())
        All.Add(Item);
    TMemoryStream Stream;
    Design.Module->ClipboardSave(Stream, &All);
    for (auto _ : State) {
        TMemoryStream Copy;
        Design.Module->ClipboardSave(Copy, &All);
        Stream.SetPosition(0);
        std::vector<TComponent*> Pasted;
        Design.Module->ClipboardLoad(Stream, Design.Root.get(),
                                     [&](TComponent* C) { Pasted.push_back(C); });
        State.PauseTiming();
        for (TComponent* C : Pasted)
            C->Free();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// N components, each referring to the one before; every tenth has a handler.
std::string FormText(int64_t N, const std::string& ClassName) {
    std::string Text = "object Root: TBenchRoot\n";
    for (int64_t I = 1; I <= N; ++I) {
        Text += "  object Item" + std::to_string(I) + ": " + ClassName + "\n";
        if (I > 1)
            Text += "    Buddy = Item" + std::to_string(I - 1) + "\n";
        if (I % 10 == 0)
            Text += "    OnClick = Click" + std::to_string(I % 100) + "\n";
        Text += "    Value = " + std::to_string(I) + "\n";
        Text += "    Left = " + std::to_string(8 + 40 * (I % 10)) + "\n";
        Text += "    Top = " + std::to_string(8 + 40 * (I / 10 % 1000)) + "\n";
        Text += "  end\n";
    }
    return Text + "end\n";
}

void OpenAndSaveWithPlaceholders(benchmark::State& State, const std::string& ClassName) {
    TBenchDesign Design(0);
    Design.Module->SetPlaceholders(true);
    const std::string Text = FormText(State.range(0), ClassName);
    for (auto _ : State) {
        TMemoryStream In, Out;
        In.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
        In.SetPosition(0);
        Design.Module->LoadFromStream(In);
        Design.Module->SaveToStream(Out, sofText);
        benchmark::DoNotOptimize(Out.Size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_OpenSaveKnownClasses(benchmark::State& State) {
    OpenAndSaveWithPlaceholders(State, "TBenchItem");
}

void BM_OpenSaveUnknownClasses(benchmark::State& State) {
    OpenAndSaveWithPlaceholders(State, "TUnknownItem");
}

BENCHMARK(BM_SaveBinary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBinary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipboardPasteAllClashing)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OpenSaveKnownClasses)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSaveUnknownClasses)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

} // namespace
