// aliasprint and linkprint started with a label print every record of the
// label's table unattended: "aa.rec" is written and jobprint sends the
// labels to the simulated serial printer on COM1, byte for byte what
// lbl print sends for the same records written as a record file.

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <chrono>
#include <thread>

#include "model/label_file.h"
#include "tests/dialogs/ui_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"
#include "text/big5.h"

using namespace lbl;
namespace fs = std::filesystem;

namespace {

// Whether a process runs the program file (a copy in the test's directory).
bool program_running(const fs::path& program) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    std::error_code ignored;
    const fs::path exe = fs::read_symlink(entry.path() / "exe", ignored);
    if (!ignored && exe == program) return true;
  }
  return false;
}

}  // namespace

class DatabaseSerialTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  fs::path suite_;

  // Runs program with args in the test's suite with COM1 on a fresh
  // simulated printer and waits for jobprint when it was started; what the
  // printer received.
  std::optional<std::string> print_to_com1(const QString& program, const QStringList& args) {
    test::SimulatedSerialPrinter printer(test::status_protocol("tspl"));
    std::string error;
    if (!printer.start(&error)) return std::nullopt;
    printer.set_script({test::PrinterCondition::Ready});
    uitest::write_file(suite_ / "ports.ini", "COM1=" + printer.device() + "\n");
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
      return std::string("failed");
    }
    // jobprint runs on its own: wait until it has ended.
    for (int i = 0; i < 1200 && program_running(suite_ / "jobprint"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    printer.stop();
    return printer.received();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    suite_ = dir_.path().toStdString();
    for (const char* name :
         {"vardel.doc", "BP-PRINT.LST", "sample.db", "dbalias.ini", "aliasprint", "linkprint", "jobprint", "lbl"})
      fs::copy_file(uitest::suite_dir() / name, suite_ / name);
    // The sample label on COM1 with the sample's job files.
    Label label;
    QCOMPARE(read_label_file(uitest::suite_dir() / "sample.lei", suite_ / "vardel.doc", suite_ / "BP-PRINT.LST", label),
             int(kLabelRead));
    label.header.port = kPortCom1;
    QVERIFY(write_label_file(suite_ / "com1.lei", label.header, label.layout, label.objects, label.count));
    fs::copy_file(uitest::suite_dir() / "sample.vek", suite_ / "com1.vek");
    fs::copy_file(uitest::suite_dir() / "sample.ado", suite_ / "com1.ado");
    // The sample table's rows as a record file, written from the table.
    uitest::write_file(suite_ / "rows.txt",
                       "Carton of apples;APL-000123;2;1;\r\nCrate of pears;PER-004567;3;1;\r\n"
                       "Box of plums;PLM-010203;1;1;\r\n" +
                           utf8_to_big5("台灣香蕉") + ";BAN-000777;1;1;\r\n");
  }

  void aliasprintSendsWhatLblPrintSends() {
    const QString program = QString::fromStdString((suite_ / "aliasprint").string());
    std::optional<std::string> sent = print_to_com1(program, {"com1.lei"});
    if (!sent) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    QCOMPARE(uitest::read_file(suite_ / "aa.rec"), uitest::read_file(suite_ / "rows.txt"));
    std::optional<std::string> expected = print_to_com1(QString::fromStdString((suite_ / "lbl").string()),
                                                        {"print", "com1.lei", "rows.txt", "--suite", "."});
    QVERIFY(expected.has_value());
    QVERIFY(sent->find("Box of plums") != std::string::npos);
    QCOMPARE(*sent, *expected);
  }

  void linkprintSendsWhatLblPrintSends() {
    QProcess odbcinst;
    odbcinst.start("odbcinst", {"-q", "-d"});
    if (!odbcinst.waitForFinished(10'000) || !odbcinst.readAllStandardOutput().contains("[SQLite3]"))
      QSKIP("the SQLite ODBC driver \"SQLite3\" is not registered with unixODBC");
    fs::remove(suite_ / "aa.rec");
    std::optional<std::string> sent =
        print_to_com1(QString::fromStdString((suite_ / "linkprint").string()), {"com1.lei"});
    if (!sent) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    QCOMPARE(uitest::read_file(suite_ / "aa.rec"), uitest::read_file(suite_ / "rows.txt"));
    std::optional<std::string> expected = print_to_com1(QString::fromStdString((suite_ / "lbl").string()),
                                                        {"print", "com1.lei", "rows.txt", "--suite", "."});
    QVERIFY(expected.has_value());
    QCOMPARE(*sent, *expected);
  }
};

QTEST_MAIN(DatabaseSerialTest)
#include "database_serial_test.moc"
