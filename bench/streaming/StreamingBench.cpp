// A flat form of N components, each with a few stored properties and a reference to its
// predecessor, written through TWriter and read back through TReader; and one component of an
// unknown class with N unknown properties through the keeping reader. The cost per component or
// property must not grow with N.
#include "classes/Component.h"
#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/ValueWriter.h"
#include "classes/Writer.h"

#include "rtl/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class TBenchItem : public TComponent {
    RVX_CLASS(TBenchItem, TComponent)
public:
    using TComponent::TComponent;
    std::string FCaption;
    int32_t FCount = 0;
    TComponent* FPeer = nullptr;
    static void Publish(TPublisher<TBenchItem>& P) {
        P.Property("Caption", &TBenchItem::FCaption);
        P.Property("Count", &TBenchItem::FCount).Default(0);
        P.Property("Peer", &TBenchItem::FPeer);
    }
};

// Writes every component it owns, as a data module does.
class TBenchRoot : public TComponent {
    RVX_CLASS(TBenchRoot, TComponent)
public:
    using TComponent::TComponent;
    void GetChildren(TGetChildProc Proc, TComponent* Root) override {
        for (TComponent* Child : ComponentList())
            if (Child->Owner() == Root)
                Proc(Child);
    }
    static void Publish(TPublisher<TBenchRoot>&) {}
};

// The same root without the platform's broadcast of insertions to everything it owns (O(n) per
// insert): what remains is the cost of the reader and writer themselves.
class TQuietRoot : public TBenchRoot {
    RVX_CLASS(TQuietRoot, TBenchRoot)
public:
    using TBenchRoot::TBenchRoot;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        if (Operation == opRemove)
            RemoveFreeNotification(AComponent);
    }
};

template <class TRoot>
TOwnedPtr<TRoot> BuildForm(int Count) {
    TOwnedPtr<TRoot> Root(TRoot::Create(nullptr));
    Root->SetName("DataModule1");
    TBenchItem* Previous = nullptr;
    for (int I = 0; I < Count; ++I) {
        auto* Item = TBenchItem::Create(Root.get());
        Item->SetName("Item" + std::to_string(I + 1));
        Item->FCaption = "Caption of item " + std::to_string(I + 1);
        Item->FCount = I;
        Item->FPeer = Previous;
        Item->SetDesignInfo(I % 500 << 16 | I % 700);
        Previous = Item;
    }
    return Root;
}

std::string Written(TComponent* Root) {
    TMemoryStream Stream;
    {
        TWriter Writer(Stream, 4096);
        Writer.WriteRootComponent(Root);
    }
    return std::string(Stream.Bytes());
}

template <class TRoot>
void BM_WriteForm(benchmark::State& State) {
    auto Root = BuildForm<TRoot>(static_cast<int>(State.range(0)));
    size_t Bytes = 0;
    for (auto _ : State) {
        TMemoryStream Stream;
        TWriter Writer(Stream, 4096);
        Writer.WriteRootComponent(Root.get());
        Writer.FlushBuffer();
        Bytes = static_cast<size_t>(Stream.Size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Bytes));
}

template <class TRoot>
void BM_ReadForm(benchmark::State& State) {
    RegisterClass(TBenchItem::StaticClass());
    std::string Bytes = Written(BuildForm<TRoot>(static_cast<int>(State.range(0))).get());
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    for (auto _ : State) {
        State.PauseTiming();
        TOwnedPtr<TRoot> Root(TRoot::Create(nullptr));
        Stream.SetPosition(0);
        State.ResumeTiming();
        {
            TReader Reader(Stream, 4096);
            Reader.ReadRootComponent(Root.get());
        }
        State.PauseTiming();
        Root.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Bytes.size()));
}

// One component of an unknown class with N properties nobody publishes, read by the keeping
// reader into a placeholder and written back: the cost per property must not grow with N.
void BM_KeepUnknownProperties(benchmark::State& State) {
    TMemoryStream Stream;
    {
        TValueWriter W(Stream, 4096);
        W.WriteSignature();
        W.WriteStr("TBenchRoot");
        W.WriteStr("DataModule1");
        W.WriteListEnd();
        W.WriteStr("TUnknownThing");
        W.WriteStr("Thing1");
        for (int64_t I = 0; I < State.range(0); ++I) {
            W.WriteStr("Property" + std::to_string(I));
            W.WriteInteger(I);
        }
        for (int End = 0; End < 3; ++End)
            W.WriteListEnd();
    }
    for (auto _ : State) {
        TOwnedPtr<TBenchRoot> Root(TBenchRoot::Create(nullptr));
        Stream.SetPosition(0);
        {
            TReader Reader(Stream, 4096);
            Reader.SetKeepUnknown(true);
            Reader.ReadRootComponent(Root.get());
        }
        benchmark::DoNotOptimize(Written(Root.get()).size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Building the form alone: every insert tells all components the owner already has.
void BM_BuildForm(benchmark::State& State) {
    for (auto _ : State)
        BuildForm<TBenchRoot>(static_cast<int>(State.range(0)));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

} // namespace

BENCHMARK(BM_KeepUnknownProperties)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildForm)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteForm<TQuietRoot>)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForm<TQuietRoot>)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// With the platform's insert broadcast: quadratic in the number of components an owner has.
BENCHMARK(BM_WriteForm<TBenchRoot>)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForm<TBenchRoot>)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
