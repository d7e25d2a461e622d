// gridentry's windows driven as a user would: the main window loading
// labels, the entry form typing, picking and printing, the holding grid
// browsing, editing, marking, moving, finding, sorting, saving, loading and
// printing, and the start without a display.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "apps/gridentry/entry_form.h"
#include "apps/gridentry/find_window.h"
#include "apps/gridentry/holding_grid_model.h"
#include "apps/gridentry/holding_grid_window.h"
#include "apps/gridentry/main_window.h"
#include "apps/gridentry/picture_area.h"
#include "apps/gridentry/sort_window.h"
#include "entry/entry_string_ids.h"
#include "model/label_file.h"
#include "text/big5.h"

using namespace lbl;
using namespace lbl::entry;
namespace fs = std::filesystem;

namespace {

// The file is written in binary mode and truncated, so "\r\n" and non-ASCII bytes reach the disk
// exactly as given and earlier contents are dropped.
void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole file is read back as raw bytes so it can be compared byte for byte with an expected
// string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The editor open over a value cell of the entry form.
template <typename Editor>
Editor* editor_at(QTableWidget* table, int row) {
  // This returns null when column 1 of that row has no editor or has an editor of another type,
  // because qobject_cast yields null on a type mismatch.
  return qobject_cast<Editor*>(table->indexWidget(table->model()->index(row, 1)));
}

// Records one launch request from the environment in place of starting a program.
struct Launch {
  QString program;
  QStringList arguments;
  QString directory;
};

}  // namespace

class GridEntryWindowTest : public QObject {
  Q_OBJECT

 private:
  // The temporary directory is the program directory for every test; labels, option files and
  // print files are written there.
  QTemporaryDir dir_;
  fs::path program_directory_;
  EntryEnvironment environment_;
  QStringList warnings_;
  std::vector<Launch> launches_;
  // A queue of answers for the file dialog, taken from the front. An empty queue answers
  // std::nullopt.
  std::vector<std::optional<QString>> chosen_files_;
  // Runs in place of showing a modal dialog, so a test can drive the dialog while it is open and
  // then let the call return.
  std::function<void(QDialog&)> on_modal_;

  fs::path path(const std::string& name) const { return program_directory_ / name; }
  QString label_path() const { return QString::fromStdString(path("sample.lei").string()); }

  // Settings text, when given, is written as sample.tle beside the label for this one load and
  // then removed. Later samples therefore load without it, and a failed load aborts the whole run.
  EntryLabel sample(const std::string& settings = {}) {
    if (!settings.empty()) write_file(path("sample.tle"), settings);
    Result<EntryLabel> loaded = load_entry_label(path("sample.lei").string(), program_directory_);
    fs::remove(path("sample.tle"));
    if (!loaded) qFatal("the sample label cannot be read");
    return std::move(*loaded);
  }

 private slots:
  // SUITE_DIR is a build-time macro pointing at the suite files copied here.
  void initTestCase() {
    program_directory_ = dir_.path().toStdString();
    for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei"})
      fs::copy_file(fs::path(SUITE_DIR) / name, program_directory_ / name);
    // The label's preview, as the designer saves it beside the label.
    QImage preview(120, 80, QImage::Format_RGB32);
    preview.fill(Qt::white);
    preview.save(QString::fromStdString(path("sample.umx").string()), "BMP");
    environment_.program_directory = program_directory_;
    environment_.strings = StringTable::load("gridentry");
    environment_.set_offset(200);  // English
    environment_.warn = [this](QWidget*, const QString&, const QString& text) { warnings_ << text; };
    // Every launch reports success, so the code under test continues as if jobprint had started.
    environment_.launch = [this](const QString& program, const QStringList& arguments, const QString& directory) {
      launches_.push_back({program, arguments, directory});
      return true;
    };
    environment_.choose_file = [this](QWidget*, FileQuestion) -> std::optional<QString> {
      if (chosen_files_.empty()) return std::nullopt;
      auto file = chosen_files_.front();
      chosen_files_.erase(chosen_files_.begin());
      return file;
    };
    environment_.show_modal = [this](QDialog& window) {
      if (on_modal_) on_modal_(window);
    };
  }

  // Runs before each test, so warnings, launches, queued files and modal handlers never carry over
  // between tests.
  void init() {
    warnings_.clear();
    launches_.clear();
    chosen_files_.clear();
    on_modal_ = nullptr;
  }

  // Each string number below 230 must also exist at +200 and +400. For example, 5 needs 205 and
  // 405. The numbers are sorted, so the loop can stop at the first one of 230 or more. A total
  // divisible by three fits three equal language sets.
  void stringTableIsCompleteInEveryLanguage() {
    StringTable table = StringTable::load("gridentry");
    QList<int> numbers = table.all().keys();
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
      if (n >= 230) break;
      QVERIFY2(table.all().contains(n + 200) && table.all().contains(n + 400), qPrintable(QString::number(n)));
    }
    QCOMPARE(table.all().size() % 3, 0);
  }

  void mainWindowLoadsALabel() {
    MainWindow window(environment_);
    QVERIFY(window.load_label(label_path()));
    QCOMPARE(window.field_list()->count(), 2);
    QCOMPARE(window.field_list()->item(0)->text(), QString::fromUtf8("<01>品名"));
    QCOMPARE(window.field_list()->item(1)->text(), QString::fromUtf8("<02>條碼"));
    QCOMPARE(window.path_status()->text(), QStringLiteral("Current file: ") + label_path());
    QVERIFY(!window.preview()->pixmap().isNull());
    QVERIFY(warnings_.isEmpty());
  }

  void mainWindowRefusesLabelsItCannotUse() {
    MainWindow window(environment_);
    window.open_entry_form();
    // QList::value returns an empty string when no warning was recorded, so a missing warning
    // fails the comparison instead of reading past the list.
    QCOMPARE(warnings_.value(0).left(26), QStringLiteral("No suitable label has been"));
    // A label whose only input is fixed data has no input fields.
    auto label = std::make_unique<Label>();
    read_label_file(path("sample.lei"), path("vardel.doc"), path("BP-PRINT.LST"), *label);
    // Every object is turned into fixed data, then the label is written back out as fixed.lei.
    for (int i = 0; i < label->count; ++i) label->objects[i].data_kind = static_cast<int>(DataKind::Fixed);
    write_file(path("fixed.lei"), label_file_text(label->header, label->layout, label->objects, label->count));
    QVERIFY(!window.load_label(QString::fromStdString(path("fixed.lei").string())));
    QVERIFY2(warnings_.value(1).contains("has no input fields"), qPrintable(warnings_.value(1)));
    QVERIFY(!window.load_label(QString::fromStdString(path("missing.lei").string())));
    QVERIFY(warnings_.value(2).contains("cannot be opened"));
    QVERIFY(window.label() == nullptr);
  }

  void mainWindowStartsFromGridentryIni() {
    // Only the first line of gridentry.ini names the label; the second line must not disturb the
    // start.
    write_file(path("gridentry.ini"), path("sample.lei").string() + "\r\nignored\r\n");
    MainWindow window(environment_);
    window.load_start_file();
    QVERIFY(window.label() != nullptr);
    fs::remove(path("gridentry.ini"));
  }

  void entryFormTypesStoresAndPrints() {
    EntryLabel label = sample("Item;0;1;6;\r\n");
    HoldingGrid grid(label.data_columns());
    EntryForm form(environment_, label, grid);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The rows are two fields, the "Labels to print" row, and a further row when the label has a
    // serial. For example, a serial label gives 2 + 2 = 4 rows.
    const int rows = 2 + (label.serial ? 2 : 1);
    QCOMPARE(form.table()->rowCount(), rows);
    QCOMPARE(form.table()->item(0, 0)->text(), QStringLiteral("Item"));
    QCOMPARE(form.table()->item(2, 0)->text(), QStringLiteral("Labels to print"));
    QCOMPARE(form.table()->item(1, 1)->text(), QStringLiteral("ABC-12345"));
    QCOMPARE(form.table()->item(2, 1)->text(), QStringLiteral("1"));

    // Typing into the first value cell; ";" is refused as it is typed.
    form.table()->setCurrentCell(0, 1);
    auto* edit = editor_at<QLineEdit>(form.table(), 0);
    QVERIFY(edit);
    edit->selectAll();
    // The ";" keystroke is refused, so typing "Bo;x" leaves "Box".
    QTest::keyClicks(edit, "Bo;x");
    QCOMPARE(form.table()->item(0, 1)->text(), QStringLiteral("Box"));
    form.set_value(2, "3");

    // Each store appends the form's current values as a new record and keeps them in the form.
    // Changing only row 0 before the second store therefore gives a second record with the same
    // code and quantity.
    form.store();
    form.set_value(0, "Lid");
    form.store();
    QCOMPARE(grid.record_count(), 2);
    QVERIFY(grid.row(0).cells[0] == "Box");
    QVERIFY(grid.row(0).cells[2] == "3");

    // Printing uses the form's current values ("Lid", not the stored "Box"). It writes them to
    // aa.txt and asks for jobprint in the program directory, with the label path and aa.txt as
    // arguments. The expected file shows "Lid" padded to six characters.
    form.print_now();
    QCOMPARE(launches_.size(), 1u);
    const QString directory = QString::fromStdString(program_directory_.string());
    QCOMPARE(launches_[0].program, directory + "/jobprint");
    QCOMPARE(launches_[0].arguments, QStringList({label_path(), "aa.txt"}));
    QCOMPARE(launches_[0].directory, directory);
    const std::string expected = label.serial ? "Lid   ;ABC-12345;3;1;\r\n" : "Lid   ;ABC-12345;3;\r\n";
    QVERIFY(read_file(path("aa.txt")) == expected);
  }

  void entryFormPicksChoicesAndPictures() {
    // Field 1 chosen by index with a picture, field 2 typed or chosen.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QVERIFY(picture.save(QString::fromStdString(path("red.bmp").string()), "BMP"));
    // Index 01 names red.bmp, which exists; 02 names blue.bmp, which was never written, so
    // choosing 02 shows no picture.
    write_file(path("items.inx"), "01;red.bmp;x\r\n02;blue.bmp\r\n");
    write_file(path("codes.inx"), "ABC\r\nABD\r\n");
    EntryLabel label = sample("Item;4;0;0;items.inx\r\nCode;1;0;0;codes.inx\r\n");
    HoldingGrid grid(label.data_columns());
    EntryForm form(environment_, label, grid);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.table()->item(0, 1)->text(), QStringLiteral("01"));

    form.table()->setCurrentCell(0, 1);
    auto* index_box = editor_at<QComboBox>(form.table(), 0);
    QVERIFY(index_box);
    QVERIFY(!index_box->isEditable());
    QCOMPARE(index_box->count(), 2);
    // The signal is emitted directly, as if the user picked the entry from the list.
    emit index_box->textActivated("01");
    QCOMPARE(form.picture()->shown_file(), QStringLiteral("red.bmp"));
    QVERIFY(!form.picture()->pixmap().isNull());
    emit index_box->textActivated("02");
    QVERIFY(form.picture()->shown_file().isEmpty());

    // Mode 1: "AB*" takes the first choice beginning with AB; a new text joins the option file.
    form.table()->setCurrentCell(1, 1);
    auto* code_box = editor_at<QComboBox>(form.table(), 1);
    QVERIFY(code_box && code_box->isEditable());
    code_box->setEditText("AB*");
    // Moving the current cell away closes the editor and commits its text.
    form.table()->setCurrentCell(0, 0);
    QCOMPARE(form.table()->item(1, 1)->text(), QStringLiteral("ABC"));
    form.table()->setCurrentCell(1, 1);
    code_box = editor_at<QComboBox>(form.table(), 1);
    // Trailing spaces are dropped, and the new text is appended to codes.inx as a new CRLF line.
    code_box->setEditText("XYZ  ");
    form.table()->setCurrentCell(0, 0);
    QCOMPARE(form.table()->item(1, 1)->text(), QStringLiteral("XYZ"));
    QVERIFY(read_file(path("codes.inx")) == "ABC\r\nABD\r\nXYZ\r\n");

    form.set_value(0, "01");
    form.print_now();
    // For the index field the print file carries the picture file name chosen by "01", not the
    // index itself.
    QVERIFY(read_file(path("aa.txt")).starts_with("red.bmp;XYZ;1;"));
    QVERIFY(warnings_.isEmpty());
  }

  void entryFormWarnsAboutOptionFilesItCannotUse() {
    write_file(path("latin.inx"), "caf\xE9\r\n");
    // none.inx does not exist. Opening that field's editor only warns and leaves no editor in the
    // cell.
    EntryLabel label = sample("Item;2;0;0;none.inx\r\nCode;2;0;0;latin.inx\r\n");
    HoldingGrid grid(label.data_columns());
    EntryForm form(environment_, label, grid);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.table()->setCurrentCell(0, 1);
    QCOMPARE(warnings_.value(0), QStringLiteral("No matching data !!\n\nPlease set it again!!\n\nPlease check!!\n"));
    QVERIFY(!form.table()->indexWidget(form.table()->model()->index(0, 1)));
    form.table()->setCurrentCell(1, 1);
    QVERIFY2(warnings_.value(1).contains("is not a Big5 text file"), qPrintable(warnings_.value(1)));
    // The form stays usable: the quantity is typed.
    form.table()->setCurrentCell(2, 1);
    QVERIFY(editor_at<QLineEdit>(form.table(), 2));
  }

  void holdingGridBrowsesMarksMovesAndPrints() {
    EntryLabel label = sample();
    HoldingGrid grid(label.data_columns());
    for (const char* name : {"c", "a", "b"}) grid.append({name, "X", "1", "1"});
    HoldingGridWindow window(environment_, label, grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The status shows the total record count and the 1-based current row.
    QCOMPARE(window.record_status(), QStringLiteral("Records: 3 / 1"));
    QVERIFY(!window.button(HoldingGridWindow::kMoveUp)->isEnabled());
    QVERIFY(window.button(HoldingGridWindow::kMoveDown)->isEnabled());
    QVERIFY(!window.button(HoldingGridWindow::kRestore)->isEnabled());

    window.button(HoldingGridWindow::kLast)->click();
    QCOMPARE(window.current_row(), 2);
    QVERIFY(!window.button(HoldingGridWindow::kMoveDown)->isEnabled());
    // Moving the last row ("b") to the top gives the order b, c, a, and the current row follows it
    // to 0.
    window.button(HoldingGridWindow::kMoveTop)->click();
    QVERIFY(grid.row(0).cells[0] == "b");
    QCOMPARE(window.current_row(), 0);

    window.button(HoldingGridWindow::kPrint)->click();
    QVERIFY(warnings_.value(0).startsWith("No record is marked"));
    QVERIFY(launches_.empty());

    // Double click marks; "Mark" marks the selected rows.
    window.select_rows(2, 2);
    emit window.view()->doubleClicked(window.model()->index(2, 1));
    QVERIFY(grid.row(2).marked);
    QCOMPARE(window.model()->index(2, 0).data().toString(), QStringLiteral("v"));
    window.select_rows(0, 0);
    window.button(HoldingGridWindow::kMark)->click();
    // Marked records print in grid order: row 0 "b" (marked with Mark) and row 2 "a" (marked by
    // double click).
    window.button(HoldingGridWindow::kPrint)->click();
    QCOMPARE(launches_.size(), 1u);
    QCOMPARE(launches_[0].program, QString::fromStdString(program_directory_.string()) + "/jobprint");
    QCOMPARE(launches_[0].arguments.value(1), QStringLiteral("aa.txt"));
    const std::string tail = label.serial ? ";X;1;1;\r\n" : ";X;1;\r\n";
    QVERIFY(read_file(path("aa.txt")) == "b" + tail + "a" + tail);

    // Keeping only the marked records drops "c", leaving 2, and Restore becomes available. Restore
    // brings back all 3. With nothing marked, Keep marked only warns.
    window.button(HoldingGridWindow::kKeepMarked)->click();
    QCOMPARE(grid.record_count(), 2);
    QVERIFY(window.button(HoldingGridWindow::kRestore)->isEnabled());
    window.button(HoldingGridWindow::kRestore)->click();
    QCOMPARE(grid.record_count(), 3);
    window.button(HoldingGridWindow::kUnmarkAll)->click();
    window.button(HoldingGridWindow::kKeepMarked)->click();
    QVERIFY(warnings_.value(1).startsWith("No record is marked"));
  }

  void holdingGridEditsAndDeletes() {
    EntryLabel label = sample();
    HoldingGrid grid(label.data_columns());
    grid.append({"only", "X", "1", "1"});
    HoldingGridWindow window(environment_, label, grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.button(HoldingGridWindow::kModify)->click();
    QVERIFY(window.editing());
    QVERIFY(!window.button(HoldingGridWindow::kDelete)->isEnabled());
    QVERIFY(window.button(HoldingGridWindow::kEndModify)->isEnabled());
    // The cell editor is found by its object name "CellEdit".
    auto* edit = window.view()->findChild<QLineEdit*>("CellEdit");
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "new");
    window.button(HoldingGridWindow::kEndModify)->click();
    QVERIFY(!window.editing());
    QVERIFY(grid.row(0).cells[0] == "new");
    QVERIFY(window.button(HoldingGridWindow::kDelete)->isEnabled());

    // Deleting the last record leaves one blank model row, an empty record status and Modify
    // disabled, while Load stays available.
    window.button(HoldingGridWindow::kDelete)->click();
    QCOMPARE(grid.record_count(), 0);
    QCOMPARE(window.model()->rowCount(), 1);
    QVERIFY(window.record_status().isEmpty());
    QVERIFY(!window.button(HoldingGridWindow::kModify)->isEnabled());
    QVERIFY(window.button(HoldingGridWindow::kLoad)->isEnabled());
  }

  void holdingGridFindsAndSorts() {
    EntryLabel label = sample();
    HoldingGrid grid(label.data_columns());
    for (const char* code : {"123", "12", "7"}) grid.append({"n", code, "1", "1"});
    HoldingGridWindow window(environment_, label, grid);

    // "12" finds row 1 and not row 0's "123", and later "1" finds nothing, so the search matches
    // the whole cell. Start stays disabled until text is entered.
    on_modal_ = [](QDialog& dialog) {
      auto& find = dynamic_cast<FindWindow&>(dialog);
      QVERIFY(!find.start_button()->isEnabled());
      find.field_box()->setCurrentIndex(1);
      find.text_box()->setText("12");
      QVERIFY(find.start_button()->isEnabled());
      find.start_button()->click();
    };
    window.find();
    QCOMPARE(window.current_row(), 1);

    on_modal_ = [this](QDialog& dialog) {
      auto& find = dynamic_cast<FindWindow&>(dialog);
      find.field_box()->setCurrentIndex(1);
      find.text_box()->setText("1");
      find.start_button()->click();
      QCOMPARE(warnings_.size(), 1);
      QVERIFY(!find.found_row());
    };
    window.find();
    QCOMPARE(window.current_row(), 1);

    // Sorting column 1 gives 12, 123, 7, which is text order rather than numeric order.
    on_modal_ = [](QDialog& dialog) {
      auto& sort = dynamic_cast<SortWindow&>(dialog);
      QVERIFY(!sort.start_button()->isEnabled());
      sort.field_list()->setCurrentRow(1);
      sort.start_button()->click();
    };
    window.sort();
    QVERIFY(grid.row(0).cells[1] == "12");
    QVERIFY(grid.row(1).cells[1] == "123");
    QVERIFY(grid.row(2).cells[1] == "7");
  }

  void holdingGridSavesAndLoads() {
    EntryLabel label = sample();
    const int columns = label.data_columns();
    HoldingGrid grid(columns);
    grid.append({"a", "1", "2", "3"});
    grid.append({"b", "", "5", "6"});
    HoldingGridWindow window(environment_, label, grid);
    const QString saved = QString::fromStdString(path("records.txt").string());
    chosen_files_ = {saved};
    window.save_records();
    const std::string bytes = read_file(path("records.txt"));
    // An empty cell is saved as nothing between two semicolons. With three data columns the fourth
    // appended value does not appear in the file.
    QVERIFY(bytes == (columns == 4 ? "a;1;2;3;\r\nb;;5;6;\r\n" : "a;1;2;\r\nb;;5;\r\n"));

    HoldingGrid loaded_grid(columns);
    HoldingGridWindow loaded(environment_, label, loaded_grid);
    chosen_files_ = {saved};
    loaded.load_records();
    QCOMPARE(loaded_grid.record_count(), 2);
    QCOMPARE(loaded.file_status(), QStringLiteral("File in use: records.txt"));
    chosen_files_ = {QString::fromStdString(path("again.txt").string())};
    loaded.save_records();
    QVERIFY(read_file(path("again.txt")) == bytes);

    // wide.txt has one more field than the label's columns and empty.txt has none. The two queued
    // files are used by the two loads in turn, both are refused, and the grid keeps its 2 records.
    write_file(path("wide.txt"), std::string(static_cast<std::size_t>(columns + 1), ';') + "\r\n");
    write_file(path("empty.txt"), "");
    chosen_files_ = {QString::fromStdString(path("wide.txt").string()),
                     QString::fromStdString(path("empty.txt").string())};
    loaded.load_records();
    loaded.load_records();
    QVERIFY(warnings_.value(0).startsWith("The records of this file do not match"));
    QVERIFY(warnings_.value(1).startsWith("This file is empty"));
    QCOMPARE(loaded_grid.record_count(), 2);
  }

  void holdingGridHoldsAHundredThousandRecords() {
    EntryLabel label = sample();
    const int columns = label.data_columns();
    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
      // Row i gets the name item(99999 - i). For example, i = 0 gives "item99999;0;1;", so sorting
      // by name must bring item0 from the last row to the top.
      bytes += "item" + std::to_string(99999 - i) + ";" + std::to_string(i) + ";1;";
      if (columns == 4) bytes += "1;";
      bytes += "\r\n";
    }
    write_file(path("many.txt"), bytes);
    HoldingGrid grid(columns);
    HoldingGridWindow window(environment_, label, grid);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chosen_files_ = {QString::fromStdString(path("many.txt").string())};
    window.load_records();
    QCOMPARE(window.model()->rowCount(), 100000);
    window.button(HoldingGridWindow::kLast)->click();
    QCOMPARE(window.record_status(), QStringLiteral("Records: 100000 / 100000"));
    on_modal_ = [](QDialog& dialog) {
      auto& sort = dynamic_cast<SortWindow&>(dialog);
      sort.field_list()->setCurrentRow(0);
      sort.start_button()->click();
    };
    window.sort();
    QVERIFY(grid.row(0).cells[0] == "item0");
  }

  void entryFormOpensTheHoldingGrid() {
    EntryLabel label = sample();
    HoldingGrid grid(label.data_columns());
    EntryForm form(environment_, label, grid);
    form.show();
    form.store();
    bool shown = false;
    // While the holding grid is shown the form is hidden. The grid holds the single stored record,
    // and the form is shown again when the dialog returns.
    on_modal_ = [&](QDialog& dialog) {
      shown = true;
      QVERIFY(!form.isVisible());
      QCOMPARE(dynamic_cast<HoldingGridWindow&>(dialog).model()->rowCount(), 1);
    };
    form.holding_button()->click();
    QVERIFY(shown);
    QVERIFY(form.isVisible());
  }

  void startsWithoutADisplayOnlyToSaySo() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, gridentry must exit nonzero within 20 s. It must write
    // exactly one line to stderr. GRIDENTRY is a build-time macro with the program path.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(GRIDENTRY, {});
    QVERIFY(process.waitForFinished(20000));
    QVERIFY(process.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(said.count('\n'), 1);
    QVERIFY(said.startsWith("gridentry: no display"));
  }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included below.
// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(GridEntryWindowTest)
#include "gridentry_window_test.moc"
