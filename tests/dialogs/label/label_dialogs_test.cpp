// The label format dialog (TForm4) and the printer model picker (TForm19)
// driven through their main paths, and setform's effect on the caller's
// header through the library's entry point.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "config/keyed_record_file.h"
#include "dialogs/label/label_format_dialog.h"
#include "dialogs/label/model_picker_dialog.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

// Starts from the shared sample label's header and pins the port to kPortCom1. OK with a
// non-driver model should leave that port as it is, and a driver model should replace it with -1,
// so both outcomes can be told apart.
LabelHeader sample_header() {
  LabelHeader header = uitest::sample_label()->header;
  header.port = kPortCom1;
  return header;
}

// Collects only the text argument of each warning, in order, so a test can count and inspect them
// without a message box blocking the run. The sink captures this, so the Warnings object must
// outlive every use of the dialog's warn.
struct Warnings {
  QStringList texts;
  WarningSink sink() {
    return [this](QWidget*, const QString&, const QString& text) { texts << text; };
  }
};

// Looks a widget up by object name. On a miss it logs the name and returns null, so a wrong name
// shows up in the log next to the crash that follows.
template <typename T>
T* child(QWidget* dialog, const char* name) {
  T* found = dialog->findChild<T*>(name);
  if (!found) qWarning("no %s", name);
  return found;
}

// Runs the dialog; action runs once it is shown.
int run_with(LabelFormatDialog& dialog, std::function<void()> action) {
  // Queues the action with zero delay and the dialog as context. The action then runs only after
  // run() has entered its modal loop, and it is dropped if the dialog is gone first. A direct call
  // would run against a dialog that is not yet shown, and run() would then block with nothing left
  // to close it.
  QTimer::singleShot(0, &dialog, action);
  return dialog.run();
}

}  // namespace

// Each slot builds a LabelFormatDialog or ModelPickerDialog over the shared temporary directory
// and checks what reaches the LabelHeader it was given by reference.
class LabelDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // dir_ is one directory for the whole object, so files left by an earlier slot remain. Copying
  // with overwrite_existing restores both seeded files, including one an earlier slot removed.
  // Clearing the keyed-file cache afterwards makes the next dialog read these files and not
  // records cached from an earlier slot.
  void init() {
    QVERIFY(dir_.isValid());
    root_ = std::filesystem::path(dir_.path().toStdString());
    std::filesystem::copy_file(uitest::suite_dir() / "vardel.doc", root_ / "vardel.doc",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(uitest::suite_dir() / "BP-PRINT.LST", root_ / "BP-PRINT.LST",
                               std::filesystem::copy_options::overwrite_existing);
    clear_keyed_file_cache();
  }

  void ok_writes_the_fields_into_the_header() {
    LabelHeader header = sample_header();
    LabelFormatDialog dialog(root_, "Format", header, 0);
    // The dialog fills its widgets in the constructor, so the initial state is checked before
    // run(): the model combo shows the header's model and the width shows one decimal.
    QCOMPARE(child<QComboBox>(&dialog, "UserList")->currentText(), QString("TSC TTP-244 PRO"));
    QCOMPARE(child<QLineEdit>(&dialog, "wideEdit")->text(), QString("60.0"));
    QVERIFY(child<QPushButton>(&dialog, "BitBtn1")->isDefault());
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "nameEdit");
      name->clear();
      QTest::keyClicks(name, "shelf");
      auto* width = child<QLineEdit>(&dialog, "wideEdit");
      width->selectAll();
      QTest::keyClicks(width, "75.5");
      // dirGp2 is looked up inside the direction group; clicking it stores direction 2, and
      // CheckBox1 stores reverse_page 1.
      child<QGroupBox>(&dialog, "dirGp")->findChild<QAbstractButton*>("dirGp2")->click();
      child<QCheckBox>(&dialog, "CheckBox1")->click();
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    // BitBtn1 is OK and makes run() return 1; BitBtn2 is cancel and makes it return 0.
    QCOMPARE(result, 1);
    QCOMPARE(field_text(header.name), std::string_view("shelf"));
    QCOMPARE(header.width, 75.5f);
    QCOMPARE(header.direction, 2);
    QCOMPARE(header.reverse_page, 1);
    // The model stays a non-driver one, so OK leaves the port as it was.
    QCOMPARE(header.port, int(kPortCom1));
  }

  void cancel_keeps_the_edits_and_returns_0() {
    LabelHeader header = sample_header();
    // Cancel does not roll back: a valid height typed before BitBtn2 is already in the header.
    LabelFormatDialog dialog(root_, "Format", header, 400);
    const int result = run_with(dialog, [&] {
      auto* height = child<QLineEdit>(&dialog, "highEdit");
      height->selectAll();
      QTest::keyClicks(height, "33");
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 0);
    QCOMPARE(header.height, 33.0f);
  }

  void a_width_that_is_no_number_keeps_the_dialog_open() {
    LabelHeader header = sample_header();
    LabelFormatDialog dialog(root_, "Format", header, 0);
    Warnings warnings;
    dialog.warn = warnings.sink();
    bool stayed_open = false;
    // Two failed OKs in one run. "6x" is refused with a warning that quotes it. After that, "-4"
    // in the height is refused with a warning naming the value and 0.1. Each time the modal loop
    // must keep running, and cancel ends it.
    const int result = run_with(dialog, [&] {
      auto* width = child<QLineEdit>(&dialog, "wideEdit");
      width->selectAll();
      QTest::keyClicks(width, "6x");
      child<QPushButton>(&dialog, "BitBtn1")->click();
      // Read right after the click: a refused OK must not hide the dialog.
      stayed_open = dialog.isVisible();
      auto* height = child<QLineEdit>(&dialog, "highEdit");
      height->selectAll();
      QTest::keyClicks(height, "-4");
      width->selectAll();
      QTest::keyClicks(width, "50");
      child<QPushButton>(&dialog, "BitBtn1")->click();
      stayed_open = stayed_open && dialog.isVisible();
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QVERIFY(stayed_open);
    QCOMPARE(result, 0);
    QCOMPARE(warnings.texts.size(), 2);
    QVERIFY2(warnings.texts[0].contains("'6x'"), qPrintable(warnings.texts[0]));
    QVERIFY2(warnings.texts[1].contains("-4") && warnings.texts[1].contains("0.1"), qPrintable(warnings.texts[1]));
    // Width 50 is valid and reaches the header although that OK was refused for the height.
    QCOMPARE(header.width, 50.0f);
    QCOMPARE(header.height, 40.0f);  // a height out of range is never stored
  }

  void a_driver_model_disables_the_ports_and_saves_port_minus_1() {
    LabelHeader header = sample_header();
    LabelFormatDialog dialog(root_, "Format", header, 800);
    const int result = run_with(dialog, [&] {
      auto* list = child<QComboBox>(&dialog, "UserList");
      // findText returns -1 when the list has no such entry, which the QVERIFY catches before the
      // index is used.
      const int driver = list->findText("WINDOWS DRIVER 203DPI");
      QVERIFY(driver >= 0);
      list->setCurrentIndex(driver);
      // setCurrentIndex does not emit activated, since QComboBox emits it only for a user's
      // choice. The signal is emitted by hand so the dialog's model handler runs.
      emit list->activated(driver);
      QVERIFY(!child<QGroupBox>(&dialog, "portGp")->isEnabled());
      // The value grid either hides for this model or still has rows, so it never shows empty.
      QVERIFY(!child<QTableWidget>(&dialog, "StringGrid2")->isVisible() ||
              child<QTableWidget>(&dialog, "StringGrid2")->rowCount() > 0);
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, 1);
    // A driver model saves port -1, the model's name and a printer_type above 0.
    QCOMPARE(header.port, -1);
    QCOMPARE(field_text(header.model), std::string_view("WINDOWS DRIVER 203DPI"));
    QVERIFY(header.printer_type > 0);
  }

  void the_command_grid_edits_settings() {
    LabelHeader header = sample_header();
    LabelFormatDialog dialog(root_, "Format", header, 0);
    auto* names = child<QTableWidget>(&dialog, "StringGrid1");
    auto* values = child<QTableWidget>(&dialog, "StringGrid2");
    QVERIFY(dialog.form().grid_shown());
    // The names grid has one row more than the form reports. That extra row is the one clicked
    // further down, which shows no editor.
    QCOMPARE(names->rowCount(), dialog.form().row_count() + 1);
    const int result = run_with(dialog, [&] {
      // Row 0 is a choice: the drop-down list over its cell.
      auto* choices = child<QComboBox>(&dialog, "ComboBox1");
      QVERIFY(choices->isVisible());
      choices->setCurrentIndex(1);
      // The value cell takes the chosen item's text, while the header takes its index: settings[0]
      // becomes 1.
      emit choices->activated(1);
      QCOMPARE(values->item(0, 0)->text(), choices->itemText(1));
      // Row 2 (density, 1 to 15): the bounded editor.
      emit values->cellClicked(2, 0);
      QCOMPARE(names->currentRow(), 2);
      auto* bounded = child<QSpinBox>(&dialog, "UpDown4");
      QVERIFY(bounded->isVisible());
      QCOMPARE(bounded->maximum(), 15);
      bounded->setValue(12);
      // setValue does not emit editingFinished, so it is emitted by hand to commit 12 into
      // settings[2].
      emit bounded->editingFinished();
      // The row after the last shows no editor.
      emit values->cellClicked(dialog.form().row_count(), 0);
      QVERIFY(!bounded->isVisible() && !choices->isVisible());
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, 1);
    QCOMPARE(header.settings[0], 1);
    QCOMPARE(header.settings[2], 12);
  }

  // Big5 takes two bytes per Chinese character. "a" plus twelve characters is 25 bytes. Ten
  // characters would need 1 + 20 = 21 bytes, more than 20, so the box keeps "a" plus nine: 19
  // bytes, with no half character.
  void the_label_name_is_cut_to_20_bytes_on_a_character_boundary() {
    LabelHeader header = sample_header();
    LabelFormatDialog dialog(root_, "Format", header, 0);
    run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "nameEdit");
      name->clear();
      // Typed through the input method, as Chinese text is.
      QInputMethodEvent typed;
      typed.setCommitString(QString("a") + QString::fromUtf8("標籤標籤標籤標籤標籤標籤"));
      // sendEvent delivers the commit at once, so the text can be checked right after.
      QApplication::sendEvent(name, &typed);
      QCOMPARE(qstring_to_big5(name->text()).size(), std::size_t(19));
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(std::string(field_text(header.name)),
             qstring_to_big5(QString("a") + QString::fromUtf8("標籤標籤標籤標籤標")));
  }

  void an_empty_model_list_closes_at_once() {
    // The model list is removed and the cache cleared, so the dialog finds no models.
    std::filesystem::remove(root_ / "BP-PRINT.LST");
    clear_keyed_file_cache();
    LabelHeader header = sample_header();
    const LabelHeader before = header;
    LabelFormatDialog dialog(root_, "Format", header, 0);
    Warnings warnings;
    dialog.warn = warnings.sink();
    // No action is queued, so the check depends on run() returning 0 without entering the modal
    // loop; otherwise the slot would hang. The header must match its copy byte for byte.
    QCOMPARE(dialog.run(), 0);
    QCOMPARE(warnings.texts.size(), 1);
    QVERIFY(warnings.texts[0].startsWith(QString::fromUtf8("條碼機選項無資料")));
    QCOMPARE(std::memcmp(&header, &before, sizeof header), 0);
  }

  void a_model_not_in_the_list_closes_at_once() {
    LabelHeader header = sample_header();
    // A model missing from the list ends run() the same way, with one warning and result 0.
    set_field(header.model, "NOT LISTED");
    LabelFormatDialog dialog(root_, "Format", header, 400);
    Warnings warnings;
    dialog.warn = warnings.sink();
    QCOMPARE(dialog.run(), 0);
    QCOMPARE(warnings.texts.size(), 1);
    QVERIFY(warnings.texts[0].contains("not in the list"));
  }

  void the_picker_adds_removes_and_writes_the_model_list() {
    std::filesystem::remove(root_ / "BP-PRINT.LST");
    clear_keyed_file_cache();
    // Starts without BP-PRINT.LST and is driven without exec(); BitBtn1 still sets the dialog's
    // result to Accepted.
    ModelPickerDialog dialog(root_, 0);
    auto* makers = child<QComboBox>(&dialog, "ProList");
    auto* models = child<QListWidget>(&dialog, "BpList");
    auto* chosen = child<QListWidget>(&dialog, "SelList");
    auto* add = child<QPushButton>(&dialog, "SelBtn");
    auto* remove = child<QPushButton>(&dialog, "EraseBtn");
    QVERIFY(makers->count() > 1);
    QCOMPARE(chosen->count(), 0);
    // Add stays disabled until a model row is current, and again once that model is in the chosen
    // list.
    QVERIFY(!add->isEnabled());
    QVERIFY(child<QListWidget>(&dialog, "IndexList")->count() > 0);
    models->setCurrentRow(0);
    QVERIFY(add->isEnabled());
    add->click();
    QCOMPARE(chosen->count(), 1);
    QVERIFY(!add->isEnabled());  // the model is chosen already
    makers->setCurrentIndex(1);
    emit makers->activated(1);
    models->setCurrentRow(0);
    // A double click adds a model like the add button does: the counts go 1, 2, 3.
    emit models->itemDoubleClicked(models->item(0));
    models->setCurrentRow(1);
    add->click();
    QCOMPARE(chosen->count(), 3);
    chosen->setCurrentRow(2);
    QVERIFY(remove->isEnabled());
    remove->click();
    QCOMPARE(chosen->count(), 2);
    // The entries are copied before OK, in the order they should be written.
    const std::vector<ModelEntry> entries = dialog.form().entries();
    child<QPushButton>(&dialog, "BitBtn1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto text = read_model_list(root_ / "BP-PRINT.LST");
    QVERIFY(text.has_value());
    // The file holds each entry as model;type, with entries joined by '#'.
    QCOMPARE(QString::fromStdString(*text), QString::fromStdString(entries[0].model + ";" + entries[0].type + "#" +
                                                                   entries[1].model + ";" + entries[1].type));
  }

  void setform_through_the_library_edits_the_callers_header() {
    // The library is loaded from the suite directory; setprinter is only checked for being
    // exported.
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using SetForm = unsigned char (*)(const char*, const char*, void*, int);
    auto setform = reinterpret_cast<SetForm>(library.resolve("setform"));
    QVERIFY(setform && library.resolve("setprinter"));
    // encodeName turns the directory into the platform's 8-bit file name encoding, which is the
    // form the char pointer entry point takes.
    const QByteArray dir = QFile::encodeName(QString::fromStdString(root_.string()));
    LabelHeader header = sample_header();
    // This timer has no context object. It fires inside the modal loop that setform starts and
    // finds the dialog as the active modal widget named TForm4. A failing QVERIFY here only
    // returns from the lambda.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm4");
      auto* gap = dialog->findChild<QLineEdit*>("gapEdit");
      gap->selectAll();
      QTest::keyClicks(gap, "4.5");
      dialog->findChild<QPushButton*>("BitBtn2")->click();
    });
    // setform returns 0 on cancel and writes through the void pointer straight into this header.
    QCOMPARE(setform(dir.constData(), "\xAE\xE6\xA6\xA1", &header, 0), 0);
    QCOMPARE(header.gap, 4.5f);  // cancel still leaves the edits in the caller's header
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("BitBtn1")->click(); });
    // An empty title is accepted, and OK makes setform return 1.
    QCOMPARE(setform(dir.constData(), "", &header, 400), 1);
  }

 private:
  // Created once with the test object, not once per slot, so every slot shares one directory.
  QTemporaryDir dir_;
  std::filesystem::path root_;
};

// QTEST_MAIN creates the QApplication that widgets need and runs each private slot in turn. The
// moc include supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(LabelDialogsTest)
#include "label_dialogs_test.moc"
