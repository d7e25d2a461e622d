// A whole jobprint run, start-up and hand-off, compared byte for byte with
// lbl print for the same job.

#include <QProcess>
#include <QtTest>

#include "apps/jobprint/handoff.h"
#include "job/runner_startup.h"
#include "model/label_file.h"
#include "tests/dialogs/ui_test_support.h"

using namespace lbl;

class JobprintRunTest : public QObject {
  Q_OBJECT

  // A suite directory of its own: the built configuration and the sample label.
  struct Suite {
    QTemporaryDir dir;
    std::filesystem::path path;
    std::filesystem::path previous = std::filesystem::current_path();
    std::vector<QString> warnings;
    int asked = 0;

    Suite() {
      path = dir.path().toStdString();
      for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei"})
        std::filesystem::copy_file(uitest::suite_dir() / name, path / name);
      std::filesystem::current_path(path);
    }
    ~Suite() { std::filesystem::current_path(previous); }

    // jobprint from its start-up to the end of the job, the FILE dialog
    // answered with out.
    std::optional<JobOutcome> jobprint(const std::vector<std::string>& args, const std::string& out) {
      RunnerModel model;
      if (!start_up_runner(args, "jobprint.cfg", model)) return std::nullopt;
      JobEnvironment environment;
      environment.ask_output_file = [&](QWidget*, const std::filesystem::path& dir, int) {
        ++asked;
        return std::optional<std::string>((dir / out).string());
      };
      environment.warn = [this](QWidget*, const QString&, const QString& text) { warnings.push_back(text); };
      return hand_off_records(model, environment);
    }
    std::string lbl_print(const QStringList& args) {
      QProcess lbl;
      lbl.setWorkingDirectory(dir.path());
      lbl.start(LBL_TOOL, QStringList{"print"} + args + QStringList{"--suite", dir.path()});
      if (!lbl.waitForFinished(60000) || lbl.exitCode() != 0)
        return "lbl print failed: " + lbl.readAllStandardError().toStdString();
      return uitest::read_file(path / args.last().toStdString());
    }
  };

 private slots:
  void prints_a_record_file_it_has_not_seen_as_lbl_print_does() {
    Suite suite;
    uitest::write_file(
        suite.path / "new.txt",
        "Tins of peaches;TIN-778899;2;1;\r\nJars of honey;JAR-0001;1;1;\r\nSacks of rice;SAK-5;3;2;\r\n");
    QCOMPARE(suite.jobprint({"sample.lei", "new.txt"}, "jobprint.dat"), std::optional(JobOutcome::kCompleted));
    QCOMPARE(suite.asked, 1);
    const std::string printed = uitest::read_file(suite.path / "jobprint.dat");
    QVERIFY(printed.find("Sacks of rice") != std::string::npos);
    QCOMPARE(printed, suite.lbl_print({"sample.lei", "new.txt", "--out", "lbl.dat"}));
    QVERIFY(suite.warnings.empty());
  }

  // Hostile and careless input: each case ends as it must, says why, and
  // leaves the job's own files as they were.
  void hostile_input_is_refused_and_said() {
    struct Case {
      const char* what;
      const char* records;  // written as records.txt; none: records.txt is a directory
      const char* out;      // the file the FILE dialog answers
      std::optional<JobOutcome> outcome;
      const char* warning;  // a fragment of the one warning shown
    } cases[] = {
        {"records file is a directory", nullptr, "out.dat", std::nullopt, "開 啟 失 敗"},
        {"output is the records file", "Box;ABC;1;1;\r\n", "records.txt", JobOutcome::kChannelFailed,
         "which this job reads"},
        {"output is the label", "Box;ABC;1;1;\r\n", "sample.lei", JobOutcome::kChannelFailed, "which this job reads"},
        {"a record without a quantity", "Box;ABC\r\n", "out.dat", JobOutcome::kRecordsRefused, nullptr},
        {"a quantity of 2147483647", "Box;ABC;2147483647;1;\r\n", "out.dat", JobOutcome::kRecordsRefused, nullptr},
    };
    for (const Case& c : cases) {
      Suite suite;
      if (c.records)
        uitest::write_file(suite.path / "records.txt", c.records);
      else
        std::filesystem::create_directory(suite.path / "records.txt");
      const std::string label = uitest::read_file(suite.path / "sample.lei");
      const std::string records = c.records ? c.records : "";
      const std::optional<JobOutcome> outcome = suite.jobprint({"sample.lei", "records.txt"}, c.out);
      QVERIFY2(outcome == c.outcome,
               qPrintable(QString("%1: outcome %2").arg(c.what).arg(outcome ? int(*outcome) : -1)));
      if (c.warning) {
        QVERIFY2(suite.warnings.size() == 1, c.what);
        QVERIFY2(suite.warnings[0].contains(QString::fromUtf8(c.warning)), qPrintable(suite.warnings[0]));
      }
      QVERIFY2(uitest::read_file(suite.path / "sample.lei") == label, c.what);
      if (c.records) QVERIFY2(uitest::read_file(suite.path / "records.txt") == records, c.what);
    }
  }

  void the_labels_delimiter_decides_how_records_are_read() {
    Suite suite;
    Label label;
    std::string stored_name;
    QCOMPARE(read_label_file(suite.path / "sample.lei", suite.path / "vardel.doc", suite.path / "BP-PRINT.LST", label,
                             &stored_name),
             int(kLabelRead));
    label.header.delimiter = 1;  // ","
    QVERIFY(write_label_file(suite.path / "comma.lei", label.header, label.layout, label.objects, label.count));
    // A record line with "," after every value is read by the "," label…
    uitest::write_file(suite.path / "aa.txt", "Bolts,B-1,2,1,\n");
    QCOMPARE(suite.jobprint({"comma.lei", "aa.txt"}, "comma.dat"), std::optional(JobOutcome::kCompleted));
    const std::string with_comma = uitest::read_file(suite.path / "comma.dat");
    QVERIFY(with_comma.find("\"Bolts\"") != std::string::npos);
    QVERIFY(with_comma.find("PRINT 2,1") != std::string::npos);
    QCOMPARE(with_comma, suite.lbl_print({"comma.lei", "aa.txt", "--out", "lbl.dat"}));

    // …while the ";" label takes the whole line for its first value and
    // finds no print quantity: nothing is printed for it, and the job says so.
    QCOMPARE(suite.jobprint({"sample.lei", "aa.txt"}, "semicolon.dat"), std::optional(JobOutcome::kRecordsRefused));
    QVERIFY(uitest::read_file(suite.path / "semicolon.dat").find("Bolts") == std::string::npos);
  }

  void a_missing_record_file_shows_message_195_and_prints_nothing() {
    Suite suite;
    QCOMPARE(suite.jobprint({"sample.lei", "nosuch.txt"}, "x.dat"), std::nullopt);
    QCOMPARE(suite.warnings.size(), std::size_t(1));
    QCOMPARE(suite.warnings[0], QStringLiteral("檔 案 nosuch.txt 開 啟 失 敗 !!\n\n請確認!!\n"));
    QCOMPARE(suite.asked, 0);  // no channel is opened
    QVERIFY(!std::filesystem::exists(suite.path / "x.dat"));
  }

  void an_empty_record_file_prints_nothing() {
    Suite suite;
    uitest::write_file(suite.path / "empty.txt", "");
    QCOMPARE(suite.jobprint({"sample.lei", "empty.txt"}, "x.dat"), std::nullopt);
    QVERIFY(suite.warnings.empty());
    QCOMPARE(suite.asked, 0);
  }
};

QTEST_MAIN(JobprintRunTest)
#include "jobprint_run_test.moc"
