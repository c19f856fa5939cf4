// A paste far past the mirror's limit: how long until the window shows it, and how long a
// keystroke then takes while the upper box holds it all. The program's window against stock line
// edits without a length limit, in the same run. Each repetition is one paste or one keystroke
// in a window of its own; the slowest repetition is reported beside the median, since the first
// paste into a fresh process, with no memory yet to reuse, is the slow one.
#include "BenchApplication.h"
#include "Pairs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace glimmox::bench {

namespace {

constexpr int kPasteLength = 1000000;
constexpr QStringView kShortText = u"ok";

double slowest(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// From the paste's keystroke until the window is painted.
void BM_LongPaste(benchmark::State& state, MakePair make)
{
    const std::unique_ptr<MirrorPair> owned = make();
    MirrorPair& pair = *owned;
    if (!pair.expose()) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    QGuiApplication::clipboard()->setText(proseText(kPasteLength));
    pair.input()->setFocus();
    pair.input()->setText(kShortText.toString());
    pair.paintBoth();
    bool painted = true;
    for (auto _ : state) {
        QTest::keyClick(pair.input(), Qt::Key_V, Qt::ControlModifier);
        painted = pair.paintBoth() && painted;
    }
    if (!painted)
        state.SkipWithError("a box was not painted");
    else if (pair.input()->text().size() != kShortText.size() + kPasteLength)
        state.SkipWithError("the paste did not arrive whole");
    state.SetLabel(std::to_string(pair.input()->text().size()) + " units");
}

// A keystroke at the end of the pasted text, until the window is painted.
void BM_KeystrokeAfterLongPaste(benchmark::State& state, MakePair make)
{
    const std::unique_ptr<MirrorPair> owned = make();
    MirrorPair& pair = *owned;
    if (!pair.expose()) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    pair.input()->setFocus();
    pair.input()->setText(proseText(kPasteLength));
    pair.paintBoth();
    bool painted = true;
    for (auto _ : state) {
        QTest::keyClick(pair.input(), Qt::Key_X);
        painted = pair.paintBoth() && painted;
    }
    if (!painted)
        state.SkipWithError("a box was not painted");
    state.SetLabel(std::to_string(pair.input()->text().size()) + " units");
}

} // namespace

BENCHMARK_CAPTURE(BM_LongPaste, Glimmox, glimmoxWindow)
    ->Name("LongPaste/Glimmox")
    ->Iterations(1)
    ->ComputeStatistics("max", slowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LongPaste, Stock, stockBoxes)
    ->Name("LongPaste/Stock")
    ->Iterations(1)
    ->ComputeStatistics("max", slowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KeystrokeAfterLongPaste, Glimmox, glimmoxWindow)
    ->Name("KeystrokeAfterLongPaste/Glimmox")
    ->Iterations(1)
    ->ComputeStatistics("max", slowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_KeystrokeAfterLongPaste, Stock, stockBoxes)
    ->Name("KeystrokeAfterLongPaste/Stock")
    ->Iterations(1)
    ->ComputeStatistics("max", slowest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace glimmox::bench

int main(int argc, char** argv)
{
    return glimmox::bench::RunQtBenchmarks(argc, argv);
}
