#pragma once

#include <filesystem>

#include "tools/lbl/options.h"

namespace lbl::tool {

// Each command returns the process exit status.
int show_command(const Args& args, const std::filesystem::path& default_suite);
int config_command(const Args& args);
int print_command(const Args& args, const std::filesystem::path& default_suite);
int compose_command(const Args& args, const std::filesystem::path& default_suite);
// Needs a QGuiApplication (text is drawn with fonts).
int render_command(const Args& args, const std::filesystem::path& default_suite);

}  // namespace lbl::tool
