// jobprint started from a suite directory prints a record file to the
// simulated serial printer on COM1 (mapped by ports.ini), byte for byte as
// lbl print does for the same job.

#include <QProcess>
#include <QtTest>

#include "model/label_file.h"
#include "tests/dialogs/ui_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

std::string without_status_requests(std::string bytes) {
  for (std::size_t at; (at = bytes.find("\x1B!?")) != std::string::npos;) bytes.erase(at, 3);
  return bytes;
}

}  // namespace

class JobprintSerialTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::filesystem::path suite_;

  // Runs program in the suite directory with COM1 on a fresh simulated
  // printer; what the printer received.
  std::optional<std::string> print_to_com1(const QString& program, const QStringList& args,
                                           std::vector<test::PrinterCondition> script, int* requests = nullptr) {
    test::SimulatedSerialPrinter printer(test::tspl_status_protocol());
    std::string error;
    if (!printer.start(&error)) return std::nullopt;
    printer.set_script(std::move(script));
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
    if (requests) *requests = printer.requests_answered();
    printer.stop();
    return printer.received();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    suite_ = dir_.path().toStdString();
    for (const char* name : {"vardel.doc", "BP-PRINT.LST"})
      std::filesystem::copy_file(uitest::suite_dir() / name, suite_ / name);
    // The sample label sent to COM1, with a blank label after each record.
    Label label;
    QCOMPARE(read_label_file(uitest::suite_dir() / "sample.lei", suite_ / "vardel.doc", suite_ / "BP-PRINT.LST", label),
             int(kLabelRead));
    label.header.port = kPortCom1;
    label.header.blank_label = 1;
    // A Windows-font text that shows the first field: a graphic drawn by the
    // rendering library for every record.
    LabelObject& name = label.objects[label.count++];
    name = LabelObject{};
    name.link = 0;
    name.kind = static_cast<int>(ObjectKind::WindowsText);
    name.data_kind = static_cast<int>(DataKind::Fixed);
    name.x = 250, name.y = 200, name.width = 16, name.height = 32;
    set_field(name.font_name, "Arial");
    QVERIFY(write_label_file(suite_ / "com1.lei", label.header, label.layout, label.objects, label.count));
    // Records neither program has seen.
    uitest::write_file(suite_ / "unseen.txt",
                       "Reels of wire;RW-10-220;2;1;\r\nSpools of thread;ST-0042;1;1;\r\nBags of nails;BN-77;4;2;\r\n");
  }

  void jobprint_sends_what_lbl_print_sends() {
    int requests = 0;
    std::optional<std::string> jobprint =
        print_to_com1(JOBPRINT, {"com1.lei", "unseen.txt"}, {test::PrinterCondition::Ready}, &requests);
    if (!jobprint) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    std::optional<std::string> lbl =
        print_to_com1(LBL_TOOL, {"print", "com1.lei", "unseen.txt", "--suite", "."}, {test::PrinterCondition::Ready});
    QVERIFY(lbl.has_value());
    QVERIFY(jobprint->find("Bags of nails") != std::string::npos);
    QVERIFY2(jobprint->find("BITMAP ") != std::string::npos, "the Windows-font text goes as a graphic");
    QVERIFY2(requests > 0, "the printer was asked for its status between records");
    QCOMPARE(*jobprint, *lbl);
  }

  void jobprint_waits_for_a_printer_out_of_paper() {
    std::optional<std::string> jobprint = print_to_com1(
        JOBPRINT, {"com1.lei", "unseen.txt"}, {test::PrinterCondition::OutOfPaper, test::PrinterCondition::Ready});
    if (!jobprint) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    std::optional<std::string> lbl =
        print_to_com1(LBL_TOOL, {"print", "com1.lei", "unseen.txt", "--suite", "."}, {test::PrinterCondition::Ready});
    QVERIFY(lbl.has_value());
    QCOMPARE(without_status_requests(*jobprint), without_status_requests(*lbl));
  }
};

QTEST_MAIN(JobprintSerialTest)
#include "jobprint_serial_test.moc"
