/*
 * Process set-up, window placement and failure text shared by the print runners.
 */
#include "apps/common/runner_app.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <csignal>

#include "dialogs/common/program_environment.h"

namespace lbl {

bool prepare_runner_process(const char* program) {
  // With SIGPIPE ignored, a write to a closed pipe returns an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  return require_display(program);
}

void center_on_screen(QWidget& window) {
  window.adjustSize();
  // Without a primary screen the window is only resized, not moved.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

QString failure_message(const StringTable& strings, const Failure& failure) {
  // The reason is appended directly, with no separator, after the filled-in message.
  return strings.format(failure.message, QFile::decodeName(failure.argument.c_str())) +
         QString::fromStdString(failure.reason);
}

}  // namespace lbl
