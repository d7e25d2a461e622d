// The print settings dialog (TForm10) and the serial line settings dialog
// (TForm12) driven through their main paths, and run_menu's effect on the
// caller's memory through the library's entry point.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "config/keyed_record_file.h"
#include "dialogs/print/print_settings_dialog.h"
#include "forms/printer_reset_stream.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

// Looks up a named descendant of the given type and logs a warning when it is absent. The test
// then fails at the dereference that follows, with the missing name already in the log.
template <typename T>
T* child(QWidget* dialog, const char* name) {
  T* found = dialog->findChild<T*>(name);
  if (!found) qWarning("no %s", name);
  return found;
}

// Port radio buttons are named RadioGroup2_ followed by the port number, so a port constant picks
// its button directly. The result is null when no button carries that number.
QAbstractButton* port_button(QWidget* dialog, int port) {
  return dialog->findChild<QAbstractButton*>(QStringLiteral("RadioGroup2_%1").arg(port));
}

}  // namespace

// Each private slot is a QTest case, and init runs before every one of them. All cases share the
// one temporary directory in dir_, so init restores vardel.doc, removes the saved serial and
// local-printer settings, and reads the sample label afresh.
class PrintDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    root_ = std::filesystem::path(dir_.path().toStdString());
    // The copy must overwrite because dir_ outlives a single case, and an earlier case may have
    // left its own vardel.doc there.
    std::filesystem::copy_file(uitest::suite_dir() / "vardel.doc", root_ / "vardel.doc",
                               std::filesystem::copy_options::overwrite_existing);
    // std::filesystem::remove just returns false when the file is absent, so the first case is not
    // affected by this. Later cases start without the com_port.set or LocalPrn.ini written before
    // them.
    std::filesystem::remove(root_ / "com_port.set");
    std::filesystem::remove(root_ / "LocalPrn.ini");
    // Drops whatever keyed files are cached, so this case reads vardel.doc from disk again.
    clear_keyed_file_cache();
    label_ = uitest::sample_label();
    // The name set here is what grid_caption and the grid's window title end with further down.
    set_field(label_->header.name, "sample.lei");
  }

  void the_buttons_follow_the_port() {
    label_->header.port = kPortFile;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    // These hooks stand in for the system's printer list and default printer, so the combo's
    // contents are fixed whatever printers the machine has.
    dialog.printer_entries = [] { return std::vector<std::string>{"label on socket://127.0.0.1:9100"}; };
    dialog.default_printer = [] { return std::string("label on socket://127.0.0.1:9100"); };
    dialog.show();
    auto* serial = child<QPushButton>(&dialog, "BitBtn1");
    QVERIFY(!serial->isEnabled());
    // The reset button only shows for the reset model, and the sample label's model is not that
    // one.
    QVERIFY(!child<QPushButton>(&dialog, "BitBtn5")->isVisible());  // not the reset model
    QVERIFY(!child<QComboBox>(&dialog, "ComboBox2")->isVisible());
    QVERIFY(child<QPushButton>(&dialog, "BitBtn3")->isDefault());
    // A port click writes straight into the caller's header, with no OK needed.
    port_button(&dialog, kPortCom2)->click();
    QCOMPARE(label_->header.port, int(kPortCom2));
    QVERIFY(serial->isEnabled());
    port_button(&dialog, kPortLocalLan)->click();
    QVERIFY(!serial->isEnabled());
    auto* printers = child<QComboBox>(&dialog, "ComboBox2");
    QVERIFY(printers->isVisible() && child<QLabel>(&dialog, "Label2")->isVisible());
    QCOMPARE(printers->currentText(), QString("label on socket://127.0.0.1:9100"));
    // Only activated, the user-choice signal, stores the pick. It writes the entry to LocalPrn.ini
    // followed by CRLF.
    emit printers->activated(0);
    QCOMPARE(uitest::read_file(root_ / "LocalPrn.ini"), std::string("label on socket://127.0.0.1:9100\r\n"));
    dialog.reject();
  }

  void delimiter_and_blank_label_reach_the_header_at_once() {
    PrintSettingsDialog dialog(root_, "Print", *label_, 400);
    auto* delimiters = child<QComboBox>(&dialog, "ComboBox1");
    QVERIFY(delimiters->count() >= 2);
    QCOMPARE(delimiters->currentIndex(), 0);
    delimiters->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's pick
    // would. The header changes before any OK.
    emit delimiters->activated(1);
    QCOMPARE(label_->header.delimiter, 1);
    child<QCheckBox>(&dialog, "CheckBox1")->click();
    QCOMPARE(label_->header.blank_label, 1);
    QCOMPARE(dialog.form().variable_fields(), (std::vector<int>{0, 1}));
  }

  void the_reset_model_sends_the_reset_stream() {
    set_field(label_->header.model, "INTERMEC 3440 XL");
    label_->header.port = kPortCom1;
    label_->header.settings[5] = 3;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    std::string sent;
    int requested_port = -1;
    // The hook replaces the real port. It records which port the dialog asked for and hands back a
    // MemoryChannel that appends every byte to sent.
    dialog.open_channel = [&](const JobChannelRequest& request) {
      requested_port = request.port;
      return JobChannelOpen{std::make_unique<uitest::MemoryChannel>(&sent), "COM1"};
    };
    dialog.show();
    auto* reset = child<QPushButton>(&dialog, "BitBtn5");
    QVERIFY(reset->isVisible() && reset->isEnabled());
    reset->click();
    QCOMPARE(requested_port, int(kPortCom1));
    // The expected stream is each write of printer_reset_writes, concatenated in order. That
    // helper is fed the header and the Density values of the printer type's section range in
    // vardel.doc, so sent must hold exactly these writes and nothing more.
    std::string expected;
    const int type = label_->header.printer_type;
    auto config = KeyedRecordFile::open(root_ / "vardel.doc");
    for (const std::string& write : printer_reset_writes(
             label_->header, config->values(type_section_first(type), type_section_last(type), "Density")))
      expected += write;
    QCOMPARE(sent, expected);
    // A fixed byte run must also appear, so the check does not rest only on the same helper the
    // dialog uses.
    QVERIFY(sent.find("\x02\x0FR1\x03\x02\x0Fr3\x03") != std::string::npos);
    port_button(&dialog, kPortFile)->click();
    QVERIFY(!reset->isEnabled());  // with FILE the reset is disabled
    dialog.reject();
  }

  void a_channel_that_cannot_open_sends_nothing() {
    set_field(label_->header.model, "INTERMEC 3440");
    label_->header.port = kPortCom2;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    QStringList warnings;
    // The warn hook collects the texts instead of showing a message box.
    dialog.warn = [&](QWidget*, const QString&, const QString& text) { warnings << text; };
    // The open fails with a null channel. The warning is the dialog's fixed text, not the "no
    // device" reason.
    dialog.open_channel = [](const JobChannelRequest&) { return JobChannelOpen{nullptr, "COM2", "no device"}; };
    dialog.reset_printer();
    QCOMPARE(warnings, QStringList{"Open Channel Error !!\n\n"});
  }

  void a_reset_that_cannot_be_written_is_reported() {
    struct RefusingChannel : JobChannel {
      bool write_text(std::string_view) override { return false; }
      bool write_byte(std::uint8_t) override { return false; }
      bool close() override { return true; }
      // Every write fails here, and the test expects the dialog to warn with exactly the text
      // take_write_failure returns.
      std::optional<std::string> take_write_failure() override { return "COM1: write time-out"; }
    };
    set_field(label_->header.model, "INTERMEC 3440");
    label_->header.port = kPortCom1;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    QStringList warnings;
    dialog.warn = [&](QWidget*, const QString&, const QString& text) { warnings << text; };
    dialog.open_channel = [](const JobChannelRequest&) {
      return JobChannelOpen{std::make_unique<RefusingChannel>(), "COM1"};
    };
    dialog.reset_printer();
    QCOMPARE(warnings, QStringList{"COM1: write time-out"});
  }

  void the_serial_settings_are_written_on_every_close() {
    label_->header.port = kPortCom2;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    dialog.show();
    QString caption;
    // Clicking BitBtn1 blocks in the serial dialog's modal loop. This zero-delay timer is queued
    // first, so it fires inside that loop and drives the dialog.
    QTimer::singleShot(0, [&] {
      QWidget* serial = QApplication::activeModalWidget();
      QVERIFY(serial && serial->objectName() == "TForm12");
      caption = serial->windowTitle();
      auto* baud = serial->findChild<QComboBox*>("ComboBox1");
      baud->setCurrentIndex(2);
      serial->findChild<QComboBox*>("ComboBox2")->setCurrentIndex(1);
      serial->close();  // the close box, not OK
    });
    child<QPushButton>(&dialog, "BitBtn1")->click();
    QCOMPARE(caption, QString::fromUtf8("傳輸埠 COM2 設定"));
    // The length is given explicitly because the expected bytes contain zero bytes, which would
    // end a plain C string literal.
    QCOMPARE(uitest::read_file(root_ / "com_port.set"),
             std::string("\x01\0\0\0\x02\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0", 20));
    // The print dialog is hidden while the serial dialog runs and shown again after it closes.
    QVERIFY(dialog.isVisible());  // shown again afterwards
    dialog.reject();
  }

  void execute_opens_the_record_grid_and_closes() {
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    bool opened = false;
    // The dialog must already be hidden when this hook runs. A failed QVERIFY only returns from
    // the lambda, but it is still recorded as a failure.
    dialog.open_record_grid = [&](PrintSettingsDialog& d) {
      opened = true;
      QVERIFY(!d.isVisible());
    };
    dialog.show();
    child<QPushButton>(&dialog, "BitBtn3")->click();
    QVERIFY(opened);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    set_field(label_->header.directory, "/labels");
    // The caption joins the directory and the label name with a slash.
    QCOMPARE(dialog.grid_caption(), QString::fromUtf8("螢幕輸入列印處理--/labels/sample.lei"));
  }

  void a_driver_type_disables_the_ports() {
    label_->header.printer_type = 23;
    label_->header.port = kPortDriver;
    PrintSettingsDialog dialog(root_, "Print", *label_, 0);
    QVERIFY(!child<QGroupBox>(&dialog, "RadioGroup2")->isEnabled());
  }

  // The library is driven through its exported entry points. They get copies of the header, layout
  // and objects, so the checks see what the library writes back into the caller's memory.
  void run_menu_through_the_library_gives_the_records_back() {
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using RunMenu = void (*)(const char*, const char*, void*, int, void*, void*, void*, int);
    auto run_menu = reinterpret_cast<RunMenu>(library.resolve("run_menu"));
    auto run_drive = reinterpret_cast<RunMenu>(library.resolve("run_drive"));
    QVERIFY(run_menu && run_drive);
    const QByteArray dir = QFile::encodeName(QString::fromStdString(root_.string()));
    LabelHeader header = label_->header;
    header.port = kPortFile;
    SheetLayout layout = label_->layout;
    std::vector<LabelObject> objects(label_->objects, label_->objects + label_->count);
    QString grid_title;
    // The outer timer fires inside the settings dialog's modal loop. The inner timer is queued
    // before BitBtn3 is clicked, so it fires inside the grid's modal loop and closes the grid.
    QTimer::singleShot(0, [&] {
      QWidget* settings = QApplication::activeModalWidget();
      QVERIFY(settings && settings->objectName() == "TForm10");
      settings->findChild<QAbstractButton*>("RadioGroup2_2")->click();
      QTimer::singleShot(0, [&] {
        QWidget* grid = QApplication::activeModalWidget();
        QVERIFY(grid && grid->objectName() == "TGridForm");
        grid_title = grid->windowTitle();
        grid->close();
      });
      settings->findChild<QPushButton*>("BitBtn3")->click();
    });
    run_menu(dir.constData(), "Print", objects.data(), int(objects.size()), &header, &layout, nullptr, 0);
    // The port picked in the dialog, button 2, lands in the caller's header as kPortLpt1.
    QCOMPARE(header.port, int(kPortLpt1));
    QVERIFY(grid_title.endsWith("sample.lei"));
    // Here only a grid is expected as the first modal window.
    QTimer::singleShot(0, [&] {
      QWidget* grid = QApplication::activeModalWidget();
      QVERIFY(grid && grid->objectName() == "TGridForm");
      grid->close();
    });
    run_drive(dir.constData(), "Print", objects.data(), int(objects.size()), &header, &layout, nullptr, 400);
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path root_;
  std::unique_ptr<Label> label_;
};

QTEST_MAIN(PrintDialogsTest)
#include "print_dialogs_test.moc"
