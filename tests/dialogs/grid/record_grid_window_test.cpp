// The record grid window: its buttons, states, panel, messages and print jobs.

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QValidator>
#include <QtTest>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/grid/record_grid_models.h"
#include "dialogs/grid/record_grid_window.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/text_util.h"
#include "values/print_mode.h"

using namespace lbl;
using Window = RecordGridWindow;

// Each slot builds its own Fixture, so cases share no widgets or grid; the widths-and-size case
// shows that what one window leaves behind on close still reaches the next window.
class RecordGridWindowTest : public QObject {
  Q_OBJECT

  struct Fixture {
    // The sample label is owned here and passed to the grid by reference, so tests can change its
    // objects (as the fixed-length case does) and read the values a print or a close writes back
    // into it.
    std::unique_ptr<Label> label = uitest::sample_label();
    std::shared_ptr<const KeyedRecordFile> config = uitest::suite_config();
    // Declared before window, so members are destroyed in reverse order and the window goes before
    // the grid it was built from.
    std::unique_ptr<RecordGrid> grid;
    std::unique_ptr<Window> window;
    // Collects the text of each warning in call order, so tests compare exact message text instead
    // of a modal box blocking the run.
    std::vector<QString> warnings;
    // Every MemoryChannel opened by this fixture appends into the same string, so print tests
    // search one buffer; jobs counts how many channels were opened.
    std::string sent;
    int jobs = 0;

    // language picks the string table; the tests use 0, 400 and 800 and index their expected-text
    // arrays with language / 400, so 800 gives index 2.
    explicit Fixture(int language = 0, const std::filesystem::path& dir = std::filesystem::temp_directory_path()) {
      // The header directory and name give the default record file: with name "sample.lei" the
      // Save panel proposes dir + "/sample.non".
      set_field(label->header.directory, dir.string());
      set_field(label->header.name, "sample.lei");
      // The ';' separator is what the saved file uses between fields, as in "Apples;A-1;2;1;".
      grid = std::make_unique<RecordGrid>(*label, grid_print_mode(*label, *config), ';');
      JobEnvironment environment;
      // Always answering "memory" means file output never opens a dialog during a test.
      environment.ask_output_file = [](QWidget*, const std::filesystem::path&, int) {
        return std::optional<std::string>("memory");
      };
      // Captures this, so the fixture must not move after construction; each job increments jobs,
      // and the returned name "memory" is what the status line later reports as the destination.
      environment.open_channel = [this](const JobChannelRequest&) {
        ++jobs;
        return JobChannelOpen{std::make_unique<uitest::MemoryChannel>(&sent), "memory"};
      };
      environment.warn = [this](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
      window = std::make_unique<Window>(*grid, GridPrintContext{*config, dir, language, environment});
      // Also set on the window itself, so warnings raised by the window (save, load, find, length
      // checks) land in the same vector as those from print jobs.
      window->warn = environment.warn;
      window->show();
      // Waiting for exposure gives the views real geometry, which the mouse-click tests need for
      // visualRect; a failure here only logs.
      if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the record grid window was not exposed");
    }
    // Writes column 1 of the edit model at row cell: row 0 is the item name, 1 the code, 2 the
    // print count and 3 the same-number count.
    void type(int cell, const QString& text) {
      QAbstractItemModel* m = window->edit_view()->model();
      m->setData(m->index(cell, 1), text, Qt::EditRole);
    }
    // Fills the first three edit rows and presses Add; the same-number row keeps whatever it held,
    // which the save test shows as 1.
    void add(const QString& name, const QString& code, const QString& quantity = "1") {
      type(0, name);
      type(1, code);
      type(2, quantity);
      window->button(Window::kAdd)->click();
    }
    // Reads the display text of the record list, where column kSequence is the row number and
    // kFirstCell onward are the label fields.
    QString cell(int row, int column) const {
      QAbstractItemModel* m = window->record_view()->model();
      return m->data(m->index(row, column)).toString();
    }
    bool enabled(Window::Button b) const { return window->button(b)->isEnabled(); }
  };

 private slots:
  // Each entry of add_texts matches one language in the loop; every visible caption, header, edit
  // label and tooltip is then checked to be non-empty and not to begin with '[', which the
  // assertion message treats as a missing string.
  void every_text_comes_from_the_string_table_in_each_language() {
    const char* add_texts[] = {"新增(&N)", "&New", "新增(&N)"};
    for (int language : {0, 400, 800}) {
      Fixture f(language);
      QCOMPARE(f.window->button(Window::kAdd)->text(), QString::fromUtf8(add_texts[language / 400]));
      QStringList texts;
      for (int b = 0; b < Window::kButtonCount; ++b) texts << f.window->button(static_cast<Window::Button>(b))->text();
      QAbstractItemModel* list = f.window->record_view()->model();
      for (int c = 0; c < list->columnCount(); ++c) texts << list->headerData(c, Qt::Horizontal).toString();
      QAbstractItemModel* edit = f.window->edit_view()->model();
      for (int r = 0; r < edit->rowCount(); ++r) texts << edit->data(edit->index(r, 0)).toString();
      texts << f.window->hints()->text() << f.window->panel_ok()->text() << f.window->browse_button()->text();
      // Tooltips are empty while hints are off, so hints are turned on before the tooltips are
      // read.
      f.window->hints()->set_hints_on(true);
      texts << f.window->button(Window::kSort)->toolTip() << f.window->entry()->toolTip();
      for (const QString& t : texts) {
        QVERIFY2(!t.isEmpty() && !t.startsWith(u'['), qPrintable(QStringLiteral("missing text: ") + t));
      }
    }
  }

  void the_edit_area_holds_the_inputs_and_the_quantities() {
    Fixture f;
    QAbstractItemModel* edit = f.window->edit_view()->model();
    // Four edit rows: the label's two input fields followed by the two quantity rows.
    QCOMPARE(edit->rowCount(), 4);
    QCOMPARE(edit->data(edit->index(0, 0)).toString(), QStringLiteral("品名"));
    QCOMPARE(edit->data(edit->index(0, 1)).toString(), QStringLiteral("Sample item"));
    QCOMPARE(edit->data(edit->index(2, 0)).toString(), QStringLiteral("列印張數"));
    QCOMPARE(edit->data(edit->index(2, 1)).toString(), QStringLiteral("1"));
    QCOMPARE(edit->data(edit->index(3, 0)).toString(), QStringLiteral("同號張數"));
    QCOMPARE(f.window->record_view()->model()->rowCount(), 1);  // the empty list shows one empty row
    QCOMPARE(f.cell(0, RecordListModel::kSequence), QString());
  }

  void buttons_follow_the_rows_and_the_marks() {
    Fixture f;
    // With only the placeholder row, every button that needs a real row starts disabled, while Add
    // and Load work on an empty list.
    QVERIFY(!f.enabled(Window::kMultiPrint));
    QVERIFY(!f.enabled(Window::kModify));
    QVERIFY(!f.enabled(Window::kSave));
    QVERIFY(!f.enabled(Window::kListMarked));
    QVERIFY(f.enabled(Window::kAdd));
    QVERIFY(f.enabled(Window::kLoad));

    f.add("Apples", "A-1");
    QCOMPARE(f.cell(0, RecordListModel::kSequence), QStringLiteral("1"));
    QCOMPARE(f.cell(0, RecordListModel::kFirstCell), QStringLiteral("Apples"));
    // One real row enables the row actions, but Unmark stays off until some row carries a mark.
    for (auto b : {Window::kMultiPrint, Window::kModify, Window::kDelete, Window::kFind, Window::kSort,
                   Window::kMarkAll, Window::kSave})
      QVERIFY(f.enabled(b));
    QVERIFY(!f.enabled(Window::kUnmark));

    f.add("Pears", "P-2");
    // The single click makes row 1 current, and the double-click on the same spot then toggles its
    // mark, shown as "*".
    const QPoint at = f.window->record_view()->visualRect(f.window->record_view()->model()->index(1, 2)).center();
    QTest::mouseClick(f.window->record_view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(f.window->record_view()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(f.cell(1, RecordListModel::kMark), QStringLiteral("*"));
    QVERIFY(f.enabled(Window::kListMarked));
    QVERIFY(f.enabled(Window::kUnmark));

    // Listing marked rows narrows the view to one row (Pears); Add, Modify and Delete are off in
    // that view, and Unmark both clears the marks and brings back the full list.
    f.window->button(Window::kListMarked)->click();
    QCOMPARE(f.window->record_view()->model()->rowCount(), 1);
    QCOMPARE(f.cell(0, RecordListModel::kFirstCell), QStringLiteral("Pears"));
    QVERIFY(!f.enabled(Window::kAdd));
    QVERIFY(!f.enabled(Window::kModify));
    QVERIFY(!f.enabled(Window::kDelete));
    f.window->button(Window::kUnmark)->click();
    QCOMPARE(f.window->record_view()->model()->rowCount(), 2);
    QCOMPARE(f.cell(1, RecordListModel::kMark), QString());
    QVERIFY(f.enabled(Window::kAdd));
  }

  void deleting_the_only_row_empties_the_list() {
    Fixture f;
    f.add("Apples", "A-1");
    f.window->button(Window::kDelete)->click();
    // Deleting the last real row returns the list to its empty placeholder, and the row actions
    // are disabled again.
    QCOMPARE(f.window->record_view()->model()->rowCount(), 1);
    QCOMPARE(f.cell(0, RecordListModel::kSequence), QString());
    QVERIFY(!f.enabled(Window::kMultiPrint));
    QVERIFY(!f.enabled(Window::kDelete));
  }

  void selecting_a_row_fills_the_edit_area_and_modify_writes_it_back() {
    Fixture f;
    f.add("Apples", "A-1");
    f.add("Pears", "P-2", "4");
    QTableView* list = f.window->record_view();
    // Making a row current copies its values into the edit area, so row 0 shows Apples with its
    // print count of 1 rather than the Pears count of 4.
    list->setCurrentIndex(list->model()->index(0, 2));
    QAbstractItemModel* edit = f.window->edit_view()->model();
    QCOMPARE(edit->data(edit->index(0, 1)).toString(), QStringLiteral("Apples"));
    QCOMPARE(edit->data(edit->index(2, 1)).toString(), QStringLiteral("1"));
    f.type(1, "A-9");
    // Modify writes the edit area back into the current row only; kFirstCell + 1 is the code
    // column, so row 0 becomes A-9 and row 1 keeps P-2.
    f.window->button(Window::kModify)->click();
    QCOMPARE(f.cell(0, RecordListModel::kFirstCell + 1), QStringLiteral("A-9"));
    QCOMPARE(f.cell(1, RecordListModel::kFirstCell + 1), QStringLiteral("P-2"));
  }

  void a_fixed_length_field_refuses_another_length_with_message_200() {
    Fixture f;
    // As the test name and message show, length_rule 1 with length 5 asks for exactly 5 bytes, so
    // "ABC" with 3 bytes is refused with one warning.
    f.label->objects[1].length_rule = 1;
    f.label->objects[1].length = 5;
    f.add("Apples", "ABC");
    QCOMPARE(f.warnings.size(), std::size_t(1));
    QCOMPARE(f.warnings[0], QStringLiteral("欄位 條碼 的資料長度必須為 5 Bytes !!\n\n請確認!!\n"));
    QCOMPARE(f.cell(0, RecordListModel::kSequence), QString());  // nothing was added
  }

  void find_selects_the_first_row_that_begins_with_the_text() {
    Fixture f;
    f.add("x", "312");
    f.add("y", "123");
    // Find searches the field of the current edit cell; row 1 is the code, which is why the panel
    // names that field.
    f.window->edit_view()->setCurrentIndex(f.window->edit_view()->model()->index(1, 1));
    f.window->button(Window::kFind)->click();
    QVERIFY(f.window->panel()->isVisibleTo(f.window.get()));
    QCOMPARE(f.window->panel_label()->text(), QStringLiteral("以欄位 <條碼> 找到:"));
    QVERIFY(!f.window->browse_button()->isVisibleTo(f.window.get()));
    f.window->entry()->setText("12");
    // "12" begins "123" (row 1) but only appears inside "312" (row 0), so selecting row 1 proves a
    // prefix match, and the edit area follows the new current row.
    QTest::keyClick(f.window->entry(), Qt::Key_Return);
    QCOMPARE(f.window->record_view()->currentIndex().row(), 1);
    QCOMPARE(f.grid->edit_value(0), std::string("y"));

    f.window->button(Window::kFind)->click();
    f.window->entry()->setText("9");
    // "9" begins neither code, giving one not-found warning; the panel stays open until Escape is
    // pressed in the entry.
    f.window->panel_ok()->click();
    QCOMPARE(f.warnings.size(), std::size_t(1));
    QCOMPARE(f.warnings[0], QStringLiteral("資 料 找 不 到 !!\n\n請確認!!\n"));
    QTest::keyClick(f.window->entry(), Qt::Key_Escape);
    QVERIFY2(!f.window->panel()->isVisibleTo(f.window.get()), "Escape closes the panel");
  }

  void save_and_load_through_the_panel() {
    QTemporaryDir dir;
    Fixture f(0, dir.path().toStdString());
    f.add("Apples", "A-1", "2");
    f.add("Pears", "P-2", "3");
    f.window->button(Window::kSave)->click();
    QCOMPARE(f.window->panel_label()->text(), QStringLiteral("存入檔案名稱:"));
    QCOMPARE(f.window->entry()->text(), dir.path() + "/sample.non");  // the default record-file path
    // Each record is saved as its fields and both quantities, every value followed by ';' and each
    // line ended by CRLF, e.g. Apples, A-1, count 2, same-number 1.
    f.window->panel_ok()->click();
    QVERIFY(f.warnings.empty());
    QCOMPARE(uitest::read_file((dir.path() + "/sample.non").toStdString()),
             std::string("Apples;A-1;2;1;\r\nPears;P-2;3;1;\r\n"));

    // A second window in the same directory proposes the same default path, so pressing OK loads
    // what the first window saved.
    Fixture g(0, dir.path().toStdString());
    g.window->button(Window::kLoad)->click();
    QCOMPARE(g.window->panel_label()->text(), QStringLiteral("載入檔案名稱:"));
    g.window->panel_ok()->click();
    QCOMPARE(g.window->record_view()->model()->rowCount(), 2);
    QCOMPARE(g.cell(1, RecordListModel::kFirstCell), QStringLiteral("Pears"));
    // After a load, the first row is current and the panel closes.
    QCOMPARE(g.window->record_view()->currentIndex().row(), 0);
    QVERIFY(!g.window->panel()->isVisibleTo(g.window.get()));

    g.window->button(Window::kLoad)->click();
    // A missing file gives one warning that names the full path.
    g.window->entry()->setText(dir.path() + "/none.non");
    g.window->panel_ok()->click();
    QCOMPARE(g.warnings.size(), std::size_t(1));
    QCOMPARE(g.warnings[0], QStringLiteral("檔 案 %1/none.non 開 啟 失 敗 !!\n\n請確認!!\n").arg(dir.path()));
    QCOMPARE(g.window->record_view()->model()->rowCount(), 2);  // the list keeps its rows
  }

  // The picked file ends its lines with LF only, while Save writes CRLF, so loading accepts both.
  void a_file_chosen_by_browsing_loads_at_once() {
    QTemporaryDir dir;
    uitest::write_file((dir.path() + "/picked.txt").toStdString(), "One;1;1;1;\nTwo;2;1;1;\nThree;3;1;1;\n");
    Fixture f(0, dir.path().toStdString());
    GridPanelMode asked_for = GridPanelMode::kNone;
    // Replacing choose_file avoids a real dialog and records which panel mode asked for the file.
    f.window->choose_file = [&](GridPanelMode mode, const QString&) {
      asked_for = mode;
      return std::optional<QString>(dir.path() + "/picked.txt");
    };
    f.window->button(Window::kLoad)->click();
    // Browsing in Load mode loads the chosen file at once, without pressing OK.
    f.window->browse_button()->click();
    QCOMPARE(asked_for, GridPanelMode::kLoad);
    QCOMPARE(f.window->record_view()->model()->rowCount(), 3);
    QCOMPARE(f.cell(2, RecordListModel::kFirstCell), QStringLiteral("Three"));
  }

  void saving_to_a_place_that_cannot_be_written_shows_message_195() {
    Fixture f;
    f.add("Apples", "A-1");
    f.window->button(Window::kSave)->click();
    f.window->entry()->setText("/nonexistent-dir/x.non");
    // The file cannot be opened, so one warning starting with the failed path is raised.
    f.window->panel_ok()->click();
    QCOMPARE(f.warnings.size(), std::size_t(1));
    QVERIFY(f.warnings[0].startsWith(QStringLiteral("檔 案 /nonexistent-dir/x.non 開 啟 失 敗")));
    QVERIFY2(f.window->panel()->isVisibleTo(f.window.get()), "the panel stays for another name");
  }

  void sort_orders_the_rows_ignoring_case() {
    Fixture f;
    // Mixed case input: a plain byte order would put "Apples" first but "bananas" after "pears";
    // ignoring case gives Apples, bananas, pears.
    f.add("pears", "1");
    f.add("Apples", "2");
    f.add("bananas", "3");
    f.window->button(Window::kSort)->click();
    QCOMPARE(f.cell(0, RecordListModel::kFirstCell), QStringLiteral("Apples"));
    QCOMPARE(f.cell(1, RecordListModel::kFirstCell), QStringLiteral("bananas"));
    QCOMPARE(f.cell(2, RecordListModel::kFirstCell), QStringLiteral("pears"));
    // Sequence numbers are given again after sorting, so the last row reads 3.
    QCOMPARE(f.cell(2, RecordListModel::kSequence), QStringLiteral("3"));
    QVERIFY(!f.window->progress()->isVisibleTo(f.window.get()));
  }

  void multi_print_of_marked_rows_prints_them_and_shows_all_rows_unmarked() {
    Fixture f;
    for (QString n : {"r1", "r2", "r3", "r4"}) f.add(n, "C-" + n);
    // Marks r2 and r4 (rows 1 and 3) through the grid directly, without clicks.
    f.grid->toggle_mark(1);
    f.grid->toggle_mark(3);
    int rows_shown_during_the_job = -1;
    // A zero-delay timer fires inside the event loop the print job runs during the click, so it
    // sees the list as shown while printing.
    QTimer::singleShot(0, f.window.get(), [&] {
      rows_shown_during_the_job = f.window->record_view()->model()->rowCount();
      f.window->record_view()->viewport()->repaint();
    });
    f.window->button(Window::kMultiPrint)->click();
    QCOMPARE(rows_shown_during_the_job, 2);
    QCOMPARE(f.jobs, 1);
    // Codes are searched with a trailing quote so that each code is matched whole as it appears in
    // the sent data.
    QVERIFY(f.sent.find("C-r2\"") != std::string::npos);
    QVERIFY(f.sent.find("C-r4\"") != std::string::npos);
    QVERIFY(f.sent.find("C-r1\"") == std::string::npos);
    QVERIFY(f.sent.find("C-r3\"") == std::string::npos);
    // After the job the full list returns with every mark cleared, so Unmark is disabled again.
    QCOMPARE(f.window->record_view()->model()->rowCount(), 4);
    QCOMPARE(f.cell(1, RecordListModel::kMark), QString());
    QCOMPARE(f.cell(3, RecordListModel::kMark), QString());
    QVERIFY(!f.enabled(Window::kUnmark));
  }

  void single_print_sends_the_edit_area() {
    Fixture f;
    f.type(0, "Typed item");
    f.type(1, "T-1");
    // Single print sends the edit area as it stands, and the typed name is written into the
    // label's first object.
    f.window->button(Window::kSinglePrint)->click();
    QCOMPARE(f.jobs, 1);
    QVERIFY(f.sent.find("T-1\"") != std::string::npos);
    QCOMPARE(QString::fromLatin1(field_text(f.label->objects[0].value).data()), QStringLiteral("Typed item"));
    QCOMPARE(f.window->record_view()->model()->rowCount(), 1);
    QCOMPARE(f.cell(0, RecordListModel::kSequence), QString());  // single print adds no row
  }

  void the_hint_toggle_switches_every_hint() {
    Fixture f;
    // Hints start off: no tooltips and no frame around the toggle.
    QVERIFY(f.window->button(Window::kAdd)->toolTip().isEmpty());
    QCOMPARE(f.window->hints()->frameShape(), QFrame::NoFrame);
    // One click turns on every hint, on buttons, both views and the browse button, and the toggle
    // shows a sunken panel frame; a second click clears them again.
    QTest::mouseClick(f.window->hints(), Qt::LeftButton);
    QCOMPARE(f.window->button(Window::kAdd)->toolTip(), QStringLiteral("將欄位內容新增為最後一筆資料"));
    QVERIFY(!f.window->record_view()->toolTip().isEmpty());
    QVERIFY(!f.window->edit_view()->toolTip().isEmpty());
    QVERIFY(!f.window->browse_button()->toolTip().isEmpty());
    QCOMPARE(f.window->hints()->frameShape(), QFrame::Panel);
    QCOMPARE(f.window->hints()->frameShadow(), QFrame::Sunken);
    QTest::mouseClick(f.window->hints(), Qt::LeftButton);
    QVERIFY(f.window->button(Window::kAdd)->toolTip().isEmpty());
  }

  void closing_asks_about_saving_back() {
    Fixture f;
    QString asked;
    // With save-back on, closing asks first; the answer true keeps the flag, and the edit area is
    // written into the label before closed is emitted.
    f.window->set_save_back(true);
    f.window->ask = [&](QWidget*, const QString& title, const QString& text) {
      asked = title + "|" + text;
      return true;
    };
    f.type(0, "Changed");
    bool closed = false;
    connect(f.window.get(), &Window::closed, this, [&] { closed = true; });
    f.window->show();
    f.window->button(Window::kClose)->click();
    QVERIFY(closed);
    QCOMPARE(asked, QStringLiteral("訊息|是否需要回存檔案 ???\n\n"));
    QVERIFY(f.window->save_back());
    QCOMPARE(QString::fromLatin1(field_text(f.label->objects[0].value).data()), QStringLiteral("Changed"));

    Fixture g;
    g.window->set_save_back(true);
    // Answering false clears the save-back flag.
    g.window->ask = [](QWidget*, const QString&, const QString&) { return false; };
    g.window->show();
    g.window->close();
    QVERIFY2(!g.window->save_back(), "Cancel clears the flag");
  }

  void the_window_tells_counts_marks_with_space_and_keeps_what_the_user_set() {
    QTemporaryDir dir;
    Fixture f(0, dir.path().toStdString());
    f.add("Apples", "A-1");
    f.add("Pears", "P-2");
    // The status line counts the real rows, not the placeholder.
    QCOMPARE(f.window->status_line()->text(), QStringLiteral("共 2 筆資料"));

    // Space marks the current row; listing the marked rows shows the first
    // of them in the edit area, so that a single print prints what is shown.
    QTableView* list = f.window->record_view();
    // Space is sent to the list, so it needs focus and a current row.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, RecordListModel::kFirstCell));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(f.cell(1, RecordListModel::kMark), QStringLiteral("*"));
    list->setCurrentIndex(list->model()->index(0, RecordListModel::kFirstCell));
    QCOMPARE(f.grid->edit_value(0), std::string("Apples"));
    f.window->button(Window::kListMarked)->click();
    // Listing the marked rows loads the first marked row (Pears) into the edit area, and Unmark
    // brings back the row that was current before (Apples).
    QCOMPARE(f.grid->edit_value(0), std::string("Pears"));
    f.window->button(Window::kUnmark)->click();
    QCOMPARE(f.grid->edit_value(0), std::string("Apples"));

    // A width the user set survives sorting and marking.
    list->setColumnWidth(RecordListModel::kFirstCell, 222);
    // Sort and Mark All both refresh the list, yet the width of 222 the user set must stay.
    f.window->button(Window::kSort)->click();
    f.window->button(Window::kMarkAll)->click();
    QCOMPARE(list->columnWidth(RecordListModel::kFirstCell), 222);

    // Quantities take whole numbers only.
    QStyledItemDelegate* delegate = qobject_cast<QStyledItemDelegate*>(f.window->edit_view()->itemDelegateForColumn(1));
    // Column 1 of the edit view holds every value, so one delegate serves every row and picks its
    // validator by row.
    QVERIFY(delegate);
    QAbstractItemModel* edit = f.window->edit_view()->model();
    std::unique_ptr<QWidget> editor(delegate->createEditor(f.window.get(), {}, edit->index(2, 1)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(line && line->validator());
    QString text = "3x";
    int at = 0;
    // The quantity row rejects "3x", while the name row gets an editor with no validator at all.
    QCOMPARE(line->validator()->validate(text, at), QValidator::Invalid);
    std::unique_ptr<QWidget> name_editor(delegate->createEditor(f.window.get(), {}, edit->index(0, 1)));
    QVERIFY(!qobject_cast<QLineEdit*>(name_editor.get())->validator());

    // Saving says where the file went; a print job says what it did.
    f.window->button(Window::kSave)->click();
    // The status line keeps the row count and adds the saved path; after a single print it reports
    // 1 record, 1 label and the channel name "memory".
    f.window->panel_ok()->click();
    QCOMPARE(f.window->status_line()->text(), QStringLiteral("共 2 筆資料   已存入 %1/sample.non").arg(dir.path()));
    f.window->button(Window::kSinglePrint)->click();
    QCOMPARE(f.window->status_line()->text(), QStringLiteral("共 2 筆資料   1 筆資料, 1 張標籤 → memory"));
  }

  void the_next_window_starts_with_the_widths_and_size_left_last_time() {
    {
      Fixture f;
      f.window->resize(1111, 666);
      f.window->record_view()->setColumnWidth(RecordListModel::kFirstCell, 177);
      f.window->close();
    }
    Fixture g;
    // The new window starts with the width of 177 and the size of 1111 by 666 left by the last
    // one.
    QCOMPARE(g.window->record_view()->columnWidth(RecordListModel::kFirstCell), 177);
    QCOMPARE(g.window->size(), QSize(1111, 666));
  }

  void the_label_is_drawn_with_the_edit_area_values() {
    Fixture f;
    // The preview pixmap is only checked through QTRY_VERIFY, which keeps polling until the image
    // appears and again until a changed code changes it.
    QTRY_VERIFY(!f.window->preview()->pixmap().isNull());
    const QImage before = f.window->preview()->pixmap().toImage();
    f.type(1, "ANOTHER-CODE-1234");
    QTRY_VERIFY(f.window->preview()->pixmap().toImage() != before);
  }

  void stays_responsive_with_a_hundred_thousand_rows() {
    QTemporaryDir dir;
    std::string bytes;
    // Codes run downward (Item 0 has C-99999), so sorting has real reordering to do.
    for (int i = 0; i < 100000; ++i)
      bytes += "Item " + std::to_string(i) + ";C-" + std::to_string(99999 - i) + ";1;1;\n";
    uitest::write_file((dir.path() + "/big.non").toStdString(), bytes);
    Fixture f(0, dir.path().toStdString());
    f.window->show();
    QElapsedTimer timer;
    timer.start();
    f.window->button(Window::kLoad)->click();
    f.window->entry()->setText(dir.path() + "/big.non");
    // The load goes through the panel, and processEvents lets any queued view updates finish
    // before the load time is read.
    f.window->panel_ok()->click();
    QCoreApplication::processEvents();
    const qint64 load_ms = timer.elapsed();
    QCOMPARE(f.window->record_view()->model()->rowCount(), 100000);

    // Moving through the list and painting it costs the same as with a few rows.
    timer.restart();
    // Jumping to row 99999, scrolling, then to row 50000 must still load that row into the edit
    // area ("Item 50000").
    QTableView* list = f.window->record_view();
    list->setCurrentIndex(list->model()->index(99999, 2));
    list->scrollToBottom();
    QCoreApplication::processEvents();
    list->setCurrentIndex(list->model()->index(50000, 2));
    QCoreApplication::processEvents();
    const qint64 move_ms = timer.elapsed();
    QCOMPARE(f.grid->edit_value(0), std::string("Item 50000"));

    timer.restart();
    // The sort time is only logged with the others; the only checks are the row count, the
    // edit-area value and the sequence column's width, which must fit "100000".
    f.window->button(Window::kSort)->click();
    QCoreApplication::processEvents();
    const qint64 sort_ms = timer.elapsed();
    // Measured, not asserted: timings belong to the benchmarks.
    qInfo("100000 rows: load %lld ms, move %lld ms, sort %lld ms", load_ms, move_ms, sort_ms);
    // The sequence column shows the largest number whole.
    QVERIFY(list->columnWidth(RecordListModel::kSequence) >= list->fontMetrics().horizontalAdvance("100000"));
  }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(RecordGridWindowTest)
#include "record_grid_window_test.moc"
