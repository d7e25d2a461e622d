// keyprint: prints a label with records typed into the record grid, and
// keeps its serial numbers in the label file.
//   keyprint LABEL [RECORDS]   (paths with blanks may come unquoted)
//   keyprint                   (the label is picked with the label-open dialog)

#include <QApplication>
#include <memory>

#include "apps/common/runner_app.h"
#include "apps/keyprint/start_screen.h"
#include "dialogs/common/program_environment.h"

int main(int argc, char** argv) {
  if (!lbl::prepare_runner_process("keyprint")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);
  // The start screen hides while the dialogs and the grid are shown: the
  // program ends when the start screen says so.
  app.setQuitOnLastWindowClosed(false);
  auto model = std::make_unique<lbl::RunnerModel>();
  lbl::KeyprintStartScreen screen(std::vector<std::string>(argv + 1, argv + argc), *model);
  QObject::connect(
      &screen, &lbl::KeyprintStartScreen::done, &app, [&] { app.exit(screen.exit_code()); }, Qt::QueuedConnection);
  lbl::center_on_screen(screen);
  screen.show();
  return app.exec();
}
