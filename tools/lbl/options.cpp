#include "tools/lbl/options.h"

#include <cstdio>

namespace lbl::tool {

namespace {

struct Usage {
  std::string_view command;
  std::string_view text;
};

constexpr Usage kUsages[] = {
    {"show", "lbl show LABEL [--suite DIR]"},
    {"compose", "lbl compose LABEL RECORDS [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"print",
     "lbl print LABEL RECORDS [--out FILE | --port COM1|COM2|LPT1|LPT2 | --printer QUEUE] "
     "[--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"render", "lbl render LABEL [RECORDS] --png FILE [--record N] [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR]"},
    {"config", "lbl config build SRC OUT | lbl config model-list SRC OUT | lbl config dump FILE"},
    {"",
     "lbl show LABEL [--suite DIR] | lbl compose LABEL RECORDS [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR] | "
     "lbl print LABEL RECORDS [--out FILE | --port COM1|COM2|LPT1|LPT2 | --printer QUEUE] [--now …] [--suite DIR] | "
     "lbl render LABEL [RECORDS] --png FILE [--record N] [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR] | "
     "lbl config build SRC OUT | lbl config model-list SRC OUT | lbl config dump FILE"},
};

}  // namespace

std::optional<CommandLine> CommandLine::parse(const Args& args, std::initializer_list<std::string_view> value_options) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!a.starts_with("--")) {
      line.positional.push_back(a);
      continue;
    }
    const std::string_view name = std::string_view(a).substr(2);
    bool known = false;
    for (std::string_view option : value_options) known = known || option == name;
    if (!known || i + 1 >= args.size()) return std::nullopt;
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

std::optional<LocalTime> CommandLine::now() const {
  auto it = values.find("now");
  if (it == values.end()) return system_local_time();
  return parse_iso_time(it->second);
}

std::string_view usage_text(std::string_view command) {
  for (const Usage& u : kUsages)
    if (u.command == command) return u.text;
  return kUsages[std::size(kUsages) - 1].text;
}

int usage(std::string_view command) {
  const std::string_view text = usage_text(command);
  std::fprintf(stderr, "usage: %.*s\n", static_cast<int>(text.size()), text.data());
  return 2;
}

}  // namespace lbl::tool
