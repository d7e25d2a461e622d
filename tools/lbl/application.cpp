#include "tools/lbl/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <memory>

namespace lbl::tool {

namespace {

int* stored_argc = nullptr;
char** stored_argv = nullptr;
std::unique_ptr<QCoreApplication> application;

void prepare_gui_environment() {
  // Without a display the GUI runs on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime directory; make the one it would fall back
  // to, so that it need not warn about it on every run.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    QByteArray runtime = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    if (mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", runtime);
  }
}

}  // namespace

ApplicationGuard::~ApplicationGuard() {
  application.reset();
  stored_argc = nullptr;
}

ApplicationGuard start_application(int& argc, char** argv, bool gui) {
  if (application) return {};
  stored_argc = &argc;
  stored_argv = argv;
  if (gui) {
    prepare_gui_environment();
    application = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  return {};
}

void use_gui_application() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !stored_argc) return;
  application.reset();
  prepare_gui_environment();
  application = std::make_unique<QGuiApplication>(*stored_argc, stored_argv);
}

}  // namespace lbl::tool
