#pragma once
// Every program of the suite runs in its suite directory, the directory it
// was started from: the configuration files, the other programs and the
// record files they hand each other lie there.

#include <filesystem>

namespace lbl {

// The directory of the running program (needs a QCoreApplication).
std::filesystem::path program_directory();

// Makes the program directory the current directory and returns it.
std::filesystem::path enter_program_directory();

}  // namespace lbl
