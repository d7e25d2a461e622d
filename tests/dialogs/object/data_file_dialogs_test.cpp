// The PDF417 dialog (TForm13) and the text block dialog (TForm18) driven
// through their main paths: OK and cancel, the question on a changed memo,
// browsing and saving the data file, and their entry points' effect on the
// caller's object.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cstring>

#include "dialogs/object/data_file_panel.h"
#include "dialogs/object/fitted_image.h"
#include "dialogs/object/pdf417_dialog.h"
#include "dialogs/object/text_block_dialog.h"
#include "i18n/string_table.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

// Looks a widget up by object name. On a miss it logs the name and returns null, so a wrong name
// shows up next to the crash that follows.
template <typename T>
T* child(QWidget* dialog, const char* name) {
  T* found = dialog->findChild<T*>(name);
  if (!found) qWarning("no %s", name);
  return found;
}

// Runs the dialog; action runs once it is shown.
int run_with(QDialog& dialog, std::function<void()> action) {
  // Both dialogs here are run with exec() directly. The zero-delay timer, with the dialog as
  // context, runs the action once the modal loop is running. exec() returns 1 for accept and 0 for
  // reject.
  QTimer::singleShot(0, &dialog, action);
  return dialog.exec();
}

// Records message texts in the order they arrive. warnings() fits sinks that also pass a title,
// and plain() fits sinks that pass only the text.
struct Messages {
  QStringList texts;
  WarningSink warnings() {
    return [this](QWidget*, const QString&, const QString& text) { texts << text; };
  }
  std::function<void(QWidget*, const QString&)> plain() {
    return [this](QWidget*, const QString& text) { texts << text; };
  }
};

// A question answered OK or cancel, remembering what it asked.
struct Answers {
  // Every question gets this same answer; asked keeps title and text joined by '|' so one compare
  // checks both.
  bool answer = true;
  QStringList asked;
  QuestionSink sink() {
    return [this](QWidget*, const QString& title, const QString& text) {
      asked << title + "|" + text;
      return answer;
    };
  }
};

// A message that no test expects fails the test instead of waiting for a click.
void unexpected_message(QWidget*, const QString& text) { QFAIL(qPrintable("unexpected message: " + text)); }

QString text_of(int number, int offset = 0) {
  // Loads the lblkit table on each call and applies the offset. Slots pass the same number as the
  // dialog's last constructor argument, and the dialog's texts are expected to match it: 400 for
  // the dialog and 400 here.
  StringTable strings = StringTable::load("lblkit");
  strings.set_offset(offset);
  return strings.text(number);
}

// These slots show how the dialog maps the fields: narrow is the LevelRate index, width the DenUp
// value, height the HEdit text and gap the ColUp value. value holds the data file name relative to
// the directory.
LabelObject pdf417_object(const char* file) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::Pdf417);
  o.font = 3;
  o.width = 2;
  o.height = 6;
  o.gap = 4;
  o.narrow = 2;
  o.length = 2;
  o.rotation = 1;
  o.reverse = 0;
  set_field(o.value, file);
  return o;
}

// width and height are the two size boxes, gap and line_spacing the two spin boxes, and centred
// the alignment button (0, 1 or 2).
LabelObject text_block_object(const char* file) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::TextBlock);
  o.width = 24;
  o.height = 32;
  o.gap = 1;
  o.line_spacing = 2;
  o.centred = 1;
  o.bold = 1;
  set_field(o.font_name, "Liberation Mono");
  set_field(o.value, file);
  return o;
}

// Two fonts, in table order Liberation Serif (sizes 8, 12 … 28) and
// Liberation Mono (sizes 6, 12 … 36).
std::unique_ptr<raster::WindowsFontTable> two_fonts() {
  // Zeroing the whole table first leaves every unused slot and field at 0, so only the two faces
  // set below count.
  auto table = std::make_unique<raster::WindowsFontTable>();
  std::memset(table.get(), 0, sizeof *table);
  const char* faces[] = {"Liberation Serif", "Liberation Mono"};
  for (int i = 0; i < 2; ++i) {
    std::strncpy(table->face[i], faces[i], raster::kFontFaceBytes);
    table->type_code[i] = 3;
    table->first_width[i] = i == 0 ? 8 : 6;
    table->first_height[i] = i == 0 ? 8 : 6;
    table->size_step[i] = i == 0 ? 4 : 6;
    // Sizes run from the first size in steps while below the limit. The Serif face gives 8, 12,
    // 16, 20, 24, 28 with step 4 and limit 30. The Mono face gives 6, 12, 18, 24, 30, 36 with step
    // 6 and limit 40.
    table->size_limit[i] = i == 0 ? 30 : 40;
  }
  table->count = 2;
  return table;
}

// A size box left as the user leaves it: text typed, then the focus moves on.
void leave_with(QComboBox* box, const QString& text) {
  // setEditText alone does not commit the value. The dialog takes it when the focus leaves, so a
  // FocusOut is sent to the box's line edit.
  box->setEditText(text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box->lineEdit(), &out);
}

}  // namespace

class DataFileDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // A new QTemporaryDir for each slot removes the previous one, so no file written by one slot
    // reaches the next.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    root_ = std::filesystem::path(dir_->path().toStdString());
    // The file uses CRLF, and the memo is expected to show it with plain '\n' line ends.
    uitest::write_file(root_ / "pdf.txt", "PDF417 sample data\r\nsecond line\r\n");
    uitest::write_file(root_ / "other.txt", "other data");
  }

  // ---- PDF417.

  void pdf417_shows_the_object_and_draws_its_preview() {
    LabelObject o = pdf417_object("pdf.txt");
    o.narrow = 3;
    o.width = 4;
    o.height = 10;
    o.gap = 5;
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.inform = messages.plain();
    // Index 3 of LevelRate is the entry shown as "Level  4"; the combo has nine entries.
    QCOMPARE(child<QComboBox>(&dialog, "LevelRate")->currentText(), QString("Level  4"));
    QCOMPARE(child<QComboBox>(&dialog, "LevelRate")->count(), 9);
    QCOMPARE(child<QSpinBox>(&dialog, "DenUp")->value(), 4);
    QCOMPARE(child<QLineEdit>(&dialog, "HEdit")->text(), QString("10"));
    QCOMPARE(child<QSpinBox>(&dialog, "ColUp")->value(), 5);
    QCOMPARE(child<QLineEdit>(&dialog, "Edit1")->text(), QString("pdf.txt"));
    QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("PDF417 sample data\nsecond line\n"));
    QVERIFY(child<QPushButton>(&dialog, "BitBtn2")->isDefault());
    bool drawn = false;
    const int result = run_with(dialog, [&] {
      // The preview is read once the dialog is shown, and it must already hold an image.
      drawn = dialog.preview()->has_image();
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    QVERIFY(drawn);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(o.rotation, 1);
    QCOMPARE(o.reverse, 0);
    // OK leaves rotation and reverse as they were and fills x_end and y_end with sizes above 0.
    QVERIFY(o.x_end > 0 && o.y_end > 0);
  }

  void pdf417_changes_reach_the_object_also_on_cancel() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 400);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.inform = messages.plain();
    QImage before;
    QImage after;
    const int result = run_with(dialog, [&] {
      before = dialog.preview()->image();
      child<QComboBox>(&dialog, "LevelRate")->setCurrentIndex(5);
      child<QSpinBox>(&dialog, "DenUp")->setValue(3);
      auto* height = child<QLineEdit>(&dialog, "HEdit");
      height->selectAll();
      // The box takes "7" and refuses the "5", so the height stored is 7.
      QTest::keyClicks(height, "75");  // beyond 60: the box keeps what fits
      child<QSpinBox>(&dialog, "ColUp")->setValue(30);
      after = dialog.preview()->image();
      child<QPushButton>(&dialog, "BitBtn3")->click();
    });
    QCOMPARE(result, 0);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(o.narrow, 5);
    QCOMPARE(o.width, 3);
    QCOMPARE(o.height, 7);
    QCOMPARE(o.gap, 30);
    QVERIFY(!before.isNull() && !after.isNull());
    // Each change redraws the preview, so the image after the edits differs from the first one.
    QVERIFY(before != after);
  }

  void pdf417_preview_larger_than_its_area_is_shrunk_in_proportion() {
    LabelObject o = pdf417_object("pdf.txt");
    o.width = 10;
    o.height = 60;
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    QImage image;
    QRect drawn;
    QSize area;
    run_with(dialog, [&] {
      image = dialog.preview()->image();
      drawn = dialog.preview()->image_rect();
      area = dialog.preview()->size();
      dialog.reject();
    });
    // The rendered symbol is larger than the preview area, so the drawn rect must shrink to fit.
    // Its width-to-height ratio must stay within 0.05 of the image's.
    QVERIFY(image.width() > area.width() || image.height() > area.height());
    QVERIFY(drawn.width() <= area.width() && drawn.height() <= area.height());
    QVERIFY(qAbs(double(drawn.width()) / drawn.height() - double(image.width()) / image.height()) < 0.05);
  }

  void pdf417_without_data_shows_the_placeholder_and_no_message() {
    LabelObject o = pdf417_object("missing.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.inform = messages.plain();
    // A data file that does not exist gives the memo the placeholder text, no image and no
    // message.
    QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("NULL FILE"));
    bool drawn = true;
    run_with(dialog, [&] {
      drawn = dialog.preview()->has_image();
      dialog.reject();
    });
    QVERIFY(!drawn);
    QVERIFY(messages.texts.isEmpty());
  }

  void pdf417_that_cannot_be_drawn_says_so_and_shows_no_old_picture() {
    // A picture of another symbol lies where the preview is drawn.
    LabelObject first = pdf417_object("pdf.txt");
    {
      Pdf417Dialog dialog(root_, "PDF417", first, 0);
      dialog.inform = unexpected_message;
      run_with(dialog, [&] { dialog.reject(); });
    }
    // The first dialog leaves this bitmap in the directory; the second one must not show it as its
    // own preview.
    QVERIFY(std::filesystem::exists(root_ / "cdefghij.bmp"));
    uitest::write_file(root_ / "long.txt", std::string(3000, 'x'));
    LabelObject o = pdf417_object("long.txt");
    // A gap of 1 is one column, and 3000 bytes cannot be encoded in it. The dialog reports the
    // failure once, with its text taken at offset 800, and shows no image.
    o.gap = 1;  // far too many rows in one column
    Pdf417Dialog dialog(root_, "PDF417", o, 800);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.inform = messages.plain();
    bool drawn = true;
    run_with(dialog, [&] {
      drawn = dialog.preview()->has_image();
      dialog.reject();
    });
    QVERIFY(!drawn);
    QCOMPARE(messages.texts, QStringList{text_of(kMsgPdf417CannotOpen, 800)});
  }

  void pdf417_typed_name_does_not_change_the_objects_file() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      // Typing a name reloads the memo on each key. "other.txt" shows that file's text, and the
      // extra "x" names a missing file, which brings back the placeholder.
      QTest::keyClicks(name, "other.txt");
      QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("other data"));
      QTest::keyClicks(name, "x");
      QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("NULL FILE"));
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    // The typed name changed only the memo; OK keeps the object's original file name.
    QCOMPARE(field_text(o.value), std::string_view("pdf.txt"));
  }

  void pdf417_browse_sets_the_file_and_redraws() {
    LabelObject o = pdf417_object("missing.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    QString filter;
    std::filesystem::path started_in;
    // The hook replaces the file dialog and records the filter and the start directory. The full
    // path it returns is stored as it is in the object's value.
    dialog.data_file()->choose_file = [&](QWidget*, const std::filesystem::path& directory, const QString&,
                                          const QString& f) -> std::optional<QString> {
      filter = f;
      started_in = directory;
      return QString::fromStdString((root_ / "other.txt").string());
    };
    bool drawn = false;
    run_with(dialog, [&] {
      child<QPushButton>(&dialog, "BitBtn1")->click();
      drawn = dialog.preview()->has_image();
      dialog.reject();
    });
    QCOMPARE(filter, text_of(kTextRecordFileFilter));
    QCOMPARE(started_in, root_);
    QCOMPARE(field_text(o.value), std::string_view((root_ / "other.txt").string()));
    QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("other data"));
    QVERIFY(drawn);
  }

  void pdf417_browse_refuses_a_name_the_object_cannot_hold() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.data_file()->warn = messages.warnings();
    // "/" plus 130 characters plus "/a.txt" is 137 characters. The second name holds a character
    // that Big5 cannot encode. Each is refused with its own warning, and both the object and the
    // name box keep "pdf.txt".
    const QString too_long = "/" + QString(130, 'd') + "/a.txt";
    const QString not_big5 = QString::fromUtf8("/tmp/\xF0\x9F\x98\x80.txt");
    for (const QString& name : {too_long, not_big5}) {
      dialog.data_file()->choose_file = [name](QWidget*, const std::filesystem::path&, const QString&,
                                               const QString&) -> std::optional<QString> { return name; };
      dialog.data_file()->browse_button()->click();
    }
    QCOMPARE(messages.texts.size(), 2);
    QVERIFY(messages.texts[0].contains(too_long));
    QCOMPARE(field_text(o.value), std::string_view("pdf.txt"));
    QCOMPARE(child<QLineEdit>(&dialog, "Edit1")->text(), QString("pdf.txt"));
  }

  void pdf417_save_writes_the_memo_and_stores_the_name() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Answers answers;
    dialog.data_file()->ask = answers.sink();
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      QTest::keyClicks(name, "new.txt");
      auto* memo = child<QTextEdit>(&dialog, "Memo1");
      memo->selectAll();
      QTest::keyClicks(memo, "fresh");
      // Save writes the memo to the typed name and stores that name in the object at once, then
      // redraws the preview.
      child<QPushButton>(&dialog, "BitBtn4")->click();
      QCOMPARE(field_text(o.value), std::string_view("new.txt"));
      QVERIFY(dialog.preview()->has_image());
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    // The memo was saved just before, so OK finds nothing changed and asks nothing. The original
    // pdf.txt is left alone.
    QVERIFY(answers.asked.isEmpty());  // saved: nothing left to ask
    QCOMPARE(uitest::read_file(root_ / "new.txt"), std::string("fresh"));
    QCOMPARE(uitest::read_file(root_ / "pdf.txt"), std::string("PDF417 sample data\r\nsecond line\r\n"));
  }

  void pdf417_ok_asks_before_saving_a_changed_memo() {
    for (bool answer : {true, false}) {
      uitest::write_file(root_ / "pdf.txt", "old\r\n");
      LabelObject o = pdf417_object("pdf.txt");
      Pdf417Dialog dialog(root_, "PDF417", o, 400);
      dialog.inform = unexpected_message;
      Answers answers;
      answers.answer = answer;
      dialog.data_file()->ask = answers.sink();
      const int result = run_with(dialog, [&] {
        auto* memo = child<QTextEdit>(&dialog, "Memo1");
        memo->moveCursor(QTextCursor::End);
        // The file "old\r\n" loads as "old\n", and "new" is typed at its end. A yes writes
        // "old\r\nnew"; a no leaves the file as it was. OK returns 1 either way.
        QTest::keyClicks(memo, "new");
        child<QPushButton>(&dialog, "BitBtn2")->click();
      });
      QCOMPARE(result, 1);
      QCOMPARE(answers.asked,
               QStringList{text_of(kTextDataFileChanged, 400) + "|" + text_of(kMsgDataFileChanged, 400)});
      QCOMPARE(uitest::read_file(root_ / "pdf.txt"), std::string(answer ? "old\r\nnew" : "old\r\n"));
    }
  }

  void pdf417_a_failed_save_on_ok_keeps_the_dialog_open() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Answers answers;
    dialog.data_file()->ask = answers.sink();
    Messages messages;
    dialog.data_file()->warn = messages.warnings();
    bool stayed_open = false;
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      // The folder does not exist, so the save that OK triggers fails. The warning names the path,
      // and the dialog stays open until cancel returns 0.
      QTest::keyClicks(name, "no-such-folder/d.txt");
      auto* memo = child<QTextEdit>(&dialog, "Memo1");
      QTest::keyClicks(memo, "typed");
      child<QPushButton>(&dialog, "BitBtn2")->click();
      stayed_open = dialog.isVisible();
      child<QPushButton>(&dialog, "BitBtn3")->click();
    });
    QCOMPARE(result, 0);
    QVERIFY(stayed_open);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts[0].contains("no-such-folder/d.txt"));
  }

  void set2Dbarcode_through_the_library_edits_the_callers_object() {
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Set2D = unsigned char (*)(const char*, const char*, void*, int);
    auto set2d = reinterpret_cast<Set2D>(library.resolve("set2Dbarcode"));
    QVERIFY(set2d);
    const QByteArray dir = QFile::encodeName(QString::fromStdString(root_.string()));
    LabelObject o = pdf417_object("pdf.txt");
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm13");
      // setValue on ColUp is enough here: the gap reaches the caller's object even though the
      // dialog is then cancelled.
      dialog->findChild<QSpinBox*>("ColUp")->setValue(9);
      dialog->findChild<QPushButton*>("BitBtn3")->click();
    });
    QCOMPARE(set2d(dir.constData(), "PDF417", &o, 0), 0);
    QCOMPARE(o.gap, 9);  // cancel still leaves the edits in the caller's object
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("BitBtn2")->click(); });
    // A null title is accepted and OK returns 1. A null object returns 0 without a dialog: no
    // timer is queued for that call, so it must not enter a modal loop.
    QCOMPARE(set2d(dir.constData(), nullptr, &o, 400), 1);
    QCOMPARE(set2d(dir.constData(), "PDF417", nullptr, 0), 0);
  }

  // ---- Text block.

  void text_block_shows_the_object_in_its_font() {
    uitest::write_file(root_ / "block.txt", "first line\r\nsecond\r\n");
    auto fonts = two_fonts();
    LabelObject o = text_block_object("block.txt");
    // The font combo lists the table's faces; the object's face name picks the entry. o.font is
    // set to its index in the table, 1 for Liberation Mono.
    TextBlockDialog dialog(root_, "Text block", o, *fonts, 0);
    auto* font = child<QComboBox>(&dialog, "ComboBox1");
    QCOMPARE(font->count(), 2);
    QCOMPARE(font->currentText(), QString("T.Liberation Mono"));
    QCOMPARE(o.font, 1);
    QCOMPARE(child<QComboBox>(&dialog, "ComboBox2")->currentText(), QString("24"));
    // Size entries are padded with trailing spaces; the current text is the object's own size,
    // which need not be one of the entries.
    QCOMPARE(child<QComboBox>(&dialog, "ComboBox2")->itemText(0), QString("6   "));
    QCOMPARE(child<QComboBox>(&dialog, "ComboBox3")->currentText(), QString("32"));
    QCOMPARE(child<QLineEdit>(&dialog, "Edit2")->text(), QString("1"));
    QCOMPARE(child<QSpinBox>(&dialog, "UpDown2")->value(), 2);
    QVERIFY(child<QCheckBox>(&dialog, "CheckBox9")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "CheckBox8")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "RadioGroup11")->isChecked());
    auto* memo = child<QTextEdit>(&dialog, "Memo1");
    QCOMPARE(memo->toPlainText(), QString("first line\nsecond\n"));
    QCOMPARE(memo->font().family(), QString("Liberation Mono"));
    QVERIFY(memo->font().bold());
    // The memo shows the object's style: its font, bold, and centre alignment for centred 1.
    QCOMPARE(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QVERIFY(child<QPushButton>(&dialog, "BitBtn2")->isDefault());
    const int result = run_with(dialog, [&] { child<QPushButton>(&dialog, "BitBtn2")->click(); });
    QCOMPARE(result, 1);
    QCOMPARE(o.width, 24);
    QCOMPARE(field_text(o.value), std::string_view("block.txt"));
  }

  void text_block_ok_stores_font_sizes_gaps_styles_and_alignment() {
    auto fonts = two_fonts();
    LabelObject o = text_block_object("missing.txt");
    TextBlockDialog dialog(root_, "Text block", o, *fonts, 400);
    // This dialog's placeholder for a missing file differs from the PDF417 one.
    QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("NO DATA FOUND!PLEASE CHECK!"));
    const int result = run_with(dialog, [&] {
      auto* font = child<QComboBox>(&dialog, "ComboBox1");
      font->setCurrentIndex(1);  // sorted: Liberation Mono, Liberation Serif
      emit font->activated(1);
      QCOMPARE(field_text(o.font_name), std::string_view("Liberation Serif"));
      // The combo is sorted by name, so its index 1 is Liberation Serif, yet o.font takes the
      // table index, 0.
      QCOMPARE(o.font, 0);
      auto* memo = child<QTextEdit>(&dialog, "Memo1");
      QCOMPARE(memo->font().family(), QString("Liberation Serif"));
      auto* width = child<QComboBox>(&dialog, "ComboBox2");
      // The size lists follow the chosen face: Serif starts at 8, so height index 2 is 16.
      QCOMPARE(width->itemText(0), QString("8   "));
      leave_with(width, "30");
      QCOMPARE(o.width, 30);
      leave_with(width, "0");
      // Both 0 and "abc" are refused when the focus leaves, and the box falls back to the last
      // size it took, 30.
      QCOMPARE(width->currentText(), QString("30"));
      leave_with(width, "abc");
      QCOMPARE(width->currentText(), QString("30"));
      auto* height = child<QComboBox>(&dialog, "ComboBox3");
      height->setCurrentIndex(2);
      emit height->activated(2);
      QCOMPARE(o.height, 16);
      // Both spin boxes take negative values, and they are stored as they are.
      child<QSpinBox>(&dialog, "UpDown1")->setValue(-7);
      child<QSpinBox>(&dialog, "UpDown2")->setValue(-100);
      child<QCheckBox>(&dialog, "CheckBox8")->click();
      child<QCheckBox>(&dialog, "CheckBox9")->click();
      child<QCheckBox>(&dialog, "CheckBox4")->click();
      child<QCheckBox>(&dialog, "CheckBox5")->click();
      child<QCheckBox>(&dialog, "CheckBox6")->click();
      // The five style boxes write to the object when clicked, without waiting for OK. The memo's
      // font follows: italic, underline and strike-out on, bold off.
      QCOMPARE(o.readable_position, 1);  // styles reach the object at once
      QVERIFY(memo->font().italic() && !memo->font().bold() && memo->font().underline() && memo->font().strikeOut());
      child<QRadioButton>(&dialog, "RadioGroup12")->click();
      // RadioGroup12 stores centred 2 and right-aligns the memo.
      QCOMPARE(memo->document()->defaultTextOption().alignment(), Qt::AlignRight);
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    QCOMPARE(o.width, 30);
    QCOMPARE(o.height, 16);
    QCOMPARE(o.gap, -7);
    QCOMPARE(o.line_spacing, -100);
    QCOMPARE(o.readable_position, 1);
    QCOMPARE(o.bold, 0);
    QCOMPARE(o.readable, 1);
    QCOMPARE(o.guard, 1);
    QCOMPARE(o.narrow, 1);
    QCOMPARE(o.centred, 2);
  }

  void text_block_cancel_still_stores_sizes_gaps_alignment_and_file_name() {
    auto fonts = two_fonts();
    LabelObject o = text_block_object("pdf.txt");
    TextBlockDialog dialog(root_, "Text block", o, *fonts, 800);
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      QTest::keyClicks(name, "other.txt");
      QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("other data"));
      // The height is set without a focus change and still reaches the object on cancel. As with
      // the file name, gaps and alignment, the close reads the widgets.
      child<QComboBox>(&dialog, "ComboBox3")->setEditText("44");
      child<QSpinBox>(&dialog, "UpDown1")->setValue(5);
      child<QSpinBox>(&dialog, "UpDown2")->setValue(9);
      child<QRadioButton>(&dialog, "RadioGroup10")->click();
      child<QPushButton>(&dialog, "BitBtn3")->click();
    });
    QCOMPARE(result, 0);
    QCOMPARE(field_text(o.value), std::string_view("other.txt"));
    QCOMPARE(o.height, 44);
    QCOMPARE(o.gap, 5);
    QCOMPARE(o.line_spacing, 9);
    QCOMPARE(o.centred, 0);
  }

  void text_block_ok_asks_before_saving_a_changed_memo() {
    for (bool answer : {true, false}) {
      // This file has '\n' line ends. "added" goes at its end: a yes writes "kept\nadded" and a no
      // leaves it.
      uitest::write_file(root_ / "block.txt", "kept\n");
      auto fonts = two_fonts();
      LabelObject o = text_block_object("block.txt");
      TextBlockDialog dialog(root_, "Text block", o, *fonts, 0);
      Answers answers;
      answers.answer = answer;
      dialog.data_file()->ask = answers.sink();
      const int result = run_with(dialog, [&] {
        auto* memo = child<QTextEdit>(&dialog, "Memo1");
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "added");
        child<QPushButton>(&dialog, "BitBtn2")->click();
      });
      QCOMPARE(result, 1);  // answering cancel still closes with OK
      QCOMPARE(answers.asked, QStringList{text_of(kTextDataFileChanged) + "|" + text_of(kMsgDataFileChanged)});
      QCOMPARE(uitest::read_file(root_ / "block.txt"), std::string(answer ? "kept\nadded" : "kept\n"));
    }
  }

  void text_block_save_writes_the_file_and_leaves_the_name_to_the_close() {
    auto fonts = two_fonts();
    LabelObject o = text_block_object("block.txt");
    TextBlockDialog dialog(root_, "Text block", o, *fonts, 0);
    Answers answers;
    dialog.data_file()->ask = answers.sink();
    bool value_kept = false;
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      QTest::keyClicks(name, "written.txt");
      auto* memo = child<QTextEdit>(&dialog, "Memo1");
      memo->selectAll();
      QTest::keyClicks(memo, "line");
      // Unlike PDF417, save writes the new file but leaves the object's file name alone. The name
      // reaches the object only when the dialog closes.
      child<QPushButton>(&dialog, "BitBtn4")->click();
      value_kept = field_text(o.value) == "block.txt";
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    QVERIFY(value_kept);
    QVERIFY(answers.asked.isEmpty());
    QCOMPARE(uitest::read_file(root_ / "written.txt"), std::string("line"));
    QCOMPARE(field_text(o.value), std::string_view("written.txt"));
  }

  void text_block_memo_text_the_file_cannot_hold_is_not_saved() {
    auto fonts = two_fonts();
    uitest::write_file(root_ / "block.txt", "old");
    LabelObject o = text_block_object("block.txt");
    TextBlockDialog dialog(root_, "Text block", o, *fonts, 0);
    Messages messages;
    dialog.data_file()->warn = messages.warnings();
    run_with(dialog, [&] {
      auto* memo = child<QTextEdit>(&dialog, "Memo1");
      // The memo holds a character that the file's encoding cannot hold. Save warns with
      // kMsgTextNotStorable and leaves the file's old contents.
      memo->setPlainText(QString::fromUtf8("\xF0\x9F\x98\x80"));
      child<QPushButton>(&dialog, "BitBtn4")->click();
      dialog.reject();
    });
    QCOMPARE(messages.texts, QStringList{text_of(kMsgTextNotStorable)});
    QCOMPARE(uitest::read_file(root_ / "block.txt"), std::string("old"));
  }

  void settextfont_through_the_library_edits_the_callers_object() {
    QLibrary library(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using SetTextFont = unsigned char (*)(const char*, const char*, void*, void*, int);
    auto settextfont = reinterpret_cast<SetTextFont>(library.resolve("settextfont"));
    QVERIFY(settextfont);
    const QByteArray dir = QFile::encodeName(QString::fromStdString(root_.string()));
    auto fonts = two_fonts();
    LabelObject o = text_block_object("pdf.txt");
    // With a table passed, the font combo offers exactly its two faces.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm18");
      QCOMPARE(dialog->findChild<QComboBox*>("ComboBox1")->count(), 2);
      dialog->findChild<QSpinBox*>("UpDown2")->setValue(11);
      dialog->findChild<QPushButton*>("BitBtn3")->click();
    });
    QCOMPARE(settextfont(dir.constData(), "Text block", &o, fonts.get(), 0), 0);
    QCOMPARE(o.line_spacing, 11);  // cancel still leaves the edits in the caller's object
    // Without a table: the directory's font list.
    uitest::write_file(root_ / "myfont.fnt", "Liberation Sans,0,3,0,0\r\n");
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QCOMPARE(dialog->findChild<QComboBox*>("ComboBox1")->count(), 1);
      dialog->findChild<QPushButton*>("BitBtn2")->click();
    });
    QCOMPARE(settextfont(dir.constData(), nullptr, &o, nullptr, 400), 1);
    // A null object makes settextfont return 0 without a dialog; no timer is queued for that call.
    QCOMPARE(settextfont(dir.constData(), "Text block", nullptr, fonts.get(), 0), 0);
  }

 private:
  // Reset in init, so each slot gets a fresh directory and the old one is removed.
  std::unique_ptr<QTemporaryDir> dir_;
  std::filesystem::path root_;
};

// QTEST_MAIN creates the QApplication and runs each private slot; the moc include supplies the
// Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(DataFileDialogsTest)
#include "data_file_dialogs_test.moc"
