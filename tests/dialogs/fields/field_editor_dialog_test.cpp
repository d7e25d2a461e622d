// The field editor (TForm8) driven as a user drives it: editing a field,
// linking by double clicks and selections, a multi link of two pieces,
// moving an object to the last place, closing; the caller's objects are
// checked after each step. setedit is called through the library too.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/fields/field_editor_dialog.h"
#include "tests/dialogs/fields/field_editor_sample.h"
#include "tests/dialogs/ui_test_support.h"

using namespace lbl;

namespace {

// Collects the texts of every warning the dialog raises, so a test can count them or search them
// instead of having a message box block the run.
struct Warnings {
  QStringList texts;
  // The lambda captures this, so the Warnings object must outlive any dialog holding the sink;
  // here it is a member of the test object, which outlives every dialog.
  WarningSink sink() {
    return [this](QWidget*, const QString&, const QString& text) { texts << text; };
  }
};

// Looks a control up by its object name; a missing name stops the whole run with qFatal, not just
// the current test, because every later check would dereference null.
template <typename T>
T* find(QWidget* dialog, const char* name) {
  T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

// Reads an object's name field back as UTF-8 so it can be compared with UTF-8 literals; the sample
// stores names through utf8_to_big5, so "條碼" round-trips.
std::string name_of(const LabelObject& o) { return big5_to_utf8(field_text(o.field_name)); }
// The value field is compared byte for byte, with no conversion, because every sample value is
// plain ASCII.
std::string value_of(const LabelObject& o) { return std::string(field_text(o.value)); }

}  // namespace

// Each slot builds its own label and dialog, so no test depends on what an earlier one edited.
class FieldEditorDialogTest : public QObject {
  Q_OBJECT

 private:
  // Owns the caller's side: the dialog is given this label's objects array, and the tests read the
  // array to see what the dialog wrote.
  std::unique_ptr<Label> label_;
  // Replaced by each open(); the previous dialog is destroyed only when the next one is assigned,
  // after the new label already exists.
  std::unique_ptr<FieldEditorDialog> dialog_;
  Warnings warnings_;

  // Refills the eight-object sample, builds the dialog over it and shows it. The language number
  // is passed through; with 400 the dialog shows the English texts the checks expect.
  void open(int language = 400) {
    label_ = std::make_unique<Label>();
    uitest::fill_field_editor_sample(*label_);
    dialog_ =
        std::make_unique<FieldEditorDialog>(QStringLiteral("sample.lei"), label_->objects, label_->count, language);
    warnings_.texts.clear();
    // The sink is set before show() so that any warning raised while the dialog comes up is
    // captured as well.
    dialog_->warn = warnings_.sink();
    dialog_->show();
    // Mouse clicks need laid-out geometry; before the window is exposed, visualRect may not yet
    // match the cells the clicks are meant to hit.
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  QTableWidget* list() { return find<QTableWidget>(dialog_.get(), "StringGrid1"); }
  // Clicks the centre of column 2 of a row, which selects that row as the object being edited.
  void click_row(int row) {
    QTableWidget* grid = list();
    const QRect rect = grid->visualRect(grid->model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Double-clicks column 2 of a row, which on the link tabs chooses a target or a source.
  void double_click_row(int row) {
    QTableWidget* grid = list();
    // Lower rows may be scrolled out of view, and the visualRect of a hidden cell would put the
    // click somewhere else.
    grid->scrollToItem(grid->item(row, 2));
    const QRect rect = grid->visualRect(grid->model()->index(row, 2));
    // The view takes a double click on the cell it saw pressed.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Switches tabs through the widget rather than by clicking its tab bar.
  void go_to_tab(int index) { find<QTabWidget>(dialog_.get(), "PageControl1")->setCurrentIndex(index); }
  // Returns the grid text; it dereferences the item, so the row and column must exist.
  QString cell(int row, int column) { return list()->item(row, column)->text(); }

 private slots:
  // The sample has eight objects, so there are eight rows. Column 1 shows the 1-based number plus
  // "single" or "multi" for linked objects, and column 3 shows the value.
  void opensOnTheFirstTabWithEveryObjectListed() {
    open();
    auto* tabs = find<QTabWidget>(dialog_.get(), "PageControl1");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Single link"));
    QCOMPARE(list()->rowCount(), 8);
    // Object 0 has no link, so only its number and a trailing space appear.
    QCOMPARE(cell(0, 1), QStringLiteral("1 "));
    QCOMPARE(cell(5, 1), QStringLiteral("6 single"));
    QCOMPARE(cell(6, 1), QStringLiteral("7 multi"));
    QCOMPARE(cell(1, 3), QStringLiteral("12345"));
    QCOMPARE(list()->horizontalHeaderItem(2)->text(), QStringLiteral("Field"));
    // As the default button, it is the one Enter activates.
    QVERIFY(find<QPushButton>(dialog_.get(), "BitBtn1")->isDefault());
  }

  // Each change is checked in the caller's array straight away, with no OK, which shows that edits
  // are written through as they happen.
  void editsAFieldAtOnce() {
    open();
    click_row(0);
    auto* name = find<QLineEdit>(dialog_.get(), "Edit1");
    name->selectAll();
    QTest::keyClicks(name, "Item");
    QCOMPARE(name_of(label_->objects[0]), std::string("Item"));
    QCOMPARE(cell(0, 2), QStringLiteral("Item"));
    auto* data = find<QLineEdit>(dialog_.get(), "Edit5");
    data->selectAll();
    QTest::keyClicks(data, "Z9");
    QCOMPARE(value_of(label_->objects[0]), std::string("Z9"));
    QCOMPARE(cell(0, 3), QStringLiteral("Z9"));
    auto* x = find<QSpinBox>(dialog_.get(), "UpDown1");
    QCOMPARE(x->minimum(), -1000);
    QCOMPARE(x->maximum(), 3000);
    // The spin box runs from -1000 to 3000, so 5000 is clamped before it reaches the object: x
    // becomes 3000.
    x->setValue(5000);
    QCOMPARE(label_->objects[0].x, 3000);
    // The radio buttons of RadioGroup1 map to data_kind by their suffix; _2 stores 2.
    find<QRadioButton>(dialog_.get(), "RadioGroup1_2")->click();
    QCOMPARE(label_->objects[0].data_kind, 2);
    // A name longer than its 20 bytes is cut.
    name->selectAll();
    // 25 characters are typed, but only the field's 20 bytes are kept.
    QTest::keyClicks(name, QString(25, QLatin1Char('n')));
    QCOMPARE(name_of(label_->objects[0]).size(), 20u);

    // Fixed length of the note: its length box; blank removal with bits.
    click_row(7);
    // Object 7 has length_rule 1 and length 6, so the length box shows 6 and can be edited.
    auto* length = find<QLineEdit>(dialog_.get(), "Edit6");
    QVERIFY(length->isVisible() && length->isEnabled());
    QCOMPARE(length->text(), QStringLiteral("6"));
    find<QRadioButton>(dialog_.get(), "RadioButton3")->click();
    // Choosing RadioButton3 stores rule 2 and resets the length to 0, so the blank-removal bits
    // start clear.
    QCOMPARE(label_->objects[7].length_rule, 2);
    QCOMPARE(label_->objects[7].length, 0);
    find<QCheckBox>(dialog_.get(), "CheckBox2")->click();
    // CheckBox2 sets the kRemoveTrailingBlanks bit in the length field.
    QCOMPARE(label_->objects[7].length, kRemoveTrailingBlanks);

    // The Windows text's template holds a line break: the line gap shows.
    click_row(2);
    QVERIFY(find<QLineEdit>(dialog_.get(), "TpEdit")->isVisible());
    // The line-gap spin box only shows when the template holds a line break; the sample template
    // is "##\n##". Its editor is named Edit21.
    auto* gap = find<QSpinBox>(dialog_.get(), "UpDown5");
    QVERIFY(gap->isVisible());
    QCOMPARE(gap->findChild<QLineEdit*>()->objectName(), QStringLiteral("Edit21"));
    // -500 is below the gap box's range, so the stored line spacing is clamped to -100.
    gap->setValue(-500);
    QCOMPARE(label_->objects[2].line_spacing, -100);

    // A line: the name is read-only and the data fixed.
    click_row(3);
    // Object 3 is a line: it has no name or data to edit, so those controls are locked, while
    // UpDown3 sets where the line ends.
    QVERIFY(name->isReadOnly());
    QVERIFY(!find<QGroupBox>(dialog_.get(), "RadioGroup1")->isEnabled());
    QVERIFY(!data->isEnabled());
    QVERIFY(!find<QGroupBox>(dialog_.get(), "Panel1")->isVisible());
    QVERIFY(find<QSpinBox>(dialog_.get(), "UpDown3")->isVisible());
    // 1500 is clamped to the box's maximum, so x_end becomes 1000.
    find<QSpinBox>(dialog_.get(), "UpDown3")->setValue(1500);
    QCOMPARE(label_->objects[3].x_end, 1000);

    // A picture: scale 1.5 is stored as 150.
    click_row(4);
    QVERIFY(find<QSpinBox>(dialog_.get(), "UpDown3")->isVisible());
    // For a picture, CheckBox4 sets bold to 1 and hides UpDown3.
    find<QCheckBox>(dialog_.get(), "CheckBox4")->click();
    QCOMPARE(label_->objects[4].bold, 1);
    QVERIFY(!find<QSpinBox>(dialog_.get(), "UpDown3")->isVisible());
    auto* factor = find<QLineEdit>(dialog_.get(), "Edit7");
    factor->selectAll();
    QTest::keyClicks(factor, "1.5");
    // keyClicks alone does not finish the edit; the scale is parsed and stored when
    // editingFinished arrives.
    emit factor->editingFinished();
    // The scale is stored times 100, so 1.5 becomes 150, and the box is rewritten with two
    // decimals.
    QCOMPARE(label_->objects[4].readable_position, 150);
    QCOMPARE(factor->text(), QStringLiteral("1.50"));
  }

  // On tab 1 the first double click picks the target and the second picks the source; the link
  // button stays off until both are chosen.
  void linksWholeAndPartByDoubleClicksAndSelections() {
    open();
    go_to_tab(1);
    auto* prompt = find<QLabel>(dialog_.get(), "Label30");
    QVERIFY(prompt->text().startsWith(QStringLiteral("Double-click the target")));
    auto* link = find<QPushButton>(dialog_.get(), "BitBtn2");
    QVERIFY(!link->isEnabled());

    // Whole: the note takes the first object's data.
    double_click_row(7);
    // "v" marks the chosen target and "+" marks the chosen source in column 0; both marks clear
    // once the link is made.
    QCOMPARE(cell(7, 0), QStringLiteral("v"));
    double_click_row(0);
    QCOMPARE(cell(0, 0), QStringLiteral("+"));
    QVERIFY(link->isEnabled());
    // A whole link copies the source's data at once: object 7 takes "ABCDEFGH" and is then listed
    // as "8 single".
    link->click();
    QCOMPARE(label_->objects[7].link, 0);
    QCOMPARE(value_of(label_->objects[7]), std::string("ABCDEFGH"));
    QCOMPARE(cell(7, 1), QStringLiteral("8 single"));
    QCOMPARE(cell(7, 0), QString());

    // Partial: two characters of the barcode into the Windows text.
    double_click_row(2);
    double_click_row(1);
    find<QRadioButton>(dialog_.get(), "RadioGroup2_1")->click();
    auto* target = find<QLineEdit>(dialog_.get(), "Edit8");
    auto* source = find<QLineEdit>(dialog_.get(), "Edit9");
    // Target "XYZW" with selection (1,2) is "YZ". The first source selection (0,3) is "123", which
    // is three characters against two, so the button is off; (2,2) is "34", and the lengths match.
    target->setSelection(1, 2);
    source->setSelection(0, 3);
    QVERIFY2(!link->isEnabled(), "selections of different lengths");
    source->setSelection(2, 2);
    QVERIFY(link->isEnabled());
    link->click();
    QVERIFY(warnings_.texts.isEmpty());
    // The link stores the source index 1, the target position 1, and the source start 2 and length
    // 2, and writes the value as X + 34 + W = "X34W".
    QCOMPARE(label_->objects[2].link, 1);
    QCOMPARE(label_->objects[2].link_position, 1);
    QCOMPARE(label_->objects[2].link_start, 2);
    QCOMPARE(label_->objects[2].link_length, 2);
    QCOMPARE(value_of(label_->objects[2]), std::string("X34W"));

    // The existing link shows again and can be removed.
    double_click_row(2);
    // Double-clicking an already linked target shows its link and selects the linked part of the
    // target again.
    QVERIFY(prompt->text().startsWith(QStringLiteral("Already linked")));
    auto* unlink = find<QPushButton>(dialog_.get(), "BitBtn3");
    QVERIFY(unlink->isEnabled());
    QCOMPARE(target->selectedText(), QStringLiteral("34"));
    unlink->click();
    // Unlinking clears only the link; the data already copied stays "X34W".
    QCOMPARE(label_->objects[2].link, kNoLink);
    QCOMPARE(value_of(label_->objects[2]), std::string("X34W"));
  }

  void differingLengthsAreRefusedWithTheirMessage() {
    open();
    go_to_tab(1);
    double_click_row(2);
    double_click_row(1);
    // Drives the link editor directly, skipping the disabled button, to show that link() itself
    // refuses a target selection of length 1 against a source selection of length 2.
    SingleLinkEditor& single = dialog_->form().single_link();
    single.set_partial(true);
    single.set_target_selection({0, 1});
    single.set_source_selection({0, 2});
    // The button is off; the rule holds for any other way in.
    QCOMPARE(single.link(), SingleLinkEditor::LinkResult::kLengthsDiffer);
    // A refused link leaves the target's value untouched.
    QCOMPARE(value_of(label_->objects[2]), std::string("XYZW"));
  }

  // On tab 2 the first double click picks the target and shows its item list; each later double
  // click picks a source, and BitBtn5 appends that source's selection as one item.
  void multiLinkOfTwoItems() {
    open();
    go_to_tab(2);
    auto* items = find<QListWidget>(dialog_.get(), "ListBox1");
    // The item list stays hidden until a target has been chosen.
    QVERIFY(!items->isVisible());
    double_click_row(7);
    QVERIFY(items->isVisible());
    double_click_row(1);
    auto* source = find<QLineEdit>(dialog_.get(), "Edit12");
    QCOMPARE(source->text(), QStringLiteral("12345"));
    auto* chain = find<QPushButton>(dialog_.get(), "BitBtn5");
    QVERIFY(!chain->isEnabled());
    // The BitBtn5 button enables only once a source selection exists; (1,3) of "12345" is "234".
    source->setSelection(1, 3);
    QVERIFY(chain->isEnabled());
    chain->click();
    double_click_row(2);
    source->setSelection(0, 2);
    chain->click();
    QCOMPARE(items->count(), 2);
    // Items are listed by their 1-based source number and that source's value: object 2 is "3
    // XYZW".
    QCOMPARE(items->item(1)->text(), QStringLiteral("3  XYZW"));
    auto* combined = find<QLineEdit>(dialog_.get(), "Edit11");
    // The combined preview is the items joined in order: "234" + "XY" = "234XY".
    QCOMPARE(combined->text(), QStringLiteral("234XY"));
    // Clicking an item highlights its part in the combined text and reselects it in the source
    // box.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(1)).center());
    QCOMPARE(combined->selectedText(), QStringLiteral("XY"));
    QCOMPARE(source->selectedText(), QStringLiteral("XY"));
    // Adding items does not yet change the target; only BitBtn8 writes the multi link and its
    // items to the caller's array.
    QCOMPARE(label_->objects[7].link, kNoLink);
    find<QPushButton>(dialog_.get(), "BitBtn8")->click();
    QCOMPARE(label_->objects[7].link, kMultiLink);
    QCOMPARE(label_->objects[7].item_count, 2);
    QCOMPARE(label_->objects[7].items[0].source, 1);
    QCOMPARE(label_->objects[7].items[0].start, 1);
    QCOMPARE(label_->objects[7].items[0].count, 3);
    QCOMPARE(label_->objects[7].items[1].source, 2);
    QCOMPARE(value_of(label_->objects[7]), std::string("234XY"));
    QCOMPARE(cell(7, 1), QStringLiteral("8 multi"));
    // Saving the link closes the item list again.
    QVERIFY(!items->isVisible());
  }

  void aFourteenthItemIsRefused() {
    open();
    go_to_tab(2);
    double_click_row(7);
    double_click_row(0);
    auto* source = find<QLineEdit>(dialog_.get(), "Edit12");
    auto* chain = find<QPushButton>(dialog_.get(), "BitBtn5");
    // Fourteen one-character items are attempted; the list stops at 13 and warns once, naming the
    // limit.
    for (int i = 0; i < 14; ++i) {
      source->setSelection(0, 1);
      chain->click();
    }
    QCOMPARE(find<QListWidget>(dialog_.get(), "ListBox1")->count(), 13);
    QCOMPARE(warnings_.texts.size(), 1);
    QVERIFY(warnings_.texts[0].contains(QStringLiteral("13")));
  }

  // BitBtn12 moves the selected object to the end, and every link index is renumbered to follow
  // the move.
  void movingAnObjectToLastKeepsItsLinks() {
    open();
    go_to_tab(3);
    click_row(1);
    auto* last = find<QPushButton>(dialog_.get(), "BitBtn12");
    auto* first = find<QPushButton>(dialog_.get(), "BitBtn11");
    QVERIFY(last->isEnabled() && first->isEnabled());
    last->click();
    // Moving the barcode from index 1 to 7 shifts objects 2 to 7 down by one. The copy, now at 4,
    // points to 7, and the combined object, now at 5, keeps source 0 and has source 1 renumbered
    // to 7.
    QCOMPARE(name_of(label_->objects[7]), std::string("條碼"));
    QCOMPARE(label_->objects[4].link, 7);  // the copy still links to the barcode
    QCOMPARE(label_->objects[5].items[0].source, 0);
    QCOMPARE(label_->objects[5].items[1].source, 7);
    // The selection follows the moved object to the last row, where the move-to-last button and
    // BitBtn10 are off.
    QCOMPARE(list()->currentRow(), 7);
    QVERIFY(!last->isEnabled());
    QVERIFY(!find<QPushButton>(dialog_.get(), "BitBtn10")->isEnabled());
    QCOMPARE(cell(7, 3), QStringLiteral("12345"));
    QCOMPARE(cell(4, 1), QStringLiteral("5 single"));
  }

  // The dialog is built here without open() so the sample can be damaged first: link 150 and item
  // source 60 both point past the eight objects.
  void aBrokenLinkIsShownAndNeverFollowed() {
    label_ = std::make_unique<Label>();
    uitest::fill_field_editor_sample(*label_);
    label_->objects[5].link = 150;
    label_->objects[6].items[1].source = 60;
    FieldEditorDialog dialog(QStringLiteral("broken"), label_->objects, label_->count, 0);
    dialog.show();
    auto* grid = find<QTableWidget>(&dialog, "StringGrid1");
    // Column 0 marks each object with an out-of-range link with "!" and gives it a tooltip.
    QCOMPARE(grid->item(5, 0)->text(), QStringLiteral("!"));
    QCOMPARE(grid->item(6, 0)->text(), QStringLiteral("!"));
    QVERIFY(!grid->item(5, 0)->toolTip().isEmpty());
    find<QTabWidget>(&dialog, "PageControl1")->setCurrentIndex(2);
    // The signal is emitted directly, so the test needs neither exposure nor geometry.
    emit grid->cellDoubleClicked(6, 2);
    // A bad item source is still listed, numbered 1-based from the stored index: 60 shows as 61.
    QVERIFY(find<QListWidget>(&dialog, "ListBox1")->item(1)->text().startsWith(QStringLiteral("61  ")));
    find<QTabWidget>(&dialog, "PageControl1")->setCurrentIndex(1);
    emit grid->cellDoubleClicked(5, 2);
    // The link tab explains the broken link with string 495 of the lblkit table; it offers no new
    // link but allows removing the old one.
    QVERIFY(find<QLabel>(&dialog, "Label30")->text().contains(StringTable::load("lblkit").text(495)));
    QVERIFY(!find<QPushButton>(&dialog, "BitBtn2")->isEnabled());
    QVERIFY(find<QPushButton>(&dialog, "BitBtn3")->isEnabled());
    // Showing the broken link does not change it.
    QCOMPARE(label_->objects[5].link, 150);
  }

  // With count 0 the grid is empty, the edit tab is disabled, and every other tab can still be
  // visited.
  void anEmptyLabelOpensAndCloses() {
    Label empty;
    FieldEditorDialog dialog(QStringLiteral("empty"), empty.objects, 0, 400);
    dialog.show();
    QCOMPARE(find<QTableWidget>(&dialog, "StringGrid1")->rowCount(), 0);
    QVERIFY(!find<QWidget>(&dialog, "TabSheet1")->isEnabled());
    for (int tab = 1; tab < 4; ++tab) find<QTabWidget>(&dialog, "PageControl1")->setCurrentIndex(tab);
    QVERIFY(!find<QPushButton>(&dialog, "BitBtn12")->isEnabled());
    find<QPushButton>(&dialog, "BitBtn1")->click();
    // OK still accepts when there is nothing to edit.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // Tooltips are empty until the HintToggle is clicked. Then a typed name must still be in the
  // caller's array after OK closes the dialog.
  void hintsAndOkClose() {
    open(800);
    auto* hints = find<HintToggle>(dialog_.get(), "StaticText3");
    auto* link = find<QPushButton>(dialog_.get(), "BitBtn2");
    QVERIFY(link->toolTip().isEmpty());
    QTest::mouseClick(hints, Qt::LeftButton);
    QVERIFY(!link->toolTip().isEmpty());
    click_row(0);
    auto* name = find<QLineEdit>(dialog_.get(), "Edit1");
    name->selectAll();
    QTest::keyClicks(name, "Kept");
    find<QPushButton>(dialog_.get(), "BitBtn1")->click();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(name_of(label_->objects[0]), std::string("Kept"));
  }

  // Every text the dialog uses must exist in all three languages, numbered as a base number plus
  // an offset of 0, 400 or 800.
  void everyTextIsInEachLanguage() {
    const StringTable all = StringTable::load("lblkit");
    const int numbers[] = {339, 352, 361, 369, 375, 392, 400, 401, 407, 411, 412, 413, 414,
                           415, 443, 444, 458, 461, 462, 468, 472, 495, 496, 497, 203, 206};
    for (int offset : {0, 400, 800})
      for (int n : numbers) QVERIFY2(all.all().contains(n + offset), qPrintable(QString::number(n + offset)));
  }

  // Loads the built library and calls setedit as an outside caller would, on a plain objects array
  // and count.
  void seteditThroughTheLibrary() {
    QLibrary library(QString::fromUtf8(SUITE_DIR) + QStringLiteral("/liblblkit.so"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Setedit = void (*)(const char*, const char*, void*, int, int);
    // The function pointer type has to match the exported signature; resolve returns null when the
    // symbol is absent.
    auto setedit = reinterpret_cast<Setedit>(library.resolve("setedit"));
    QVERIFY(setedit);
    auto label = std::make_unique<Label>();
    uitest::fill_field_editor_sample(*label);
    // setedit runs the dialog modally and does not return until it closes, so the typing is queued
    // on a timer that fires inside that modal loop.
    QTimer::singleShot(200, [] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // If no modal dialog is up when the timer fires, the lambda does nothing.
      if (!dialog) return;
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
      name->selectAll();
      QTest::keyClicks(name, "Caller");
      dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    setedit(".", "Fields", label->objects, label->count, 400);
    // The name typed in the library's own dialog appears in the caller's array after setedit
    // returns.
    QCOMPARE(name_of(label->objects[0]), std::string("Caller"));
  }
};

QTEST_MAIN(FieldEditorDialogTest)
#include "field_editor_dialog_test.moc"
