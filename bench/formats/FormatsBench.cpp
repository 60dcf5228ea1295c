// Throughput of the format transforms on generated forms of growing size (cost must stay linear:
// bytes per second flat across sizes) and on the largest real forms of the corpus.
//
//   bench_formats [--benchmark_filter=...]      MB/s is reported per input byte.
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {
const std::filesystem::path Shared = RVX_SHARED_DIR;

std::string ReadFile(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// The generator's form with that many components (made once, kept in /tmp).
const std::string& GeneratedText(int Components) {
    static std::map<int, std::string> Cache;
    auto Found = Cache.find(Components);
    if (Found != Cache.end())
        return Found->second;
    std::string Path = "/tmp/rvx-bench-form-" + std::to_string(Components) + ".txt";
    if (!std::filesystem::exists(Path)) {
        std::string Command = "python3 '" + (Shared / "tools" / "gen-big-form.py").string() + "' " +
                              std::to_string(Components) + " 42 '" + Path + "'";
        if (std::system(Command.c_str()) != 0)
            std::fprintf(stderr, "cannot run %s\n", Command.c_str());
    }
    return Cache[Components] = ReadFile(Path);
}

TMemoryStream& Loaded(TMemoryStream& S, const std::string& Bytes) {
    S.Clear();
    S.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    return S;
}

std::string ToBinary(const std::string& Text) {
    TMemoryStream In, Out;
    Loaded(In, Text).SetPosition(0);
    ObjectTextToBinary(In, Out);
    return std::string(Out.Bytes());
}

void Convert(benchmark::State& State, const std::string& Input,
             void (*Transform)(TStream&, TStream&)) {
    TMemoryStream In, Out;
    Loaded(In, Input);
    for (auto _ : State) {
        In.SetPosition(0);
        Out.SetPosition(0);
        Out.SetSize(0);
        Transform(In, Out);
        benchmark::DoNotOptimize(Out.Memory());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Input.size()));
    State.counters["input_bytes"] = static_cast<double>(Input.size());
}

void TextToBinary(TStream& In, TStream& Out) {
    ObjectTextToBinary(In, Out);
}
void BinaryToText(TStream& In, TStream& Out) {
    ObjectBinaryToText(In, Out);
}

void BM_TextToBinary(benchmark::State& State) {
    Convert(State, GeneratedText(static_cast<int>(State.range(0))), TextToBinary);
}
void BM_BinaryToText(benchmark::State& State) {
    Convert(State, ToBinary(GeneratedText(static_cast<int>(State.range(0)))), BinaryToText);
}
// Wall-clock time, as the peer measures itself, so that both can stand side by side.
BENCHMARK(BM_TextToBinary)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryToText)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The largest real form (mostly picture data).
const std::string& LargestRealText() {
    static const std::string Text = ReadFile(
        Shared / "corpus" / "dfm" / "marcosgregori__Gestwin-Delphi" / "Client__Gtm30__ct_art.dfm");
    return Text;
}
void BM_RealTextToBinary(benchmark::State& State) {
    Convert(State, LargestRealText(), TextToBinary);
}
void BM_RealBinaryToText(benchmark::State& State) {
    Convert(State, ToBinary(LargestRealText()), BinaryToText);
}
BENCHMARK(BM_RealTextToBinary)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealBinaryToText)->UseRealTime()->Unit(benchmark::kMillisecond);

// Memory speed for comparison: one copy of the same bytes.
void BM_MemoryCopy(benchmark::State& State) {
    const std::string& Text = GeneratedText(20000);
    std::string Copy(Text.size(), '\0');
    for (auto _ : State) {
        std::memcpy(Copy.data(), Text.data(), Text.size());
        benchmark::DoNotOptimize(Copy.data());
    }
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Text.size()));
}
BENCHMARK(BM_MemoryCopy)->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
