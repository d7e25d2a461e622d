// aliasprint and linkprint driven as a user would, over a copy of the
// suite's sample (label, job files, SQLite database and alias): unattended
// printing, the main window, the database settings and the record window.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "apps/database/data_form.h"
#include "apps/database/data_link_form.h"
#include "apps/database/exec_form.h"
#include "apps/database/front_end_strings.h"
#include "apps/database/main_form.h"
#include "apps/database/program_errors.h"
#include "apps/database/run_form.h"
#include "apps/database/search_form.h"
#include "apps/database/sort_form.h"
#include "apps/database/unattended_print.h"
#include "config/keyed_record_file.h"
#include "text/big5.h"

using namespace lbl;
using namespace lbl::database;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. If the file cannot be opened, the stream yields nothing and
// the result is an empty string, so a comparison with expected contents fails rather than
// throwing.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates and writes in binary mode, so the "\r\n" line ends in job and alias files reach the
// disk exactly as given.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Record and job files hold text in Big5, so expected bytes are built by converting the UTF-8
// literals. ASCII text comes out unchanged because Big5 keeps the ASCII range.
std::string big5(const char* utf8) { return utf8_to_big5(utf8); }

// The sample table's records as "aa.rec" lines: name, code, quantity from
// the table, the same-number quantity "1".
std::string sample_line(const char* name, const char* code, const char* quantity) {
  // For example, sample_line("Box of plums", "PLM-010203", "1") gives "Box of
  // plums;PLM-010203;1;1;\r\n": four fields, each ended by ';', and a CRLF.
  return big5(name) + ";" + code + ";" + quantity + ";1;\r\n";
}

// The four sample records in table order. This is what "aa.rec" must hold after every record is
// printed, whether through print_unattended, the start-up window or ODBC.
const std::string kAllSampleLines =
    sample_line("Carton of apples", "APL-000123", "2") + sample_line("Crate of pears", "PER-004567", "3") +
    sample_line("Box of plums", "PLM-010203", "1") + sample_line("台灣香蕉", "BAN-000777", "1");

// One captured call of front_end_.launch. Tests check jobprint's program path, arguments and
// working directory here, since no process is started.
struct Launch {
  QString program;
  QStringList arguments;
  QString directory;
};

// Title and text of one message caught from the warn hook, the program's error box, or a dialog's
// own message hook.
struct Warning {
  QString title;
  QString text;
};

// The names of the widgets among names, in the order the tab key visits them
// from start.
QStringList tab_order(QWidget* start, const QStringList& names) {
  // Follows the focus chain from start until it returns to start or ends in null. It keeps only
  // the names in the list, each once, in the order met. Comparing the result with names checks
  // their relative order. For example, with names {A, B} and a chain start→X→B→A→start, the result
  // is {B, A}, which is not equal to names.
  QStringList visited;
  QWidget* widget = start;
  do {
    if (names.contains(widget->objectName()) && !visited.contains(widget->objectName()))
      visited << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget && widget != start);
  return visited;
}

// True only if odbcinst finishes within 10 seconds and lists a "[SQLite3]" driver section. A
// missing odbcinst fails to finish, so the ODBC tests skip instead of failing.
bool sqlite_odbc_registered() {
  QProcess odbcinst;
  odbcinst.start("odbcinst", {"-q", "-d"});
  return odbcinst.waitForFinished(10'000) && odbcinst.readAllStandardOutput().contains("[SQLite3]");
}

}  // namespace

// Qt Test runs init before each test slot and cleanup after it, so each slot sees fresh sample
// copies and empty capture lists.
class DatabaseWindowTest : public QObject {
  Q_OBJECT

 private:
  // A single temporary directory serves every test. init copies the sample in with overwrite and
  // cleanup empties it afterwards.
  QTemporaryDir directory_;
  // Rebuilt by init before each test, with its launch, warn and error hooks redirected into the
  // vectors below.
  FrontEnd front_end_;
  std::vector<Launch> launches_;
  std::vector<Warning> warnings_;
  std::vector<Warning> errors_;  // what the program's error box showed

  // The temporary directory as a filesystem path. All sample copies and program outputs are placed
  // under it.
  fs::path dir() const { return directory_.path().toStdString(); }
  std::string label_path() const { return (dir() / "sample.lei").string(); }

  // Appends one row to the sample's products table through a separate connection named "edit".
  void add_record(const QString& name, const QString& code, int quantity) {
    {
      // The inner block destroys the database handle and the query before removeDatabase runs. Qt
      // warns if a connection is removed while still in use.
      QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "edit");
      database.setDatabaseName(QString::fromStdString((dir() / "sample.db").string()));
      QVERIFY(database.open());
      QSqlQuery query(database);
      // Three positional values: name, code and quantity, matching the three database fields the
      // settings window lists.
      query.prepare("insert into products values (?, ?, ?)");
      query.addBindValue(name);
      query.addBindValue(code);
      query.addBindValue(quantity);
      QVERIFY(query.exec());
      database.close();
    }
    QSqlDatabase::removeDatabase("edit");
  }

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    // sample.ado is not copied here. write_ado_job creates it for the ODBC test, and the settings
    // tests write it themselves.
    for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei", "sample.vek", "sample.db", "dbalias.ini"})
      fs::copy_file(fs::path(SUITE_DIR) / name, dir() / name, fs::copy_options::overwrite_existing);
    // Resetting to a default FrontEnd drops a language offset or job kind that an earlier test
    // changed.
    front_end_ = FrontEnd{};
    front_end_.kind = JobKind::kAlias;
    front_end_.program_directory = dir();
    front_end_.strings = StringTable::load("database");
    launches_.clear();
    warnings_.clear();
    // Records the launch instead of starting jobprint and reports success, so printing paths
    // finish without an external process.
    front_end_.launch = [this](const QString& program, const QStringList& arguments, const QString& directory) {
      launches_.push_back({program, arguments, directory});
      return true;
    };
    front_end_.warn = [this](QWidget*, const QString& title, const QString& text) {
      warnings_.push_back({title, text});
    };
    errors_.clear();
    // Set after the reset, so every error the program would show in its box lands in errors_.
    front_end_.errors->show = [this](QWidget*, const QString& title, const QString& text) {
      errors_.push_back({title, text});
    };
  }

  // The sample's job file for linkprint, with the database's full path.
  void write_ado_job() {
    // Replaces the first "Database=sample.db" in the sample job with the absolute database path.
    // The sample must contain that text: if find returns npos, std::string::replace throws
    // out_of_range.
    std::string job = read_bytes(fs::path(SUITE_DIR) / "sample.ado");
    const std::string relative = "Database=sample.db";
    job.replace(job.find(relative), relative.size(), "Database=" + (dir() / "sample.db").string());
    write_bytes(dir() / "sample.ado", job);
  }

  // WORDS of the configuration in dir(): "0", "1" or another digit.
  void set_words(char words) {
    const fs::path config = dir() / "vardel.doc";
    // Finds the WORDS entry in the copied configuration. The result gives its record number and
    // the column of its value byte.
    const KeyLocation at = key_lookup(config, 0, 30, "WORDS");
    QVERIFY(at.found());
    std::string bytes = read_bytes(config);
    // The record starts at record number × kRecordSize bytes into the file.
    auto* record = reinterpret_cast<std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(at.offset) * kRecordSize;
    // The record is passed through scramble_record before and after the byte is set. The value is
    // placed into the record's readable form, and the record is returned to the form it was read
    // in.
    scramble_record(record, at.offset);
    record[at.column] = static_cast<std::uint8_t>(words);
    scramble_record(record, at.offset);
    write_bytes(config, bytes);
    // Dropping the keyed-file cache makes the next read of the configuration see the changed
    // WORDS.
    clear_keyed_file_cache();
  }

  // Runs the start-up window from its activation to its end, in dir().
  int run_start_up(TRunForm& form) {
    // The start-up window works in the current directory, so it is pointed at the test's copy.
    QDir::setCurrent(QString::fromStdString(dir().string()));
    // Stays -1 if on_end is never called before the wait ends.
    int ended_with = -1;
    form.on_end = [&ended_with](int result) { ended_with = result; };
    form.activate();
    // QTRY_VERIFY_WITH_TIMEOUT returns from the enclosing function when it fails. Inside the
    // lambda that return leaves only the lambda, so this int-returning helper still compiles and
    // returns.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(form.ended(), 20'000); }();
    return ended_with;
  }

  // Removes every file a test left behind, such as "aa.rec", a rewritten "sample.vek" or
  // "sample.ado". Errors are ignored so cleanup never fails a test.
  void cleanup() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir(), error)) fs::remove_all(entry.path(), error);
  }

  void unattendedPrintsEveryRecord() {
    // Result 0 means success. The records go to "aa.rec", and jobprint is launched once from the
    // test directory with the label path and "aa.rec".
    QCOMPARE(print_unattended(front_end_, label_path()), 0);
    QVERIFY(warnings_.empty());
    QCOMPARE(read_bytes(dir() / "aa.rec"), kAllSampleLines);
    QCOMPARE(launches_.size(), std::size_t{1});
    QCOMPARE(launches_[0].program, QString::fromStdString((dir() / "jobprint").string()));
    QCOMPARE(launches_[0].arguments, (QStringList{QString::fromStdString(label_path()), "aa.rec"}));
    QCOMPARE(launches_[0].directory, QString::fromStdString(dir().string()));
  }

  void unattendedWithoutBindingShowsMessage115() {
    // Without the label's .vek binding file, the result is 1 and there is a single warning naming
    // that file. Nothing is written or launched.
    fs::remove(dir() / "sample.vek");
    QCOMPARE(print_unattended(front_end_, label_path()), 1);
    QCOMPARE(warnings_.size(), std::size_t{1});
    QCOMPARE(warnings_[0].title, QString("警告訊息"));
    QVERIFY(warnings_[0].text.contains("sample.vek"));
    QVERIFY(launches_.empty());
    QVERIFY(!fs::exists(dir() / "aa.rec"));
  }

  void unattendedWithoutRecordsShowsMessage117() {
    // The alias points at a database that is not there. The warning names the alias and table. The
    // final check confirms that opening it did not create the SQLite file.
    write_bytes(dir() / "dbalias.ini", "[sample]\ndriver=QSQLITE\ndatabase=missing.db\n");
    QCOMPARE(print_unattended(front_end_, label_path()), 1);
    QCOMPARE(warnings_.size(), std::size_t{1});
    QVERIFY(warnings_[0].text.contains("[sample:products]"));
    QVERIFY(launches_.empty());
    QVERIFY(!fs::exists(dir() / "missing.db"));
  }

  void unattendedWithBadLabelShowsMessage108() {
    // A label that does not exist gives result 1 and one warning whose text starts with the
    // label-file prefix.
    QCOMPARE(print_unattended(front_end_, (dir() / "none.lei").string()), 1);
    QCOMPARE(warnings_.size(), std::size_t{1});
    QVERIFY(warnings_[0].text.startsWith(QString("格式檔 < ")));
  }

  void valueWithDelimiterIsRefused() {
    // The added value holds ';', the record file's field delimiter. The whole print is refused,
    // and the warning names record 5, the added row after the four sample ones, with the field
    // caption.
    add_record("Nuts;bolts", "NB-1", 1);
    QCOMPARE(print_unattended(front_end_, label_path()), 1);
    QCOMPARE(warnings_.size(), std::size_t{1});
    QVERIFY(warnings_[0].text.contains("5 / 品名"));
    QVERIFY(launches_.empty());
    QVERIFY(!fs::exists(dir() / "aa.rec"));
  }

  void mainWindowLoadsLabelAndOpensSettings() {
    TMainForm window(front_end_);
    // Before a label is loaded, both settings and print are disabled.
    QVERIFY(!window.settings_button()->isEnabled());
    QVERIFY(!window.print_button()->isEnabled());
    QVERIFY(window.load_label(QString::fromStdString(label_path())));
    QCOMPARE(window.field_list()->count(), 2);
    // Fields are listed as a two-digit number in angle brackets followed by the caption.
    QCOMPARE(window.field_list()->item(0)->text(), QString("<01>品名"));
    QCOMPARE(window.field_list()->item(1)->text(), QString("<02>條碼"));
    QVERIFY(window.status_line()->text().endsWith("sample.lei"));
    QVERIFY(window.settings_button()->isEnabled());
    QVERIFY(window.print_button()->isEnabled());

    // Unbinding every column in the settings disables printing and is kept.
    window.show_modal = [](QDialog& dialog) {
      auto* form = qobject_cast<TDataForm*>(&dialog);
      QVERIFY(form);
      QVERIFY(form->unbind_all_button()->isEnabled());
      form->unbind_all_button()->click();
      QVERIFY(!form->unbind_all_button()->isEnabled());
    };
    window.open_settings();
    QVERIFY(!window.print_button()->isEnabled());
    // The .vek layout: "2", alias, table and two empty lines, then one line per print column. Each
    // column line is: bound field or caption;caption;sample value;bound flag. After unbinding,
    // every flag is 0 and the first field repeats the caption.
    QCOMPARE(read_bytes(dir() / "sample.vek"),
             "2\r\nsample\r\nproducts\r\n\r\n\r\n" + big5("品名") + ";" + big5("品名") + ";Sample item;0;\r\n" +
                 big5("條碼") + ";" + big5("條碼") + ";ABC-12345;0;\r\nPrnQty;PrnQty;1;0;\r\nSkipQty;SkipQty;1;0;\r\n");
  }

  void mainWindowKeepsLabelWhenLoadFails() {
    TMainForm window(front_end_);
    QVERIFY(window.load_label(QString::fromStdString(label_path())));
    // A failed load warns once and leaves the earlier label and its field list in place.
    QVERIFY(!window.load_label(QString::fromStdString((dir() / "none.lei").string())));
    QCOMPARE(warnings_.size(), std::size_t{1});
    QVERIFY(window.label());
    QCOMPARE(window.field_list()->count(), 2);
  }

  void openDialogTakesTheProgramsTexts() {
    // One case per language offset (0, 200, 400), with the texts the open dialog must show at that
    // offset.
    const struct {
      int offset;
      const char* open;
      const char* file_name;
      const char* no_name;
    } cases[] = {
        {0, "開啟檔案(&P)", "檔案名稱:", "檔案名稱尚未設定!!\n\n請確認!!\n"},
        {200, "O&pen", "File name:", "No file name has been given!!\n\nPlease check!!\n"},
        {400, "打开文件(&P)", "文件名称:", "文件名称尚未设定!!\n\n请确认!!\n"},
    };
    for (const auto& c : cases) {
      front_end_.strings.set_offset(c.offset);
      // Text numbers 145 to 173 must exist at each offset for the open dialog's texts.
      for (int number = 145; number <= 173; ++number) QVERIFY(front_end_.strings.contains(number));
      TMainForm window(front_end_);
      const std::unique_ptr<FileOpenDialog> dialog = window.make_open_dialog();
      // The caption comes from the string table, so it follows the offset set above.
      QCOMPARE(dialog->windowTitle(), front_end_.text(kTextOpenCaption));
      auto* open = dialog->findChild<QPushButton*>("BitBtn1");
      QVERIFY(open);
      QCOMPARE(open->text(), QString(c.open));
      QVERIFY(open->isDefault());
      bool file_name_shown = false;
      for (QLabel* text : dialog->findChildren<QLabel*>()) file_name_shown |= text->text() == QString(c.file_name);
      QVERIFY(file_name_shown);
      std::vector<Warning> shown;
      dialog->warn = [&](QWidget*, const QString& title, const QString& text) { shown.push_back({title, text}); };
      // Clicking open with no file name shows the no-name warning through the dialog's own hook
      // and leaves the dialog unaccepted.
      open->click();
      QCOMPARE(shown.size(), std::size_t{1});
      QCOMPARE(shown[0].title, front_end_.text(kTextWarningCaption));
      QCOMPARE(shown[0].text, QString(c.no_name));
      QVERIFY(dialog->result() != QDialog::Accepted);
    }
  }

  void windowsTabAsTheirControlsStand() {
    // The label is loaded once and shared by the settings and record windows checked below.
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    {
      TMainForm window(front_end_);
      const QStringList names = {"SpeedButton1", "DbaseBtn", "ExeBtn", "SpeedButton4", "ListBox1"};
      // Only the relative order of these named controls is checked. Other widgets in the focus
      // chain are skipped by tab_order.
      QCOMPARE(tab_order(window.findChild<QWidget*>("SpeedButton1"), names), names);
    }
    {
      TDataForm form(front_end_, *label);
      const QStringList names = {"cbAlias", "NameEdit", "PassEdit", "cbTable",  "ListBox1",
                                 "toBtn",   "delBtn",   "EraseBtn", "ListBox2", "BitBtn2"};
      QCOMPARE(tab_order(form.alias_box(), names), names);
    }
    {
      TExecForm form(front_end_, *label);
      const QStringList names = {"DBGrid1", "BitBtn3", "BitBtn2",  "BitBtn4",  "BitBtn1",
                                 "StrGd",   "QtyEdit", "CopyEdit", "MarkNote", "MarkDel",
                                 "Search",  "Arrange", "DelBtn",   "ClearBtn", "AreaPrn"};
      QCOMPARE(tab_order(form.record_view(), names), names);
      // Enter in a grid does not print.
      QVERIFY(!form.print_button()->isDefault());
    }
  }

  void settingsListAliasesTablesAndFieldsAndBind() {
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    // Every column is unbound first, so the form opens with no bindings. Four print columns
    // follow: the two captions plus PrnQty and SkipQty.
    unbind_all(label->settings);
    TDataForm form(front_end_, *label);
    QCOMPARE(form.alias_box()->count(), 1);
    QCOMPARE(form.alias_box()->currentText(), QString("sample"));
    QCOMPARE(form.table_box()->currentText(), QString("products"));
    QCOMPARE(form.database_fields()->count(), 3);
    QCOMPARE(form.database_fields()->item(1)->text(), QString("code"));
    QCOMPARE(form.print_columns()->count(), 4);
    // Binding is disabled until both a database field and a print column are current.
    QVERIFY(!form.bind_button()->isEnabled());
    auto* password = form.findChild<QLineEdit*>("PassEdit");
    QVERIFY(password);
    password->setText("abc");
    // The password box echoes one asterisk per character, so "abc" displays as "***".
    QCOMPARE(password->displayText(), QString("***"));
    password->clear();

    form.database_fields()->setCurrentRow(1);
    form.print_columns()->setCurrentRow(1);
    QVERIFY(form.bind_button()->isEnabled());
    form.bind_button()->click();
    // Binding replaces the print column's caption with the database field name.
    QCOMPARE(form.print_columns()->item(1)->text(), QString("code"));
    QVERIFY(form.unbind_button()->isEnabled());
    form.store_and_write();
    // The bound column's line now starts with "code", the field name, and ends with flag 1. The
    // other lines keep the caption and flag 0.
    QCOMPARE(read_bytes(dir() / "sample.vek"), "2\r\nsample\r\nproducts\r\n\r\n\r\n" + big5("品名") + ";" +
                                                   big5("品名") + ";Sample item;0;\r\ncode;" + big5("條碼") +
                                                   ";ABC-12345;1;\r\nPrnQty;PrnQty;1;0;\r\nSkipQty;SkipQty;1;0;\r\n");

    // Unbinding restores the caption. Afterwards no column of the label's settings is bound.
    form.unbind_button()->click();
    QVERIFY(!label->settings.any_bound());
    QCOMPARE(form.print_columns()->item(1)->text(), QString("條碼"));
  }

  void recordWindowMovesSortsMarksAndPrints() {
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    TExecForm form(front_end_, *label);
    form.open_data();
    // The record view holds the four table rows. Print and the quantity group stay off until the
    // print grid has rows.
    QCOMPARE(form.records()->rowCount(), 4);
    QVERIFY(!form.print_button()->isEnabled());
    QVERIFY(form.quantity_group()->isHidden());
    form.transfer(1);
    QCOMPARE(form.print_rows()->rowCount(), 1);
    QVERIFY(!form.quantity_group()->isHidden());
    form.transfer_all();
    // transfer(1) adds one row and transfer_all adds all four again, so duplicates are allowed: 1
    // + 4 = 5 rows.
    QCOMPARE(form.print_rows()->rowCount(), 5);
    QVERIFY(form.print_button()->isEnabled());

    // "Print all" takes the rows from the current one to the last.
    form.set_current_row(3);
    QVERIFY(form.print());
    QCOMPARE(read_bytes(dir() / "aa.rec"),
             sample_line("Box of plums", "PLM-010203", "1") + sample_line("台灣香蕉", "BAN-000777", "1"));
    QCOMPARE(launches_.size(), std::size_t{1});

    // Changing the quantity writes it into the selected rows.
    form.set_current_row(0);
    // Setting the quantity to 7 with row 0 current writes "7" into column 2, the quantity, of that
    // row.
    form.quantity_box()->setValue(7);
    QCOMPARE(form.print_rows()->rows()[0][2], std::string("7"));

    // Marked rows only; marks stay in place when sorting.
    form.print_rows()->set_mark(4, true);
    form.sort_by(0, true);
    QCOMPARE(form.print_rows()->rows()[0][0], big5("台灣香蕉"));
    QVERIFY(form.print_rows()->marks()[4]);
    form.set_print_mode(PrintMode::kMarked);
    QVERIFY(form.print());
    QCOMPARE(read_bytes(dir() / "aa.rec"), sample_line("Box of plums", "PLM-010203", "1"));

    // The sort window: ascending by the code column (the second field).
    form.show_modal = [](QDialog& dialog) {
      auto* sort = qobject_cast<TSortForm*>(&dialog);
      if (!sort) return int(QDialog::Rejected);
      sort->field_box()->setCurrentIndex(1);
      sort->start_button()->click();
      return sort->result();
    };
    form.open_sort();
    // The codes APL, BAN, PER, PER and PLM sort ascending, so APL is first and PLM is last.
    QCOMPARE(form.print_rows()->rows()[0][1], std::string("APL-000123"));
    QCOMPARE(form.print_rows()->rows()[4][1], std::string("PLM-010203"));
    form.show_modal = [](QDialog&) { return int(QDialog::Rejected); };
    form.open_sort();  // cancelled: the order stays
    QCOMPARE(form.print_rows()->rows()[0][1], std::string("APL-000123"));

    // The print-grid search: rows whose name begins with "Cr" (two bytes of
    // the value box) are marked, other marks stay.
    form.show_modal = [](QDialog& dialog) {
      auto* search = qobject_cast<TSearchForm*>(&dialog);
      if (!search) return int(QDialog::Rejected);
      search->select_row(0);
      search->set_value("Cr");
      search->set_mode(SearchMode::kBeginsWith);
      search->start_button()->click();
      return search->result();
    };
    form.clear_marks();
    form.print_rows()->set_mark(0, true);
    form.open_search();
    // The pre-set mark on row 0 stays, and rows 2 and 3, both names beginning with "Cr", are
    // added. Rows 1 and 4 stay unmarked.
    QCOMPARE(form.print_rows()->marks(), (std::vector<bool>{true, false, true, true, false}));
    // Every row "不使用": every print row is marked.
    form.show_modal = [](QDialog& dialog) {
      auto* search = qobject_cast<TSearchForm*>(&dialog);
      if (search) search->start_button()->click();
      return search ? search->result() : int(QDialog::Rejected);
    };
    form.clear_marks();
    form.open_search();
    QCOMPARE(form.print_rows()->marks(), std::vector<bool>(5, true));

    form.clear_marks();
    // With no marks in marked mode, print returns false and nothing is launched.
    QVERIFY(!form.print());

    // The database search: nothing happens while every row is "不使用";
    // "大於" on the quantity with "1" keeps the records above 1 and moves
    // them directly; the window stays open until cancelled.
    form.clear_grid();
    // The first click, with every row unused, changes nothing. The second selects quantity greater
    // than 1 with transfer on. The modal result reports whether the window is still open.
    form.show_modal = [](QDialog& dialog) {
      auto* search = qobject_cast<TSearchForm*>(&dialog);
      if (!search) return int(QDialog::Rejected);
      search->start_button()->click();
      search->select_row(2);
      search->set_value("1");
      search->set_mode(SearchMode::kGreater);
      search->transfer_box()->setChecked(true);
      search->start_button()->click();
      return search->isVisible() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    form.open_data_search();
    // Only the quantity 2 and 3 records (apples and pears) remain, and both move into the emptied
    // print grid.
    QCOMPARE(form.records()->rowCount(), 2);
    QCOMPARE(form.print_rows()->rowCount(), 2);
    QCOMPARE(form.print_rows()->rows()[1][1], std::string("PER-004567"));
    form.refresh();
    QCOMPARE(form.records()->rowCount(), 4);  // nothing marked: nothing written or started
    // Two launches so far, from the two successful prints above. The failed print and the search
    // added none.
    QCOMPARE(launches_.size(), std::size_t{2});
    form.clear_grid();
    QCOMPARE(form.print_rows()->rowCount(), 0);
    QVERIFY(!form.print_button()->isEnabled());
    QVERIFY(form.quantity_group()->isHidden());
  }

  void startUpPrintsEveryRecordOfANamedLabel() {
    // A start-up window given a label path. Its progress bar runs over four stages.
    TRunForm form(front_end_, QString::fromStdString(label_path()));
    QCOMPARE(form.windowTitle(), QString("Application Loading..."));
    QCOMPARE(form.progress()->maximum(), 4);
    bool main_window_shown = false;
    form.show_main_window = [&](FrontEnd&) {
      main_window_shown = true;
      return 0;
    };
    QCOMPARE(run_start_up(form), 0);
    QCOMPARE(form.result(), 0);
    // The run ends at the print-all stage, hidden, without the main window, and with one jobprint
    // launch for every record.
    QCOMPARE(form.stage(), int(TRunForm::kPrintAll));
    QCOMPARE(form.progress()->value(), int(TRunForm::kPrintAll));
    QVERIFY(!form.isVisible());
    QVERIFY(!main_window_shown);
    QVERIFY(form.label());
    QVERIFY(warnings_.empty());
    QCOMPARE(read_bytes(dir() / "aa.rec"), kAllSampleLines);
    QCOMPARE(launches_.size(), std::size_t{1});
  }

  void startUpWithoutNameShowsTheMainWindow() {
    // Both an empty name and a bare ".lei" count as no label, so each run shows the main window
    // exactly once and prints nothing.
    for (const QString& name : {QString(), QString(".lei")}) {
      TRunForm form(front_end_, name);
      int shown = 0;
      form.show_main_window = [&](FrontEnd&) { return ++shown, 0; };
      QCOMPARE(run_start_up(form), 0);
      QCOMPARE(shown, 1);
      QCOMPARE(form.stage(), int(TRunForm::kMainWindow));
      QVERIFY(launches_.empty());
    }
  }

  void startUpReadsTheLanguage() {
    const struct {
      char words;
      int offset;
      const char* caption;
    } cases[] = {{'1', 200, "Warning"}, {'2', 400, "警告信息"}, {'0', 0, "警告訊息"}};
    for (const auto& c : cases) {
      set_words(c.words);
      TRunForm form(front_end_, QString());
      form.show_main_window = [](FrontEnd&) { return 0; };
      run_start_up(form);
      QCOMPARE(front_end_.strings.offset(), c.offset);
      QCOMPARE(front_end_.text(kTextWarningCaption), QString(c.caption));
      // Start-up also sets the program directory, here to the test directory it was run in.
      QCOMPARE(front_end_.program_directory, dir());
    }
  }

  void startUpEndsWithTheLabelsMessage() {
    // With the binding file gone, start-up stops at the read-label stage with result 1. The
    // warning starts with the data-file prefix.
    fs::remove(dir() / "sample.vek");
    {
      TRunForm form(front_end_, QString::fromStdString(label_path()));
      QCOMPARE(run_start_up(form), 1);
      QCOMPARE(form.stage(), int(TRunForm::kReadLabel));
    }
    QCOMPARE(warnings_.size(), std::size_t{1});
    QVERIFY(warnings_[0].text.startsWith(QString("資料檔 < ")));
    {
      // A missing label also ends with result 1, but its warning starts with the label-file prefix
      // instead.
      TRunForm form(front_end_, QString::fromStdString((dir() / "none.lei").string()));
      QCOMPARE(run_start_up(form), 1);
    }
    QCOMPARE(warnings_.size(), std::size_t{2});
    QVERIFY(warnings_[1].text.startsWith(QString("格式檔 < ")));
    QVERIFY(launches_.empty());
    QVERIFY(!fs::exists(dir() / "aa.rec"));
  }

  void settingsInstallTheProgramsErrorHandler() {
    // Before: the default box shows every error, an empty one too.
    QVERIFY(!front_end_.errors->installed());
    front_end_.errors->report(nullptr, QString());
    QCOMPARE(errors_.size(), std::size_t{1});
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    { TDataForm form(front_end_, *label); }
    QVERIFY(front_end_.errors->installed());
    front_end_.errors->report(nullptr, QString());
    QCOMPARE(errors_.size(), std::size_t{1});
    front_end_.errors->report(nullptr, "disk full");
    QCOMPARE(errors_.size(), std::size_t{2});
    QCOMPARE(errors_[1].text, QString("disk full"));
  }

  void settingsOfAnAliasThatCannotBeOpenedStayQuiet() {
    // When the alias cannot be opened, the settings window lists no tables or fields and shows
    // nothing.
    write_bytes(dir() / "dbalias.ini", "[sample]\ndriver=QSQLITE\ndatabase=missing.db\n");
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    TDataForm form(front_end_, *label);
    QCOMPARE(form.table_box()->count(), 0);
    QCOMPARE(form.database_fields()->count(), 0);
    QVERIFY(errors_.empty());
    QVERIFY(warnings_.empty());
  }

  void anExceptionInAnEventIsShownNotFatal() {
    // When the callable throws, the call returns false and the exception's text is shown through
    // the error box. A callable that returns true adds no error.
    QVERIFY(!deliver_reporting_errors(*front_end_.errors, nullptr,
                                      []() -> bool { throw std::runtime_error("out of memory"); }));
    QVERIFY(deliver_reporting_errors(*front_end_.errors, nullptr, [] { return true; }));
    QCOMPARE(errors_.size(), std::size_t{1});
    QCOMPARE(errors_[0].text, QString("out of memory"));
  }

  void refreshThatFailsShowsTheReason() {
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    TExecForm form(front_end_, *label);
    QVERIFY(form.open_data().detail().empty());
    QCOMPARE(form.records()->rowCount(), 4);
    fs::remove(dir() / "sample.db");
    // After the database file is removed, refresh empties the view, reports an error naming the
    // file, and does not create the file again.
    form.refresh();
    QCOMPARE(form.records()->rowCount(), 0);
    QCOMPARE(errors_.size(), std::size_t{1});
    QVERIFY(errors_[0].text.contains("sample.db"));
    QVERIFY(!fs::exists(dir() / "sample.db"));
  }

  void dataLinkDialogBuildsTheConnectionString() {
    front_end_.kind = JobKind::kConnectionString;
    TDataLinkForm link(front_end_, "DRIVER={SQLite3};Database=/data/a.db;Timeout=500");
    QCOMPARE(link.driver_box()->currentText(), QString("SQLite3"));
    QCOMPARE(link.database_edit()->text(), QString("/data/a.db"));
    QVERIFY(link.ok_button()->isDefault());
    // The key "Database" is rewritten as "DATABASE", and the unknown Timeout key is kept at the
    // end.
    QCOMPARE(link.connection_string(), std::string("DRIVER={SQLite3};DATABASE=/data/a.db;Timeout=500"));
    link.user_edit()->setText("ann");
    link.password_edit()->setText("p;w}d");
    // UID and PWD are inserted before Timeout. A password containing ';' or '}' is wrapped in
    // braces with each '}' doubled: "p;w}d" becomes "{p;w}}d}".
    QCOMPARE(link.connection_string(),
             std::string("DRIVER={SQLite3};DATABASE=/data/a.db;UID=ann;PWD={p;w}}d};Timeout=500"));
    // The password is not shown in clear.
    QVERIFY(!link.result_edit()->text().contains("p;w"));
    QVERIFY(link.result_edit()->text().contains("UID=ann"));
  }

  void dataLinkTestSaysWhetherItConnects() {
    if (!sqlite_odbc_registered()) QSKIP("the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC");
    front_end_.kind = JobKind::kConnectionString;
    TDataLinkForm link(front_end_, "");
    QVERIFY(link.driver_box()->findText("SQLite3") >= 0);
    std::vector<Warning> shown;
    // Connection test results go to this hook instead of a message box.
    link.show_result = [&](QWidget*, const QString& title, const QString& text) { shown.push_back({title, text}); };
    link.driver_box()->setCurrentText("SQLite3");
    link.database_edit()->setText(QString::fromStdString((dir() / "sample.db").string()));
    QVERIFY(link.test_connection());
    link.driver_box()->setCurrentText("NoSuchDriver");
    QVERIFY(!link.test_connection());
    QCOMPARE(shown.size(), std::size_t{2});
    QCOMPARE(shown[0].text, QString("測試連線成功 !!"));
    // The failure text goes beyond the fixed heading, so the driver's reason is included.
    QVERIFY(shown[1].text.startsWith(QString("測試連線失敗 !!")));
    QVERIFY(shown[1].text.size() > QString("測試連線失敗 !!\n\n").size());
  }

  void linkprintSettingsConnectThroughTheDataLinkDialog() {
    if (!sqlite_odbc_registered()) QSKIP("the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC");
    front_end_.kind = JobKind::kConnectionString;
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    QVERIFY(label->settings.connection_string.empty());
    TDataForm form(front_end_, *label);
    // With connection-string jobs, the settings window does not install the program's error
    // handler.
    QVERIFY(!front_end_.errors->installed());
    QVERIFY(!form.table_connect_button()->isEnabled());
    const std::string database = (dir() / "sample.db").string();

    // Cancelled: nothing changes.
    form.show_link = [](TDataLinkForm&) { return false; };
    form.edit_connection();
    QVERIFY(form.connection_edit()->text().isEmpty());

    // A driver that is not there: the error is shown, the dialog stays.
    form.show_link = [](TDataLinkForm& link) {
      link.driver_box()->setCurrentText("NoSuchDriver");
      return true;
    };
    // The dialog's string fails to connect. One error is shown, the string is kept and table
    // connect stays disabled.
    form.edit_connection();
    QCOMPARE(errors_.size(), std::size_t{1});
    QVERIFY(!errors_[0].text.isEmpty());
    QVERIFY(!form.table_connect_button()->isEnabled());

    QString driver_shown;
    form.show_link = [&](TDataLinkForm& link) {
      driver_shown = link.driver_box()->currentText();
      link.driver_box()->setCurrentText("SQLite3");
      link.database_edit()->setText(QString::fromStdString(database));
      return true;
    };
    form.edit_connection();
    // The next dialog opens with the stored string, still naming the missing driver.
    QCOMPARE(driver_shown, QString("NoSuchDriver"));  // the stored string comes back
    QCOMPARE(errors_.size(), std::size_t{1});
    QCOMPARE(form.connection_edit()->text(), QString::fromStdString("DRIVER={SQLite3};DATABASE=" + database));
    QCOMPARE(form.table_box()->currentText(), QString("products"));
    QVERIFY(form.table_connect_button()->isEnabled());
    form.table_connect_button()->click();
    QCOMPARE(form.database_fields()->count(), 3);
    form.database_fields()->setCurrentRow(0);
    form.print_columns()->setCurrentRow(0);
    form.bind_button()->click();
    form.store_and_write();
    // The .ado job holds the connection string on its second line. The column bound to "name"
    // carries flag 1.
    QCOMPARE(read_bytes(dir() / "sample.ado"), "2\r\nDRIVER={SQLite3};DATABASE=" + database + "\r\nproducts\r\nname;" +
                                                   big5("品名") + ";Sample item;1;\r\n" + big5("條碼") + ";" +
                                                   big5("條碼") +
                                                   ";ABC-12345;0;\r\nPrnQty;PrnQty;1;0;\r\nSkipQty;SkipQty;1;0;\r\n");
  }

  void recordWindowCaptionHidesThePassword() {
    front_end_.kind = JobKind::kConnectionString;
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    label->settings.connection_string = "DRIVER={PostgreSQL};UID=ann;PWD=secret";
    label->settings.table = "products";
    TExecForm form(front_end_, *label);
    // The caption shows the connection string and table with the password value replaced by
    // "****".
    QCOMPARE(form.windowTitle(), QString("TABLE [DRIVER={PostgreSQL};UID=ann;PWD=****:products] 資料列印處理...."));
  }

  void linkprintSettingsKeepThePasswordOffScreen() {
    front_end_.kind = JobKind::kConnectionString;
    Result<FrontEndLabel> label = load_front_end_label(front_end_, label_path());
    QVERIFY(label.ok());
    label->settings.connection_string = "DRIVER={NoSuchDriver};DATABASE=shop;UID=ann;PWD=secret";
    label->settings.table = "products";
    bind_column(label->settings, 0, "name");
    TDataForm form(front_end_, *label);
    // The stored string cannot connect: the error is shown, the dialog stays.
    QCOMPARE(errors_.size(), std::size_t{1});
    QCOMPARE(form.connection_edit()->text(), QString("DRIVER={NoSuchDriver};DATABASE=shop;UID=ann;PWD=****"));
    QString shown_password;
    form.show_link = [&](TDataLinkForm& link) {
      shown_password = link.password_edit()->text();
      return false;
    };
    form.edit_connection();
    // The data link dialog receives the real password, not the masked one shown in the edit box.
    QCOMPARE(shown_password, QString("secret"));
    form.store_and_write();
    const std::string job = read_bytes(dir() / "sample.ado");
    // The written job keeps the unmasked password.
    QVERIFY(job.starts_with("2\r\nDRIVER={NoSuchDriver};DATABASE=shop;UID=ann;PWD=secret\r\nproducts\r\n"));
  }

  void linkprintReadsThroughOdbc() {
    if (!sqlite_odbc_registered()) QSKIP("the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC");
    front_end_.kind = JobKind::kConnectionString;
    // The job file points at the database by absolute path. Reading through ODBC must give the
    // same records as the alias path.
    write_ado_job();
    QCOMPARE(print_unattended(front_end_, label_path()), 0);
    QVERIFY(warnings_.empty());
    QCOMPARE(read_bytes(dir() / "aa.rec"), kAllSampleLines);
  }
};

// Builds a main that creates the application and runs every private slot as a test.
QTEST_MAIN(DatabaseWindowTest)
#include "database_window_test.moc"
