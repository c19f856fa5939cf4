// Where a run of a box's text is drawn, as a screen reader or magnifier asks over the
// accessibility bus: the answer given now (one layout of the line for the whole range) against
// the toolkit bridge's own way, one character's box after another, each laying the line out again.
#include "BenchApplication.h"

#include "platform/qt/accessibility/AccessibleTextBox.h"

#include <QLineEdit>

#include <limits>

#include <benchmark/benchmark.h>

namespace glimmox::bench {

namespace {

constexpr int kBoxWidth = 400;
constexpr int kBoxHeight = 30;
constexpr QStringView kWords = u"Hi there, a line of text ";

QString lineOf(int length)
{
    QString text;
    while (text.size() < length)
        text += kWords;
    text.truncate(length);
    return text;
}

// The whole text's range, answered at once.
void BM_RangeExtents(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    QLineEdit box;
    box.resize(kBoxWidth, kBoxHeight);
    box.setText(lineOf(length));
    const glimmox::qt::AccessibleTextBox accessible(&box);
    for (auto _ : state) {
        QRect range = accessible.rangeRect(0, length);
        benchmark::DoNotOptimize(range);
    }
    state.SetItemsProcessed(state.iterations() * length);
}

// The same range as the bridge answers it: each character's box in turn, up to and with the end.
void BM_RangeExtentsCharacterByCharacter(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    QLineEdit box;
    box.resize(kBoxWidth, kBoxHeight);
    box.setText(lineOf(length));
    const glimmox::qt::AccessibleTextBox accessible(&box);
    for (auto _ : state) {
        QRect range = accessible.characterRect(0);
        for (int offset = 1; offset <= length; ++offset)
            range |= accessible.characterRect(offset);
        benchmark::DoNotOptimize(range);
    }
    state.SetItemsProcessed(state.iterations() * length);
}

// A range that reaches far past a three-character text's end.
void BM_RangeExtentsPastTheEnd(benchmark::State& state)
{
    QLineEdit box;
    box.setText(QStringLiteral("abc"));
    const glimmox::qt::AccessibleTextBox accessible(&box);
    for (auto _ : state) {
        QRect range = accessible.rangeRect(0, std::numeric_limits<int>::max());
        benchmark::DoNotOptimize(range);
    }
}

} // namespace

BENCHMARK(BM_RangeExtents)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
// The bridge's way grows with the square of the length: 32,767 characters take minutes.
BENCHMARK(BM_RangeExtentsCharacterByCharacter)
    ->Arg(1000)
    ->Arg(8000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeExtentsPastTheEnd)->Unit(benchmark::kMicrosecond);

} // namespace glimmox::bench

int main(int argc, char** argv)
{
    return glimmox::bench::RunQtBenchmarks(argc, argv);
}
