// The designer's frame: the file commands through the dialog library's
// entry points (stand-ins here), saving unchanged labels byte for byte,
// undo and redo on the document's stack, the zoom list and the questions
// before a changed label is left.

#include <QComboBox>
#include <QMenuBar>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/design_frame.h"
#include "canvas/screen_scale.h"
#include "tests/designer/designer_test_support.h"
#include "text/text_util.h"

using namespace lbl;
using namespace lbl::design;

namespace {

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What the stand-in dialogs are told to do and what they were given.
struct KitScript {
  bool accept = true;
  float width = 0;          // setform: the width the user typed, 0 keeps it
  std::string chosen_name;  // fileopen / savefileas
  int calls = 0;
  std::string last_caption;
  int last_language = -1;
  int across = 0;  // setlabel: labels across
};
KitScript kit_script;

unsigned char fake_setform(const char*, const char* caption, void* header, int language) {
  ++kit_script.calls;
  kit_script.last_caption = caption;
  kit_script.last_language = language;
  auto* h = static_cast<LabelHeader*>(header);
  if (kit_script.width > 0) h->width = kit_script.width;
  if (field_text(h->model).empty()) set_field(h->model, "TSC TTP-244 PRO");
  return kit_script.accept;
}

unsigned char fake_setlabel(const char*, void* layout, unsigned char, int) {
  ++kit_script.calls;
  (*static_cast<SheetLayout*>(layout))[SheetLayout::kAcross] = kit_script.across;
  return kit_script.accept;
}

unsigned char fake_fileopen(const char*, char* name, int*, const char*, const char*, int) {
  ++kit_script.calls;
  if (!kit_script.accept) return 0;
  copy_to_field(name, LBLKIT_NAME_BYTES, kit_script.chosen_name);
  return 1;
}

unsigned char fake_savefileas(const char*, const char*, char* name, const char*, int) {
  ++kit_script.calls;
  if (!kit_script.accept) return 0;
  copy_to_field(name, LBLKIT_NAME_BYTES, kit_script.chosen_name);
  return 1;
}

LblkitEntryPoints fake_kit() {
  LblkitEntryPoints kit;
  kit.setform = fake_setform;
  kit.setlabel = fake_setlabel;
  kit.fileopen = fake_fileopen;
  kit.savefileas = fake_savefileas;
  return kit;
}

// Answers every message box with the next scripted button and keeps what
// was asked.
struct Answers {
  std::vector<QMessageBox::StandardButton> script;
  QStringList titles, texts;
  DesignFrame::MessageBox box() {
    return
        [this](QWidget*, QMessageBox::Icon, const QString& title, const QString& text, QMessageBox::StandardButtons) {
          titles << title;
          texts << text;
          if (script.empty()) return QMessageBox::Ok;
          const auto answer = script.front();
          script.erase(script.begin());
          return answer;
        };
  }
};

}  // namespace

class DesignFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { kit_script = KitScript{}; }

  void opened_label_saved_with_f2_is_byte_identical() {
    design::test::TestSuite suite;
    // The shipped sample names itself "sample" in its header; the designer
    // keeps the file's name there. A label the designer wrote comes back
    // byte for byte.
    std::string expected = file_bytes(suite / "sample.lei");
    expected.replace(expected.find(";sample;"), 8, ";sample.lei;");
    {
      DesignFrame first(suite.environment(), fake_kit(), 0);
      QVERIFY(first.open_label(suite / "sample.lei"));
      first.save_action()->trigger();
      QCOMPARE(file_bytes(suite / "sample.lei"), expected);
    }
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(!frame.save_action()->isEnabled());
    QVERIFY(frame.open_label("sample.lei"));  // a bare name: the program directory
    QCOMPARE(frame.save_action()->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(frame.save_as_action()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(frame.exit_action()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QVERIFY(frame.save_action()->isEnabled());
    std::filesystem::remove(suite / "sample.lei");
    std::filesystem::remove(suite / "sample.umx");
    frame.save_action()->trigger();
    QCOMPARE(file_bytes(suite / "sample.lei"), expected);
    QVERIFY(std::filesystem::exists(suite / "sample.umx"));
    QVERIFY(frame.windowTitle().contains(QStringLiteral("sample.lei")));
    QVERIFY(frame.windowTitle().contains(QStringLiteral("[60.0mm X 40.0mm]")));
  }

  void undo_gives_back_the_opened_file() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    const std::string original = frame.document().file_text();
    QVERIFY(!frame.undo_action()->isEnabled());
    QVERIFY(frame.document().move_objects({0, 1}, 8, 16));
    frame.document().end_move_run();
    kit_script.width = 80;
    frame.header_action()->trigger();
    QCOMPARE(frame.document().header().width, 80.0f);
    QVERIFY(frame.windowTitle().contains(QStringLiteral("[80.0mm X 40.0mm]")));
    QVERIFY(frame.document().dirty());
    QVERIFY(frame.undo_action()->isEnabled());
    QCOMPARE(frame.undo_action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(frame.redo_action()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(frame.redo_action()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    frame.save_action()->trigger();
    QVERIFY(file_bytes(suite / "sample.lei") != original);

    frame.undo_action()->trigger();
    QVERIFY(frame.windowTitle().contains(QStringLiteral("[60.0mm X 40.0mm]")));
    frame.undo_action()->trigger();
    QVERIFY(!frame.undo_action()->isEnabled());
    QCOMPARE(frame.document().file_text(), original);
    frame.save_action()->trigger();
    QCOMPARE(file_bytes(suite / "sample.lei"), original);

    frame.redo_action()->trigger();
    frame.redo_action()->trigger();
    QCOMPARE(frame.document().header().width, 80.0f);
  }

  void sheet_layout_and_header_cancel() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    QVERIFY(!frame.layout_action()->isEnabled());
    QVERIFY(frame.open_label(suite / "sample.lei"));
    kit_script.across = 3;
    frame.layout_action()->trigger();
    QCOMPARE(frame.document().layout()[SheetLayout::kAcross], 3);
    QVERIFY(frame.document().dirty());
    frame.undo_action()->trigger();
    QVERIFY(!frame.document().dirty());

    kit_script.accept = false;
    kit_script.width = 99;
    const LabelHeader before = frame.document().header();
    frame.header_action()->trigger();
    QVERIFY(std::memcmp(&before, &frame.document().header(), sizeof before) == 0);
    QCOMPARE(kit_script.last_language, 400);
    QCOMPARE(QString::fromLatin1(kit_script.last_caption.c_str()), QStringLiteral("Change the label file"));
  }

  void new_label_asks_to_save_the_changed_one() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    Answers answers;
    frame.set_message_box(answers.box());
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    const std::string moved = frame.document().file_text();
    answers.script = {QMessageBox::Yes};
    frame.new_action()->trigger();
    QCOMPARE(answers.titles.size(), 1);
    QCOMPARE(file_bytes(suite / "sample.lei"), moved);
    QCOMPARE(frame.document().count(), 0);
    QVERIFY(frame.document().loaded());
    QVERIFY(!frame.document().dirty());
    QVERIFY(frame.windowTitle().contains(QStringLiteral("NONAME")));
  }

  void a_label_that_cannot_be_read_is_reported() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    Answers answers;
    frame.set_message_box(answers.box());
    { std::ofstream(suite / "broken.lei") << "not a label"; }
    kit_script.chosen_name = (suite / "broken.lei").string();
    frame.open_action()->trigger();
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.front().contains(QStringLiteral("broken.lei> is not a label file")));
    QVERIFY(!frame.document().loaded());
  }

  void exit_asks_about_a_changed_label() {
    design::test::TestSuite suite;
    const std::string original = file_bytes(suite / "sample.lei");
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    Answers answers;
    frame.set_message_box(answers.box());
    frame.show();
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(frame.close());  // unchanged: no question
    QVERIFY(answers.texts.isEmpty());

    frame.show();
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    answers.script = {QMessageBox::Cancel};
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    QCOMPARE(answers.titles.back(), frame.strings().text(605));
    QCOMPARE(answers.texts.back(), frame.strings().text(604));

    answers.script = {QMessageBox::No};
    QVERIFY(frame.close());
    QCOMPARE(file_bytes(suite / "sample.lei"), original);

    frame.show();
    answers.script = {QMessageBox::Yes};
    QVERIFY(frame.close());
    QCOMPARE(file_bytes(suite / "sample.lei"), frame.document().file_text());
    QVERIFY(file_bytes(suite / "sample.lei") != original);
    QVERIFY(!frame.document().dirty());
  }

  void a_failed_save_at_exit_keeps_the_program_open() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    Answers answers;
    frame.set_message_box(answers.box());
    frame.show();
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    const std::filesystem::path gone = suite / "gone";
    std::filesystem::create_directory(gone);
    QVERIFY(frame.document().save_as(gone / "sample.lei").label);
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    std::filesystem::remove_all(gone);
    answers.script = {QMessageBox::Yes, QMessageBox::Ok};
    QVERIFY(!frame.close());
    QCOMPARE(answers.texts.size(), 2);  // the question, then the write failure
    QVERIFY(frame.isVisible());
    QVERIFY(frame.document().dirty());
  }

  void the_zoom_list_sets_the_zoom() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QCOMPARE(frame.zoom_list()->count(), 9);
    QCOMPARE(frame.zoom_list()->currentText(), QStringLiteral("100%"));
    frame.zoom_list()->setCurrentIndex(0);
    QCOMPARE(frame.canvas()->zoom(), 2);
    frame.canvas()->set_zoom(7);
    QCOMPARE(frame.zoom_list()->currentText(), QStringLiteral("70%"));
  }

  // Pictures of the frame in the three languages, for a look by eye:
  // LBLDESIGN_SHOTS=DIR names the folder.
  void pictures_in_three_languages() {
    const QString folder = qEnvironmentVariable("LBLDESIGN_SHOTS");
    if (folder.isEmpty()) QSKIP("LBLDESIGN_SHOTS not set");
    design::test::TestSuite suite;
    for (int language : {0, 400, 800}) {
      DesignFrame frame(suite.environment(), fake_kit(), language);
      frame.resize(1000, 700);
      frame.show();
      QVERIFY(frame.open_label(suite / "sample.lei"));
      frame.document().select_object(1);
      QTest::qWait(50);
      frame.grab().save(QStringLiteral("%1/lbldesign-%2.png").arg(folder).arg(language));
      frame.menuBar()->actions().front()->menu()->popup(frame.mapToGlobal(QPoint(0, 20)));
      QTest::qWait(50);
      QWidget* menu = frame.menuBar()->actions().front()->menu();
      menu->grab().save(QStringLiteral("%1/lbldesign-file-menu-%2.png").arg(folder).arg(language));
      menu->close();
    }
  }
};

QTEST_MAIN(DesignFrameTest)
#include "design_frame_test.moc"
