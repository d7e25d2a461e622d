// batchprint and keyprint as programs started from a suite directory:
// batchprint sends to the simulated serial printer on COM1 (mapped by
// ports.ini) byte for byte what jobprint sends for the same label and
// records; a second batchprint started while one runs ends at once; and
// every runner started without a display says so in one line.

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include "model/label_file.h"
#include "tests/dialogs/ui_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

struct LanguageRow {
  const char* name;
  const char* protocol;
  const char* model;
  int printer_type;
};

// TSPL, and the first TPCL dialect whose type-22 barcode the runners send
// without check characters.
const LanguageRow kLanguages[] = {
    {"TSPL", "tspl", "TSC TTP-244 PRO", 0},
    {"TPCL", "tpcl", "TEC B-EX4T1 203DPI", 13},
};

}  // namespace

class BatchprintProcessTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::filesystem::path suite_;
  Label label_;

  struct Run {
    int exit_code = -1;
    std::string received;
    QString error;
  };

  // Runs program in the suite directory with COM1 on a fresh simulated
  // printer; none when no pseudo-terminal can be had.
  std::optional<Run> print_to_com1(const LanguageRow& language, const QString& program, const QStringList& args) {
    test::SimulatedSerialPrinter printer(test::status_protocol(language.protocol));
    std::string error;
    if (!printer.start(&error)) return std::nullopt;
    printer.set_script({test::PrinterCondition::Ready});
    uitest::write_file(suite_ / "ports.ini", "COM1=" + printer.device() + "\n");
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", dir_.path());  // batchprint's single-instance socket, private to the test
    process.setProcessEnvironment(env);
    process.start(program, args);
    Run run;
    if (!process.waitForFinished(120000)) return run;
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.error = QString::fromUtf8(process.readAllStandardError());
    printer.stop();
    run.received = printer.received();
    return run;
  }

  static QProcessEnvironment without_display() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    return env;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    suite_ = dir_.path().toStdString();
    for (const char* name : {"vardel.doc", "BP-PRINT.LST", "sample.lei"})
      std::filesystem::copy_file(uitest::suite_dir() / name, suite_ / name);
    QCOMPARE(read_label_file(suite_ / "sample.lei", suite_ / "vardel.doc", suite_ / "BP-PRINT.LST", label_),
             int(kLabelRead));
    label_.header.port = kPortCom1;
    label_.header.blank_label = 1;
    label_.objects[1].font = 22;  // Interleaved 2 of 5 with its check digit
    uitest::write_file(suite_ / "unseen.txt",
                       "Reels of wire;123456;2;1;\r\nSpools of thread;004242;1;1;\r\nBags of nails;778899;4;2;\r\n");
  }

  void batchprint_sends_what_jobprint_sends_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kLanguages)); ++i) QTest::newRow(kLanguages[i].name) << i;
  }
  void batchprint_sends_what_jobprint_sends() {
    QFETCH(int, row);
    const LanguageRow& language = kLanguages[row];
    Label label = label_;
    label.header.printer_type = language.printer_type;
    set_field(label.header.model, utf8_to_big5(language.model));
    QVERIFY(write_label_file(suite_ / "com1.lei", label.header, label.layout, label.objects, label.count));
    std::optional<Run> batch = print_to_com1(language, BATCHPRINT, {"com1.lei", "unseen.txt"});
    if (!batch) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    QVERIFY2(batch->exit_code == 0, qPrintable(batch->error));
    std::optional<Run> job = print_to_com1(language, JOBPRINT, {"com1.lei", "unseen.txt"});
    QVERIFY(job && job->exit_code == 0);
    QVERIFY(batch->received.find("Bags of nails") != std::string::npos);
    QCOMPARE(batch->received, job->received);
    if (language.printer_type == 13) {
      // The value as it is: no "0" in front, no check digit.
      QVERIFY(batch->received.find(";123456|}") != std::string::npos);
      QVERIFY(batch->received.find(";004242|}") != std::string::npos);
    }
  }

  // A copy that runs (here: the test, listening as batchprint does) is told
  // of the second start, which prints nothing and ends at once, not zero.
  void a_second_batchprint_ends_at_once() {
    QTemporaryDir sockets;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", sockets.path());
    QLocalServer running;
    QVERIFY(running.listen(sockets.path() + "/batchprint"));  // where batchprint looks under that TMPDIR
    uitest::write_file(suite_ / "file.txt", "Box;B-1;1;1;\r\n");
    QProcess second;
    second.setWorkingDirectory(dir_.path());
    second.setProcessEnvironment(env);
    second.start(BATCHPRINT, {"sample.lei", "file.txt"});
    QVERIFY(running.waitForNewConnection(30000));
    QLocalSocket* told = running.nextPendingConnection();
    QTRY_VERIFY(told->bytesAvailable() > 0 || told->waitForReadyRead(100));
    QCOMPARE(told->readAll(), QByteArray("1025\n"));
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY(second.exitCode() != 0);
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains("another copy is running"));
    QVERIFY(!std::filesystem::exists(suite_ / "sample.dat"));
  }

  void without_a_display_each_runner_says_so_in_one_line() {
    for (const QString& program : {QString(JOBPRINT), QString(KEYPRINT), QString(BATCHPRINT)}) {
      QProcess process;
      process.setWorkingDirectory(dir_.path());
      process.setProcessEnvironment(without_display());
      process.start(program, {"sample.lei", "unseen.txt"});
      QVERIFY(process.waitForFinished(30000));
      QCOMPARE(process.exitStatus(), QProcess::NormalExit);
      QVERIFY(process.exitCode() != 0);
      const QString error = QString::fromUtf8(process.readAllStandardError());
      QVERIFY2(error.contains("no display") && error.count('\n') == 1, qPrintable(error));
    }
  }
};

QTEST_MAIN(BatchprintProcessTest)
#include "batchprint_process_test.moc"
