// Shows one window of the dialog library for a look at it, in the language
// of vardel.doc in the working directory (a suite directory):
//   dialog_gallery grid LABEL RECORDS   the record grid window with the records loaded
//   dialog_gallery runner LABEL N       the job runner window sending N copies of the label's record to /dev/null
//   dialog_gallery grid LABEL RECORDS find|save|hints   … with its panel open or its hints on
//   dialog_gallery open|fullview|saveas|delete|about
//   dialog_gallery format [driver|hints]  the label format dialog over sample.lei (or its driver model)
//   dialog_gallery picker                 the printer model picker
//   dialog_gallery print [reset|lan]      the print settings over sample.lei (the reset model, LOCAL LAN)
//   dialog_gallery serial                 the serial line settings of COM1
//   dialog_gallery fields [field|picture|line|single|multi|order|hints]
//                                         the field editor over a sample label, on a tab with a link chosen
//   dialog_gallery layout [off|hints|big] the label layout: 2 across, 3 down, group numbering in order 5
//                                         (off: numbering not offered; big: 20 across, 50 down)
//   dialog_gallery arrange                the arrange dialog at 200, 150
//   dialog_gallery line [N]               the line dialog for a thickness of N dots (3)
//   dialog_gallery text [windows|serial|date|hints]  the text object dialog over a sample text
//   dialog_gallery barcode [postal|serial|code128]   the barcode dialog over a sample EAN-13
//   dialog_gallery pdf417 [browse]        the PDF417 dialog over a symbol of sample-data.txt (its browse dialog)
//   dialog_gallery textblock              the text block dialog over sample-data.txt, centred, bold
// LBL_GALLERY_LANGUAGE=0|400|800 overrides the language; LBL_GALLERY_SHOT=FILE
// saves a picture of the window once it shows and ends the program.
// Not a test: a developer's tool for checking layouts and texts.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdlib>

#include "dialogs/common/about_box.h"
#include "dialogs/common/hint_toggle.h"
#include "dialogs/fields/field_editor_dialog.h"
#include "dialogs/files/delete_files_dialog.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/save_as_dialog.h"
#include "dialogs/grid/grid_print_jobs.h"
#include "dialogs/grid/record_grid_window.h"
#include "dialogs/label/label_format_dialog.h"
#include "dialogs/label/model_picker_dialog.h"
#include "dialogs/layout/arrange_dialog.h"
#include "dialogs/layout/line_thickness_dialog.h"
#include "dialogs/layout/sheet_layout_dialog.h"
#include "dialogs/object/barcode_dialog.h"
#include "dialogs/object/data_file_panel.h"
#include "dialogs/object/pdf417_dialog.h"
#include "dialogs/object/text_block_dialog.h"
#include "dialogs/object/text_dialog.h"
#include "dialogs/print/print_settings_dialog.h"
#include "dialogs/print/serial_settings_dialog.h"
#include "i18n/string_table.h"
#include "model/label_file.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/dialogs/fields/field_editor_sample.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

// With LBL_GALLERY_SHOT set: the window that shows is saved as a picture,
// then every window closes and the program ends.
void arrange_shot() {
  const char* shot = std::getenv("LBL_GALLERY_SHOT");
  if (!shot) return;
  const QString file = QString::fromLocal8Bit(shot);
  QTimer::singleShot(600, [file] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    if (!window) {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) window = top;
    }
    if (window) window->grab().save(file);
    QApplication::exit(0);
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->done(0);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "dialog_gallery grid|runner|open|saveas|delete|about [LABEL RECORDS|N]\n");
    return 2;
  }
  const std::string what = argv[1];
  const std::filesystem::path suite = std::filesystem::current_path();
  const char* language_override = std::getenv("LBL_GALLERY_LANGUAGE");
  const int language = language_override ? std::atoi(language_override) : language_offset(suite / "vardel.doc");
  arrange_shot();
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
  const std::string extra1 = argc > 2 ? argv[2] : "";
  if (what == "format") {
    auto label = std::make_unique<Label>();
    read_label_file(suite / "sample.lei", suite / "vardel.doc", suite / "BP-PRINT.LST", *label);
    set_field(label->header.name, "sample");
    if (extra1 == "driver") set_field(label->header.model, "WINDOWS DRIVER 203DPI");
    LabelFormatDialog dialog(suite, QStringLiteral("sample.lei"), label->header, language);
    if (extra1 == "hints") dialog.findChild<HintToggle*>()->set_hints_on(true);
    return dialog.run();
  }
  if (what == "picker") {
    ModelPickerDialog dialog(suite, language);
    return dialog.exec();
  }
  if (what == "print") {
    auto label = std::make_unique<Label>();
    read_label_file(suite / "sample.lei", suite / "vardel.doc", suite / "BP-PRINT.LST", *label);
    set_field(label->header.name, "sample.lei");
    set_field(label->header.directory, suite.string());
    if (extra1 == "reset") {
      set_field(label->header.model, "INTERMEC 3440");
      label->header.port = kPortCom1;
    }
    if (extra1 == "lan") label->header.port = kPortLocalLan;
    PrintSettingsDialog dialog(suite, QStringLiteral("sample.lei"), *label, language);
    return dialog.exec();
  }
  if (what == "serial") {
    // A scratch file: the suite directory keeps its own settings.
    SerialSettingsForm form(std::filesystem::temp_directory_path() / "gallery-com_port.set", 0);
    SerialSettingsDialog dialog(form, language);
    return dialog.exec();
  }
  if (what == "fields") {
    auto label = std::make_unique<Label>();
    uitest::fill_field_editor_sample(*label);
    FieldEditorDialog dialog(QStringLiteral("sample.lei"), label->objects, label->count, language);
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    if (extra1 == "picture") list->setCurrentCell(4, 2);
    if (extra1 == "line") list->setCurrentCell(3, 2);
    if (extra1 == "field") list->setCurrentCell(2, 2);
    if (extra1 == "hints") dialog.findChild<HintToggle*>()->set_hints_on(true);
    // The links are chosen once the dialog shows, as a user would.
    QTimer::singleShot(100, &dialog, [&] {
      if (extra1 == "single") {
        // A partial link of the note from the barcode, ready to be set.
        tabs->setCurrentIndex(1);
        emit list->cellDoubleClicked(7, 2);
        emit list->cellDoubleClicked(1, 2);
        dialog.findChild<QRadioButton*>(QStringLiteral("RadioGroup2_1"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit8"))->setSelection(1, 2);
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit9"))->setSelection(2, 2);
      }
      if (extra1 == "multi") {
        tabs->setCurrentIndex(2);
        emit list->cellDoubleClicked(6, 2);
        auto* items = dialog.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        emit items->itemClicked(items->item(1));
      }
      if (extra1 == "order") {
        tabs->setCurrentIndex(3);
        list->setCurrentCell(1, 2);
      }
    });
    return dialog.exec();
  }
  if (what == "layout") {
    SheetLayout layout{{1, 5, 2, 8, 3, 16}};
    if (extra1 == "big") layout = SheetLayout{{1, 0, 20, 0, 50, 0}};
    SheetLayoutDialog dialog(suite, layout, extra1 != "off", language);
    if (extra1 == "hints") dialog.findChild<HintToggle*>()->set_hints_on(true);
    return dialog.run();
  }
  if (what == "arrange") {
    ArrangeDialog dialog(200, 150, language);
    dialog.run();
    return 0;
  }
  if (what == "line") {
    LineThicknessDialog dialog(extra1.empty() ? 3 : std::atoi(extra1.c_str()), language);
    return dialog.run();
  }
  if (what == "text") {
    // The system's fonts as the designer's font table holds them.
    const auto font_list = std::filesystem::temp_directory_path() / "gallery-myfont.fnt";
    raster::write_font_list(font_list);
    auto fonts = std::make_unique<raster::WindowsFontTable>();
    raster::read_font_table(font_list, *fonts);
    LabelObject object{};
    object.link = kNoLink;
    object.kind = extra1 == "windows" ? 2 : 0;
    object.width = 24;
    object.height = 24;
    set_field(object.font_name, extra1 == "windows" ? "DejaVu Sans" : "3");
    set_field(object.value, qstring_to_big5(QString::fromUtf8("品名 A-0012")));
    if (extra1 == "serial") {
      object.serial_on = 1;
      object.serial_step = 1;
      object.window_start = 7;
      object.window_length = 4;
    }
    if (extra1 == "date") object.date_time = 1;
    TextDialog dialog(suite, QStringLiteral("Text"), object, fonts.get(), 0, language);
    if (extra1 == "hints") dialog.findChild<HintToggle*>()->set_hints_on(true);
    return dialog.exec();
  }
  if (what == "barcode") {
    LabelObject object{};
    object.link = kNoLink;
    object.kind = static_cast<int>(ObjectKind::Barcode);
    object.font = extra1 == "postal" ? 24 : extra1 == "code128" ? 19 : 6;
    object.width = 3;
    object.narrow = 1;
    object.height = 80;
    object.gap = 1;
    object.readable = 1;
    set_field(object.value, extra1 == "postal" ? "123456789" : extra1 == "code128" ? "AB1234" : "590123412345");
    if (extra1 == "serial") {
      object.serial_on = 1;
      object.serial_step = 1;
      object.window_start = 8;
      object.window_length = 4;
    }
    BarcodeDialog dialog(suite, QStringLiteral("Barcode"), object, 203, 0, language);
    return dialog.exec();
  }
  if (what == "pdf417") {
    LabelObject object{};
    object.link = kNoLink;
    object.kind = static_cast<int>(ObjectKind::Pdf417);
    object.font = 3;
    object.length = 2;
    object.width = 3;
    object.height = 9;
    object.gap = 4;
    object.narrow = 2;
    set_field(object.value, "sample-data.txt");
    Pdf417Dialog dialog(suite, QStringLiteral("PDF417"), object, language);
    if (extra1 == "browse") QTimer::singleShot(300, [&] { dialog.data_file()->browse_button()->click(); });
    return dialog.exec();
  }
  if (what == "textblock") {
    // The suite's font list, or one written for the look.
    auto fonts = std::make_unique<raster::WindowsFontTable>();
    std::filesystem::path list = suite / "myfont.fnt";
    if (!std::filesystem::exists(list)) {
      list = std::filesystem::temp_directory_path() / "gallery-myfont.fnt";
      raster::write_font_list(list);
    }
    raster::read_font_table(list, *fonts);
    LabelObject object{};
    object.link = kNoLink;
    object.kind = static_cast<int>(ObjectKind::TextBlock);
    object.width = 24;
    object.height = 32;
    object.bold = 1;
    object.centred = 1;
    object.line_spacing = 4;
    set_field(object.font_name, "Noto Sans CJK TC");
    set_field(object.value, "sample-data.txt");
    TextBlockDialog dialog(suite, QStringLiteral("Text block"), object, *fonts, language);
    return dialog.exec();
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
