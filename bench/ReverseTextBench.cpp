// ReverseText against a plain copy of the same text into a new string: the floor of any function
// that returns a new string. Each reports its quickest repetition as well ("_min"): other work on
// the machine only ever adds time.
#include "mirror/ReverseText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char16_t kFirstUnit = u'a';
constexpr int kAlphabet = 26;

std::u16string sampleText(std::size_t length)
{
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char16_t>(kFirstUnit + i % kAlphabet);
    return text;
}

void BM_ReverseText(benchmark::State& state)
{
    const std::u16string text = sampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::u16string reversed = glimmox::ReverseText(text);
        benchmark::DoNotOptimize(reversed.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

// What ReverseText returns, a new string, made by copying instead of reversing.
void BM_CopyString(benchmark::State& state)
{
    const std::u16string text = sampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::u16string copy(text);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}

double quickest(const std::vector<double>& repetitions)
{
    return *std::min_element(repetitions.begin(), repetitions.end());
}

} // namespace

BENCHMARK(BM_ReverseText)->Arg(1000)->Arg(32767)->ComputeStatistics("min", quickest);
BENCHMARK(BM_CopyString)->Arg(1000)->Arg(32767)->ComputeStatistics("min", quickest);

BENCHMARK_MAIN();
