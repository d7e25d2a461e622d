/*
 * Splits command arguments into positional ones and "--name value" pairs, and holds the usage
 * table that usage_text, usage and main's help share. A command calls CommandLine::parse with the
 * options it accepts. It then reads them through value, suite and now, which fall back to a
 * default or the clock when an option is absent.
 */
#include "tools/lbl/options.h"

#include <cstdio>

namespace lbl::tool {

namespace {

struct Usage {
  std::string_view command;
  std::string_view text;
};

// usage_text("") lists the commands in this order.
constexpr Usage kUsages[] = {
    {"show", "lbl show LABEL [--suite DIR]"},
    {"compose", "lbl compose LABEL RECORDS [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"print",
     "lbl print LABEL RECORDS [--out FILE | --port COM1|COM2|LPT1|LPT2 | --printer QUEUE] "
     "[--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"render", "lbl render LABEL [RECORDS] --png FILE [--record N] [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"config", "lbl config build SRC OUT | lbl config model-list SRC OUT | lbl config dump FILE"},
};

}  // namespace

std::optional<CommandLine> CommandLine::parse(const Args& args, std::initializer_list<std::string_view> value_options,
                                              std::string* problem) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only arguments that start with "--" are options, so "-h" and "-" are positional; the next
    // argument is always taken as the value, even one like "--now".
    if (!a.starts_with("--")) {
      line.positional.push_back(a);
      continue;
    }
    const std::string_view name = std::string_view(a).substr(2);
    bool known = false;
    for (std::string_view option : value_options) known = known || option == name;
    // An unknown name is reported before a missing value, so a trailing "--bogus" gives "unknown
    // option --bogus".
    if (!known || i + 1 >= args.size()) {
      if (problem) *problem = known ? a + " needs a value" : "unknown option " + a;
      return std::nullopt;
    }
    // A repeated option keeps its last value.
    line.values[std::string(name)] = args[++i];
  }
  return line;
}

std::string CommandLine::value(std::string_view option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() ? fallback : it->second;
}

std::filesystem::path CommandLine::suite(const std::filesystem::path& default_suite) const {
  auto it = values.find("suite");
  return it == values.end() ? default_suite : std::filesystem::path(it->second);
}

std::optional<LocalTime> CommandLine::now(std::string* problem) const {
  auto it = values.find("now");
  if (it == values.end()) return system_local_time();
  std::optional<LocalTime> time = parse_iso_time(it->second);
  // A malformed time yields nullopt, and problem is set only then.
  if (!time && problem) *problem = "--now " + it->second + ": not a time of the form YYYY-MM-DDTHH:MM:SS";
  return time;
}

std::string usage_text(std::string_view command) {
  std::string text;
  for (const Usage& u : kUsages)
    if (command.empty() || u.command == command) text += (text.empty() ? "" : "\n       ") + std::string(u.text);
  // A name that matches no entry gets the full list; the recursion ends because the table is not
  // empty.
  return text.empty() ? usage_text({}) : text;
}

int usage(std::string_view command, const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "lbl: %s\n", problem.c_str());
  std::fprintf(stderr, "usage: %s\n", usage_text(command).c_str());
  // Status 2 keeps bad arguments apart from failed jobs, which return 1.
  return 2;
}

// Every argument is checked, so "-h" counts even when it stands as an option's value.
bool asks_for_help(const Args& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

}  // namespace lbl::tool
