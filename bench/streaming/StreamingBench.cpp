// A flat form of N components, each with a few stored properties and a reference to its
// predecessor, written through TWriter and read back through TReader. The cost per component
// must not grow with N.
#include "classes/Component.h"
#include "classes/MemoryStream.h"
#include "classes/Reader.h"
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

TOwnedPtr<TBenchRoot> BuildForm(int Count) {
    TOwnedPtr<TBenchRoot> Root(TBenchRoot::Create(nullptr));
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

void BM_WriteForm(benchmark::State& State) {
    auto Root = BuildForm(static_cast<int>(State.range(0)));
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

void BM_ReadForm(benchmark::State& State) {
    RegisterClass(TBenchItem::StaticClass());
    std::string Bytes = Written(BuildForm(static_cast<int>(State.range(0))).get());
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    for (auto _ : State) {
        State.PauseTiming();
        TOwnedPtr<TBenchRoot> Root(TBenchRoot::Create(nullptr));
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

} // namespace

BENCHMARK(BM_WriteForm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
