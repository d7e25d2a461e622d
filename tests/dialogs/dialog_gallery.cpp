// Shows one window of the dialog library for a look at it, in the language
// of vardel.doc in the working directory (a suite directory):
//   dialog_gallery grid LABEL RECORDS   the record grid window with the records loaded
//   dialog_gallery runner LABEL N       the job runner window sending N copies of the label's record to /dev/null
//   dialog_gallery grid LABEL RECORDS find|save|hints   … with its panel open or its hints on
//   dialog_gallery open|fullview|saveas|delete|about
// Not a test: a developer's tool for checking layouts and texts.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include <QPushButton>
#include "dialogs/common/about_box.h"
#include "dialogs/common/hint_toggle.h"
#include "dialogs/files/delete_files_dialog.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/save_as_dialog.h"
#include "dialogs/grid/grid_print_jobs.h"
#include "dialogs/grid/record_grid_window.h"
#include "i18n/string_table.h"
#include "model/label_file.h"
#include "text/text_util.h"

using namespace lbl;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "dialog_gallery grid|runner|open|saveas|delete|about [LABEL RECORDS|N]\n");
    return 2;
  }
  const std::string what = argv[1];
  const std::filesystem::path suite = std::filesystem::current_path();
  const int language = language_offset(suite / "vardel.doc");
  StringTable strings = StringTable::load("lblkit");
  strings.set_offset(language);

  if (what == "fullview") {
    FileOpenDialog dialog(suite, QStringLiteral("Open"), QStringLiteral("*.*|*.*"), language);
    QTimer::singleShot(300, [&] {
      dialog.browser()->select_file(int(dialog.browser()->files().indexOf("sample.lei")));
      dialog.show_full_view();
    });
    return dialog.exec();
  }
  if (what == "open") {
    FileOpenDialog dialog(suite, QStringLiteral("Open"), QStringLiteral("*.lei|*.lei|*.bmp|*.bmp|*.*|*.*"), language);
    QTimer::singleShot(300,
                       [&] { dialog.browser()->select_file(int(dialog.browser()->files().indexOf("sample.lei"))); });
    return dialog.exec();
  }
  if (what == "saveas") {
    SaveAsDialog dialog(suite, QStringLiteral("Save data To File"), QStringLiteral("sample.dat"), strings.text(213),
                        language);
    return dialog.exec();
  }
  if (what == "delete") {
    DeleteFilesDialog dialog(suite, QStringLiteral("Delete"), QString(), language);
    QTimer::singleShot(300,
                       [&] { dialog.browser()->select_file(int(dialog.browser()->files().indexOf("sample.lei"))); });
    return dialog.exec();
  }
  if (what == "about") {
    AboutBox box(language, true, false);
    return box.exec();
  }
  if (argc < 4) return 2;
  auto label = std::make_unique<Label>();
  if (read_label_file(argv[2], suite / "vardel.doc", suite / "BP-PRINT.LST", *label) != kLabelRead) return 1;
  set_field(label->header.name, argv[2]);
  set_field(label->header.directory, suite.string());
  auto config = KeyedRecordFile::open(suite / "vardel.doc");
  RecordGrid grid(*label, grid_print_mode(*label, *config), record_delimiter(*config, label->header.delimiter));
  JobEnvironment environment;
  environment.ask_output_file = [](QWidget*, const std::filesystem::path&, int) {
    return std::optional<std::string>("/dev/null");
  };
  GridPrintContext context{*config, suite, language, environment, suite / "vardel.doc"};

  if (what == "grid") {
    grid.load(argv[3]);
    RecordGridWindow window(grid, context);
    window.setWindowTitle(QString::fromLocal8Bit(argv[2]));
    const std::string extra = argc > 4 ? argv[4] : "";
    window.hints()->set_hints_on(extra == "hints");
    window.show();
    if (extra == "find") window.button(RecordGridWindow::kFind)->click();
    if (extra == "save") window.button(RecordGridWindow::kSave)->click();
    return app.exec();
  }
  if (what == "runner") {
    const int copies = std::atoi(argv[3]);
    grid.set_edit_value(grid.quantity_cell(), "1");
    for (int i = 0; i < copies; ++i) grid.add();
    grid.select_row(0);
    print_rows(grid, context);
    return 0;
  }
  return 2;
}
