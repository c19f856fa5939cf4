#pragma once

namespace glimmox::bench {

// Runs the registered benchmarks inside a QApplication on the offscreen platform (unless
// QT_QPA_PLATFORM names another), laid out in device pixels as the program is.
int RunQtBenchmarks(int argc, char** argv);

} // namespace glimmox::bench
