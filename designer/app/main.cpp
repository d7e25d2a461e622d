// lbldesign: the label designer.
//   lbldesign LABEL   (opens the label at start)
//   lbldesign         (starts without a label)

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/design_frame.h"
#include "app/lblkit_binding.h"
#include "dialogs/common/program_environment.h"
#include "i18n/string_table.h"
#include "job/runner_startup.h"
#include "rasterlib/text/windows_font_table.h"

int main(int argc, char** argv) {
  if (!lbl::require_display("lbldesign")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);

  // One argument is the label to open; any other number opens none.
  std::vector<std::string> label(argv + 1, argv + argc);
  if (label.size() != 1) label.clear();
  const std::filesystem::path program_file_directory = QCoreApplication::applicationDirPath().toStdString();
  const std::filesystem::path suite = lbl::enter_suite_directory(program_file_directory, label);
  const int language = lbl::language_offset(suite / "vardel.doc");
  lbl::use_qt_translations(language);

  lbl::design::LblkitLibrary kit;
  QString problem;
  if (!kit.load(QString::fromStdString(program_file_directory.string()), &problem)) {
    std::fprintf(stderr, "lbldesign: the dialog library lblkit cannot be loaded (%s)\n", qPrintable(problem));
    // The program does not start; the user is told why.
    QMessageBox::critical(nullptr, QStringLiteral("lbldesign"),
                          QStringLiteral("Invalid module: lblkit\n\n%1").arg(problem));
    return 1;
  }

  static lbl::raster::WindowsFontTable fonts{};
  const std::filesystem::path font_list = suite / "myfont.fnt";
  if (lbl::raster::read_font_table(font_list, fonts) == 0) {
    kit.entry_points().GetFontInfo(font_list.string().c_str());
    lbl::raster::read_font_table(font_list, fonts);
  }

  lbl::design::DesignEnvironment environment;
  environment.program_directory = suite;
  environment.fonts = &fonts;
  lbl::design::DesignFrame frame(environment, kit.entry_points(), language);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    frame.setGeometry(available.x(), available.y(), available.width(), std::max(200, available.height() - 24));
  }
  frame.show();
  // The rest of the start-up runs once the frame is on the screen.
  QTimer::singleShot(0, &frame, [&] {
    frame.start_up(label.empty() ? std::nullopt : std::optional<std::filesystem::path>(label.front()));
  });
  return app.exec();
}
