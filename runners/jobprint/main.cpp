// jobprint: prints one label file against one record file.
//   jobprint LABEL RECORDS    (paths with blanks may come unquoted)
//   jobprint                  (both paths from jobprint.cfg)

#include <QApplication>
#include <QScreen>
#include <memory>

#include "start_window.h"

int main(int argc, char** argv) {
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
  // The records are printed by the hand-off to the record grid, which
  // follows here; until then a successful start-up ends the run.
  return 0;
}
