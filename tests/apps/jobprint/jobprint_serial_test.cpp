// jobprint started from a suite directory prints a record file to the
// simulated serial printer on COM1 (mapped by ports.ini), byte for byte as
// lbl print does for the same job, in every printer language with a
// generator: one row per language.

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

// One printer language: the status protocol its printer answers (empty for
// a language without a status query), the bytes of its status request
// (empty when the printer reports without being asked), a printer model of
// the language (UTF-8) with its printer type, and what marks the
// Windows-font text sent as a graphic.
struct LanguageRow {
  const char* name;
  const char* protocol;
  std::string request;
  const char* model;
  int printer_type;
  const char* graphic_mark;
};

const LanguageRow kLanguages[] = {
    {"TSPL", "tspl", "\x1B!?", "TSC TTP-244 PRO", 0, "BITMAP "},
    {"ZPL", "zpl", "~HS", "ZEBRA GK420T", 2, "~DGR:LOGO"},
    {"DPL", "dpl",
     "\x01"
     "F\r",
     "DATAMAX E-4204B", 6, "\x02IDPLOGO"},
    {"TPCL", "tpcl", "{WS|}", "TEC B-EX4T1 203DPI", 13, "{SG;"},
    {"TPCL2", "", "", "TEC B-SV4D", 16, "{SG0;"},
    {"parenthesised", "parenthesised", "EST(1)", "通用 FMT() 指令 203DPI", 19, "BIM("},
    {"semicolon", "semicolon", "\x05", "通用分號指令 203DPI", 20, "LOGO;"},
    {"IPL", "ipl", "\x02\x05\x03", "INTERMEC 3440", 8, "\x02G1;x"},
    {"Easy Plug", "easyplug", "#!X0", "AVERY DENNISON 64-04", 17, "#DK"},
    {"EPL", "epl", "", "ZEBRA LP 2844", 5, "GM\"LOGO"},
    {"SBPL", "", "", "SATO CL408E", 11, "\x1BGB"},
};

std::string without_status_requests(std::string bytes, const std::string& request) {
  if (request.empty()) return bytes;
  for (std::size_t at; (at = bytes.find(request)) != std::string::npos;) bytes.erase(at, request.size());
  return bytes;
}

const LanguageRow& row_named(const QString& name) {
  for (const LanguageRow& row : kLanguages)
    if (name == row.name) return row;
  return kLanguages[0];
}

}  // namespace

class JobprintSerialTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::filesystem::path suite_;
  Label label_;  // the job's label, written for each language's printer type

  static void languages() {
    QTest::addColumn<QString>("language");
    for (const LanguageRow& row : kLanguages) QTest::newRow(row.name) << QString(row.name);
  }

  bool write_label_for(const LanguageRow& language) {
    Label label = label_;
    label.header.printer_type = language.printer_type;
    set_field(label.header.model, utf8_to_big5(language.model));
    return write_label_file(suite_ / "com1.lei", label.header, label.layout, label.objects, label.count);
  }

  // Runs program in the suite directory with COM1 on a fresh simulated
  // printer; what the printer received (and, when asked, what the program
  // said on standard error).
  std::optional<std::string> print_to_com1(const LanguageRow& language, const QString& program, const QStringList& args,
                                           std::vector<test::PrinterCondition> script, int* requests = nullptr,
                                           QString* said = nullptr) {
    test::SimulatedSerialPrinter printer(test::status_protocol(language.protocol));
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
    if (said) *said = QString::fromLocal8Bit(process.readAllStandardError());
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
    label_ = label;
    // Records neither program has seen.
    uitest::write_file(suite_ / "unseen.txt",
                       "Reels of wire;RW-10-220;2;1;\r\nSpools of thread;ST-0042;1;1;\r\nBags of nails;BN-77;4;2;\r\n");
  }

  void jobprint_sends_what_lbl_print_sends_data() { languages(); }
  void jobprint_sends_what_lbl_print_sends() {
    QFETCH(QString, language);
    const LanguageRow& row = row_named(language);
    QVERIFY(write_label_for(row));
    int requests = 0;
    QString said;
    std::optional<std::string> jobprint =
        print_to_com1(row, JOBPRINT, {"com1.lei", "unseen.txt"}, {test::PrinterCondition::Ready}, &requests, &said);
    if (!jobprint) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    std::optional<std::string> lbl = print_to_com1(row, LBL_TOOL, {"print", "com1.lei", "unseen.txt", "--suite", "."},
                                                   {test::PrinterCondition::Ready});
    QVERIFY(lbl.has_value());
    QVERIFY(jobprint->find("Bags of nails") != std::string::npos);
    QVERIFY2(jobprint->find(row.graphic_mark) != std::string::npos, "the Windows-font text goes as a graphic");
    if (*row.protocol) QVERIFY2(requests > 0, "the printer was asked for its status between records");
    // What the job did, for whoever started it: three records, seven labels.
    QVERIFY2(said.contains(QStringLiteral("jobprint: 3 ")) && said.contains(QStringLiteral(", 7 ")), qPrintable(said));
    QCOMPARE(*jobprint, *lbl);
  }

  // A status reply that holds the job, then one that releases it: nothing
  // lost, nothing repeated.
  void jobprint_waits_for_a_printer_out_of_paper_data() { languages(); }
  void jobprint_waits_for_a_printer_out_of_paper() {
    QFETCH(QString, language);
    const LanguageRow& row = row_named(language);
    if (!*row.protocol) QSKIP("the language has no status query");
    QVERIFY(write_label_for(row));
    std::optional<std::string> jobprint = print_to_com1(
        row, JOBPRINT, {"com1.lei", "unseen.txt"}, {test::PrinterCondition::OutOfPaper, test::PrinterCondition::Ready});
    if (!jobprint) QSKIP("no pseudo-terminal for the simulated serial printer on this machine");
    std::optional<std::string> lbl = print_to_com1(row, LBL_TOOL, {"print", "com1.lei", "unseen.txt", "--suite", "."},
                                                   {test::PrinterCondition::Ready});
    QVERIFY(lbl.has_value());
    QCOMPARE(without_status_requests(*jobprint, row.request), without_status_requests(*lbl, row.request));
  }
};

QTEST_MAIN(JobprintSerialTest)
#include "jobprint_serial_test.moc"
