// keyprint: the start screen's forms and messages, the record grid's caption
// and records, what a job sends, and the label written back with its serial
// numbers advanced, byte for byte.

#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "apps/keyprint/screen_entry_grid.h"
#include "apps/keyprint/start_screen.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/text_util.h"

using namespace lbl;

class KeyprintWindowTest : public QObject {
  Q_OBJECT

  // A suite directory of its own with the sample label sent to FILE, stored
  // under its own name, and the sample records.
  struct Suite {
    QTemporaryDir dir;
    std::filesystem::path path;
    std::filesystem::path previous = std::filesystem::current_path();
    std::string label_bytes;
    std::vector<QString> warnings;

    Suite() {
      path = dir.path().toStdString();
      for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.txt"})
        std::filesystem::copy_file(uitest::suite_dir() / name, path / name);
      label_bytes = uitest::read_file(uitest::suite_dir() / "sample.lei");
      const std::string stored = ";TSC TTP-244 PRO;sample;";
      label_bytes.replace(label_bytes.find(stored), stored.size(), ";TSC TTP-244 PRO;serial.lei;");
      uitest::write_file(path / "serial.lei", label_bytes);
      std::filesystem::current_path(path);
    }
    ~Suite() { std::filesystem::current_path(previous); }

    JobEnvironment environment(const std::string& out) {
      JobEnvironment env;
      env.ask_output_file = [this, out](QWidget*, const std::filesystem::path&, int) {
        return std::optional<std::string>((path / out).string());
      };
      env.warn = [this](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
      env.clock = fixed_clock(LocalTime{2024, 1, 2, 3, 4, 5});
      return env;
    }
    std::string lbl_print(const QStringList& args) {
      QProcess lbl;
      lbl.setWorkingDirectory(dir.path());
      lbl.start(LBL_TOOL,
                QStringList{"print"} + args + QStringList{"--now", "2024-01-02T03:04:05", "--suite", dir.path()});
      if (!lbl.waitForFinished(60000) || lbl.exitCode() != 0)
        return "lbl print failed: " + lbl.readAllStandardError().toStdString();
      return uitest::read_file(path / args.last().toStdString());
    }
  };

  // Runs the start screen until it opens the grid or ends.
  struct Started {
    bool grid_opened = false;
    bool asked_for_label = false;
    std::vector<QString> warnings;
    int exit_code = -1;
    int progress = -1;
    RunnerModel model;
  };
  static std::unique_ptr<Started> start(std::vector<std::string> args, std::optional<QString> picked = std::nullopt) {
    auto started = std::make_unique<Started>();
    KeyprintStartScreen screen(std::move(args), started->model);
    screen.timer()->setInterval(1);
    screen.warn = [&](QWidget*, const QString&, const QString& text) { started->warnings.push_back(text); };
    screen.choose_label = [&](QWidget*) {
      started->asked_for_label = true;
      return picked;
    };
    screen.open_grid = [&](RunnerModel&, QWidget*) {
      started->grid_opened = true;
      started->progress = screen.progress_bar()->value();
      return true;
    };
    bool done = false;
    QObject::connect(&screen, &KeyprintStartScreen::done, [&] { done = true; });
    screen.show();
    if (!QTest::qWaitFor([&] { return done; }, 10000)) return nullptr;
    started->exit_code = screen.exit_code();
    return started;
  }

 private slots:
  void start_screen_forms_and_messages() {
    Suite suite;
    // A label path alone: the grid opens once the bar is full.
    auto alone = start({"serial.lei"});
    QVERIFY(alone);
    QVERIFY(alone->grid_opened);
    QCOMPARE(alone->progress, 10);
    QCOMPARE(alone->exit_code, 0);
    QCOMPARE(alone->model.label_path, std::string("serial.lei"));
    QCOMPARE(field_text(alone->model.label.header.name), std::string_view("serial.lei"));

    // No label named: the label-open dialog; the picked label is read.
    auto picked = start({}, QString::fromStdString((suite.path / "serial.lei").string()));
    QVERIFY(picked && picked->asked_for_label && picked->grid_opened);
    QCOMPARE(picked->model.label.count, 4);

    // None picked: message 418, nothing opens.
    auto none = start({});
    QVERIFY(none && none->asked_for_label && !none->grid_opened);
    QCOMPARE(none->exit_code, 1);
    QCOMPARE(none->warnings, std::vector<QString>{QStringLiteral("沒有給予資料檔名,開啟失敗 !!\n\n請確認!!\n")});

    // A label that cannot be read: message 419 with its path and the reason.
    auto bad = start({"nosuch.lei"});
    QVERIFY(bad && !bad->grid_opened);
    QCOMPARE(bad->exit_code, 1);
    QCOMPARE(bad->warnings.size(), std::size_t(1));
    QVERIFY2(bad->warnings[0].startsWith(QStringLiteral("格式檔 < nosuch.lei > 開啟失敗 !!\n\n請確認!!\n")),
             qPrintable(bad->warnings[0]));
  }

  void the_load_button_picks_another_label() {
    Suite suite;
    std::filesystem::copy_file("serial.lei", "other.lei");
    RunnerModel model;
    KeyprintStartScreen screen({"serial.lei"}, model);
    int asked = 0;
    screen.choose_label = [&](QWidget*) {
      ++asked;
      return std::optional<QString>(QString::fromStdString((suite.path / "other.lei").string()));
    };
    bool opened = false;
    screen.open_grid = [&](RunnerModel&, QWidget*) { return opened = true; };
    QCOMPARE(screen.load_button()->text(), QStringLiteral("自行載入(&P)"));
    QVERIFY(screen.load_button()->isFlat());
    screen.load_label();
    QCOMPARE(asked, 1);
    QVERIFY(!screen.load_button()->isEnabled());
    screen.timer()->setInterval(1);
    QTRY_VERIFY_WITH_TIMEOUT(opened, 10000);
    QCOMPARE(model.label_path, (suite.path / "other.lei").string());
    QCOMPARE(field_text(model.label.header.name), std::string_view("other.lei"));
  }

  void the_grid_shows_caption_and_records() {
    Suite suite;
    RunnerModel model;
    ScreenEntryStartup startup({"serial.lei", "sample.txt"}, model);
    while (startup.tick() == ScreenEntryStartup::Step::kWait) {}
    ScreenEntryGrid grid(model, suite.environment("out.dat"));
    auto window = grid.make_window();
    QCOMPARE(window->windowTitle(),
             QStringLiteral("螢幕輸入列印處理--[serial.lei] [60.00mm X 40.00mm] [For TSC TTP-244 PRO On FILE]"));
    QCOMPARE(grid.grid().row_count(), 3);
    QVERIFY(window->save_back());

    // A record file that cannot be read: message 195, an empty grid.
    RunnerModel missing;
    ScreenEntryStartup again({"serial.lei", "nosuch.txt"}, missing);
    while (again.tick() == ScreenEntryStartup::Step::kWait) {}
    ScreenEntryGrid empty(missing, suite.environment("out.dat"));
    auto empty_window = empty.make_window();
    QCOMPARE(suite.warnings.back(), QStringLiteral("檔 案 nosuch.txt 開 啟 失 敗 !!\n\n請確認!!\n"));
    QVERIFY(empty.grid().empty());
  }

  // Three labels printed, the save question confirmed: the label file is the
  // same bytes with the serial number three steps further; Cancel leaves it.
  // The job sends what lbl print sends for the same label and records.
  void serials_advanced_by_printing_are_written_back() {
    for (bool confirm : {true, false}) {
      Suite suite;
      uitest::write_file("records.txt", "Sample item;ABC-12345;1;1;\r\nSample item;ABC-12345;2;1;\r\n");
      const std::string lbl = suite.lbl_print({"serial.lei", "records.txt", "--out", "lbl.dat"});
      RunnerModel model;
      ScreenEntryStartup startup({"serial.lei", "records.txt"}, model);
      while (startup.tick() == ScreenEntryStartup::Step::kWait) {}
      ScreenEntryGrid grid(model, suite.environment("keyprint.dat"));
      auto window = grid.make_window();
      window->ask = [confirm](QWidget*, const QString&, const QString&) { return confirm; };
      grid.grid().select_row(0);
      QCOMPARE(print_rows(grid.grid(), grid.print_context()), std::optional(JobOutcome::kCompleted));
      QCOMPARE(uitest::read_file(suite.path / "keyprint.dat"), lbl);
      window->show();
      window->close();
      QCOMPARE(window->save_back(), confirm);
      if (confirm) QVERIFY(grid.write_back());

      std::string expected = suite.label_bytes;
      if (confirm) expected.replace(expected.find(";(0-9);;0001\r\n"), 14, ";(0-9);;0004\r\n");
      QCOMPARE(uitest::read_file(suite.path / "serial.lei"), expected);
      QVERIFY(suite.warnings.empty());
    }
  }

  // A label that cannot be written back stays as it was, and it is said.
  void a_failed_write_back_is_said() {
    Suite suite;
    RunnerModel model;
    ScreenEntryStartup startup({"serial.lei"}, model);
    while (startup.tick() == ScreenEntryStartup::Step::kWait) {}
    model.label_path = (suite.path / "no such dir" / "serial.lei").string();
    ScreenEntryGrid grid(model, suite.environment("out.dat"));
    Status saved = grid.write_back();
    QVERIFY(!saved);
    QCOMPARE(saved.failure().message, int(kMsgRecordFileCannotOpen));
    QVERIFY(!saved.failure().reason.empty());
  }
};

QTEST_MAIN(KeyprintWindowTest)
#include "keyprint_window_test.moc"
