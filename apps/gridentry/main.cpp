// gridentry: prepares the records of many labels of one label file and
// hands them to jobprint.
//   gridentry          the label named in gridentry.ini, if any
//   gridentry LABEL    that label

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "apps/common/suite_directory.h"
#include "apps/gridentry/entry_environment.h"
#include "apps/gridentry/main_window.h"
#include "dialogs/common/about_box.h"
#include "dialogs/common/program_environment.h"

int main(int argc, char** argv) {
  if (!lbl::require_display("gridentry")) return lbl::kNoDisplayExitStatus;
  QApplication app(argc, argv);
  // A label named on the command line is found from where the program was started.
  const QString label = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();

  lbl::entry::EntryEnvironment environment;
  environment.program_directory = lbl::enter_program_directory();
  environment.strings = lbl::StringTable::load(QStringLiteral("gridentry"));
  const int offset = lbl::language_offset(environment.program_directory / "vardel.doc", 200);
  environment.set_offset(offset);
  lbl::use_qt_translations(offset, 200);
  environment.choose_file = [&environment](QWidget* parent, lbl::entry::FileQuestion question) {
    return lbl::entry::choose_file_with_dialogs(environment, parent, question);
  };

  lbl::entry::MainWindow window(environment);
  window.show();
  auto* about = new lbl::AboutBox(environment.dialog_offset, true, false, &window);
  about->setAttribute(Qt::WA_DeleteOnClose);
  about->show();
  if (!label.isEmpty())
    window.load_label(label);
  else
    window.load_start_file();
  return app.exec();
}
