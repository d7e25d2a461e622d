#include "dialogs/common/program_environment.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lbl {

namespace {

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool display_available() { return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::string no_display_message(const std::string& program) {
  return program +
         ": no display to show windows on (DISPLAY is not set); start it in a desktop session, or with "
         "xvfb-run";
}

bool require_display(const std::string& program) {
  if (display_available()) return true;
  std::fprintf(stderr, "%s\n", no_display_message(program).c_str());
  return false;
}

void use_qt_translations(int language_offset, int step) {
  static std::vector<std::unique_ptr<QTranslator>> loaded;
  if (!QCoreApplication::instance()) return;
  for (const auto& translator : loaded) QCoreApplication::removeTranslator(translator.get());
  loaded.clear();
  const int language = step > 0 ? language_offset / step : 0;
  if (language == 1) return;  // English: Qt's own texts
  const QString locale = language == 0 ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(QStringLiteral("qtbase_") + locale, directory) &&
      QCoreApplication::installTranslator(translator.get()))
    loaded.push_back(std::move(translator));
}

}  // namespace lbl
