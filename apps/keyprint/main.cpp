// keyprint: prints a label with records typed into the record grid, and
// keeps its serial numbers in the label file.
//   keyprint LABEL [RECORDS]   (paths with blanks may come unquoted)
//   keyprint                   (the label is picked with the label-open dialog)

#include <QApplication>
#include <QFile>
#include <memory>

#include "apps/common/runner_app.h"
#include "apps/keyprint/start_screen.h"
#include "dialogs/common/program_environment.h"
#include "job/runner_startup.h"

int main(int argc, char** argv) {
  if (!lbl::prepare_runner_process("keyprint")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);
  // The start screen hides while the dialogs and the grid are shown: the
  // program ends when the start screen says so.
  app.setQuitOnLastWindowClosed(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  lbl::enter_suite_directory(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), args);
  auto model = std::make_unique<lbl::RunnerModel>();
  lbl::KeyprintStartScreen screen(args, *model);
  QObject::connect(
      &screen, &lbl::KeyprintStartScreen::done, &app, [&] { app.exit(screen.exit_code()); }, Qt::QueuedConnection);
  lbl::center_on_screen(screen);
  screen.show();
  return app.exec();
}
