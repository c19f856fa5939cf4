// ReverseText against copies of the same bytes: the floor any reversal stands on.
#include "mirror/ReverseText.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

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

// The floor: the same bytes copied by memcpy into a buffer that is already there.
void BM_Memcpy(benchmark::State& state)
{
    const std::u16string text = sampleText(static_cast<std::size_t>(state.range(0)));
    std::u16string copy(text.size(), u'\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(copy.data());
        std::memcpy(copy.data(), text.data(), text.size() * sizeof(char16_t));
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

} // namespace

BENCHMARK(BM_ReverseText)->Arg(1)->Arg(1000)->Arg(32767);
BENCHMARK(BM_Memcpy)->Arg(1)->Arg(1000)->Arg(32767);
BENCHMARK(BM_CopyString)->Arg(1)->Arg(1000)->Arg(32767);

BENCHMARK_MAIN();
