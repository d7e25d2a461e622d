// The PDF417 dialog (TForm13) and the text block dialog (TForm18) driven
// through their main paths: OK and cancel, the question on a changed memo,
// browsing and saving the data file, and their entry points' effect on the
// caller's object.

#include <QComboBox>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "dialogs/objects/data_file_panel.h"
#include "dialogs/objects/fitted_image.h"
#include "dialogs/objects/pdf417_dialog.h"
#include "i18n/string_table.h"
#include "tests/dialogs/ui_test_support.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;

namespace {

template <typename T>
T* child(QWidget* dialog, const char* name) {
  // A missing widget is logged by name before null is returned, so a renamed widget shows up in
  // the log ahead of the crash.
  T* found = dialog->findChild<T*>(name);
  if (!found) qWarning("no %s", name);
  return found;
}

// Runs the dialog; action runs once it is shown.
int run_with(QDialog& dialog, std::function<void()> action) {
  // Queued with zero delay, action runs only once exec's event loop is up, so it sees a shown
  // dialog and must end exec itself, by a click or reject.
  QTimer::singleShot(0, &dialog, action);
  return dialog.exec();
}

// Collects message texts in place of boxes; the lambdas capture this, so a Messages must outlive
// the dialog that holds its sinks.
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
  // True means OK, so the data file panel goes on to save when it asks whether to write a changed
  // memo.
  bool answer = true;
  QStringList asked;
  QuestionSink sink() {
    // Title and text are joined with "|" so a test can check both in one string comparison.
    return [this](QWidget*, const QString& title, const QString& text) {
      asked << title + "|" + text;
      return answer;
    };
  }
};

// A message that no test expects fails the test instead of waiting for a click.
void unexpected_message(QWidget*, const QString& text) { QFAIL(qPrintable("unexpected message: " + text)); }

// Loads the lblkit table and applies the offset the test gave its dialog, so the expected text
// matches the one the dialog looked up.
QString text_of(int number, int offset = 0) {
  StringTable strings = StringTable::load("lblkit");
  strings.set_offset(offset);
  return strings.text(number);
}

// value holds the name of the PDF417 data file, relative to the root directory the dialog is
// given.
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

}  // namespace

class DataFileDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // A fresh directory for each test, so files one test writes, such as new.txt, long.txt or a
    // preview bitmap, never reach the next; pdf.txt uses CRLF line ends.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    root_ = std::filesystem::path(dir_->path().toStdString());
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
    // The object's fields fill the boxes before the dialog is shown: width 4 goes to DenUp, height
    // 10 to HEdit and gap 5 to ColUp. The memo shows the file's CRLF line ends as plain newlines.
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
      drawn = dialog.preview()->has_image();
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    // Here BitBtn2 is OK and exec returns 1; BitBtn3 is cancel and returns 0. The extents x_end
    // and y_end are set once a preview is drawn.
    QCOMPARE(result, 1);
    QVERIFY(drawn);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(o.rotation, 1);
    QCOMPARE(o.reverse, 0);
    QVERIFY(o.x_end > 0 && o.y_end > 0);
  }

  // Edits are written into the object as they happen, so they are still there after cancel. Before
  // and after differ because each change redraws the preview.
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
      // Keys arrive one at a time: "7" is accepted, and "75" would pass 60, so the box keeps 7,
      // which becomes the height.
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
    QVERIFY(before != after);
  }

  // A missing data file puts "NULL FILE" in the memo, draws no preview and shows no message.
  void pdf417_without_data_shows_the_placeholder_and_no_message() {
    LabelObject o = pdf417_object("missing.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.inform = messages.plain();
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
      // The first dialog draws pdf.txt and leaves cdefghij.bmp in the directory, the file the
      // second dialog must not show as its own preview.
      Pdf417Dialog dialog(root_, "PDF417", first, 0);
      dialog.inform = unexpected_message;
      run_with(dialog, [&] { dialog.reject(); });
    }
    QVERIFY(std::filesystem::exists(root_ / "cdefghij.bmp"));
    uitest::write_file(root_ / "long.txt", std::string(3000, 'x'));
    LabelObject o = pdf417_object("long.txt");
    // 3000 bytes in a single column cannot be drawn, so the preview stays empty and exactly one
    // message, kMsgPdf417CannotOpen at offset 800, is shown.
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

  // Typing a name reloads the memo at each key, and a name with no file gives "NULL FILE", but OK
  // leaves value as pdf.txt.
  void pdf417_typed_name_does_not_change_the_objects_file() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    const int result = run_with(dialog, [&] {
      auto* name = child<QLineEdit>(&dialog, "Edit1");
      name->selectAll();
      QTest::keyClicks(name, "other.txt");
      QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("other data"));
      QTest::keyClicks(name, "x");
      QCOMPARE(child<QTextEdit>(&dialog, "Memo1")->toPlainText(), QString("NULL FILE"));
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    QCOMPARE(field_text(o.value), std::string_view("pdf.txt"));
  }

  // Browse calls the replaceable choose_file with the root directory and the record file filter.
  // The path it returns is stored whole in value, loaded into the memo and drawn.
  void pdf417_browse_sets_the_file_and_redraws() {
    LabelObject o = pdf417_object("missing.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    QString filter;
    std::filesystem::path started_in;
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

  // Both names are refused with one warning each: the first is over 130 characters, and the second
  // holds a character Big5 cannot encode. Neither value nor Edit1 changes.
  void pdf417_browse_refuses_a_name_the_object_cannot_hold() {
    LabelObject o = pdf417_object("pdf.txt");
    Pdf417Dialog dialog(root_, "PDF417", o, 0);
    dialog.inform = unexpected_message;
    Messages messages;
    dialog.data_file()->warn = messages.warnings();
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

  // BitBtn4 writes the memo to the typed name, stores that name in value and redraws the preview.
  // OK then finds nothing unsaved, so it asks nothing and leaves pdf.txt untouched.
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
      child<QPushButton>(&dialog, "BitBtn4")->click();
      QCOMPARE(field_text(o.value), std::string_view("new.txt"));
      QVERIFY(dialog.preview()->has_image());
      child<QPushButton>(&dialog, "BitBtn2")->click();
    });
    QCOMPARE(result, 1);
    QVERIFY(answers.asked.isEmpty());  // saved: nothing left to ask
    QCOMPARE(uitest::read_file(root_ / "new.txt"), std::string("fresh"));
    QCOMPARE(uitest::read_file(root_ / "pdf.txt"), std::string("PDF417 sample data\r\nsecond line\r\n"));
  }

  // OK on a changed memo asks one question whatever the answer, and the dialog is accepted either
  // way. Yes writes "old\nnew" back with CRLF restored, giving "old\r\nnew", while no leaves the
  // file as it was.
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
        QTest::keyClicks(memo, "new");
        child<QPushButton>(&dialog, "BitBtn2")->click();
      });
      QCOMPARE(result, 1);
      QCOMPARE(answers.asked,
               QStringList{text_of(kTextDataFileChanged, 400) + "|" + text_of(kMsgDataFileChanged, 400)});
      QCOMPARE(uitest::read_file(root_ / "pdf.txt"), std::string(answer ? "old\r\nnew" : "old\r\n"));
    }
  }

  // The answer defaults to yes, so OK tries to save into a folder that does not exist. That fails
  // with one warning naming the path and keeps the dialog open; only cancel then ends exec.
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
    // encodeName gives the path in the local 8-bit file-name encoding that the char* entry point
    // takes.
    const QByteArray dir = QFile::encodeName(QString::fromStdString(root_.string()));
    LabelObject o = pdf417_object("pdf.txt");
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm13");
      dialog->findChild<QSpinBox*>("ColUp")->setValue(9);
      dialog->findChild<QPushButton*>("BitBtn3")->click();
    });
    // The dialog shows up as TForm13; cancel returns 0 but still leaves ColUp's 9 in gap.
    QCOMPARE(set2d(dir.constData(), "PDF417", &o, 0), 0);
    QCOMPARE(o.gap, 9);  // cancel still leaves the edits in the caller's object
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("BitBtn2")->click(); });
    // A null title still opens the dialog, and OK returns 1. The null-object call has no timer
    // queued, so the test only goes on because that call returns 0 without a dialog.
    QCOMPARE(set2d(dir.constData(), nullptr, &o, 400), 1);
    QCOMPARE(set2d(dir.constData(), "PDF417", nullptr, 0), 0);
  }

 private:
  // Held by pointer so init can swap in a new directory before every test.
  std::unique_ptr<QTemporaryDir> dir_;
  std::filesystem::path root_;
};

QTEST_MAIN(DataFileDialogsTest)
#include "data_file_dialogs_test.moc"
