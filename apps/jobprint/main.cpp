// jobprint: prints one label file against one record file.
//   jobprint LABEL RECORDS    (paths with blanks may come unquoted)
//   jobprint                  (both paths from jobprint.cfg)

#include <QApplication>
#include <QScreen>
#include <csignal>
#include <memory>

#include "apps/jobprint/handoff.h"
#include "apps/jobprint/start_window.h"
#include "dialogs/common/program_environment.h"

int main(int argc, char** argv) {
  if (!lbl::require_display("jobprint")) return lbl::kNoDisplayExitStatus;
  std::signal(SIGPIPE, SIG_IGN);  // a vanished pipe reader is a write failure, not the end
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  auto model = std::make_unique<lbl::RunnerModel>();
  lbl::StartWindow window;
  window.setWindowTitle(QStringLiteral(" "));
  window.adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - window.rect().center());
  window.show();
  if (!window.run(args, *model)) return 1;
  std::optional<lbl::JobOutcome> outcome = lbl::hand_off_records(*model, lbl::JobEnvironment{}, &window);
  window.close();
  return outcome == lbl::JobOutcome::kCompleted ? 0 : 1;
}
