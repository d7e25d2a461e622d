// lbl: the suite's engine from the command line, for automation, scripts and tests.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "tools/lbl/commands.h"

namespace lbl::tool {

int usage(const char* text) {
  std::fprintf(stderr, "usage: %s\n", text);
  return 2;
}

}  // namespace lbl::tool

int main(int argc, char** argv) {
  // Rendering draws text and needs a GUI application (printing renders what
  // the printer cannot draw); without a display it runs on the offscreen
  // platform.
  bool gui = argc > 1 && (std::string_view(argv[1]) == "render" || std::string_view(argv[1]) == "print");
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
  lbl::tool::Args args(argv + 1, argv + argc);
  const char* kUsage =
      "lbl show LABEL [--suite DIR] | lbl compose LABEL RECORDS [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR] | "
      "lbl print LABEL RECORDS [--out FILE | --port COM1|COM2|LPT1|LPT2 | --printer QUEUE] [--now …] [--suite DIR] | "
      "lbl render LABEL [RECORDS] --png FILE [--record N] [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR] | "
      "lbl config build SRC OUT | lbl config model-list SRC OUT | lbl config dump FILE";
  if (args.empty()) return lbl::tool::usage(kUsage);
  std::string command = args.front();
  args.erase(args.begin());
  std::filesystem::path suite = QCoreApplication::applicationDirPath().toStdString();
  if (command == "show") return lbl::tool::show_command(args, suite);
  if (command == "print") return lbl::tool::print_command(args, suite);
  if (command == "compose") return lbl::tool::compose_command(args, suite);
  if (command == "config") return lbl::tool::config_command(args);
  if (command == "render") return lbl::tool::render_command(args, suite);
  return lbl::tool::usage(kUsage);
}
