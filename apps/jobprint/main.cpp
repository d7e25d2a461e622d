// jobprint: prints one label file against one record file.
//   jobprint LABEL RECORDS    (paths with blanks may come unquoted)
//   jobprint                  (both paths from jobprint.cfg)

#include <QApplication>
#include <memory>

#include "apps/common/runner_app.h"
#include "apps/jobprint/handoff.h"
#include "apps/jobprint/start_window.h"
#include "dialogs/common/program_environment.h"

int main(int argc, char** argv) {
  if (!lbl::prepare_runner_process("jobprint")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  auto model = std::make_unique<lbl::RunnerModel>();
  lbl::StartWindow window;
  window.setWindowTitle(QStringLiteral(" "));
  lbl::center_on_screen(window);
  window.show();
  if (!window.run(args, *model)) return 1;
  std::optional<lbl::JobOutcome> outcome = lbl::hand_off_records(*model, lbl::JobEnvironment{}, &window);
  window.close();
  return outcome == lbl::JobOutcome::kCompleted ? 0 : 1;
}
