#pragma once
// The one option parser of the lbl commands: "--name VALUE" options, the
// rest positional, and the usage lines of every command in one table.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/date_time.h"

namespace lbl::tool {

using Args = std::vector<std::string>;

struct CommandLine {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> values;  // by option name, without "--"

  // Splits args: every option must be one of value_options ("suite", "now",
  // …) and be followed by its value. None when an option is unknown or has
  // no value; problem then names it ("unknown option --bogus").
  static std::optional<CommandLine> parse(const Args& args, std::initializer_list<std::string_view> value_options,
                                          std::string* problem = nullptr);

  bool has(std::string_view option) const { return values.find(option) != values.end(); }
  std::string value(std::string_view option, const std::string& fallback = {}) const;
  // --suite, else the given directory.
  std::filesystem::path suite(const std::filesystem::path& default_suite) const;
  // --now, else the clock; none when --now is malformed (problem says so).
  std::optional<LocalTime> now(std::string* problem = nullptr) const;
};

// The usage of a command ("show", "print", …), or of every command for "".
std::string usage_text(std::string_view command);

// Prints the problem (when there is one) and "usage: …" for the command on
// standard error, and gives the status for bad arguments.
int usage(std::string_view command, const std::string& problem = {});

// Whether args ask for help ("--help" or "-h").
bool asks_for_help(const Args& args);

}  // namespace lbl::tool
