// The designer's frame: the menus, buttons and accelerators of the command
// table in the three languages, the rules that enable them and show them
// pressed, the file, print, help and other commands through the dialog
// library's entry points (stand-ins here that record what they are given),
// saving unchanged labels byte for byte, undo and redo on the document's
// stack, the zoom buttons and list, and the questions before a changed
// label is left.

#include <QComboBox>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/command_glyphs.h"
#include "app/design_frame.h"
#include "canvas/screen_scale.h"
#include "interaction/design_modes.h"
#include "tests/designer/designer_test_support.h"
#include "text/big5.h"
#include "text/text_util.h"

using namespace lbl;
using namespace lbl::design;
using namespace Qt::StringLiterals;

namespace {

// Tests DesignFrame end to end, with the dialog library's entry points replaced by the functions
// that fake_kit collects. These functions take their instructions from the global kit_script and
// write back what they were given, and init resets that global before each test slot. Message
// boxes go through set_message_box to an Answers object, which hands out scripted buttons and
// keeps each title and text. The help viewer is replaced the same way. Tests drive the frame
// through its actions, through key clicks on the active window, and through the canvas and
// interaction objects. They then check files on disk, read in binary by file_bytes so they compare
// byte for byte, and the document, the action states and texts, and kit_script. The language
// values 0, 400 and 800 are added to text numbers.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What the stand-in dialogs are told to do and what they were given.
struct KitScript {
  // This is what setform, setlabel, fileopen and savefileas return. When it is false, fileopen and
  // savefileas return 0 without writing a name.
  bool accept = true;
  float width = 0;          // setform: the width the user typed, 0 keeps it
  std::string chosen_name;  // fileopen / savefileas
  // Only those four dialog functions increase calls. The recording entry points log into
  // calls_made instead.
  int calls = 0;
  std::string last_caption;
  int last_language = -1;
  int across = 0;  // setlabel: labels across
  // What the other entry points were given.
  std::vector<std::string> calls_made;  // entry point names in call order
  std::string directory, filter;
  // A -1 here, or a null fonts, means the matching entry point was never called.
  int count = -1;
  int port_seen = -1;
  const void* fonts = nullptr;
  int about_message = -1, about_logo = -1;
  // lineuse hands back thickness_returned, which is 1 unless a test changes it.
  int thickness_given = -1, thickness_returned = 1;
  // What the print dialogs leave behind.
  int print_port = -1;
  std::string print_value;  // into object 0
};
// The entry point functions take no context argument, so they all share this one global script.
KitScript kit_script;

// Appends the entry's name and overwrites the directory, caption and language. A null directory or
// caption is kept as an empty string.
void record(const char* entry, const char* directory, const char* caption, int language) {
  kit_script.calls_made.emplace_back(entry);
  kit_script.directory = directory ? directory : "";
  kit_script.last_caption = caption ? caption : "";
  kit_script.last_language = language;
}

// The common body of both print paths. It reads the header's port before changing it, and then
// writes the scripted port and value into the header and object 0. Tests can then see what the
// frame keeps of a print dialog's edits. The seventh pointer is not used.
void fake_print(const char* entry, const char* directory, const char* caption, void* objects, int count, void* header,
                void*, void* fonts, int language) {
  record(entry, directory, caption, language);
  kit_script.count = count;
  kit_script.fonts = fonts;
  auto* h = static_cast<LabelHeader*>(header);
  kit_script.port_seen = h->port;
  if (kit_script.print_port >= 0) h->port = kit_script.print_port;
  if (!kit_script.print_value.empty()) set_field(static_cast<LabelObject*>(objects)[0].value, kit_script.print_value);
}

// Records itself as "run_menu" so that a test can tell which print path the frame took.
void fake_run_menu(const char* d, const char* c, void* o, int n, void* h, void* l, void* f, int language) {
  fake_print("run_menu", d, c, o, n, h, l, f, language);
}

// Records itself as "run_drive", which is the path taken for printers printed through their
// driver.
void fake_run_drive(const char* d, const char* c, void* o, int n, void* h, void* l, void* f, int language) {
  fake_print("run_drive", d, c, o, n, h, l, f, language);
}

// Keeps the filter text as given, so a test can decode it from Big5.
void fake_filedelete(const char* directory, const char* caption, const char* filter, int language) {
  record("filedelete", directory, caption, language);
  kit_script.filter = filter;
}

void fake_setprinter(const char* directory, int language) { record("setprinter", directory, "", language); }

// The two flags are stored as ints so they compare directly with 1 and 0.
void fake_sayright(int language, unsigned char show_message, unsigned char show_logo) {
  record("sayright", "", "", language);
  kit_script.about_message = show_message;
  kit_script.about_logo = show_logo;
}

// Keeps the thickness the frame passed in and returns the scripted one. A return of 0 lets a test
// show that the frame keeps its old value.
int fake_lineuse(int thickness, int language) {
  record("lineuse", "", "", language);
  kit_script.thickness_given = thickness;
  return kit_script.thickness_returned;
}

// It writes the width only when the scripted width is positive, and it fills an empty model field.
// It edits the header even when it returns false, so the cancel test can show that the frame
// discards a declined dialog's edits.
unsigned char fake_setform(const char*, const char* caption, void* header, int language) {
  ++kit_script.calls;
  kit_script.last_caption = caption;
  kit_script.last_language = language;
  auto* h = static_cast<LabelHeader*>(header);
  if (kit_script.width > 0) h->width = kit_script.width;
  if (field_text(h->model).empty()) set_field(h->model, "TSC TTP-244 PRO");
  return kit_script.accept;
}

// Sets the labels-across slot of the layout to kit_script.across, whatever the answer is.
unsigned char fake_setlabel(const char*, void* layout, unsigned char, int) {
  ++kit_script.calls;
  (*static_cast<SheetLayout*>(layout))[SheetLayout::kAcross] = kit_script.across;
  return kit_script.accept;
}

// When accepted, it copies chosen_name into the caller's buffer, bounded by LBLKIT_NAME_BYTES.
unsigned char fake_fileopen(const char*, char* name, int*, const char*, const char*, int) {
  ++kit_script.calls;
  if (!kit_script.accept) return 0;
  copy_to_field(name, LBLKIT_NAME_BYTES, kit_script.chosen_name);
  return 1;
}

// Records the caption before the accept check, so a cancelled Save As still shows which caption it
// was given.
unsigned char fake_savefileas(const char*, const char* caption, char* name, const char*, int) {
  ++kit_script.calls;
  kit_script.last_caption = caption;
  if (!kit_script.accept) return 0;
  copy_to_field(name, LBLKIT_NAME_BYTES, kit_script.chosen_name);
  return 1;
}

// Fills in the ten entry points that the tests drive, each with its recording version above.
LblkitEntryPoints fake_kit() {
  LblkitEntryPoints kit;
  kit.setform = fake_setform;
  kit.setlabel = fake_setlabel;
  kit.fileopen = fake_fileopen;
  kit.savefileas = fake_savefileas;
  kit.run_menu = fake_run_menu;
  kit.run_drive = fake_run_drive;
  kit.filedelete = fake_filedelete;
  kit.setprinter = fake_setprinter;
  kit.sayright = fake_sayright;
  kit.lineuse = fake_lineuse;
  return kit;
}

// The items of a menu as "text" lines, "-" for a separator and
// ">text" for a nested popup followed by its items indented.
QStringList menu_lines(QMenu* menu, const QString& indent = {}) {
  QStringList lines;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      lines << indent + QStringLiteral("-");
    } else if (a->menu()) {
      lines << indent + QStringLiteral(">") + a->text();
      // Each nested popup adds two spaces of indent, so a line such as "  粗體" is an item inside
      // the popup named on the line above it.
      lines << menu_lines(a->menu(), indent + QStringLiteral("  "));
    } else {
      lines << indent + a->text();
    }
  }
  return lines;
}

QStringList menu_bar_titles(DesignFrame& frame) {
  QStringList titles;
  // Lists every menu bar entry, including the two plain command entries that have no menu.
  for (QAction* a : frame.menuBar()->actions()) titles << a->text();
  return titles;
}

// Returns null for the menu bar entries that are plain actions, such as Print at index 4 and Help
// at index 5.
QMenu* menu_at(DesignFrame& frame, int index) { return frame.menuBar()->actions().at(index)->menu(); }

// Turns the Big5 bytes given to the dialog functions back into QString, so they compare with
// Unicode literals.
QString big5(const std::string& bytes) { return big5_to_qstring(bytes); }

// The frame shown and active, so that its accelerators reach it.
bool show_active(DesignFrame& frame) {
  frame.show();
  frame.activateWindow();
  // Returns false if the window is not active in time, and callers wrap the call in QVERIFY.
  return QTest::qWaitForWindowActive(&frame);
}

// Answers every message box with the next scripted button and keeps what
// was asked.
struct Answers {
  // Buttons are used from the front. Once the script runs out, every box answers Ok.
  std::vector<QMessageBox::StandardButton> script;
  QStringList titles, texts;
  // The returned callable captures this, so the Answers object must stay alive while the frame can
  // still show a message.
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
  // Runs before every test slot, so no script or recorded call carries over from one test to the
  // next.
  void init() { kit_script = KitScript{}; }

  void opened_label_saved_with_f2_is_byte_identical() {
    design::test::TestSuite suite;
    // The shipped sample names itself "sample" in its header; the designer
    // keeps the file's name there. A label the designer wrote comes back
    // byte for byte.
    std::string expected = file_bytes(suite / "sample.lei");
    // Replaces the first ";sample;" with ";sample.lei;". 8 is the length of the text being
    // replaced.
    expected.replace(expected.find(";sample;"), 8, ";sample.lei;");
    {
      // The first frame lives in its own scope, so it is destroyed before the second frame opens
      // the same file.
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
    // Both files are removed first, so the save must write them anew, and the .umx companion must
    // come back.
    std::filesystem::remove(suite / "sample.lei");
    std::filesystem::remove(suite / "sample.umx");
    frame.save_action()->trigger();
    QCOMPARE(file_bytes(suite / "sample.lei"), expected);
    QVERIFY(std::filesystem::exists(suite / "sample.umx"));
    QVERIFY(frame.windowTitle().contains(QStringLiteral("sample.lei")));
    // The title carries the label's size from the header, in millimetres with one decimal place.
    QVERIFY(frame.windowTitle().contains(QStringLiteral("[60.0mm X 40.0mm]")));
  }

  void undo_gives_back_the_opened_file() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    const std::string original = frame.document().file_text();
    QVERIFY(!frame.undo_action()->isEnabled());
    // end_move_run closes the move as one undo step. Together with the header change, this makes
    // the two steps undone below.
    QVERIFY(frame.document().move_objects({0, 1}, 8, 16));
    frame.document().end_move_run();
    kit_script.width = 80;
    // The header action runs setform, which writes width 80 into the header because
    // kit_script.width is positive.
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
    // After both undos the document text equals the opened text again, and saving then writes
    // those exact bytes.
    QCOMPARE(frame.document().file_text(), original);
    frame.save_action()->trigger();
    QCOMPARE(file_bytes(suite / "sample.lei"), original);

    frame.redo_action()->trigger();
    frame.redo_action()->trigger();
    // Two redos replay both steps in order, bringing the width back to 80.
    QCOMPARE(frame.document().header().width, 80.0f);
  }

  void sheet_layout_and_header_cancel() {
    design::test::TestSuite suite;
    // Language 400 gives the English texts, as the caption check at the end shows.
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    QVERIFY(!frame.layout_action()->isEnabled());
    QVERIFY(frame.open_label(suite / "sample.lei"));
    kit_script.across = 3;
    frame.layout_action()->trigger();
    // setlabel wrote 3 into the across slot, and the frame took the changed layout as one undoable
    // step.
    QCOMPARE(frame.document().layout()[SheetLayout::kAcross], 3);
    QVERIFY(frame.document().dirty());
    frame.undo_action()->trigger();
    QVERIFY(!frame.document().dirty());

    kit_script.accept = false;
    kit_script.width = 99;
    const LabelHeader before = frame.document().header();
    frame.header_action()->trigger();
    // A byte-for-byte memcmp shows that the frame keeps none of the edits the declined setform
    // made, including width 99.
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
    // Yes to the save question writes the moved label before the new one replaces it. That new
    // label is loaded, empty and unchanged.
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
    // Exactly one message, naming the file, and the document stays unloaded.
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
    // Closing an unchanged label asks nothing.
    QVERIFY(frame.close());  // unchanged: no question
    QVERIFY(answers.texts.isEmpty());

    // close hides the window, so it is shown again before each further close.
    frame.show();
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    answers.script = {QMessageBox::Cancel};
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    // The title and text of the question come from text numbers 605 and 604 of the frame's
    // strings.
    QCOMPARE(answers.titles.back(), frame.strings().text(605));
    QCOMPARE(answers.texts.back(), frame.strings().text(604));

    answers.script = {QMessageBox::No};
    QVERIFY(frame.close());
    // No closes the window without writing, so the file keeps its original bytes.
    QCOMPARE(file_bytes(suite / "sample.lei"), original);

    frame.show();
    answers.script = {QMessageBox::Yes};
    QVERIFY(frame.close());
    // Yes saves the current text and then closes, and the label counts as unchanged afterwards.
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
    // The label's path is moved into a new directory, and the .label member of the result reports
    // that the write succeeded.
    QVERIFY(frame.document().save_as(gone / "sample.lei").label);
    // A second move leaves changes to save, and removing the directory makes that save fail.
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    std::filesystem::remove_all(gone);
    // Yes answers the question, and Ok answers the write-failure message that follows.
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
    // The list has nine entries. The frame starts at zoom 10, shown as "100%", so each entry reads
    // as zoom times ten.
    QCOMPARE(frame.zoom_list()->count(), 9);
    QCOMPARE(frame.zoom_list()->currentText(), QStringLiteral("100%"));
    frame.zoom_list()->setCurrentIndex(0);
    // Index 0 sets zoom 2, and the last line shows that a zoom set on the canvas also updates the
    // list.
    QCOMPARE(frame.canvas()->zoom(), 2);
    frame.canvas()->set_zoom(7);
    QCOMPARE(frame.zoom_list()->currentText(), QStringLiteral("70%"));
  }

  void menus_in_the_given_order() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    // With language 0 the menu bar titles are the traditional-Chinese set, in this order.
    QCOMPARE(menu_bar_titles(frame),
             QStringList({u"檔案[&F]"_s, u"編輯[&E]"_s, u"物件[&O]"_s, u"視窗[&W]"_s, u"列印[&P]"_s, u"說明[&H]"_s}));
    // A caption with no keys still ends in a tab, so the expected strings hold a bare "\t".
    QCOMPARE(menu_lines(menu_at(frame, 0)),
             QStringList({u"新建檔案[&N]\tALT+N"_s, u"開啟舊檔[&O]\tF3"_s, u"存入檔案[&S]\tF2"_s, u"-"_s,
                          u"另存新檔[&A]\tALT+S"_s, u"-"_s, u"刪除檔案(&D)"_s, u"-"_s, u"新增條碼機(&P)"_s, u"-"_s,
                          u"格式更動[&T]\t"_s, u"-"_s, u"標籤設定[&L]\t"_s, u"-"_s, u"結束執行[&X]\tALT+X"_s}));
    QCOMPARE(
        menu_lines(menu_at(frame, 1)),
        QStringList({u"復原[&Z]"_s, u"重做[&Y]"_s, u"-"_s, u"刪除[&D]\t"_s, u"編修[&U]\t"_s, u"複製[&P]\t"_s,
                     u"旋轉[&R]\t"_s, u"字相[&T]\t"_s, u"資料格式[&A]\t"_s, u"-"_s, u">文字處理[&G]"_s, u"  粗體"_s,
                     u"  斜體"_s, u"  加底線"_s, u"  加刪除線"_s, u"  文字居中"_s, u"-"_s, u"全選[&S)"_s}));
    QCOMPARE(menu_lines(menu_at(frame, 2)),
             QStringList({u"2D 條碼[&D}\t"_s, u"條碼[&B]\t"_s, u"本文[&T]\t"_s, u"字形[&F]\t"_s, u"線條[&L]\t"_s,
                          u"線框[&R]\t"_s, u"圖型[&G]\t"_s}));
    QCOMPARE(menu_lines(menu_at(frame, 3)),
             QStringList({u" 拷貝加註[&C]\t"_s, u" 鏈結加註[&K]\t"_s, u" 格式加註[&R]\t"_s, u" 資料加框[&A]\t"_s,
                          u" 資料加序[&S]\t"_s, u"-"_s, u"線條點數 [&P]\t"_s, u"-"_s, u" 拉    近[&L]\t"_s,
                          u" 拉    遠[&S]\t"_s}));
    // The hints carry the command's number.
    QCOMPARE(frame.action(kCmdNew)->statusTip(), u"建立一新建之標籤檔案"_s);
    QCOMPARE(frame.action(kCmdExit)->statusTip(), u"離開本執行程式"_s);
    QCOMPARE(frame.action(kCmdStrikeOut)->statusTip(), u"設定字形為加刪除線字的切換"_s);
    QCOMPARE(frame.action(kCmdZoomOut)->statusTip(), u"將目前編輯之視窗拉遠..."_s);
    // The buttons' tool tips are the captions without mnemonic and keys.
    QCOMPARE(frame.action(kCmdNew)->toolTip(), u"新建檔案"_s);
    QCOMPARE(frame.action(kCmdPdf417Tool)->toolTip(), u"2D 條碼"_s);
    QCOMPARE(frame.action(kCmdZoomIn)->toolTip(), u"拉    近"_s);
    QCOMPARE(frame.action(kCmdBold)->toolTip(), u"粗體"_s);
  }

  void every_command_has_its_texts_in_three_languages() {
    design::test::TestSuite suite;
    // Taking i * 400 gives languages 0, 400 and 800, and the three rows are the
    // traditional-Chinese, English and simplified-Chinese texts in that order.
    const QStringList bars[] = {
        {u"檔案[&F]"_s, u"編輯[&E]"_s, u"物件[&O]"_s, u"視窗[&W]"_s, u"列印[&P]"_s, u"說明[&H]"_s},
        {u"&File"_s, u"&Edit"_s, u"&Object"_s, u"&Window"_s, u"&Print"_s, u"&Help"_s},
        {u"文件[&F]"_s, u"编辑[&E]"_s, u"对象[&O]"_s, u"窗口[&W]"_s, u"打印[&P]"_s, u"说明[&H]"_s},
    };
    const QString saves[] = {u"存入檔案[&S]\tF2"_s, u"&Save\tF2"_s, u"保存文件[&S]\tF2"_s};
    const QString hints[] = {u"將目前編輯之標籤檔案執行列印..."_s, u"Print the label file being edited..."_s,
                             u"将目前编辑之标签文件执行打印..."_s};
    for (int i = 0; i < 3; ++i) {
      const int language = i * 400;
      DesignFrame frame(suite.environment(), fake_kit(), language);
      QCOMPARE(menu_bar_titles(frame), bars[i]);
      QCOMPARE(frame.save_action()->text(), saves[i]);
      QCOMPARE(frame.action(kCmdPrint)->statusTip(), hints[i]);
      QSet<QString> captions;
      for (const CommandEntry& entry : command_table()) {
        QAction* a = frame.action(entry.id);
        QVERIFY2(a, qPrintable(QString::number(entry.id)));
        // A text that cannot be found would show as its number in brackets. For example, caption
        // 500 at language 400 would read "[900]", and no action may show that marker.
        const QString missing = QStringLiteral("[%1]").arg(entry.caption + language);
        QVERIFY2(a->text() != missing && !a->text().isEmpty(), qPrintable(missing));
        QVERIFY2(!a->statusTip().startsWith(QStringLiteral("[%1]").arg(entry.hint + language)),
                 qPrintable(QString::number(entry.id)));
        QVERIFY(!a->statusTip().isEmpty());
        captions.insert(a->text());
      }
      // No two actions share a caption, so the number of captions equals the number of table
      // entries.
      QCOMPARE(captions.size(), int(command_table().size()));
      // The nested popup and the two commands on the menu bar.
      QVERIFY(!menu_at(frame, 1)->actions().at(10)->menu()->title().startsWith(u'['));
      QCOMPARE(frame.undo_action()->text(), frame.strings().text(235));
    }
  }

  void accelerators_of_the_table() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    using K = QList<QKeySequence>;
    QCOMPARE(frame.new_action()->shortcuts(),
             K({QKeySequence(Qt::ALT | Qt::Key_N), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_N)}));
    QCOMPARE(frame.open_action()->shortcuts(), K({QKeySequence(Qt::Key_F3)}));
    QCOMPARE(frame.save_action()->shortcuts(), K({QKeySequence(Qt::Key_F2)}));
    QCOMPARE(frame.save_as_action()->shortcuts(),
             K({QKeySequence(Qt::ALT | Qt::Key_S), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_S)}));
    QCOMPARE(frame.exit_action()->shortcuts(),
             K({QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_X)}));
    QCOMPARE(frame.action(kCmdDelete)->shortcuts(), K({QKeySequence(Qt::Key_Delete)}));
    int keyed = 0;
    // Exactly six actions carry shortcuts, the six checked above.
    for (const CommandEntry& entry : command_table()) keyed += !frame.action(entry.id)->shortcuts().isEmpty();
    QCOMPARE(keyed, 6);
    // The arrow keys and Enter are taken over the drawing window.
    QStringList idle;
    // The canvas's own actions list Left, Up, Right, Down and Return, in that order.
    for (QAction* a : frame.canvas()->actions()) idle << a->shortcut().toString();
    QCOMPARE(idle, QStringList({u"Left"_s, u"Up"_s, u"Right"_s, u"Down"_s, u"Return"_s}));
  }

  void arrow_keys_and_enter_have_no_effect_without_a_selection() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    frame.resize(500, 400);
    QVERIFY(show_active(frame));
    QVERIFY(frame.open_label(suite / "sample.lei"));
    frame.canvas()->scroll_to(40, 40);
    frame.canvas()->setFocus();
    const std::string before = frame.document().file_text();
    // Both Return and Enter are sent, and neither scrolls the canvas, changes the document or
    // leaves idle mode.
    for (auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter})
      QTest::keyClick(frame.canvas()->viewport(), key);
    QCOMPARE(frame.canvas()->scroll_x(), 40);
    QCOMPARE(frame.canvas()->scroll_y(), 40);
    QCOMPARE(frame.document().file_text(), before);
    QCOMPARE(frame.interaction()->mode(), 0);
  }

  void arrow_keys_move_the_selection_in_one_undo_step() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    frame.resize(500, 400);
    QVERIFY(show_active(frame));
    QVERIFY(frame.open_label(suite / "sample.lei"));
    const std::string opened = frame.document().file_text();
    const LabelObject first = frame.document().object(0);
    // select_all selects every object and puts the interaction into group mode.
    frame.interaction()->select_all();
    frame.canvas()->setFocus();
    for (auto key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
      QTest::keyClick(frame.canvas()->viewport(), key);
    // Three Right clicks and one Down click move every object by 3 and 1.
    QCOMPARE(frame.document().object(0).x, first.x + 3);
    QCOMPARE(frame.document().object(0).y, first.y + 1);
    QCOMPARE(frame.interaction()->mode(), int(kModeGroup));
    // The moves up to Return make a single undo entry, and one undo brings back the opened text.
    QCOMPARE(frame.document().undo_stack()->count(), 1);
    frame.undo_action()->trigger();
    QCOMPARE(frame.document().file_text(), opened);
  }

  void f2_saves_and_alt_s_saves_under_another_name() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(show_active(frame));
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(frame.document().move_objects({0}, 8, 0));
    const std::string moved = frame.document().file_text();
    // The key click reaches the frame because show_active made it the active window.
    QTest::keyClick(&frame, Qt::Key_F2);
    QCOMPARE(file_bytes(suite / "sample.lei"), moved);
    QVERIFY(!frame.document().dirty());

    kit_script.chosen_name = (suite / "copy.lei").string();
    QTest::keyClick(&frame, Qt::Key_S, Qt::AltModifier);
    // Alt+S runs savefileas once, with the Big5 Save As caption. The file it writes holds the
    // document's current text.
    QCOMPARE(kit_script.calls, 1);
    QCOMPARE(big5(kit_script.last_caption), u"另存新檔"_s);
    QCOMPARE(file_bytes(suite / "copy.lei"), frame.document().file_text());
    QVERIFY(frame.windowTitle().contains(u"copy.lei"_s));
    // Upper case too.
    kit_script.chosen_name = (suite / "copy2.lei").string();
    // Alt+Shift+S is the second shortcut of Save As and writes copy2.lei. Afterwards the mode and
    // the active command are both back at 0.
    QTest::keyClick(&frame, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(std::filesystem::exists(suite / "copy2.lei"));
    QCOMPARE(frame.interaction()->mode(), 0);
    QCOMPARE(frame.interaction()->active_command(), 0);
  }

  void alt_x_asks_and_cancel_keeps_the_program() {
    design::test::TestSuite suite;
    // Language 400, so the question and its title are in English.
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    Answers answers;
    frame.set_message_box(answers.box());
    QVERIFY(show_active(frame));
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(frame.document().move_objects({0}, 4, 0));
    answers.script = {QMessageBox::Cancel};
    QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(answers.texts, QStringList({u"Save the changes ???"_s}));
    QCOMPARE(answers.titles, QStringList({u"The label has changed"_s}));
    QVERIFY(frame.isVisible());
    QVERIFY(frame.document().dirty());
    answers.script = {QMessageBox::No};
    // No closes without saving, and the window is hidden.
    QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier);
    QVERIFY(!frame.isVisible());
  }

  void enablers_follow_the_label() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    auto enabled = [&](int id) { return frame.action(id)->isEnabled(); };
    for (int id : {kCmdSave, kCmdSaveAs, kCmdHeader, kCmdLayout, kCmdDelete, kCmdCopy, kCmdTextTool, kCmdPrint,
                   kCmdFramesMark, kCmdLineThickness, kCmdBold, kCmdCentred})
      QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
    for (int id : {kCmdNew, kCmdOpen, kCmdDeleteFiles, kCmdAddPrinter, kCmdExit, kCmdHelp, kCmdZoomOut})
      QVERIFY2(enabled(id), qPrintable(QString::number(id)));
    // The frame starts at zoom 10, its highest, so Zoom In is off and Zoom Out is on.
    QVERIFY(!enabled(kCmdZoomIn));  // at 100%

    kit_script.width = 50;
    // New runs setform, which sets width 50. The result is a loaded label with no objects.
    frame.new_action()->trigger();  // a new label without objects
    QVERIFY(frame.document().loaded());
    for (int id : {kCmdHeader, kCmdLayout, kCmdTextTool, kCmdBoxTool, kCmdLineThickness})
      QVERIFY2(enabled(id), qPrintable(QString::number(id)));
    for (int id : {kCmdSave, kCmdSaveAs, kCmdPrint, kCmdRotate, kCmdSelectAll, kCmdFramesMark})
      QVERIFY2(!enabled(id), qPrintable(QString::number(id)));

    QVERIFY(frame.open_label(suite / "sample.lei"));
    for (int id : {kCmdSave, kCmdSaveAs, kCmdPrint, kCmdRotate, kCmdSelectAll, kCmdFramesMark, kCmdFieldEditor})
      QVERIFY2(enabled(id), qPrintable(QString::number(id)));
    QVERIFY(!enabled(kCmdDelete));  // nothing selected
    QVERIFY(!enabled(kCmdCopy));
    // Delete and Copy follow the interaction's mode, so setting a selection mode enables them.
    frame.interaction()->set_mode(kModeObjectSelected, kActiveNone);
    QVERIFY(enabled(kCmdDelete));
    QVERIFY(enabled(kCmdCopy));
    // The sample has no Windows-font text: the style buttons stay disabled.
    frame.document().select_object(0);
    QVERIFY(!enabled(kCmdBold));
  }

  void tools_show_pressed_and_their_status_text() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    // The text shown for an opened label in idle mode.
    QCOMPARE(frame.status_text(), u"可點取畫面上資料進行搬移,放大,縮小等處理..."_s);
    QVERIFY(frame.action(kCmdTextTool)->isCheckable());
    // A tool's action is checkable, and triggering it sets the tool's mode and checks its button.
    frame.action(kCmdTextTool)->trigger();
    QCOMPARE(frame.interaction()->mode(), int(kModeTextTool));
    QVERIFY(frame.action(kCmdTextTool)->isChecked());
    QVERIFY(!frame.action(kCmdBoxTool)->isChecked());
    QCOMPARE(frame.status_text(), u"請按壓滑鼠左鍵確定文字置放位址,右鍵即放棄"_s);
    // Switching tools unchecks the previous one, and end_mode unchecks the current one.
    frame.action(kCmdBarcodeTool)->trigger();
    QVERIFY(!frame.action(kCmdTextTool)->isChecked());
    QVERIFY(frame.action(kCmdBarcodeTool)->isChecked());
    QCOMPARE(frame.status_text(), u"請按壓滑鼠左鍵確定條碼置放位址,右鍵即放棄"_s);
    frame.interaction()->end_mode();
    QVERIFY(!frame.action(kCmdBarcodeTool)->isChecked());
    // A status text of the interaction's own is shown as it comes.
    emit frame.interaction()->statusMessage(u"正進行文字資料的編輯. . ."_s);
    // A status message sent by the interaction replaces the frame's chosen text as it comes.
    QCOMPARE(frame.status_text(), u"正進行文字資料的編輯. . ."_s);
    // A mouse move chooses the text again, and shows the position.
    emit frame.canvas()->pointerMoved(QPoint(121, 41));
    // A pointer move picks the mode's text again. The point 121,41 reads as X=101,Y=21, so 20 is
    // taken off each axis at this zoom.
    QCOMPARE(frame.status_text(), u"可點取畫面上資料進行搬移,放大,縮小等處理..."_s);
    QCOMPARE(frame.position_field()->text(), u"座標:X=101,Y=21"_s);
    // The field is nine characters wide at least, and holds four digits.
    const QFontMetrics metrics = frame.position_field()->fontMetrics();
    // Nine of the wide character sets the minimum width, and the field must also fit four-digit
    // coordinates.
    QVERIFY(frame.position_field()->width() >= 9 * metrics.horizontalAdvance(u"座"_s));
    QVERIFY(frame.position_field()->width() > metrics.horizontalAdvance(u"座標:X=8888,Y=8888"_s));
  }

  void without_a_label_the_status_asks_for_one() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    QCOMPARE(frame.status_text(), u"Create a new file or open an existing one to edit a label..."_s);
    emit frame.canvas()->pointerMoved(QPoint(5, 5));
    // With no label, the point 5,5 still reads as X=0,Y=0.
    QCOMPARE(frame.position_field()->text(), u"Position:X=0,Y=0"_s);
  }

  void print_runs_the_print_settings_with_copies() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    const int port = frame.document().header().port;
    kit_script.print_port = 4;
    kit_script.print_value = "printed";
    frame.action(kCmdPrint)->trigger();
    // A printer that is not driven by its driver goes through run_menu only. The frame passes the
    // suite directory, a Big5 caption and language 0.
    QCOMPARE(kit_script.calls_made, std::vector<std::string>({"run_menu"}));
    QCOMPARE(QString::fromStdString(kit_script.directory), QString::fromStdString(suite.path().string()));
    QCOMPARE(big5(kit_script.last_caption), u"列印設定處理"_s);
    // The count the frame passes to run_menu is 4 for the sample, and port_seen shows the header's
    // port as it was before the dialog ran.
    QCOMPARE(kit_script.count, 4);
    QCOMPARE(kit_script.port_seen, port);
    QCOMPARE(kit_script.last_language, 0);
    // What the dialogs left is the document's, and the label is not changed.
    QCOMPARE(frame.document().header().port, 4);
    QCOMPARE(std::string(field_text(frame.document().object(0).value)), std::string("printed"));
    QVERIFY(!frame.document().dirty());
    QCOMPARE(frame.interaction()->mode(), 0);
    QCOMPARE(frame.interaction()->active_command(), 0);
    QVERIFY(!frame.action(kCmdPrint)->isChecked());
  }

  void print_through_the_driver_goes_straight_to_the_records() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 800);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    LabelHeader header = frame.document().header();
    // printer_type is changed through change_header, and the title then ends in "On Driver]".
    header.printer_type = 23;  // a type printed through its Windows driver
    QVERIFY(frame.document().change_header(header));
    QVERIFY(frame.windowTitle().contains(u"On Driver]"_s));
    frame.action(kCmdPrint)->trigger();
    // This type goes through run_drive alone, and at language 800 the caption is the
    // simplified-Chinese text in Big5.
    QCOMPARE(kit_script.calls_made, std::vector<std::string>({"run_drive"}));
    // Captions cross to the dialog library as Big5.
    QCOMPARE(kit_script.last_caption, qstring_to_big5(u"打印设置处理"_s));
    QCOMPARE(kit_script.last_language, 800);
  }

  void help_shows_the_file_or_the_about_box() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    QStringList shown;
    frame.set_help_viewer([&](const QString& path) {
      shown << path;
      return true;
    });
    const QString before = QDir::currentPath();
    // Help looks for its file in the current directory, so the test switches to the suite
    // directory and switches back afterwards.
    QDir::setCurrent(QString::fromStdString(suite.path().string()));
    frame.action(kCmdHelp)->trigger();
    // With no help file present, Help shows the about box through sayright, with message 1 and
    // logo 0.
    QCOMPARE(kit_script.calls_made, std::vector<std::string>({"sayright"}));
    QCOMPARE(kit_script.last_language, 400);
    QCOMPARE(kit_script.about_message, 1);
    QCOMPARE(kit_script.about_logo, 0);
    QVERIFY(shown.isEmpty());
    { std::ofstream(suite / "Tg2Help.chm") << "help"; }
    // Once the file exists, the viewer is given its full path and sayright is not called again.
    frame.action(kCmdHelp)->trigger();
    QDir::setCurrent(before);
    QCOMPARE(shown, QStringList({QString::fromStdString((suite / "Tg2Help.chm").string())}));
    QCOMPARE(kit_script.calls_made.size(), std::size_t(1));
    QCOMPARE(frame.interaction()->active_command(), 0);
  }

  void delete_files_add_printer_and_line_thickness() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    // Delete Files passes the suite directory, a Big5 caption and a Big5 filter to filedelete.
    frame.action(kCmdDeleteFiles)->trigger();
    QCOMPARE(kit_script.calls_made.back(), std::string("filedelete"));
    QCOMPARE(big5(kit_script.last_caption), u"檔案刪除"_s);
    QCOMPARE(big5(kit_script.filter), u"格式檔(*.LEI)|*.lei"_s);
    QCOMPARE(QString::fromStdString(kit_script.directory), QString::fromStdString(suite.path().string()));
    frame.action(kCmdAddPrinter)->trigger();
    QCOMPARE(kit_script.calls_made.back(), std::string("setprinter"));
    QCOMPARE(QString::fromStdString(kit_script.directory), QString::fromStdString(suite.path().string()));

    QVERIFY(frame.open_label(suite / "sample.lei"));
    kit_script.thickness_returned = 5;
    // The first call passes the current thickness, 1, and the returned 5 becomes the new default.
    frame.action(kCmdLineThickness)->trigger();
    QCOMPARE(kit_script.thickness_given, 1);
    QCOMPARE(frame.interaction()->default_line_thickness(), 5);
    // A return of 0 leaves the thickness at 5, which the next call then passes in.
    kit_script.thickness_returned = 0;  // no whole number: the thickness stays
    frame.action(kCmdLineThickness)->trigger();
    QCOMPARE(kit_script.thickness_given, 5);
    QCOMPARE(frame.interaction()->default_line_thickness(), 5);
    QCOMPARE(frame.interaction()->mode(), 0);
    QVERIFY(!frame.action(kCmdLineThickness)->isChecked());
  }

  void marks_toggle_from_the_window_menu() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    // Each command is paired with a pointer to the CanvasMarks flag it toggles.
    const std::pair<int, bool CanvasMarks::*> marks[] = {
        {kCmdFramesMark, &CanvasMarks::frames},         {kCmdNumbersMark, &CanvasMarks::numbers},
        {kCmdDataKindMark, &CanvasMarks::data_kinds},   {kCmdSingleLinkMark, &CanvasMarks::single_links},
        {kCmdMultiLinkMark, &CanvasMarks::multi_links},
    };
    for (const auto& [id, field] : marks) {
      QVERIFY(!(frame.canvas()->marks().*field));
      // Each trigger flips both the canvas flag and the action's checked state. The second loop
      // flips them all back off.
      frame.action(id)->trigger();
      QVERIFY(frame.canvas()->marks().*field);
      QVERIFY(frame.action(id)->isChecked());
    }
    for (const auto& [id, field] : marks) {
      frame.action(id)->trigger();
      QVERIFY(!(frame.canvas()->marks().*field));
      QVERIFY(!frame.action(id)->isChecked());
    }
  }

  void zoom_buttons_and_list() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QCOMPARE(frame.zoom_list()->width(), 60);
    QVERIFY(!frame.action(kCmdZoomIn)->isEnabled());
    frame.canvas()->scroll_to(30, 20);
    // Zoom Out from 10 to 9 keeps the scroll position, and the list follows to "90%".
    frame.action(kCmdZoomOut)->trigger();
    QCOMPARE(frame.canvas()->zoom(), 9);
    QCOMPARE(frame.zoom_list()->currentText(), u"90%"_s);
    QCOMPARE(frame.canvas()->scroll_x(), 30);  // the position stays
    QCOMPARE(frame.canvas()->scroll_y(), 20);
    QVERIFY(frame.action(kCmdZoomIn)->isEnabled());
    // Ten guarded triggers are more than the seven steps from 9 to 2 need. The guard stops the
    // loop at 2, where Zoom Out turns off.
    for (int i = 0; i < 10; ++i)
      if (frame.action(kCmdZoomOut)->isEnabled()) frame.action(kCmdZoomOut)->trigger();
    QCOMPARE(frame.canvas()->zoom(), 2);
    QCOMPARE(frame.zoom_list()->currentText(), u"20%"_s);
    QVERIFY(!frame.action(kCmdZoomOut)->isEnabled());
    // List index i sets zoom i + 2, so index 5 gives 7.
    frame.zoom_list()->setCurrentIndex(5);
    QCOMPARE(frame.canvas()->zoom(), 7);
    QVERIFY(frame.action(kCmdZoomOut)->isEnabled());
    frame.zoom_list()->setCurrentIndex(0);  // "20%": zoom out is disabled
    QVERIFY(!frame.action(kCmdZoomOut)->isEnabled());
    // Zoom In from 2 gives 3, shown as "30%".
    frame.action(kCmdZoomIn)->trigger();
    QCOMPARE(frame.zoom_list()->currentText(), u"30%"_s);
  }

  void tool_bars_left_to_right() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    frame.resize(1200, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QList<int> first, second;
    for (QAction* a : frame.tool_bar_1()->actions()) {
      const QString name = a->objectName();
      // Command actions are named "command" followed by the id. mid(7) drops the seven-letter
      // prefix, and actions with other names are skipped.
      if (name.startsWith(u"command"_s)) first << name.mid(7).toInt();
    }
    QCOMPARE(first, QList<int>({101, 102, 103, 133, 105, 106, 120, 107, 112, 113, 114, 128,
                                129, 124, 123, 122, 121, 125, 150, 126, 110, 111, 127}));
    for (QAction* a : frame.tool_bar_2()->actions())
      if (a->objectName().startsWith(u"command"_s)) second << a->objectName().mid(7).toInt();
    QCOMPARE(second, QList<int>({139, 140, 141, 142, 143}));
    // Every command button is 20 by 20 and has an icon. Each is checkable unless it is one of the
    // seven plain buttons.
    for (int id : first + second) {
      auto* button = qobject_cast<QToolButton*>(frame.tool_bar_1()->widgetForAction(frame.action(id)));
      if (!button) button = qobject_cast<QToolButton*>(frame.tool_bar_2()->widgetForAction(frame.action(id)));
      QVERIFY2(button, qPrintable(QString::number(id)));
      QCOMPARE(button->iconSize(), QSize(20, 20));
      QVERIFY(!frame.action(id)->icon().isNull());
      const bool command_button = QList<int>({110, 111, 127, 140, 141, 142, 143}).contains(id);
      QCOMPARE(frame.action(id)->isCheckable(), !command_button);
    }
    // The zoom list sits between zoom out and help.
    QVERIFY(frame.tool_bar_1()->widgetForAction(frame.action(kCmdHelp))->x() > frame.zoom_list()->x());
    QVERIFY(frame.zoom_list()->x() > frame.tool_bar_1()->widgetForAction(frame.action(kCmdZoomOut))->x());
    QCOMPARE(frame.zoom_list()->count(), 9);
    QCOMPARE(frame.zoom_list()->itemText(0), u"20%"_s);
    QCOMPARE(frame.zoom_list()->currentText(), u"100%"_s);
    // Tool bar 2's controls wait for a selection.
    QCOMPARE(frame.font_list()->width(), 200);
    QCOMPARE(frame.width_list()->width(), 60);
    QCOMPARE(frame.height_list()->width(), 60);
    QCOMPARE(frame.value_field()->size(), QSize(300, 22));
    QCOMPARE(frame.value_field()->maxLength(), 120);
    for (QWidget* w : {static_cast<QWidget*>(frame.font_list()), static_cast<QWidget*>(frame.width_list()),
                       static_cast<QWidget*>(frame.height_list()), static_cast<QWidget*>(frame.value_field())})
      QVERIFY(!w->isEnabled());
    QVERIFY(frame.tool_bar_2()->y() > frame.tool_bar_1()->y());
  }

  void every_button_has_a_picture_of_its_own() {
    QList<QImage> seen;
    // Entries with no bar have no button and are skipped.
    for (const CommandEntry& entry : command_table()) {
      if (entry.bar == CommandBar::None) continue;
      const QImage image = command_glyph_image(entry.id);
      QCOMPARE(image.size(), QSize(20, 20));
      int inked = 0;
      // Counts the pixels with any alpha. More than 10 means the glyph is not empty, and no two of
      // the 28 glyphs are identical.
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) inked += qAlpha(image.pixel(x, y)) > 0;
      QVERIFY2(inked > 10, qPrintable(QString::number(entry.id)));
      QVERIFY2(!seen.contains(image), qPrintable(QString::number(entry.id)));
      seen << image;
    }
    QCOMPARE(seen.size(), 28);
  }

  void start_up_opens_the_label_and_shows_the_about_box() {
    design::test::TestSuite suite;
    {
      DesignFrame frame(suite.environment(), fake_kit(), 0);
      // Starting with no path shows the title text 300, leaves no label loaded, and shows the
      // about box with message 1 and logo 0.
      frame.start_up(std::nullopt);
      QCOMPARE(frame.windowTitle(), frame.strings().text(300));
      QVERIFY(!frame.document().loaded());
      QCOMPARE(kit_script.calls_made, std::vector<std::string>({"sayright"}));
      QCOMPARE(kit_script.about_message, 1);
      QCOMPARE(kit_script.about_logo, 0);
    }
    kit_script = KitScript{};
    DesignFrame frame(suite.environment(), fake_kit(), 400);
    // Starting with a bare name opens it from the program directory. The about box is still shown,
    // now with language 400.
    frame.start_up(std::filesystem::path("sample.lei"));  // from the program directory
    QVERIFY(frame.document().loaded());
    QVERIFY(frame.windowTitle().startsWith(u"Tagora Label Designer 3.00    ["_s));
    QCOMPARE(kit_script.calls_made, std::vector<std::string>({"sayright"}));
    QCOMPARE(kit_script.last_language, 400);
  }

  void the_menu_bar_commands_print_and_help() {
    design::test::TestSuite suite;
    DesignFrame frame(suite.environment(), fake_kit(), 0);
    // Print and Help sit on the menu bar at indexes 4 and 5 as plain actions with no icon.
    QAction* print = frame.menuBar()->actions().at(4);
    QAction* help = frame.menuBar()->actions().at(5);
    QVERIFY(print->icon().isNull());
    QVERIFY(!print->isEnabled());
    QVERIFY(frame.open_label(suite / "sample.lei"));
    QVERIFY(print->isEnabled());
    // Print is enabled only once a label is open, and from the bar it goes through run_menu like
    // the Print command.
    print->trigger();
    QCOMPARE(kit_script.calls_made, std::vector<std::string>({"run_menu"}));
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(suite.path().string()));
    // This suite directory holds no help file, so Help falls back to the about box.
    help->trigger();
    QDir::setCurrent(before);
    QCOMPARE(kit_script.calls_made.back(), std::string("sayright"));
  }

  // Pictures of the frame in the three languages, for a look by eye:
  // LBLDESIGN_SHOTS=DIR names the folder.
  void pictures_in_three_languages() {
    const QString folder = qEnvironmentVariable("LBLDESIGN_SHOTS");
    // The test is skipped unless LBLDESIGN_SHOTS names a folder.
    if (folder.isEmpty()) QSKIP("LBLDESIGN_SHOTS not set");
    design::test::TestSuite suite;
    for (int language : {0, 400, 800}) {
      DesignFrame frame(suite.environment(), fake_kit(), language);
      frame.resize(1000, 700);
      frame.show();
      QVERIFY(frame.open_label(suite / "sample.lei"));
      frame.document().select_object(1);
      QTest::qWait(50);
      // One picture of the frame per language, with object 1 selected, and then one picture of
      // each of the four menus.
      frame.grab().save(QStringLiteral("%1/lbldesign-%2.png").arg(folder).arg(language));
      const char* names[] = {"file", "edit", "object", "window"};
      for (int i = 0; i < 4; ++i) {
        QMenu* menu = menu_at(frame, i);
        menu->popup(frame.mapToGlobal(QPoint(0, 20)));
        QTest::qWait(50);
        menu->grab().save(QStringLiteral("%1/lbldesign-%2-menu-%3.png").arg(folder, names[i]).arg(language));
        menu->close();
      }
      // Grabs the popup at index 10 of the Edit menu separately, since the menu pictures above
      // show only its entry.
      QMenu* styles = menu_at(frame, 1)->actions().at(10)->menu();
      styles->popup(frame.mapToGlobal(QPoint(200, 200)));
      QTest::qWait(50);
      styles->grab().save(QStringLiteral("%1/lbldesign-text-menu-%2.png").arg(folder).arg(language));
      styles->close();
    }
  }
};

QTEST_MAIN(DesignFrameTest)
#include "design_frame_test.moc"
