// lbl: the suite's engine from the command line, for automation, scripts and tests.

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>

#include "commands.h"

namespace lbl::tool {

int usage(const char* text) {
  std::fprintf(stderr, "usage: %s\n", text);
  return 2;
}

}  // namespace lbl::tool

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  lbl::tool::Args args(argv + 1, argv + argc);
  const char* kUsage =
      "lbl show LABEL [--suite DIR] | lbl compose LABEL RECORDS [--now YYYY-MM-DDTHH:MM:SS] [--suite DIR] | "
      "lbl config build SRC OUT | lbl config model-list SRC OUT | "
      "lbl config dump FILE";
  if (args.empty()) return lbl::tool::usage(kUsage);
  std::string command = args.front();
  args.erase(args.begin());
  std::filesystem::path suite = QCoreApplication::applicationDirPath().toStdString();
  if (command == "show") return lbl::tool::show_command(args, suite);
  if (command == "print") return lbl::tool::print_command(args, suite);
  if (command == "compose") return lbl::tool::compose_command(args, suite);
  if (command == "config") return lbl::tool::config_command(args);
  return lbl::tool::usage(kUsage);
}
