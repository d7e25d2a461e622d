// The drawing window driven by the mouse: every kind of object created with
// its tool, selection, area selection, moving and resizing with the mouse, a
// change from the selection tool bar, the commands on the selection, and
// undo all the way back to the bytes of the label as it was opened.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtTest>
#include <array>
#include <cstring>
#include <memory>

#include "app/designer_strings.h"
#include "app/selection_tool_bar.h"
#include "canvas/design_canvas.h"
#include "canvas/screen_scale.h"
#include "interaction/design_interaction.h"
#include "interaction/tool_cursors.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/designer/designer_test_support.h"
#include "text/text_util.h"

using namespace lbl;
using namespace lbl::design;

namespace {

// The picture the stubbed file dialog chooses, and what the stubs saw.
std::string g_picture;
// Counts the calls to the file-open stub, so a test can check that only the picture tool asks for
// a file.
int g_fileopen_calls = 0;
// When zero the file-open stub answers as a cancelled dialog, without touching the name or the
// kind.
unsigned char g_fileopen_answer = 1;
// Counts the calls to the line dialog stub; init() sets it back to zero before each test.
int g_lineuse_calls = 0;
// What the arrange stub hands back for the left and top choice; init() resets both to -1 before
// each test.
int g_arrange_left = -1, g_arrange_top = -1;

// Stands in for the file dialog: it copies g_picture into the caller's name buffer and sets the
// kind to 0, or returns 0 with nothing written when g_fileopen_answer is zero. The buffer must be
// large enough for the path.
unsigned char stub_fileopen(const char*, char* name, int* kind, const char*, const char*, int) {
  ++g_fileopen_calls;
  if (!g_fileopen_answer) return 0;
  std::strcpy(name, g_picture.c_str());
  *kind = 0;
  return 1;
}

// Stands in for the line dialog and always answers 4, which the line test then expects as the
// line's gap and as the default thickness.
int stub_lineuse(int, int) {
  ++g_lineuse_calls;
  return 4;
}

// Stands in for the field editor: it writes "Renamed" into the field name of the first object it
// is given, and does nothing when the count is zero or less.
void stub_setedit(const char*, const char*, void* objects, int count, int) {
  if (count > 0) std::strcpy(static_cast<LabelObject*>(objects)[0].field_name, "Renamed");
}

// Stands in for the arrange dialog, passing back the two choices set by the test through the
// globals.
void stub_arrange(int* left, int* top, int) {
  *left = g_arrange_left;
  *top = g_arrange_top;
}

// Reads a whole file as bytes, or an empty string when it cannot be opened, so the test can
// compare the document's text with what is on disk.
std::string file_bytes(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// A label designer's drawing window over a private copy of the sample label
// without its frame box (a box over the whole label is under every point),
// saved as "plain.lei" and opened again.
struct Bench {
  // Fills the caller's font table with three faces, each of type 3 with the same first size, step
  // and limit, and returns a copy of the environment that points at that table. The table must
  // outlive the document that uses it.
  static DesignEnvironment with_fonts(const DesignEnvironment& environment, raster::WindowsFontTable* fonts) {
    std::memset(fonts, 0, sizeof *fonts);
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
      const int i = fonts->count++;
      std::strcpy(fonts->face[i], face);
      fonts->type_code[i] = 3;
      fonts->first_width[i] = 8;
      fonts->first_height[i] = 16;
      fonts->size_step[i] = 2;
      fonts->size_limit[i] = 100;
    }
    DesignEnvironment e = environment;
    e.fonts = fonts;
    return e;
  }

  // The initializer list reads suite and fonts, so their declaration order above document matters:
  // suite, then fonts, then document are built in that order.
  Bench()
      : fonts(std::make_unique<raster::WindowsFontTable>()), document(with_fonts(suite.environment(), fonts.get())) {
    // Removing from the highest index down keeps the indices still to be visited valid while
    // objects are taken out. When the sample does not open with 100, plain.lei is not written here
    // and opened keeps the result of opening it.
    if (document.open(suite / "sample.lei") == 100) {
      for (int i = document.count() - 1; i >= 0; --i)
        if (document.object(i).is(ObjectKind::Box)) document.remove_objects({i});
      document.save_as(suite / "plain.lei");
    }
    // Opening the saved copy again gives a document whose file text matches plain.lei on disk and
    // whose undo stack starts empty.
    opened = document.open(suite / "plain.lei");
    canvas = std::make_unique<DesignCanvas>(&document);
    canvas->resize(900, 700);
    strings = StringTable::load(QStringLiteral("lbldesign"));
    LblkitEntryPoints kit;
    kit.fileopen = &stub_fileopen;
    kit.lineuse = &stub_lineuse;
    kit.arrange = &stub_arrange;
    kit.setedit = &stub_setedit;
    // The interaction gets the four stubs as its entry points, so no real dialog ever opens during
    // a test.
    interaction = std::make_unique<DesignInteraction>(&document, canvas.get(), &strings, kit);
    // A 40 by 30 one-bit image filled with 1, saved as mark.bmp; its path becomes the answer of
    // the file-open stub.
    QImage picture(40, 30, QImage::Format_Mono);
    picture.fill(1);
    const std::filesystem::path picture_path = suite / "mark.bmp";
    picture.save(QString::fromStdString(picture_path.string()), "BMP");
    g_picture = picture_path.string();
  }

  // Turns label coordinates into viewport pixels with the canvas's current scroll and zoom, so the
  // mouse lands on the same label point whatever the view shows.
  QPoint pixel(int x, int y) const {
    return {pixel_of(x, canvas->scroll_x(), canvas->zoom()), pixel_of(y, canvas->scroll_y(), canvas->zoom())};
  }
  // Builds a mouse event with matching local and global positions and delivers it at once to the
  // viewport, the widget the canvas reads the mouse from.
  void send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = pixel(x, y);
    QMouseEvent event(type, at, canvas->viewport()->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(canvas->viewport(), &event);
  }
  void press(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    send(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, m);
  }
  // A move with the left button held, which is how the canvas sees a drag between press and
  // release.
  void drag_to(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton, m);
  }
  void hover(int x, int y) { send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
  void release(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    send(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, m);
  }
  void click(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    press(x, y, m);
    release(x, y, m);
  }
  // Press, one move to the halfway point, one to the end, then release. For example 300,50 to
  // 360,90 moves through 330,70 before reaching 360,90.
  void drag(int x0, int y0, int x1, int y1, Qt::KeyboardModifiers m = Qt::NoModifier) {
    press(x0, y0, m);
    drag_to((x0 + x1) / 2, (y0 + y1) / 2, m);
    drag_to(x1, y1, m);
    release(x1, y1, m);
  }
  // Follows the order a real double click arrives in: press, release, double-click event, then a
  // second release.
  void double_click(int x, int y) {
    click(x, y);
    send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    release(x, y);
  }
  // Only a press is sent, with no release.
  void right_click(int x, int y) { send(QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton); }
  const LabelObject& last() const { return document.object(document.count() - 1); }
  // The middle of an object's bounds: clear of its corner handles.
  QPoint middle(int index) const {
    const LabelObject& o = document.object(index);
    return {(o.bounds[0] + o.bounds[2]) / 2, (o.bounds[1] + o.bounds[3]) / 2};
  }

  // Declared first because every member after it is built from its environment or its files.
  design::test::TestSuite suite;
  std::unique_ptr<raster::WindowsFontTable> fonts;
  LabelDocument document;
  int opened = 0;
  std::unique_ptr<DesignCanvas> canvas;
  StringTable strings;
  std::unique_ptr<DesignInteraction> interaction;
};

}  // namespace

class DesignMouseTest : public QObject {
  Q_OBJECT

 private slots:
  // The stubs' counters and answers are globals shared by all tests, so each test starts from the
  // same values.
  void init() {
    g_fileopen_calls = 0;
    g_fileopen_answer = 1;
    g_lineuse_calls = 0;
    g_arrange_left = g_arrange_top = -1;
  }

  // Builds one object of every kind, selects, moves and resizes them, edits through the tool bar,
  // then undoes every step and expects the file text to match the opened file again.
  void every_kind_by_mouse_then_undo_to_the_opened_bytes() {
    Bench b;
    QCOMPARE(b.opened, 100);
    // The bytes saved by the bench are the yardstick the final undo must match.
    const std::string opened = file_bytes(b.suite / "plain.lei");
    QCOMPARE(b.document.file_text(), opened);
    const int base = b.document.count();

    // A line drawn with Shift ends level with its start.
    b.interaction->start_tool(kCmdLineTool);
    QCOMPARE(b.interaction->mode(), int(kModeLineTool));
    // The drag ends at 400,37, yet the test expects y_end to be 30, the start's y, because Shift
    // is held.
    b.drag(300, 30, 400, 37, Qt::ShiftModifier);
    QCOMPARE(b.document.count(), base + 1);
    QCOMPARE(b.last().kind, int(ObjectKind::Line));
    QCOMPARE(b.last().x, 300);
    QCOMPARE(b.last().y_end, 30);
    QCOMPARE(b.last().x_end, 400);
    // Each tool ends after one object, so the mode is idle again.
    QCOMPARE(b.interaction->mode(), int(kModeIdle));

    b.interaction->start_tool(kCmdBoxTool);
    b.drag(300, 50, 360, 90);
    QCOMPARE(b.document.count(), base + 2);
    QCOMPARE(b.last().kind, int(ObjectKind::Box));
    QCOMPARE(b.last().x_end, 360);
    // The line is at index base, the box at base + 1.
    const int box = b.document.count() - 1;

    // A box too small is not made.
    b.interaction->start_tool(kCmdBoxTool);
    // An 8 by 5 drag leaves the count unchanged.
    b.drag(420, 200, 428, 205);
    QCOMPARE(b.document.count(), base + 2);

    const struct {
      int command;
      ObjectKind kind;
      int y;
    } placements[] = {
        {kCmdTextTool, ObjectKind::WindowsText, 110}, {kCmdBarcodeTool, ObjectKind::Barcode, 140},
        {kCmdPdf417Tool, ObjectKind::Pdf417, 250},    {kCmdTextBlockTool, ObjectKind::TextBlock, 300},
        {kCmdPictureTool, ObjectKind::Picture, 200},
    };
    // Each placing tool makes its object with a single click, selects it and makes it current. The
    // picture goes at x 420 so it lands clear of the objects already placed at x 290.
    for (const auto& p : placements) {
      const int before = b.document.count();
      b.interaction->start_tool(p.command);
      b.click(p.command == kCmdPictureTool ? 420 : 290, p.y);
      QCOMPARE(b.document.count(), before + 1);
      QCOMPARE(b.last().kind, int(p.kind));
      QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
      QCOMPARE(b.document.current(), before);
    }
    // Only the picture tool asked for a file, and the picture object holds the path the stub
    // returned, with width 0.
    QCOMPARE(g_fileopen_calls, 1);
    QCOMPARE(field_text(b.last().value), std::string_view(g_picture));
    QCOMPARE(b.last().width, 0);
    // The first placement, the text, comes straight after the line and the box.
    const int text = base + 2;
    QCOMPARE(b.document.object(text).kind, int(ObjectKind::WindowsText));

    // Pressing on the box selects it and moves it in the same gesture.
    b.interaction->end_mode();
    // The box spans 300..360 by 50..90. Pressing at 330,70 and ending at 340,85 moves it by 10,15,
    // to x 310, y 65 and x_end 370.
    b.drag(330, 70, 340, 85);
    QCOMPARE(b.document.current(), box);
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    QCOMPARE(b.document.object(box).x, 310);
    QCOMPARE(b.document.object(box).y, 65);
    QCOMPARE(b.document.object(box).x_end, 370);

    // The bottom-right handle resizes it.
    b.drag(370, 105, 390, 125);
    QCOMPARE(b.document.object(box).x, 310);
    QCOMPARE(b.document.object(box).x_end, 390);
    QCOMPARE(b.document.object(box).y_end, 125);

    // An area over the line and the box selects both.
    b.interaction->end_mode();
    // The area from 288,18 to 420,70 puts the line and the box in the group.
    b.drag(288, 18, 420, 70);
    QCOMPARE(b.interaction->mode(), int(kModeGroup));
    QCOMPARE(b.document.group(), (std::vector<int>{base, box}));
    // Pressing on a group object moves the group.
    b.drag(350, 70, 355, 72);
    QCOMPARE(b.interaction->mode(), int(kModeGroup));
    QCOMPARE(b.document.object(base).x, 305);
    QCOMPARE(b.document.object(base).y, 32);
    QCOMPARE(b.document.object(box).x, 315);
    // Ctrl+click takes the line out of the group.
    b.click(350, 32, Qt::ControlModifier);
    QCOMPARE(b.document.group(), (std::vector<int>{box}));
    QCOMPARE(b.interaction->mode(), int(kModeGroup));

    // The tool bar: a value typed into the value field and a height chosen.
    QAction bold, italic, underline, strike, centred;
    // The bar follows the interaction, so with nothing selected its value field is disabled.
    SelectionToolBar bar(b.interaction.get(), {&bold, &italic, &underline, &strike, &centred});
    b.interaction->end_mode();
    QVERIFY(!bar.value_field()->isEnabled());
    b.click(b.middle(text).x(), b.middle(text).y());
    QCOMPARE(b.document.current(), text);
    QVERIFY(bar.value_field()->isEnabled());
    QVERIFY(bar.height_list()->isEnabled());
    // Typed characters go into the text's value as they are typed and are added after the text
    // already there.
    QTest::keyClicks(bar.value_field(), QStringLiteral("XY"));
    QVERIFY(field_text(b.document.object(text).value).ends_with("XY"));
    QVERIFY(bar.height_list()->count() >= 2);
    const int old_height = b.document.object(text).height;
    // If item 1 already shows the current height, item 0 is taken instead, so the chosen height
    // differs from the old one whenever the two items differ, and the change becomes a step on the
    // undo stack.
    const int row = trim_right(bar.height_list()->itemText(1).toStdString()) == std::to_string(old_height) ? 0 : 1;
    emit bar.height_list()->activated(row);
    QCOMPARE(b.document.object(text).height, std::stoi(bar.height_list()->itemText(row).toStdString()));

    // Undo goes back to the label as it was opened, byte for byte.
    QUndoStack* stack = b.document.undo_stack();
    // Every creation, move, resize and edit above was its own step, so there are more than ten.
    QVERIFY(stack->count() > 10);
    while (stack->canUndo()) stack->undo();
    QCOMPARE(b.document.count(), base);
    // After the last undo the document matches the opened bytes and is no longer marked as
    // changed.
    QVERIFY(b.document.file_text() == opened);
    QVERIFY(!b.document.dirty());
  }

  // Ten moves inside one press and release must become one undo step that moves the object by 10,
  // and one undo must take all ten back.
  void moves_of_one_drag_are_one_step() {
    Bench b;
    const QPoint m = b.middle(0);
    const int x = b.document.object(0).x, steps = b.document.undo_stack()->count();
    b.press(m.x(), m.y());
    for (int i = 1; i <= 10; ++i) b.drag_to(m.x() + i, m.y());
    b.release(m.x() + 10, m.y());
    QCOMPARE(b.document.undo_stack()->count(), steps + 1);
    QCOMPARE(b.document.object(0).x, x + 10);
    b.document.undo_stack()->undo();
    QCOMPARE(b.document.object(0).x, x);
  }

  void undo_from_outside_takes_the_selection_again() {
    Bench b;
    const QPoint m = b.middle(0);
    const int x = b.document.object(0).x;
    b.drag(m.x(), m.y(), m.x() + 30, m.y());
    // The interaction keeps its own record of the selected object, and undo must refresh it as
    // well as the document.
    QCOMPARE(b.interaction->selection_record().x, x + 30);
    b.document.undo_stack()->undo();
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    QCOMPARE(b.interaction->selection_record().x, x);
    // The next drag starts from where the object is now.
    b.drag(m.x(), m.y(), m.x() + 5, m.y());
    QCOMPARE(b.document.object(0).x, x + 5);
    // Undoing a copy selects the original again.
    b.interaction->copy_selection();
    QCOMPARE(b.document.current(), b.document.count() - 1);
    b.document.undo_stack()->undo();
    QCOMPARE(b.document.current(), 0);
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    // Undoing a placement takes the selection away: the mode ends.
    b.interaction->start_tool(kCmdTextTool);
    b.click(300, 100);
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    // Undoing the placement removes the object that was selected, so the interaction goes back to
    // idle.
    b.document.undo_stack()->undo();
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
  }

  void a_click_without_moving_changes_nothing() {
    Bench b;
    // Selecting without moving must not add an undo step.
    b.click(b.middle(0).x(), b.middle(0).y());
    QCOMPARE(b.document.current(), 0);
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    QCOMPARE(b.document.undo_stack()->count(), 0);
  }

  void clicks_cycle_through_overlapping_objects() {
    Bench b;
    b.interaction->start_tool(kCmdBoxTool);
    b.drag(300, 100, 400, 200);
    b.interaction->start_tool(kCmdBoxTool);
    b.drag(320, 120, 420, 220);
    const int first = b.document.count() - 2, second = b.document.count() - 1;
    b.interaction->end_mode();
    // Both boxes are under 350,150. The first click picks the newer one and each further click
    // moves to the other, so the selection goes round.
    b.click(350, 150);
    QCOMPARE(b.document.current(), second);
    b.click(350, 150);
    QCOMPARE(b.document.current(), first);
    b.click(350, 150);
    QCOMPARE(b.document.current(), second);
  }

  void dragging_the_top_middle_handle_changes_only_the_top() {
    Bench b;
    b.interaction->start_tool(kCmdBoxTool);
    b.drag(300, 100, 400, 200);
    const int box = b.document.count() - 1;
    b.interaction->end_mode();
    b.click(350, 150);
    // The top-middle handle of the 300..400 by 100..200 box is at 350,100. The pointer also moves
    // 10 sideways, yet only y changes, to 80.
    b.drag(350, 100, 360, 80);
    const LabelObject& o = b.document.object(box);
    QCOMPARE(o.x, 300);
    QCOMPARE(o.y, 80);
    QCOMPARE(o.x_end, 400);
    QCOMPARE(o.y_end, 200);
  }

  void a_line_resized_to_nothing_keeps_its_geometry() {
    Bench b;
    b.interaction->start_tool(kCmdLineTool);
    b.drag(300, 100, 400, 100);
    const int line = b.document.count() - 1;
    b.interaction->end_mode();
    b.click(350, 100);
    QCOMPARE(b.interaction->mode(), int(kModeLineSelected));
    // Dragging the end at 400,100 to 305,102, next to the start at 300,100, is expected to be
    // refused, so x_end stays 400 and the line stays selected.
    b.drag(400, 100, 305, 102);
    QCOMPARE(b.document.object(line).x_end, 400);
    QCOMPARE(b.interaction->mode(), int(kModeLineSelected));
  }

  void a_right_click_cancels_a_line() {
    Bench b;
    const int count = b.document.count();
    b.interaction->start_tool(kCmdLineTool);
    b.press(300, 100);
    b.drag_to(350, 120);
    // The right press comes while the line is still being dragged, and the later release must not
    // create the line.
    b.right_click(350, 120);
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
    b.release(350, 120);
    QCOMPARE(b.document.count(), count);
  }

  void a_cancelled_picture_ends_the_tool() {
    Bench b;
    g_fileopen_answer = 0;
    const int count = b.document.count();
    b.interaction->start_tool(kCmdPictureTool);
    // The file-open stub answers as cancelled, so no picture is made and the tool ends.
    b.click(300, 100);
    QCOMPARE(g_fileopen_calls, 1);
    QCOMPARE(b.document.count(), count);
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
  }

  void double_click_opens_the_line_dialog() {
    Bench b;
    b.interaction->start_tool(kCmdLineTool);
    b.drag(300, 100, 400, 100);
    const int line = b.document.count() - 1;
    b.interaction->end_mode();
    // The spy records every status message sent while the line dialog runs.
    QSignalSpy status(b.interaction.get(), &DesignInteraction::statusMessage);
    b.double_click(350, 100);
    QCOMPARE(g_lineuse_calls, 1);
    // The stub's answer of 4 is stored both in the line's gap and as the thickness for later
    // lines.
    QCOMPARE(b.document.object(line).gap, 4);
    QCOMPARE(b.interaction->default_line_thickness(), 4);
    QCOMPARE(b.interaction->mode(), int(kModeLineSelected));
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.first().first().toString(), b.strings.text(text::kLineDialogStatus));
  }

  void delete_asks_first() {
    Bench b;
    const int count = b.document.count();
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString asked;
    // The question callback records what was asked and returns answer, read through a reference at
    // each call, so changing answer changes the next reply.
    b.interaction->set_question([&](const QString& title, const QString& text, QMessageBox::StandardButtons) {
      asked = title + QLatin1Char('|') + text;
      return answer;
    });
    b.click(b.middle(0).x(), b.middle(0).y());
    b.interaction->delete_selection();
    // With No, the delete must ask with the caption and question from the string table and leave
    // the object, the selection and the command as they were.
    QCOMPARE(asked, b.strings.text(text::kDeleteCaption) + QLatin1Char('|') + b.strings.text(text::kDeleteQuestion));
    QCOMPARE(b.document.count(), count);
    QCOMPARE(b.interaction->active_command(), int(kActiveNone));
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
    answer = QMessageBox::Yes;
    b.interaction->delete_selection();
    QCOMPARE(b.document.count(), count - 1);
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
  }

  void copy_rotate_and_the_one_click_tool() {
    Bench b;
    const int count = b.document.count();
    b.click(b.middle(0).x(), b.middle(0).y());
    b.interaction->copy_selection();
    QCOMPARE(b.document.count(), count + 1);
    QCOMPARE(b.document.current(), count);
    // The copy is placed 20 to the right of the original and becomes current, and rotate then
    // turns the copy.
    QCOMPARE(b.last().x, b.document.object(0).x + 20);
    b.interaction->rotate();
    QCOMPARE(b.last().rotation, 1);
    QCOMPARE(b.interaction->active_command(), int(kActiveNone));
    // With nothing selected rotate becomes a tool for single clicks.
    b.interaction->end_mode();
    // With nothing selected, rotate does not act at once but becomes the active command and leaves
    // the mode idle.
    b.interaction->rotate();
    QCOMPARE(b.interaction->active_command(), int(kActiveRotateTool));
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
    const int rotation = b.document.object(0).rotation;
    b.click(b.middle(0).x() + 4, b.middle(0).y());
    // The click, 4 beside the middle of object 0, turns it one step; the modulo wraps a rotation
    // of 3 back to 0.
    QCOMPARE(b.document.object(0).rotation, (rotation + 1) % 4);
    QCOMPARE(b.interaction->active_command(), int(kActiveRotateTool));
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
    // A click beside every object ends the tool.
    b.click(470, 10);
    QCOMPARE(b.interaction->active_command(), int(kActiveNone));
  }

  void select_all_and_arrange() {
    Bench b;
    b.interaction->start_tool(kCmdBoxTool);
    // Box a spans 300..340 and box c spans 350..400.
    b.drag(300, 100, 340, 140);
    b.interaction->start_tool(kCmdBoxTool);
    b.drag(350, 160, 400, 200);
    const int a = b.document.count() - 2, c = b.document.count() - 1;
    b.interaction->end_mode();
    b.drag(290, 90, 410, 170);
    QCOMPARE(b.document.group(), (std::vector<int>{a, c}));
    g_arrange_left = 0;  // left edges to the reference's
    // The right click on a, at 320,120, runs the arrange. With left 0, c's left edge moves to a's
    // 300 and c keeps its width of 50, so x_end becomes 350.
    b.right_click(320, 120);
    QCOMPARE(b.document.object(c).x, 300);
    QCOMPARE(b.document.object(c).x_end, 350);
    QCOMPARE(b.interaction->mode(), int(kModeGroup));
    // After the arrange no reference is marked on the canvas any more, and one undo puts c back at
    // 350.
    QCOMPARE(b.canvas->marks().arrange_reference, -1);
    b.document.undo_stack()->undo();
    QCOMPARE(b.document.object(c).x, 350);  // the arrange was one step
    // Select all puts every object of the document in the group.
    b.interaction->select_all();
    QCOMPARE(b.interaction->mode(), int(kModeGroup));
    QCOMPARE(int(b.document.group().size()), b.document.count());
  }

  void the_field_editor_is_one_step() {
    Bench b;
    b.click(b.middle(0).x(), b.middle(0).y());
    // The field editor stub renames object 0, the change is one undo step, and the interaction
    // goes back to idle.
    b.interaction->edit_fields();
    QCOMPARE(field_text(b.document.object(0).field_name), std::string_view("Renamed"));
    QCOMPARE(b.interaction->mode(), int(kModeIdle));
    QCOMPARE(b.document.undo_stack()->count(), 1);
    b.document.undo_stack()->undo();
    QVERIFY(field_text(b.document.object(0).field_name) != std::string_view("Renamed"));
  }

  void double_click_in_a_group_copies_the_sizes() {
    Bench b;
    b.interaction->start_tool(kCmdTextTool);
    b.click(300, 40);
    b.interaction->start_tool(kCmdTextTool);
    b.click(300, 160);
    const int a = b.document.count() - 2, c = b.document.count() - 1;
    // The second text gets other sizes from the tool bar's lists.
    b.interaction->change_width("30", false);
    b.interaction->change_height("50", false);
    QCOMPARE(b.document.object(c).width, 30);
    QCOMPARE(b.document.object(c).height, 50);
    b.interaction->end_mode();
    // The area from 290,30 to 460,300 takes both texts.
    b.drag(290, 30, 460, 300);
    QCOMPARE(b.document.group(), (std::vector<int>{a, c}));
    QVERIFY(b.document.group_editable());
    const int steps = b.document.undo_stack()->count();
    const QPoint m = b.middle(c);
    // Only a double-click event is sent, with no press before it. The test expects a's width and
    // height to become c's 30 and 50 in one undo step, with the group kept.
    b.send(QEvent::MouseButtonDblClick, m.x(), m.y(), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(b.document.object(a).width, 30);
    QCOMPARE(b.document.object(a).height, 50);
    QCOMPARE(b.document.undo_stack()->count(), steps + 1);
    QCOMPARE(b.interaction->mode(), int(kModeGroup));
  }

  void the_tool_bar_controls() {
    Bench b;
    QAction bold, italic, underline, strike, centred;
    SelectionToolBar bar(b.interaction.get(), {&bold, &italic, &underline, &strike, &centred});
    // The fixed sizes and input limits of the bar's four controls; the width list can be typed
    // into but the font list cannot.
    QCOMPARE(bar.font_list()->width(), 200);
    QCOMPARE(bar.width_list()->width(), 60);
    QCOMPARE(bar.height_list()->width(), 60);
    QCOMPARE(bar.value_field()->size(), QSize(300, 22));
    QCOMPARE(bar.value_field()->maxLength(), 120);
    QCOMPARE(bar.width_list()->lineEdit()->maxLength(), 6);
    QCOMPARE(bar.height_list()->lineEdit()->maxLength(), 5);
    QVERIFY(bar.width_list()->isEditable() && !bar.font_list()->isEditable());
    // With nothing selected every control of the bar is disabled.
    for (QWidget* w :
         std::initializer_list<QWidget*>{bar.font_list(), bar.width_list(), bar.height_list(), bar.value_field()})
      QVERIFY(!w->isEnabled());
    // The barcode: its symbologies, ratio and height.
    b.click(b.middle(1).x(), b.middle(1).y());
    QCOMPARE(b.document.current(), 1);
    QVERIFY(bar.font_list()->isEnabled());
    // For the barcode the font list's index is expected to be the object's font number less 3, and
    // the width list shows a ratio with a colon.
    QCOMPARE(bar.font_list()->currentIndex(), b.document.object(1).font - 3);
    QVERIFY(bar.width_list()->currentText().contains(QLatin1Char(':')));
    // A ratio with a zero part shows the old pair again and changes nothing.
    const QString pair = bar.width_list()->currentText();
    const int steps = b.document.undo_stack()->count();
    // A ratio with a zero part must bring back the old text and add no undo step.
    bar.width_list()->setEditText(QStringLiteral("0:2"));
    emit bar.width_list()->lineEdit()->editingFinished();
    QCOMPARE(bar.width_list()->currentText().trimmed(), pair.trimmed());
    QCOMPARE(b.document.undo_stack()->count(), steps);
    // The end of the mode empties and disables the lists.
    b.interaction->end_mode();
    QCOMPARE(bar.font_list()->count(), 0);
    QVERIFY(bar.value_field()->text().isEmpty());
    QVERIFY(!bar.width_list()->isEnabled());
  }

  void a_group_of_a_text_and_a_barcode_is_not_editable() {
    Bench b;
    QAction bold, italic, underline, strike, centred;
    SelectionToolBar bar(b.interaction.get(), {&bold, &italic, &underline, &strike, &centred});
    b.interaction->start_tool(kCmdTextTool);
    // A lone Windows text allows styles and centring.
    b.click(300, 40);
    QVERIFY(b.interaction->styles_enabled());
    QVERIFY(b.interaction->centring_enabled());
    b.interaction->end_mode();
    b.drag(5, 5, 200, 100);  // the sample's text and barcode
    QCOMPARE(b.document.group(), (std::vector<int>{0, 1}));
    // A group of a text and a barcode is not editable, so styles and centring are off and the
    // bar's lists stay empty and disabled.
    QVERIFY(!b.document.group_editable());
    QVERIFY(!b.interaction->styles_enabled());
    QVERIFY(!b.interaction->centring_enabled());
    QCOMPARE(bar.font_list()->count(), 0);
    QVERIFY(!bar.font_list()->isEnabled());
    QVERIFY(!bar.width_list()->isEnabled());
    QVERIFY(!bar.height_list()->isEnabled());
    // A style command does nothing then.
    const int steps = b.document.undo_stack()->count();
    // A style command on a group that is not editable must add no undo step.
    b.interaction->toggle_style(kCmdBold);
    QCOMPARE(b.document.undo_stack()->count(), steps);
  }

  void styles_of_a_windows_text() {
    Bench b;
    b.interaction->start_tool(kCmdTextTool);
    b.click(300, 40);
    const int text = b.document.count() - 1;
    b.interaction->toggle_style(kCmdBold);
    QCOMPARE(b.document.object(text).bold, 1);
    b.interaction->toggle_style(kCmdCentred);
    QCOMPARE(b.document.object(text).centred, 1);
    // Centring takes the object's current bounds width, right minus left, as its centring width.
    QCOMPARE(b.document.object(text).centring_width,
             b.document.object(text).bounds[2] - b.document.object(text).bounds[0]);
    QCOMPARE(b.interaction->mode(), int(kModeObjectSelected));
  }

  void an_area_inside_a_large_box_leaves_the_box() {
    // This test uses the full sample with its frame box, its own canvas, no string table and empty
    // entry points, instead of the bench.
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    DesignCanvas canvas(&document);
    canvas.resize(900, 700);
    DesignInteraction interaction(&document, &canvas, nullptr, LblkitEntryPoints{});
    // The sample's frame box is under every point: Ctrl starts an area.
    auto at = [&](int x, int y) { return QPoint(pixel_of(x, 0, canvas.zoom()), pixel_of(y, 0, canvas.zoom())); };
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, Qt::ControlModifier, at(20, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(at(300, 230)), canvas.viewport()->mapToGlobal(QPointF(at(300, 230))),
                     Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(canvas.viewport(), &move);
    // The move with the button held must already show an area being dragged, and the release turns
    // it into a group.
    QCOMPARE(interaction.mode(), int(kModeAreaDrag));
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, Qt::ControlModifier, at(300, 230));
    QCOMPARE(interaction.mode(), int(kModeGroup));
    // The area from 20,20 to 300,230 takes objects 0, 1 and 2 but not the box under every point.
    QCOMPARE(document.group(), (std::vector<int>{0, 1, 2}));
  }

  void tool_cursors_are_drawn() {
    // Each of these cursor numbers must give a 32 by 32 image with the pixel at 10,5 drawn and the
    // top-right corner transparent, while 305 gives a null image.
    for (int number : {300, 301, 302, 303, 304, 309, 310}) {
      const QImage image = tool_cursor_image(number);
      QCOMPARE(image.size(), QSize(32, 32));
      QVERIFY(image.pixelColor(10, 5).alpha() > 0);
      QVERIFY(image.pixelColor(31, 0).alpha() == 0);
    }
    QVERIFY(tool_cursor_image(305).isNull());
    Bench b;
    b.interaction->start_tool(kCmdBarcodeTool);
    // A placing tool sets a bitmap cursor on the viewport, and ending the mode sets the arrow
    // again.
    QCOMPARE(b.canvas->viewport()->cursor().shape(), Qt::BitmapCursor);
    b.interaction->end_mode();
    QCOMPARE(b.canvas->viewport()->cursor().shape(), Qt::ArrowCursor);
  }

  void pictures_in_three_languages() {
    // Writes the canvas with a selection and a group and the tool bar as
    // PNG files when DESIGN_MOUSE_SHOTS names a directory.
    const QString directory = qEnvironmentVariable("DESIGN_MOUSE_SHOTS");
    // Each pass uses its own bench with the string table's offset set to 0, 400 or 800.
    for (int language : {0, 400, 800}) {
      Bench b;
      b.strings.set_offset(language);
      QAction bold(QStringLiteral("B")), italic(QStringLiteral("I")), underline(QStringLiteral("U")),
          strike(QStringLiteral("S")), centred(QStringLiteral("C"));
      QWidget window;
      auto* layout = new QVBoxLayout(&window);
      // The bar goes into the window's layout, which reparents it, so the window deletes it.
      auto* bar = new SelectionToolBar(b.interaction.get(), {&bold, &italic, &underline, &strike, &centred});
      layout->addWidget(bar);
      // The canvas is borrowed into the window for the pictures; the bench still owns it through
      // its unique_ptr.
      b.canvas->setParent(&window);
      layout->addWidget(b.canvas.get());
      window.resize(900, 560);
      window.show();
      b.click(b.middle(0).x(), b.middle(0).y());
      QVERIFY(bar->font_list()->count() > 0);
      const QImage selection = window.grab().toImage();
      // The barcode half way through a move: its outline, handles and
      // crosshair where it goes.
      const QPoint bar_middle = b.middle(1);
      // The picture is grabbed between the move and the release, so it shows the barcode in the
      // middle of the move.
      b.press(bar_middle.x(), bar_middle.y());
      b.drag_to(bar_middle.x() + 60, bar_middle.y() + 40);
      const QImage moving = window.grab().toImage();
      b.release(bar_middle.x() + 60, bar_middle.y() + 40);
      b.interaction->end_mode();
      b.drag(5, 5, 300, 230);
      QCOMPARE(b.interaction->mode(), int(kModeGroup));
      const QImage group = window.grab().toImage();
      QVERIFY(!selection.isNull() && !group.isNull());
      if (!directory.isEmpty()) {
        selection.save(directory + QStringLiteral("/design-selection-%1.png").arg(language));
        group.save(directory + QStringLiteral("/design-group-%1.png").arg(language));
        moving.save(directory + QStringLiteral("/design-moving-%1.png").arg(language));
      }
      // Taking the canvas back out of the window before the window is destroyed, at the end of
      // this pass, keeps the window from deleting an object the bench's unique_ptr also deletes.
      b.canvas->setParent(nullptr);
    }
  }
};

// Builds the main function, which creates the application object and runs every private slot, with
// init before each.
QTEST_MAIN(DesignMouseTest)
#include "design_mouse_test.moc"
