/*
 * Sets up Qt and Google Benchmark in one process, runs the registered benchmarks and filters one
 * known warning out of Qt's messages on the way.
 */
#include "BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace glimmox::bench {

namespace {

// The offscreen platform cannot shape windows; it says so once a window, which is no news here.
constexpr QStringView kNoMasks = u"This plugin does not support setting window masks";

QtMessageHandler previousHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == kNoMasks)
        return;
    // Everything but that exact warning goes on to the handler that was installed before.
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

} // namespace

int RunQtBenchmarks(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment must be set before the QApplication is made, because Qt reads it while
    // starting up.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    previousHandler = qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    // QApplication has by now taken Qt's own options out of argv.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace glimmox::bench
