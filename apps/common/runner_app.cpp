#include "apps/common/runner_app.h"

#include <sys/stat.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace lbl {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A local X display (":0", ":1.0", "unix:0") names a socket in /tmp/.X11-unix;
// for other forms the connection itself will tell.
bool local_x_display_missing(const std::string& display) {
  std::string::size_type colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return false;
  std::string number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  struct stat info {};
  return ::stat(("/tmp/.X11-unix/X" + number).c_str(), &info) != 0;
}

}  // namespace

std::optional<std::string> missing_display() {
  const std::string platform = environment("QT_QPA_PLATFORM");
  if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland")) return std::nullopt;
  const std::string display = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  if (!wayland.empty() && !platform.starts_with("xcb")) return std::nullopt;
  if (display.empty()) return "no display to show its windows on (DISPLAY is not set)";
  if (local_x_display_missing(display))
    return "no display to show its windows on (DISPLAY " + display + " is not there)";
  return std::nullopt;
}

bool prepare_runner_process(const char* program) {
  std::signal(SIGPIPE, SIG_IGN);
  if (std::optional<std::string> why = missing_display()) {
    std::fprintf(stderr, "%s: %s; start it in a desktop session, or with QT_QPA_PLATFORM=offscreen\n", program,
                 why->c_str());
    return false;
  }
  return true;
}

void center_on_screen(QWidget& window) {
  window.adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - window.rect().center());
}

QString failure_message(const StringTable& strings, const Failure& failure) {
  return strings.format(failure.message, QFile::decodeName(failure.argument.c_str())) +
         QString::fromStdString(failure.reason);
}

}  // namespace lbl
