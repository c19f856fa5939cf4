// ReverseText against a plain copy of the same text into a new string, for a build without Google
// Benchmark (the Windows one). The two are timed in turn, a batch of calls at a time, for many
// rounds, and each keeps its quickest batch: other work on the machine only ever adds time. Prints
// one line a length:
//   reverse_ratio length=<units> reverse_ns=<ns a call> copy_ns=<ns a call>
// Usage: reverse_ratio [ROUNDS]
#include "mirror/ReverseText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRounds = 200;
// About 50 microseconds a batch, well above the clock's step.
constexpr std::size_t kUnitsPerBatch = 1500000;
constexpr std::size_t kLengths[] = {1000, glimmox::kMaxMirrorLength};
constexpr char16_t kFirstUnit = u'a';
constexpr int kAlphabet = 26;

std::u16string sampleText(std::size_t length)
{
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char16_t>(kFirstUnit + i % kAlphabet);
    return text;
}

// Keeps the compiler from leaving out a string that is made and never read.
void keep(const std::u16string& text)
{
    asm volatile("" : : "r"(text.data()) : "memory");
}

template <typename Call> double nanosecondsPerCall(std::size_t calls, Call call)
{
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < calls; ++i)
        call();
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

void measure(std::size_t length, int rounds)
{
    const std::u16string text = sampleText(length);
    const std::size_t calls = std::max<std::size_t>(1, kUnitsPerBatch / length);
    double reverse = 1e300;
    double copy = 1e300;
    for (int round = 0; round < rounds; ++round) {
        reverse =
            std::min(reverse, nanosecondsPerCall(calls, [&] { keep(glimmox::ReverseText(text)); }));
        copy = std::min(copy, nanosecondsPerCall(calls, [&] { keep(std::u16string(text)); }));
    }
    std::printf("reverse_ratio length=%zu reverse_ns=%.1f copy_ns=%.1f\n", length, reverse, copy);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    for (std::size_t length : kLengths)
        measure(length, rounds);
    return 0;
}
