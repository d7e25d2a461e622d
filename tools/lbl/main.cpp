// lbl: the suite's engine from the command line, for automation, scripts and tests.

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "tools/lbl/commands.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const lbl::tool::Args& args, const std::filesystem::path& default_suite);
  bool draws;  // renders text, so needs a QGuiApplication
};

int config(const lbl::tool::Args& args, const std::filesystem::path&) { return lbl::tool::config_command(args); }

constexpr Command kCommands[] = {
    {"show", lbl::tool::show_command, false},
    {"compose", lbl::tool::compose_command, false},
    {"print", lbl::tool::print_command, true},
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
  // the printer cannot draw); without a display it runs on the offscreen
  // platform.
  const bool gui = command && command->draws;
  if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime directory; make the one it would fall back
  // to, so that it need not warn about it on every run.
  if (gui && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    QByteArray runtime = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    if (mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", runtime);
  }
  std::unique_ptr<QCoreApplication> app =
      gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  if (!command) return lbl::tool::usage("", first.empty() ? "" : "unknown command " + std::string(first));
  const lbl::tool::Args args(argv + 2, argv + argc);
  return command->run(args, QCoreApplication::applicationDirPath().toStdString());
}
