// One keystroke in the upper box, from the key event until both boxes show the change: the
// program's window against two stock line edits wired the plain way, in the same run. Each also
// reports its quickest repetition ("_min"): other work on the machine only ever adds time.
#include "BenchApplication.h"
#include "Pairs.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace glimmox::bench {

namespace {

QString reversed(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), result.begin());
    return result;
}

// The text holds one unit less than the length, then a typed x brings it to the length and a
// Backspace takes it back: every keystroke is at the length or one below, always mirrored.
void BM_Keystroke(benchmark::State& state, MakePair make)
{
    const std::unique_ptr<MirrorPair> pair = make();
    if (!pair->expose()) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    const int length = static_cast<int>(state.range(0));
    pair->input()->setFocus();
    pair->input()->setText(proseText(length - 1));
    pair->paintBoth();
    bool typed = false;
    bool painted = true;
    for (auto _ : state) {
        QTest::keyClick(pair->input(), typed ? Qt::Key_Backspace : Qt::Key_X);
        painted = pair->paintBoth() && painted;
        typed = !typed;
    }
    if (!painted)
        state.SkipWithError("a box was not painted");
    else if (pair->output()->text() != reversed(pair->input()->text()))
        state.SkipWithError("the lower box does not mirror the upper one");
}

double quickest(const std::vector<double>& repetitions)
{
    return *std::min_element(repetitions.begin(), repetitions.end());
}

} // namespace

BENCHMARK_CAPTURE(BM_Keystroke, Glimmox, glimmoxWindow)
    ->Name("Keystroke/Glimmox")
    ->Arg(1000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", quickest);
BENCHMARK_CAPTURE(BM_Keystroke, Stock, stockMirror)
    ->Name("Keystroke/Stock")
    ->Arg(1000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", quickest);

} // namespace glimmox::bench

int main(int argc, char** argv)
{
    return glimmox::bench::RunQtBenchmarks(argc, argv);
}
