// batchprint's progress window: what it sends for record files and record
// lines compared with lbl print, the start-up messages, a refused first line
// before anything is opened, and the answer to a second start.

#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "apps/batchprint/batch_window.h"
#include "apps/batchprint/single_instance.h"
#include "model/label_file.h"
#include "tests/dialogs/ui_test_support.h"

using namespace lbl;

// Drives BatchWindow in-process with its output dialog, warnings and clock replaced. It compares
// what the window writes with the lbl tool's print command run on the same label and records.
class BatchprintWindowTest : public QObject {
  Q_OBJECT

  // A suite directory of its own: the configuration, the sample label (to
  // FILE) and a copy that asks for blank labels.
  struct Suite {
    QTemporaryDir dir;
    std::filesystem::path path;
    // Taken before the constructor body changes directory; the destructor goes back to it, so each
    // Suite restores the directory it found.
    std::filesystem::path previous = std::filesystem::current_path();
    // Every text passed to env.warn, in order.
    std::vector<QString> warnings;
    // Calls of the output-file dialog; zero shows that the FILE dialog never opened.
    int asked = 0;

    Suite() {
      path = dir.path().toStdString();
      for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei"})
        std::filesystem::copy_file(uitest::suite_dir() / name, path / name);
      // Relative names given to batchprint and read_label_file resolve inside the suite from here
      // on.
      std::filesystem::current_path(path);
      Label label;
      read_label_file("sample.lei", "vardel.doc", "BP-PRINT.LST", label);
      label.header.blank_label = 1;
      // blank.lei is the suite's sample.lei with blank_label set to 1.
      write_label_file("blank.lei", label.header, label.layout, label.objects, label.count);
    }
    ~Suite() { std::filesystem::current_path(previous); }

    JobEnvironment environment(const std::string& out) {
      JobEnvironment env;
      // The dialog always answers with out inside the suite, whatever path or number it is given,
      // so output lands where the test reads it.
      env.ask_output_file = [this, out](QWidget*, const std::filesystem::path&, int) {
        ++asked;
        return std::optional<std::string>((path / out).string());
      };
      env.warn = [this](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
      // The same instant lbl_print passes as --now, so any time printed by both sides agrees.
      env.clock = fixed_clock(LocalTime{2024, 1, 2, 3, 4, 5});
      return env;
    }
    // batchprint to its end; none when it did not start.
    std::optional<JobOutcome> batchprint(const std::vector<std::string>& args, const std::string& out) {
      BatchWindow window(environment(out));
      // When start refuses, the outcome is returned without waiting; the refusal cases expect it
      // empty.
      if (!window.start(args)) return window.outcome();
      // If the run has not ended within 60 s, the outcome stays empty and the caller's comparison
      // fails.
      QTest::qWaitFor([&] { return window.outcome().has_value(); }, 60000);
      return window.outcome();
    }
    std::string lbl_print(const QStringList& args) {
      QProcess lbl;
      lbl.setWorkingDirectory(dir.path());
      // The output path must be the last argument, since the printed file is read from
      // args.last().
      lbl.start(LBL_TOOL,
                QStringList{"print"} + args + QStringList{"--now", "2024-01-02T03:04:05", "--suite", dir.path()});
      // On failure an error text is returned in place of the output, so the comparison shows lbl's
      // standard error.
      if (!lbl.waitForFinished(60000) || lbl.exitCode() != 0)
        return "lbl print failed: " + lbl.readAllStandardError().toStdString();
      return uitest::read_file(path / args.last().toStdString());
    }
  };

 private slots:
  // Three lines, three labels, blank labels between them: what lbl print
  // sends for the same records. A quantity of 0 prints one label.
  void three_lines_print_as_lbl_print_does() {
    Suite suite;
    uitest::write_file(
        suite.path / "three.txt",
        "Tins of peaches;TIN-778899;2;1;\r\nJars of honey;JAR-0001;0;1;\r\nSacks of rice;SAK-5;3;2;\r\n");
    // Same records with the second quantity changed from 0 to 1; batchprint printing one label for
    // 0 should match lbl print given 1.
    uitest::write_file(
        suite.path / "three-q1.txt",
        "Tins of peaches;TIN-778899;2;1;\r\nJars of honey;JAR-0001;1;1;\r\nSacks of rice;SAK-5;3;2;\r\n");
    QCOMPARE(suite.batchprint({"blank.lei", "three.txt"}, "batch.dat"), std::optional(JobOutcome::kCompleted));
    // One dialog for the whole run, not one per record.
    QCOMPARE(suite.asked, 1);
    const std::string printed = uitest::read_file(suite.path / "batch.dat");
    QCOMPARE(printed, suite.lbl_print({"blank.lei", "three-q1.txt", "--out", "lbl.dat"}));
    // Two blank labels: between the records, none after the last.
    std::size_t blanks = 0;
    // After each hit, at moves one byte on so the next search starts past it.
    for (std::size_t at = 0; (at = printed.find("FORMFEED", at)) != std::string::npos; ++at) ++blanks;
    QCOMPARE(blanks, std::size_t(2));
    QVERIFY(suite.warnings.empty());
  }

  void a_record_line_prints_one_record() {
    Suite suite;
    uitest::write_file(suite.path / "one.txt", "Box of tea;TEA-1;2;1;\r\n");
    // The record line arrives split at blanks, as an unquoted command line gives it, quotes on its
    // first and last pieces. It must print exactly what one.txt prints.
    QCOMPARE(suite.batchprint({"sample.lei", "\"Box", "of", "tea;TEA-1;2;1;\""}, "line.dat"),
             std::optional(JobOutcome::kCompleted));
    QCOMPARE(uitest::read_file(suite.path / "line.dat"),
             suite.lbl_print({"sample.lei", "one.txt", "--out", "lbl.dat"}));
  }

  // Refused before anything is opened: the FILE dialog is never asked.
  void start_up_failures_say_why_and_open_nothing() {
    struct Case {
      const char* what;
      std::vector<std::string> args;
      // nullptr writes no records.txt for that case.
      const char* records;  // written as records.txt
      QString warning;
    } cases[] = {
        {"one argument", {"sample.lei"}, nullptr, QStringLiteral("沒有給予資料檔名,開啟失敗 !!\n\n請確認!!\n")},
        {"no batchprint.cfg", {}, nullptr, QStringLiteral("沒有給予資料檔名,開啟失敗 !!\n\n請確認!!\n")},
        {"no record file",
         {"sample.lei", "nosuch.txt"},
         nullptr,
         QStringLiteral("檔 案 nosuch.txt 開 啟 失 敗 !!\n\n請確認!!\n")},
        {"empty last input field",
         {"sample.lei", "records.txt"},
         "Tea;;2;1;\r\nRice;R-1;1;1;\r\n",
         QStringLiteral("檔 案 records.txt 開 啟 失 敗 !!\n\n請確認!!\n")},
        {"record line without its last field",
         {"sample.lei", "\"Tea;;2;1;\""},
         nullptr,
         QStringLiteral("打印 <\"Tea;;2;1;\"> 資料不符 !!\n\n請確認!!\n")},
        {"not a label", {"records.txt", "records.txt"}, "x", QStringLiteral("格式檔 < records.txt > 資料不符 !!")},
    };
    for (const Case& c : cases) {
      Suite suite;
      if (c.records) uitest::write_file(suite.path / "records.txt", c.records);
      // An empty outcome means start refused the run.
      QCOMPARE(suite.batchprint(c.args, "out.dat"), std::nullopt);
      QVERIFY2(suite.warnings.size() == 1, c.what);
      // Only the start of the warning is compared.
      QVERIFY2(suite.warnings[0].startsWith(c.warning), qPrintable(suite.warnings[0]));
      QVERIFY2(suite.asked == 0, c.what);
      QVERIFY2(!std::filesystem::exists(suite.path / "out.dat"), c.what);
    }
  }

  void caption_buttons_and_percentage() {
    Suite suite;
    uitest::write_file(suite.path / "cfg.txt", "Box;B-1;1;1;\r\n");
    // With a label and a records line in batchprint.cfg, start({}) takes both paths from it.
    uitest::write_file(suite.path / "batchprint.cfg", "sample.lei\r\ncfg.txt\r\n");
    BatchWindow window(suite.environment("cfg.dat"));
    QCOMPARE(window.windowTitle(), QStringLiteral("傳送中..."));
    QVERIFY(window.start({}));
    QCOMPARE(window.abort_button()->text(), QStringLiteral("中斷(&Q)"));
    QCOMPARE(window.pause_button()->text(), QStringLiteral("暫停(&P)"));
    QVERIFY(!window.minimized_run());
    QTRY_VERIFY_WITH_TIMEOUT(window.outcome().has_value(), 60000);
    QCOMPARE(*window.outcome(), JobOutcome::kCompleted);
    // The percentage is appended to the caption once the run completes.
    QCOMPARE(window.windowTitle(), QStringLiteral("傳送中....100%"));
    QCOMPARE(window.percentage()->text(), QStringLiteral("100%"));

    // A third line in batchprint.cfg asks for a minimized run.
    uitest::write_file(suite.path / "batchprint.cfg", "sample.lei\r\ncfg.txt\r\nmin\r\n");
    BatchWindow minimized(suite.environment("min.dat"));
    QVERIFY(minimized.start({}));
    QVERIFY(minimized.minimized_run());
    QTRY_VERIFY_WITH_TIMEOUT(minimized.outcome().has_value(), 60000);
  }

  void pause_and_continue_show_in_the_caption() {
    Suite suite;
    uitest::write_file(suite.path / "two.txt", "Box;B-1;1;1;\r\nBag;B-2;1;1;\r\n");
    BatchWindow window(suite.environment("pause.dat"));
    QVERIFY(window.start({"sample.lei", "two.txt"}));
    window.pause_or_continue();
    QCOMPARE(window.windowTitle(), QStringLiteral("目前狀態:暫停列印! 請按<繼續鈕>繼續列印"));
    QCOMPARE(window.pause_button()->text(), QStringLiteral("繼續(&P)"));
    // Gives queued work a chance to run; records_sent must stay 0 while paused.
    QTest::qWait(50);
    QCOMPARE(window.runner()->records_sent(), 0);  // nothing goes out while paused
    window.pause_or_continue();
    QCOMPARE(window.windowTitle(), QStringLiteral("傳送中..."));
    QCOMPARE(window.pause_button()->text(), QStringLiteral("暫停(&P)"));
    QTRY_VERIFY_WITH_TIMEOUT(window.outcome().has_value(), 60000);
    QCOMPARE(*window.outcome(), JobOutcome::kCompleted);
  }

  // A second copy finds the running one, which shows message 455 and comes
  // to the front.
  void a_second_start_is_answered_by_the_running_copy() {
    // The process id in the name keeps test processes running side by side from reaching each
    // other's listener.
    const QString name = QStringLiteral("batchprint-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance running(name);
    // Nobody listens yet, so telling fails and this instance becomes the running copy.
    QVERIFY(!running.tell_running_copy());
    QVERIFY(running.listen());
    Suite suite;
    BatchWindow window(suite.environment("x.dat"));
    QString title, text;
    // Replaces the message box so the title and text land in these variables.
    window.inform = [&](QWidget*, const QString& t, const QString& m) { title = t, text = m; };
    connect(&running, &SingleInstance::started_again, &window, &BatchWindow::answer_second_start);
    SingleInstance second(name);
    // QTRY_COMPARE below lets the event loop deliver started_again to the window.
    QVERIFY(second.tell_running_copy());
    QTRY_COMPARE(text, QStringLiteral("程序\"batchprint\"已經運行了."));
    QCOMPARE(title, QStringLiteral("訊息"));
  }
};

QTEST_MAIN(BatchprintWindowTest)
#include "batchprint_window_test.moc"
