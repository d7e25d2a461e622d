#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lbl::tool {

using Args = std::vector<std::string>;

// Each command returns the process exit status.
int show_command(const Args& args, const std::filesystem::path& default_suite);
int config_command(const Args& args);
int print_command(const Args& args, const std::filesystem::path& default_suite);
int compose_command(const Args& args, const std::filesystem::path& default_suite);
// Needs a QGuiApplication (text is drawn with fonts).
int render_command(const Args& args, const std::filesystem::path& default_suite);

// Prints "usage: …" on standard error and gives the status for bad arguments.
int usage(const char* text);

}  // namespace lbl::tool
