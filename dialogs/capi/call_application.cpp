#include "dialogs/capi/call_application.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "dialogs/common/program_environment.h"

namespace lbl {

namespace {
// QApplication keeps references to argc and argv for its lifetime.
int application_argc = 1;
char application_name[] = "lblkit";
char* application_argv[] = {application_name, nullptr};
}  // namespace

CallApplication::CallApplication(int language_offset) {
  // Without a display Qt would abort the caller: the call shows nothing
  // and returns as cancelled.
  if (!QCoreApplication::instance() && display_available()) {
    own_ = std::make_unique<QApplication>(application_argc, application_argv);
    if (std::getenv("LBLKIT_CLOSE_DIALOG")) arm_close_hook();
  }
  if (language_offset >= 0 && usable()) use_qt_translations(language_offset);
}

CallApplication::~CallApplication() = default;

bool CallApplication::usable() const { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void arm_close_hook() {
  const char* action = std::getenv("LBLKIT_CLOSE_DIALOG");
  if (!action) return;
  const bool accept = std::strcmp(action, "accept") == 0;
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, timer, [accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Closing as the close box does: windows whose Escape only ends a panel
    // close too.
    if (accept)
      dialog->accept();
    else
      dialog->close();
  });
  timer->start(100);
}

}  // namespace lbl
