// The label layout (TForm5), arrange (TForm17) and line (TForm2) dialogs
// driven through OK, cancel and their close boxes, and the entry points
// setlabel, arrange and lineuse through the library.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/layout/arrange_dialog.h"
#include "dialogs/layout/layout_preview.h"
#include "dialogs/layout/line_thickness_dialog.h"
#include "dialogs/layout/sheet_layout_dialog.h"
#include "tests/dialogs/ui_test_support.h"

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

// Runs action once the dialog shows.
template <typename Dialog, typename Run>
auto run_with(Dialog& dialog, Run run, std::function<void()> action) {
  // Queued with the dialog as context, so the action runs inside the modal loop that run() starts.
  // The return type follows run(), which gives an int for most dialogs and an ArrangeChoice for
  // ArrangeDialog.
  QTimer::singleShot(0, &dialog, action);
  return run();
}

// Types into the spin box's own line edit, as a user would, so the spin box's text validation
// applies; setValue would skip it. selectAll first makes the typing replace the old value.
void type_into(QSpinBox* spin, const QString& text) {
  auto* edit = spin->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// Keeps only each warning's text, in order; the captured this must outlive the dialog's use of the
// sink.
struct Warnings {
  QStringList texts;
  WarningSink sink() {
    return [this](QWidget*, const QString&, const QString& text) { texts << text; };
  }
};

// Points the QLibrary at liblblkit and loads it. Later symbols are resolved on the same object. A
// failed load is only logged: resolve then returns null, which the caller's QVERIFY reports.
QFunctionPointer entry_point(QLibrary& library, const char* name) {
  library.setFileName(QString::fromStdString((uitest::suite_dir() / "liblblkit").string()));
  if (!library.load()) qWarning("%s", qPrintable(library.errorString()));
  return library.resolve(name);
}

}  // namespace

class LayoutDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // The record's six slots, as these slots show them: 0 is the numbering flag (CheckBox1), 1 the
  // order (ComboBox1 index), 2 across (UpDown5), 3 UpDown6, 4 down (UpDown7), 5 UpDown8.
  void layout_shows_the_record_and_its_numbers() {
    SheetLayout layout{{1, 5, 2, 8, 3, -4}};
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, true, 0);
    QCOMPARE(dialog.windowTitle(), QString("標籤版面設定處理"));
    QCOMPARE(child<QSpinBox>(&dialog, "UpDown5")->value(), 2);
    QCOMPARE(child<QSpinBox>(&dialog, "UpDown6")->value(), 8);
    QCOMPARE(child<QSpinBox>(&dialog, "UpDown7")->value(), 3);
    QCOMPARE(child<QSpinBox>(&dialog, "UpDown8")->value(), -4);
    QCOMPARE(child<QLineEdit>(&dialog, "Edit2")->maxLength(), 4);
    QCOMPARE(child<QLineEdit>(&dialog, "Edit4")->maxLength(), 4);
    QVERIFY(child<QCheckBox>(&dialog, "CheckBox1")->isChecked());
    auto* orders = child<QComboBox>(&dialog, "ComboBox1");
    QCOMPARE(orders->count(), 8);
    QCOMPARE(orders->currentIndex(), 5);
    QVERIFY(orders->isVisibleTo(&dialog));
    QVERIFY(child<QPushButton>(&dialog, "BitBtn1")->isDefault());
    auto* preview = child<LayoutPreview>(&dialog, "StringGrid1");
    // Across 2 and down 3 give a 3-row, 2-column preview. Order 5 numbers column by column from
    // the bottom: the left column reads 1, 2, 3 upward and the right column 4, 5, 6.
    const char* expected[3][2] = {{"3", "6"}, {"2", "5"}, {"1", "4"}};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 2; ++column)
        QCOMPARE(preview->cell_text(row, column), QString(expected[row][column]));
  }

  void layout_preview_follows_every_change() {
    SheetLayout layout{{0, 0, 1, 0, 1, 0}};
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, true, 400);
    auto* preview = dialog.preview();
    auto* orders = child<QComboBox>(&dialog, "ComboBox1");
    // With the numbering flag at 0, the order combo is hidden and the cells carry no numbers;
    // ticking the box brings both back.
    QVERIFY(!orders->isVisibleTo(&dialog));
    QCOMPARE(preview->cell_text(0, 0), QString());
    child<QCheckBox>(&dialog, "CheckBox1")->click();
    QVERIFY(orders->isVisibleTo(&dialog));
    QCOMPARE(preview->cell_text(0, 0), QString("1"));
    type_into(child<QSpinBox>(&dialog, "UpDown5"), "3");
    type_into(child<QSpinBox>(&dialog, "UpDown7"), "2");
    // Across 3, down 2 and order 0 number row by row from the top left: 1 2 3 over 4 5 6, so the
    // bottom-right cell is 6.
    QCOMPARE(preview->cell_text(1, 2), QString("6"));
    orders->setCurrentIndex(7);
    QCOMPARE(preview->cell_text(1, 0), QString("3"));  // right column first
    // Order 7 starts at the bottom-right cell and runs leftward along the bottom row: 1, 2, 3.
    QCOMPARE(preview->cell_text(1, 2), QString("1"));
    const QRect last = preview->cell_rect(1, 2);
    // The last cell must end at least 3 pixels inside the preview's right and bottom edges.
    QVERIFY(last.right() <= preview->width() - 3 && last.bottom() <= preview->height() - 3);
  }

  void layout_ok_writes_the_dialog_into_the_record() {
    SheetLayout layout{{0, 0, 1, 0, 1, 0}};
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, true, 0);
    const int result = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          type_into(child<QSpinBox>(&dialog, "UpDown5"), "4");
          type_into(child<QSpinBox>(&dialog, "UpDown6"), "-120");
          type_into(child<QSpinBox>(&dialog, "UpDown7"), "7");
          type_into(child<QSpinBox>(&dialog, "UpDown8"), "300");
          child<QCheckBox>(&dialog, "CheckBox1")->click();
          child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(2);
          child<QPushButton>(&dialog, "BitBtn1")->click();
        });
    QCOMPARE(result, 1);
    // Negative and large offsets such as -120 and 300 are stored as typed, and ticking the box
    // writes 1 into slot 0.
    const SheetLayout expected{{1, 2, 4, -120, 7, 300}};
    for (int i = 0; i < 6; ++i) QCOMPARE(layout[i], expected[i]);
  }

  void layout_cancel_still_writes_the_counts_and_returns_0() {
    SheetLayout layout{{1, 3, 2, 0, 2, 0}};
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, true, 800);
    const int result = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          type_into(child<QSpinBox>(&dialog, "UpDown5"), "5");
          // The asserts accept any down count from 1 to 50, since only the range is fixed for this
          // input.
          type_into(child<QSpinBox>(&dialog, "UpDown7"), "60");  // above the range: kept at 50
          child<QPushButton>(&dialog, "BitBtn2")->click();
        });
    QCOMPARE(result, 0);
    QCOMPARE(layout[SheetLayout::kAcross], 5);
    QVERIFY(layout[SheetLayout::kDown] >= 1 && layout[SheetLayout::kDown] <= 50);
    // Order and numbering flag are not touched on cancel; they keep the record's 3 and 1.
    QCOMPARE(layout[SheetLayout::kOrder], 3);
    QCOMPARE(layout[SheetLayout::kSerialPerLabel], 1);
  }

  void layout_without_numbering_hides_it_and_writes_it_off() {
    SheetLayout layout{{1, 4, 2, 0, 2, 0}};
    // Built with numbering off: the flag and the order widgets are hidden, and the preview shows
    // no numbers.
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, false, 0);
    QVERIFY(!child<QCheckBox>(&dialog, "CheckBox1")->isVisibleTo(&dialog));
    QVERIFY(!child<QComboBox>(&dialog, "ComboBox1")->isVisibleTo(&dialog));
    QCOMPARE(dialog.preview()->cell_text(0, 0), QString());
    const int result = run_with(
        dialog, [&] { return dialog.run(); }, [&] { dialog.close(); });
    QCOMPARE(result, 0);
    QCOMPARE(layout[SheetLayout::kSerialPerLabel], 0);
    QCOMPARE(layout[SheetLayout::kOrder], 4);
  }

  void layout_hints_start_off() {
    SheetLayout layout{{0, 0, 1, 0, 1, 0}};
    SheetLayoutDialog dialog(uitest::suite_dir(), layout, true, 0);
    auto* hints = child<HintToggle>(&dialog, "StaticText1");
    auto* across = child<QSpinBox>(&dialog, "UpDown5");
    QCOMPARE(across->toolTip(), QString());
    // Tooltips are empty until the hint toggle is switched on; it then fills them for the spin
    // boxes and the preview.
    hints->set_hints_on(true);
    QVERIFY(!across->toolTip().isEmpty());
    QVERIFY(!dialog.preview()->toolTip().isEmpty());
  }

  void arrange_ok_gives_the_chosen_items() {
    ArrangeDialog dialog(40, 50, 400);
    QCOMPARE(dialog.windowTitle(), QString("Arrange objects"));
    // Each group holds six radio buttons, and the index in the button name becomes the value
    // returned.
    QCOMPARE(child<QGroupBox>(&dialog, "RadioGroup1")->findChildren<QRadioButton*>().size(), 6);
    QCOMPARE(child<QGroupBox>(&dialog, "RadioGroup2")->findChildren<QRadioButton*>().size(), 6);
    const ArrangeChoice choice = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          child<QRadioButton>(&dialog, "RadioGroup1Item4")->click();
          child<QRadioButton>(&dialog, "RadioGroup2Item1")->click();
          child<QPushButton>(&dialog, "BitBtn1")->click();
        });
    QCOMPARE(choice.alignment, 4);
    QCOMPARE(choice.spacing, 1);
  }

  void arrange_closed_otherwise_gives_minus_one() {
    ArrangeDialog dialog(40, 50, 0);
    const ArrangeChoice choice = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          child<QRadioButton>(&dialog, "RadioGroup1Item2")->click();
          child<QRadioButton>(&dialog, "RadioGroup2Item5")->click();
          // Closing with the close box throws away the buttons clicked before and gives -1 for
          // both values.
          dialog.close();
        });
    QCOMPARE(choice.alignment, -1);
    QCOMPARE(choice.spacing, -1);
  }

  void arrange_opens_where_asked_and_stays_on_screen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ArrangeDialog placed(area.left() + 30, area.top() + 20, 0);
    QCOMPARE(placed.pos(), QPoint(area.left() + 30, area.top() + 20));
    ArrangeDialog far(area.right() + 500, area.bottom() + 500, 0);
    // QRect::right() is left + width - 1, hence the + 1. A dialog asked to open past the
    // bottom-right is pulled back so it fits the available area, and one asked far above and to
    // the left is pushed into it.
    QVERIFY(far.x() + far.width() <= area.right() + 1);
    QVERIFY(far.y() + far.height() <= area.bottom() + 1);
    ArrangeDialog before(-4000, -4000, 0);
    QVERIFY(before.x() >= area.left() && before.y() >= area.top());
  }

  void line_presses_the_button_of_its_thickness() {
    LineThicknessDialog dialog(4, 0, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("線條處理框"));
    for (int n = 1; n <= 9; ++n) {
      // qPrintable keeps its temporary QByteArray alive only to the end of this statement, which
      // is long enough for the lookup.
      auto* button = child<QToolButton>(&dialog, qPrintable(QStringLiteral("ToolButton%1").arg(n)));
      QVERIFY(button);
      // Only the button that matches the starting thickness is pressed.
      QCOMPARE(button->isChecked(), n == 4);
    }
    auto* box = child<QLineEdit>(&dialog, "Edit1");
    QCOMPARE(box->text(), QString("4"));
    box->selectAll();
    QTest::keyClicks(box, "7");
    QVERIFY(dialog.button(7)->isChecked());
    // Typing "0" after "7" makes the box read 70, which matches none of the nine buttons, so all
    // of them release.
    QTest::keyClicks(box, "0");
    for (int n = 1; n <= 9; ++n) QVERIFY(!dialog.button(n)->isChecked());
    QTest::keyClicks(box, "5");
    QCOMPARE(box->text(), QString("70"));  // the box holds two characters
  }

  void line_button_closes_with_its_number() {
    LineThicknessDialog dialog(12, 400, nullptr);
    // A button click closes the dialog at once, with that button's number as the result.
    const int result = run_with(
        dialog, [&] { return dialog.run(); }, [&] { dialog.button(3)->click(); });
    QCOMPARE(result, 3);
  }

  void line_enter_closes_with_the_box() {
    LineThicknessDialog dialog(2, 800, nullptr);
    const int result = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          auto* box = child<QLineEdit>(&dialog, "Edit1");
          box->selectAll();
          // The box reaches beyond the nine buttons: 15 followed by Return closes the dialog with
          // 15.
          QTest::keyClicks(box, "15");
          QTest::keyClick(box, Qt::Key_Return);
        });
    QCOMPARE(result, 15);
  }

  void line_closed_with_12_returns_12() {
    LineThicknessDialog dialog(12, 0, nullptr);
    // A starting thickness of 12 presses no button, and closing the dialog keeps 12.
    for (int n = 1; n <= 9; ++n) QVERIFY(!dialog.button(n)->isChecked());
    const int result = run_with(
        dialog, [&] { return dialog.run(); }, [&] { dialog.close(); });
    QCOMPARE(result, 12);
  }

  void line_box_without_a_number_is_told_and_keeps_the_thickness() {
    LineThicknessDialog dialog(6, 400, nullptr);
    Warnings warnings;
    dialog.warn = warnings.sink();
    bool stayed_open = false;
    const int result = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          auto* box = child<QLineEdit>(&dialog, "Edit1");
          box->selectAll();
          QTest::keyClicks(box, "x");
          // Return with text that is no integer warns and leaves the dialog open. The later close
          // warns a second time, and the result stays at the starting 6.
          QTest::keyClick(box, Qt::Key_Return);
          stayed_open = dialog.isVisible();
          dialog.close();
        });
    QVERIFY(stayed_open);
    QCOMPARE(result, 6);
    QCOMPARE(warnings.texts.size(), 2);
    QCOMPARE(warnings.texts.front(), QString("'x' is not a valid integer value"));
  }

  void line_box_of_0_is_out_of_range() {
    LineThicknessDialog dialog(6, 400, nullptr);
    Warnings warnings;
    dialog.warn = warnings.sink();
    const int result = run_with(
        dialog, [&] { return dialog.run(); },
        [&] {
          auto* box = child<QLineEdit>(&dialog, "Edit1");
          box->selectAll();
          // A zero does no harm until the close: the only warning names the range 1 to 99, and the
          // result stays 6.
          QTest::keyClicks(box, "0");
          dialog.close();
        });
    QCOMPARE(result, 6);
    QCOMPARE(warnings.texts.size(), 1);
    QVERIFY(warnings.texts.front().contains("1 to 99"));
  }

  void entry_points_through_the_library() {
    QLibrary library;
    using SetLabel = unsigned char (*)(const char*, void*, unsigned char, int);
    using Arrange = void (*)(int*, int*, int);
    using LineUse = int (*)(int, int);
    // entry_point loads the library once; arrange and lineuse are then resolved from the same
    // loaded object.
    auto setlabel = reinterpret_cast<SetLabel>(entry_point(library, "setlabel"));
    auto arrange = reinterpret_cast<Arrange>(library.resolve("arrange"));
    auto lineuse = reinterpret_cast<LineUse>(library.resolve("lineuse"));
    QVERIFY(setlabel && arrange && lineuse);
    const QByteArray dir = QFile::encodeName(QString::fromStdString(uitest::suite_dir().string()));

    SheetLayout layout{{0, 0, 1, 0, 1, 0}};
    // A timer without a context object fires inside the modal loop of the entry point that follows
    // and finds the dialog through activeModalWidget.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm5");
      type_into(dialog->findChild<QSpinBox*>("UpDown5"), "3");
      dialog->findChild<QPushButton*>("BitBtn2")->click();
    });
    QCOMPARE(setlabel(dir.constData(), &layout, 1, 0), 0);
    QCOMPARE(layout[SheetLayout::kAcross], 3);  // cancel still writes the counts back
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("BitBtn1")->click(); });
    QCOMPARE(setlabel(dir.constData(), &layout, 1, 400), 1);
    // No timer is queued, so this call must return 0 for a null record without opening a dialog;
    // otherwise the slot would hang.
    QCOMPARE(setlabel(dir.constData(), nullptr, 1, 400), 0);

    int left = 100, top = 80;
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm17");
      dialog->findChild<QRadioButton*>("RadioGroup1Item5")->click();
      dialog->findChild<QRadioButton*>("RadioGroup2Item0")->click();
      dialog->findChild<QPushButton*>("BitBtn1")->click();
    });
    // arrange writes the chosen alignment and spacing back through both pointers, overwriting 100
    // and 80 with 5 and 0.
    arrange(&left, &top, 800);
    QCOMPARE(left, 5);
    QCOMPARE(top, 0);
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // Closing the dialog instead gives -1 through both pointers.
    arrange(&left, &top, 0);
    QCOMPARE(left, -1);
    QCOMPARE(top, -1);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // With the close box, lineuse gives back the thickness it was given.
    QCOMPARE(lineuse(12, 0), 12);
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog && dialog->objectName() == "TForm2");
      dialog->findChild<QToolButton*>("ToolButton8")->click();
    });
    // A button press makes lineuse return that button's number, here 8, whatever the starting
    // thickness.
    QCOMPARE(lineuse(1, 400), 8);
  }
};

// QTEST_MAIN creates the QApplication and runs each private slot; the moc include supplies the
// Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(LayoutDialogsTest)
#include "layout_dialogs_test.moc"
