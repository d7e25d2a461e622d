/*
 * Reads the platform and display variables to decide, before any QApplication exists, whether
 * windows can be shown, and turns a missing display into the one line a program prints. Local X
 * displays are checked through their socket in /tmp/.X11-unix. use_qt_translations swaps Qt's own
 * translation files whenever the language changes, and keeps the installed translators alive in a
 * static list.
 */
#include "dialogs/common/program_environment.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lbl {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as an empty string.
  return value ? value : "";
}

// A local X display (":0", ":1.0", "unix:0") names a socket in /tmp/.X11-unix;
// for other forms the connection itself will tell.
bool local_x_display_missing(const std::string& display) {
  // For ":1.0" the host is empty and the number is "1", so the socket checked is
  // /tmp/.X11-unix/X1. For "host:0" the host is not empty or "unix", and false is returned.
  std::string::size_type colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return false;
  std::string number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  // An empty number, or one with a non-digit, is left for the connection to judge.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  struct stat info {};
  return ::stat(("/tmp/.X11-unix/X" + number).c_str(), &info) != 0;
}

}  // namespace

std::optional<std::string> missing_display() {
  const std::string platform = environment("QT_QPA_PLATFORM");
  // Any platform other than xcb or wayland, such as offscreen, needs no display.
  if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland")) return std::nullopt;
  const std::string display = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  // A Wayland session counts as a display unless the platform forces xcb.
  if (!wayland.empty() && !platform.starts_with("xcb")) return std::nullopt;
  if (display.empty()) return "no display to show its windows on (DISPLAY is not set)";
  if (local_x_display_missing(display))
    return "no display to show its windows on (DISPLAY " + display + " is not there)";
  return std::nullopt;
}

std::string no_display_message(const std::string& program) {
  return program + ": " + missing_display().value_or("no display") +
         "; start it in a desktop session, or with xvfb-run";
}

bool require_display(const std::string& program) {
  if (display_available()) return true;
  std::fprintf(stderr, "%s\n", no_display_message(program).c_str());
  return false;
}

void use_qt_translations(int language_offset, int step) {
  // The static list keeps the installed translators alive, and every call first removes those of
  // the call before.
  static std::vector<std::unique_ptr<QTranslator>> loaded;
  // Without an application instance nothing is removed or installed.
  if (!QCoreApplication::instance()) return;
  for (const auto& translator : loaded) QCoreApplication::removeTranslator(translator.get());
  loaded.clear();
  // Offset 400 with step 400 gives 1 (English). Offset 400 with step 200 gives 2 (Simplified
  // Chinese). A step of 0 or less gives 0 (Traditional Chinese).
  const int language = step > 0 ? language_offset / step : 0;
  if (language == 1) return;  // English: Qt's own texts
  const QString locale = language == 0 ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto translator = std::make_unique<QTranslator>();
  // If loading or installing fails, the translator is dropped and Qt's English texts stay.
  if (translator->load(QStringLiteral("qtbase_") + locale, directory) &&
      QCoreApplication::installTranslator(translator.get()))
    loaded.push_back(std::move(translator));
}

}  // namespace lbl
