// lbl: the suite's engine from the command line, for automation, scripts and tests.

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "tools/lbl/application.h"
#include "tools/lbl/commands.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const lbl::tool::Args& args, const std::filesystem::path& default_suite);
  // Renders text, so needs a QGuiApplication. A print job starts without
  // and raises it when it needs it.
  bool draws;
};

int config(const lbl::tool::Args& args, const std::filesystem::path&) { return lbl::tool::config_command(args); }

constexpr Command kCommands[] = {
    {"show", lbl::tool::show_command, false},
    {"compose", lbl::tool::compose_command, false},
    {"print", lbl::tool::print_command, false},
    {"render", lbl::tool::render_command, true},
    {"config", config, false},
};

const Command* find_command(std::string_view name) {
  for (const Command& command : kCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // A pipe whose reader went away is a write failure the job reports, not a
  // signal that ends the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--version") {
    std::printf("lbl %s\n", LABELSUITE_VERSION);
    return 0;
  }
  const Command* command = find_command(first);
  // Help goes to standard output and is no error.
  if (first == "help" || first == "--help" || first == "-h" ||
      (command && lbl::tool::asks_for_help(lbl::tool::Args(argv + 2, argv + argc)))) {
    std::printf("usage: %s\n", lbl::tool::usage_text(command ? command->name : "").c_str());
    return 0;
  }
  // Rendering draws text and needs a GUI application (printing renders what
  // the printer cannot draw, and raises it then).
  const lbl::tool::ApplicationGuard application = lbl::tool::start_application(argc, argv, command && command->draws);
  if (!command) return lbl::tool::usage("", first.empty() ? "" : "unknown command " + std::string(first));
  const lbl::tool::Args args(argv + 2, argv + argc);
  return command->run(args, QCoreApplication::applicationDirPath().toStdString());
}
