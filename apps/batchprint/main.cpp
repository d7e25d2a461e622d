// batchprint: prints one label for every line of a record file, or for one
// record line given on the command line; one copy at a time.
//   batchprint LABEL RECORDS [MINIMIZED]
//   batchprint LABEL '"RECORD LINE"'   (a record source that begins with a double quote)
//   batchprint                         (label and records from batchprint.cfg; a third line: minimized)

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "apps/batchprint/batch_window.h"
#include "apps/batchprint/single_instance.h"
#include "apps/common/runner_app.h"
#include "dialogs/common/program_environment.h"
#include "job/runner_startup.h"

int main(int argc, char** argv) {
  if (!lbl::prepare_runner_process("batchprint")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  lbl::SingleInstance instance(QStringLiteral("batchprint"));
  if (instance.tell_running_copy()) {
    std::fprintf(stderr, "batchprint: another copy is running; nothing was printed\n");
    return 1;
  }
  instance.listen();
  auto window = std::make_unique<lbl::BatchWindow>();
  QObject::connect(&instance, &lbl::SingleInstance::started_again, window.get(),
                   &lbl::BatchWindow::answer_second_start);
  QObject::connect(
      window.get(), &lbl::BatchWindow::finished, &app, [&app] { app.quit(); }, Qt::QueuedConnection);
  lbl::center_on_screen(*window);
  window->show();
  // The job starts once the window is on the screen.
  std::vector<std::string> args(argv + 1, argv + argc);
  lbl::enter_suite_directory(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), args);
  QTimer::singleShot(0, window.get(), [&] {
    if (!window->start(args)) app.exit(1);
  });
  if (app.exec() != 0) return 1;
  return window->outcome() == lbl::JobOutcome::kCompleted ? 0 : 1;
}
