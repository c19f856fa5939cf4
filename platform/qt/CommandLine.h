#pragma once

#include <optional>

namespace glimmox::qt {

// Reads the program's command line with the toolkit's parser before any window or display is
// needed. Answers --help and --version on standard output, and a mistake with one line on
// standard error; returns the exit status then, or nothing when the window is to be opened.
std::optional<int> AnswerCommandLine(int argc, char** argv);

} // namespace glimmox::qt
