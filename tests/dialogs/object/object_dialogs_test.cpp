// The text object dialog (TForm3) and the barcode dialog (TForm6) driven
// through OK and cancel, checking the caller's object afterwards, and their
// entry points setfont and setbarcode.

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <cstring>

#include "dialogs/files/preview_image.h"
#include "dialogs/object/barcode_dialog.h"
#include "dialogs/object/text_dialog.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

// Messages collects the text of each warning or plain message a dialog raises instead of showing a
// box, so a test can count them and read them; the returned lambdas capture this, so a Messages
// must outlive the dialog that holds its sinks.
struct Messages {
  QStringList texts;
  WarningSink warnings() {
    return [this](QWidget*, const QString&, const QString& text) { texts << text; };
  }
  MessageSink plain() {
    return [this](QWidget*, const QString& text) { texts << text; };
  }
};

template <typename T>
T* child(QWidget* dialog, const char* name) {
  // A missing widget is logged by name before the null pointer is returned, so a renamed widget
  // shows up in the log ahead of the crash that dereferencing it causes.
  T* found = dialog->findChild<T*>(name);
  if (!found) qWarning("no %s", name);
  return found;
}

// Runs the dialog; action runs once it is shown.
int run_with(QDialog& dialog, std::function<void()> action) {
  // A zero-delay timer is queued now but only fires once exec has started the dialog's event loop,
  // so action sees a shown dialog and can end exec by clicking OK or cancel; using the dialog as
  // context drops the call if the dialog is destroyed first.
  QTimer::singleShot(0, &dialog, action);
  return dialog.exec();
}

// The barcode code number goes into font, which the barcode tests below pass as 6 or 15 and read
// back after the dialog closes.
LabelObject barcode_object(int code, const char* data) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::Barcode);
  o.font = code;
  o.width = 3;
  o.narrow = 1;
  o.height = 80;
  o.gap = 1;
  o.readable = 1;
  set_field(o.value, data);
  return o;
}

// Width and height start at 24, which text_ok_with_a_windows_font expects its width box to fall
// back to when given text that is not a number.
LabelObject text_object(int kind, const char* font_name, const char* data) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = kind;
  o.width = 24;
  o.height = 24;
  set_field(o.font_name, font_name);
  set_field(o.value, data);
  return o;
}

}  // namespace

class ObjectDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every test, but dir_ lives as long as the test object, so the copy must overwrite
  // the vardel.doc left by the previous test.
  void init() {
    QVERIFY(dir_.isValid());
    root_ = std::filesystem::path(dir_.path().toStdString());
    std::filesystem::copy_file(uitest::suite_dir() / "vardel.doc", root_ / "vardel.doc",
                               std::filesystem::copy_options::overwrite_existing);
    clear_keyed_file_cache();
    fonts_ = std::make_unique<raster::WindowsFontTable>();
    std::memset(fonts_.get(), 0, sizeof *fonts_);
    // The order of faces matters: text_ok_with_a_windows_font picks index 0 of the font list and
    // expects DejaVu Sans. All three faces get the same metrics, so only the face name tells them
    // apart.
    const char* faces[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
    for (const char* face : faces) {
      const int i = fonts_->count++;
      std::strcpy(fonts_->face[i], face);
      fonts_->type_code[i] = 3;
      fonts_->first_width[i] = 8;
      fonts_->first_height[i] = 16;
      fonts_->size_step[i] = 4;
      fonts_->size_limit[i] = 100;
    }
  }

  // EAN-13 path: Edit4 shows 7 for the twelve-digit data and empties, along with the preview, once
  // eleven digits are typed. OK with the bad data gives exactly one message and leaves the dialog
  // open; OK with valid data accepts and stores the data and the height picked in ComboBox3.
  void barcode_ok_stores_the_boxes_and_previews() {
    LabelObject o = barcode_object(6, "590123412345");  // EAN-13
    BarcodeDialog dialog(root_, "Barcode", o, 203, 0, 400);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    QCOMPARE(dialog.objectName(), QString("TForm6"));
    QVERIFY(child<QPushButton>(&dialog, "BitBtn1")->isDefault());
    const int result = run_with(dialog, [&] {
      QCOMPARE(child<QLineEdit>(&dialog, "Edit4")->text(), QString("7"));
      QVERIFY(child<PreviewImage>(&dialog, "Image1")->has_image());
      child<QComboBox>(&dialog, "ComboBox3")->setCurrentText("120");
      auto* data = child<QLineEdit>(&dialog, "Edit3");
      data->setText("59012341234");
      QCOMPARE(child<QLineEdit>(&dialog, "Edit4")->text(), QString());
      QVERIFY(!child<PreviewImage>(&dialog, "Image1")->has_image());
      child<QPushButton>(&dialog, "BitBtn1")->click();
      QCOMPARE(messages.texts.size(), 1);
      QVERIFY(messages.texts[0].startsWith("The barcode data is not valid"));
      QVERIFY(dialog.isVisible());
      data->setText("400638133393");
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(field_text(o.value), std::string_view("400638133393"));
    QCOMPARE(o.height, 120);
    QCOMPARE(o.width, 2);  // EAN-13 has bars of one width: n:n
    QCOMPARE(o.narrow, 2);
  }

  // Cancel with a postal code chosen: nothing is validated, so no message appears, yet the code
  // chosen at index 21 and the font, height, gap and guard that come with it all reach the object,
  // along with the two-character data.
  void barcode_cancel_keeps_the_edits_and_checks_nothing() {
    LabelObject o = barcode_object(15, "ABC");  // Code 39
    BarcodeDialog dialog(root_, "Barcode", o, 300, 0, 0);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    const int result = run_with(dialog, [&] {
      child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(21);  // a postal code
      QVERIFY(!child<QComboBox>(&dialog, "ComboBox2")->isEnabled());
      child<QLineEdit>(&dialog, "Edit3")->setText("12");
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(o.font, 24);
    QCOMPARE(o.height, 38);
    QCOMPARE(o.gap, 15);
    QCOMPARE(o.guard, 6);
    QCOMPARE(field_text(o.value), std::string_view("12"));
  }

  // Typed text is cut to the field's byte size: "A" plus 29 two-byte Big5 characters is 1 + 58 =
  // 59 bytes. Of the 40 characters committed through the input method, the 30th and later ones are
  // dropped whole rather than split in half.
  void typing_past_a_field_is_cut_on_a_character_boundary() {
    LabelObject o = barcode_object(15, "");
    BarcodeDialog dialog(root_, "Barcode", o, 203, 0, 400);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    const int result = run_with(dialog, [&] {
      auto* data = child<QLineEdit>(&dialog, "Edit3");
      data->setFocus();
      QTest::keyClicks(data, "A");
      QInputMethodEvent typed;                            // Chinese comes through the input method
      typed.setCommitString(QString(40, QChar(0x54C1)));  // "品"
      QApplication::sendEvent(data, &typed);
      QCOMPARE(data->text(), QStringLiteral("A") + QString(29, QChar(0x54C1)));
      auto* conversion = child<QLineEdit>(&dialog, "Edit6");
      QVERIFY(!conversion->isVisible());
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(field_text(o.value).size(), std::size_t(59));
  }

  // Serial numbers in a barcode: ticking CheckBox1 shows the alphabet box at index 0, stored as
  // "(0-9)". A step of 0 is refused with one message, while -1 is accepted. The data selection at
  // (2, 4) becomes the window start and length.
  void barcode_serial_window_is_the_data_selection() {
    LabelObject o = barcode_object(16, "AB1234");
    BarcodeDialog dialog(root_, "Barcode", o, 203, 0, 800);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    const int result = run_with(dialog, [&] {
      auto* use = child<QCheckBox>(&dialog, "CheckBox1");
      use->click();
      QVERIFY(child<QComboBox>(&dialog, "ComboBox5")->isVisible());
      QCOMPARE(child<QComboBox>(&dialog, "ComboBox5")->currentIndex(), 0);
      child<QSpinBox>(&dialog, "UpDown4")->setValue(0);
      child<QLineEdit>(&dialog, "Edit3")->setSelection(2, 4);
      child<QPushButton>(&dialog, "BitBtn1")->click();
      QCOMPARE(messages.texts.size(), 1);  // step 0
      child<QSpinBox>(&dialog, "UpDown4")->setValue(-1);
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(o.serial_on, 1);
    QCOMPARE(o.serial_step, -1);
    QCOMPARE(o.window_start, 2);
    QCOMPARE(o.window_length, 4);
    QCOMPARE(field_text(o.serial_alphabet), std::string_view("(0-9)"));
  }

  // A Windows face is listed as "T." plus its name and allows bold. Choosing index 0 switches font
  // to 0 and the face name to DejaVu Sans. The value is stored in Big5, so it is compared after
  // decoding.
  void text_ok_with_a_windows_font() {
    LabelObject o = text_object(2, "DejaVu Serif", "Hello");
    TextDialog dialog(root_, "Text", o, fonts_.get(), 0, 400);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    QCOMPARE(dialog.objectName(), QString("TForm3"));
    const int result = run_with(dialog, [&] {
      QCOMPARE(child<QComboBox>(&dialog, "ComboBox1")->currentText(), QString("T.DejaVu Serif"));
      QVERIFY(child<PreviewImage>(&dialog, "Image1")->has_image());
      QVERIFY(child<QCheckBox>(&dialog, "CheckBox9")->isEnabled());
      child<QCheckBox>(&dialog, "CheckBox9")->click();  // bold
      child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(0);
      auto* width = child<QComboBox>(&dialog, "ComboBox2");
      width->setCurrentText("abc");
      // setCurrentText only changes the line edit's text; emitting editingFinished by hand makes
      // the dialog check the box, which puts back 24 in place of "abc".
      emit width->lineEdit()->editingFinished();
      QCOMPARE(width->currentText(), QString("24"));
      width->setCurrentText("40");
      child<QLineEdit>(&dialog, "Edit3")->setText(QString::fromUtf8("品名 ABC"));
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(o.bold, 1);
    QCOMPARE(o.font, 0);
    QCOMPARE(field_text(o.font_name), std::string_view("DejaVu Sans"));
    QCOMPARE(o.width, 40);
    QCOMPARE(big5_to_qstring(field_text(o.value)), QString::fromUtf8("品名 ABC"));
  }

  // A printer font named "3" is listed as "3  16x24", with bold and UpDown1 disabled. A step of 0
  // gives one message and keeps the dialog open, but cancel still stores the font, the width and
  // the serial window.
  void text_cancel_with_a_printer_font_and_serial_numbers() {
    LabelObject o = text_object(0, "3", "");
    set_field(o.value, qstring_to_big5(QString::fromUtf8("品號0012")));
    TextDialog dialog(root_, "Text", o, fonts_.get(), 0, 0);
    Messages messages;
    dialog.warn = messages.warnings();
    dialog.say = messages.plain();
    const int result = run_with(dialog, [&] {
      QCOMPARE(child<QComboBox>(&dialog, "ComboBox1")->currentText(), QString("3  16x24"));
      QVERIFY(!child<QCheckBox>(&dialog, "CheckBox9")->isEnabled());
      QVERIFY(!child<QSpinBox>(&dialog, "UpDown1")->isEnabled());  // Upit 0
      child<QCheckBox>(&dialog, "CheckBox1")->click();
      child<QSpinBox>(&dialog, "UpDown2")->setValue(0);
      child<QLineEdit>(&dialog, "Edit3")->setSelection(2, 4);  // "0012" after two Chinese characters
      child<QPushButton>(&dialog, "BitBtn1")->click();
      QCOMPARE(messages.texts.size(), 1);
      QVERIFY(dialog.isVisible());
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(o.font, 2);
    QCOMPARE(o.width, 16);  // a multiple of the 16-dot cell
    QCOMPARE(o.serial_on, 1);
    // The selection counts characters, two Chinese characters and four digits, while the stored
    // window counts Big5 bytes: 2 × 2 = 4 for the start and 4 × 1 = 4 for the length.
    QCOMPARE(o.window_start, 4);  // bytes of the Big5 data
    QCOMPARE(o.window_length, 4);
  }

  // Ticking CheckBox3 makes the text a date-time template: Edit3 turns read-only and serial
  // numbers are disabled. The object leaves with serial_on cleared even though it came in set, the
  // template "hh:mm" stored, and a five-byte value formatted from it.
  void date_time_replaces_the_text() {
    LabelObject o = text_object(0, "1", "x");
    o.serial_on = 1;
    o.serial_step = 1;
    TextDialog dialog(root_, "Text", o, fonts_.get(), 0, 800);
    Messages messages;
    dialog.say = messages.plain();
    const int result = run_with(dialog, [&] {
      child<QCheckBox>(&dialog, "CheckBox3")->click();
      QVERIFY(child<QComboBox>(&dialog, "ComboBox4")->isVisible());
      QVERIFY(child<QLineEdit>(&dialog, "Edit3")->isReadOnly());
      QVERIFY(!child<QCheckBox>(&dialog, "CheckBox1")->isEnabled());
      child<QComboBox>(&dialog, "ComboBox4")->setCurrentIndex(18);  // "hh:mm"
      child<QPushButton>(&dialog, "BitBtn1")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(o.date_time, 1);
    QCOMPARE(o.serial_on, 0);
    QCOMPARE(field_text(o.template_), std::string_view("hh:mm"));
    QCOMPARE(field_text(o.value).size(), std::size_t(5));
  }

  // The exported C entry points are called through the shared library. Each one runs its dialog
  // modally, so a 100 ms timer finds it through activeModalWidget and clicks. setbarcode returns 0
  // on cancel yet still writes the edited data, and setfont returns 1 on OK.
  void entry_points_edit_the_callers_object() {
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using SetFont = unsigned char (*)(const char*, const char*, void*, void*, int, int);
    using SetBarcode = unsigned char (*)(const char*, const char*, void*, int, int, int);
    auto setfont = reinterpret_cast<SetFont>(library.resolve("setfont"));
    auto setbarcode = reinterpret_cast<SetBarcode>(library.resolve("setbarcode"));
    QVERIFY(setfont && setbarcode);
    const std::string dir = root_.string();

    LabelObject o = barcode_object(15, "ABC");
    QTimer::singleShot(100, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        w->findChild<QLineEdit*>("Edit3")->setText("XYZ");
        w->findChild<QPushButton*>("BitBtn2")->click();
      }
    });
    QCOMPARE(int(setbarcode(dir.c_str(), "Barcode", &o, 203, 0, 400)), 0);
    QCOMPARE(field_text(o.value), std::string_view("XYZ"));

    LabelObject t = text_object(2, "DejaVu Sans", "abc");
    QTimer::singleShot(100, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->findChild<QPushButton*>("BitBtn1")->click();
    });
    QCOMPARE(int(setfont(dir.c_str(), "Text", &t, fonts_.get(), 0, 0)), 1);
    QCOMPARE(field_text(t.value), std::string_view("abc"));
  }

 private:
  // One temporary directory per test object, shared by every test, which is why init copies with
  // overwrite_existing.
  QTemporaryDir dir_;
  std::filesystem::path root_;
  std::unique_ptr<raster::WindowsFontTable> fonts_;
};

QTEST_MAIN(ObjectDialogsTest)
#include "object_dialogs_test.moc"
