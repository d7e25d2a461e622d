// The record grid's operations, button states and record files, without a window.

#include "records/record_grid.h"

#include <gtest/gtest.h>

#include "job/job_runner.h"
#include "tests/engine/languages/tspl/tspl_fixture.h"
#include "values/field_values.h"
#include "values/print_mode.h"

namespace lbl {
namespace {

using test::add;

// A label with two input fields "name" and "code" (and a serial number when
// asked), the grid over it.
struct GridFixture {
  // This is the label from the TSPL fixture; the two objects added below start with the values "n"
  // and "c".
  std::unique_ptr<Label> label = test::tspl_label();
  // The grid is built after the objects exist; the serial test below rebuilds it after adding an
  // object.
  std::unique_ptr<RecordGrid> grid;

  explicit GridFixture(int print_mode = 0, char delimiter = ';') {
    LabelObject& name = add(*label, 0, 0, 0, "n");
    set_field(name.field_name, "name");
    LabelObject& code = add(*label, 0, 0, 40, "c");
    set_field(code.field_name, "code");
    grid = std::make_unique<RecordGrid>(*label, print_mode, delimiter);
  }
  // Cells 0 and 1 are the two fields and cell 2 is the print quantity. No refusal is expected,
  // since neither field has a length rule here.
  void add_row(const std::string& name, const std::string& code, const std::string& quantity = "1") {
    grid->set_edit_value(0, name);
    grid->set_edit_value(1, code);
    grid->set_edit_value(2, quantity);
    ASSERT_FALSE(grid->add().has_value());
  }
  std::vector<std::string> column(int cell) const {
    std::vector<std::string> out;
    for (const GridRow& row : grid->rows()) out.push_back(row.cells[static_cast<std::size_t>(cell)]);
    return out;
  }
};

TEST(RecordGrid, EditAreaStartsWithTheObjectValuesAndQuantityOne) {
  // There are four cells: the two fields, the print quantity and, because of this print mode, a
  // same-number quantity.
  GridFixture f(kPrinterCounts);
  EXPECT_EQ(f.grid->cell_count(), 4);
  EXPECT_EQ(f.grid->edit_value(0), "n");
  EXPECT_EQ(f.grid->edit_value(1), "c");
  EXPECT_EQ(f.grid->edit_value(2), "1") << "print quantity";
  EXPECT_EQ(f.grid->edit_value(3), "1") << "same-number quantity";
  EXPECT_EQ(f.grid->edit_field_name(1), "code");
  EXPECT_TRUE(f.grid->empty());
  EXPECT_EQ(f.grid->current_row(), -1);

  GridFixture plain(kNoSerials);
  EXPECT_EQ(plain.grid->cell_count(), 3) << "no same-number quantity without serial numbers";
}

TEST(RecordGrid, AddToAnEmptyListFillsRowOneThenAppends) {
  GridFixture f;
  f.add_row("a", "1");
  ASSERT_EQ(f.grid->row_count(), 1);
  // The row just added becomes the current row.
  EXPECT_EQ(f.grid->current_row(), 0);
  EXPECT_EQ(f.grid->row(0).cells, (std::vector<std::string>{"a", "1", "1"}));
  f.add_row("b", "2", "3");
  ASSERT_EQ(f.grid->row_count(), 2);
  EXPECT_EQ(f.grid->current_row(), 1);
  EXPECT_EQ(f.grid->row(1).cells, (std::vector<std::string>{"b", "2", "3"}));
}

TEST(RecordGrid, FixedLengthRefusesAValueOfAnotherLength) {
  GridFixture f;
  // objects[1] is the "code" object. Length rule 1 with length 5 requires exactly five characters,
  // so "ABC" is refused and "ABCDE" is accepted.
  LabelObject& code = f.label->objects[1];
  code.length_rule = 1;
  code.length = 5;
  f.grid->set_edit_value(1, "ABC");
  std::optional<FixedLengthRefusal> refusal = f.grid->add();
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->field_name, "code");
  EXPECT_EQ(refusal->length, 5);
  EXPECT_TRUE(f.grid->empty()) << "nothing is added";

  f.grid->set_edit_value(1, "ABCDE");
  EXPECT_FALSE(f.grid->add().has_value());
  EXPECT_EQ(f.grid->row_count(), 1);
}

TEST(RecordGrid, ModifyReplacesTheCurrentRowAndKeepsItsMark) {
  GridFixture f;
  f.add_row("a", "1");
  f.add_row("b", "2");
  f.grid->select_row(0);
  f.grid->toggle_mark(0);
  f.grid->set_edit_value(0, "A");
  // Modify writes the edit area over the current row, and the mark set on that row survives.
  EXPECT_TRUE(f.grid->modify());
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"A", "b"}));
  EXPECT_TRUE(f.grid->row(0).marked);
}

TEST(RecordGrid, DeletingTheOnlyRowEmptiesTheListAndDisablesItsButtons) {
  GridFixture f;
  f.add_row("a", "1");
  // With one row, multi print is enabled; after the delete it must not be.
  EXPECT_TRUE(f.grid->button_states().multi_print);
  EXPECT_TRUE(f.grid->remove());
  EXPECT_TRUE(f.grid->empty());
  EXPECT_EQ(f.grid->current_row(), -1);
  GridButtonStates s = f.grid->button_states();
  EXPECT_FALSE(s.multi_print);
  EXPECT_FALSE(s.modify);
  EXPECT_FALSE(s.remove);
  EXPECT_FALSE(s.find);
  EXPECT_FALSE(s.sort);
  EXPECT_FALSE(s.mark_all);
  EXPECT_FALSE(s.save);
  EXPECT_FALSE(s.list_marked);
  EXPECT_FALSE(s.unmark);
  EXPECT_TRUE(s.add);
  EXPECT_TRUE(s.single_print);
  EXPECT_FALSE(f.grid->remove()) << "nothing left to delete";
}

TEST(RecordGrid, DeleteMovesTheRowsBelowUpWithTheirMarks) {
  GridFixture f;
  for (const char* n : {"a", "b", "c", "d"}) f.add_row(n, "x");
  // The test marks c at index 2, then deletes b at index 1. c moves up to index 1 with its mark
  // and becomes the current row.
  f.grid->toggle_mark(2);
  f.grid->select_row(1);
  EXPECT_TRUE(f.grid->remove());
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_TRUE(f.grid->row(1).marked) << "c keeps its mark";
  EXPECT_EQ(f.grid->current_row(), 1);
  // Index 2 is now the last row, d.
  f.grid->select_row(2);
  f.grid->remove();
  EXPECT_EQ(f.grid->current_row(), 1) << "deleting the last row makes the new last row current";
}

TEST(RecordGrid, FindMatchesTheBeginningOfTheCell) {
  GridFixture f;
  // "312" contains "12" but does not start with it, so only row 1 matches.
  f.add_row("x", "312");
  f.add_row("y", "123");
  EXPECT_EQ(f.grid->find(1, "12"), std::optional<int>(1));
  EXPECT_EQ(f.grid->current_row(), 1);
  EXPECT_EQ(f.grid->edit_value(0), "y") << "the found row fills the edit area";
  EXPECT_EQ(f.grid->find(1, "4"), std::nullopt);
  EXPECT_EQ(f.grid->current_row(), 1) << "no match leaves the current row";
  // Row 0's quantity is "1", which is the first match in the quantity cell.
  EXPECT_EQ(f.grid->find(2, "1"), std::optional<int>(0)) << "the quantity column can be searched";
}

TEST(RecordGrid, SortIgnoresCaseAndKeepsMarksWithTheirRows) {
  GridFixture f;
  f.add_row("pear", "1");
  f.add_row("Apple", "2");
  f.add_row("banana", "3");
  // Pear is marked and must end up at index 2 after the sort. With three rows, the final progress
  // is 6 of 6.
  f.grid->toggle_mark(0);
  std::vector<std::pair<int, int>> progress;
  EXPECT_TRUE(f.grid->sort([&](int done, int total) { progress.emplace_back(done, total); }));
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"Apple", "banana", "pear"}));
  EXPECT_TRUE(f.grid->row(2).marked);
  EXPECT_FALSE(f.grid->row(0).marked);
  EXPECT_EQ(f.grid->current_row(), 0);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), std::make_pair(6, 6)) << "progress runs to twice the rows";
}

TEST(RecordGrid, ListMarkedShowsTheMarkedRowsAndUnmarkBringsAllBack) {
  GridFixture f;
  for (const char* n : {"a", "b", "c", "d"}) f.add_row(n, "x");
  // With no marks yet, the button is off and listing does nothing.
  EXPECT_FALSE(f.grid->button_states().list_marked);
  EXPECT_FALSE(f.grid->list_marked()) << "nothing marked";
  f.grid->toggle_mark(1);
  f.grid->toggle_mark(3);
  EXPECT_TRUE(f.grid->button_states().list_marked);
  EXPECT_TRUE(f.grid->list_marked());
  // The marked view holds only b and d, and rows cannot be added, changed or deleted in it.
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"b", "d"}));
  GridButtonStates s = f.grid->button_states();
  EXPECT_FALSE(s.add);
  EXPECT_FALSE(s.modify);
  EXPECT_FALSE(s.remove);
  EXPECT_TRUE(s.unmark);

  EXPECT_FALSE(f.grid->list_marked()) << "listing again keeps the full list aside";
  // In the marked view, indexes 0 and 1 are b and d, and both are unmarked here.
  f.grid->toggle_mark(0);
  f.grid->toggle_mark(1);
  EXPECT_TRUE(f.grid->button_states().unmark) << "the way back stays open with every mark toggled off";

  // Unmark brings back all four rows and clears every mark.
  EXPECT_TRUE(f.grid->unmark());
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(f.grid->any_marked());
  EXPECT_TRUE(f.grid->button_states().add);
}

TEST(RecordGrid, MarkAllAndUnmark) {
  GridFixture f;
  f.add_row("a", "1");
  f.add_row("b", "2");
  f.grid->mark_all();
  EXPECT_TRUE(f.grid->row(0).marked && f.grid->row(1).marked);
  // Unmark also works outside the marked view: it clears the marks and keeps the rows.
  EXPECT_TRUE(f.grid->unmark());
  EXPECT_FALSE(f.grid->any_marked());
  EXPECT_EQ(f.grid->row_count(), 2);
}

TEST(RecordGrid, SavedFileLoadsBackAsTheSameRows) {
  test::TempDir dir;
  GridFixture f(kPrinterCounts, '|');
  // Set before the adds, the same-number quantity 2 stays in the edit area and goes into every
  // row.
  f.grid->set_edit_value(3, "2");
  f.add_row("first", "AB");
  f.add_row("\xA4\x47\xB8\xB9", "22", "5");
  f.add_row("", "", "0");
  auto path = dir / "rows.non";
  ASSERT_TRUE(f.grid->save(path));
  // Each cell is followed by the delimiter and each row ends in CR LF, so first, AB, 1, 2 becomes
  // first|AB|1|2| followed by CR LF. Empty cells leave adjacent delimiters, and bytes above 0x7F
  // pass through unchanged.
  EXPECT_EQ(test::read_bytes(path), "first|AB|1|2|\r\n\xA4\x47\xB8\xB9|22|5|2|\r\n||0|2|\r\n");

  // A second grid with the same print mode and delimiter reads the file back.
  GridFixture g(kPrinterCounts, '|');
  ASSERT_TRUE(g.grid->load(path));
  ASSERT_EQ(g.grid->row_count(), 3);
  EXPECT_EQ(g.grid->row(1).cells, (std::vector<std::string>{"\xA4\x47\xB8\xB9", "22", "5", "2"}));
  EXPECT_EQ(g.grid->row(2).cells, (std::vector<std::string>{"", "", "0", "2"}));
  EXPECT_EQ(g.grid->current_row(), 0);
  EXPECT_EQ(g.grid->edit_value(0), "first") << "row 1 fills the edit area";

  // Saving again gives the same bytes: the rows round-trip.
  auto again = dir / "again.non";
  ASSERT_TRUE(g.grid->save(again));
  EXPECT_EQ(test::read_bytes(again), test::read_bytes(path));
}

TEST(RecordGrid, LoadFailureKeepsTheRows) {
  GridFixture f;
  f.add_row("a", "1");
  // The path cannot be opened, so the load fails before anything is replaced.
  EXPECT_FALSE(f.grid->load("/nonexistent/dir/aa.rec"));
  EXPECT_EQ(f.grid->row_count(), 1);
}

TEST(RecordGrid, SaveFailureLeavesAnExistingFileAsItWas) {
  test::TempDir dir;
  GridFixture f;
  f.add_row("a", "1");
  // The directory does not exist, so this save cannot succeed.
  EXPECT_FALSE(f.grid->save(dir / "missing" / "x.non"));
  auto path = dir / "x.non";
  test::write_bytes(path, "old\r\n");
  // The owner can now only read and enter the directory. No new file can be created in it,
  // although the existing file may still be writable.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool saved = f.grid->save(path);
  // Permissions are restored before any check so the temporary directory can be removed.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  // Either outcome is allowed here, but a failed save must leave the old content untouched.
  if (!saved) {
    EXPECT_EQ(test::read_bytes(path), "old\r\n");
  }
}

TEST(RecordGrid, LoadReadsFixedWidthLinesAndReportsProgressTo200) {
  GridFixture f;  // current values "n" and "c": a fixed-width line is 1 + 1 + 4 + LF long
  std::vector<int> done;
  // With no delimiter, each line is cut by width. "ab   3" gives "a", "b" and "   3", and "  12"
  // in the second line reads as quantity 12.
  f.grid->load_bytes("ab   3\nxy  12\n", [&](int d, int total) {
    // Progress is reported out of 200 here, and the last call reaches 200.
    EXPECT_EQ(total, 200);
    done.push_back(d);
  });
  ASSERT_EQ(f.grid->row_count(), 2);
  EXPECT_EQ(f.grid->row(0).cells, (std::vector<std::string>{"a", "b", "   3"}));
  EXPECT_EQ(f.grid->row_record(1).quantity, 12);
  EXPECT_EQ(done.back(), 200);
}

TEST(RecordGrid, LoadLeavesTheMarkedViewAndAnEmptyFileEmptiesTheList) {
  GridFixture f;
  f.add_row("a", "1");
  f.add_row("b", "2");
  f.grid->toggle_mark(0);
  // The load below happens while the marked view is showing and the unmarked row b is kept aside.
  f.grid->list_marked();
  // This is a delimited line giving x, y and quantity 1.
  f.grid->load_bytes("x;y;1;\n");
  EXPECT_FALSE(f.grid->showing_marked());
  f.grid->unmark();
  EXPECT_EQ(f.column(0), (std::vector<std::string>{"x"})) << "the rows kept aside are gone with the load";
  // Loading empty input clears the list.
  f.grid->load_bytes("");
  EXPECT_TRUE(f.grid->empty());
  EXPECT_EQ(f.grid->current_row(), -1);
}

TEST(RecordGrid, DefaultRecordPathFromTheLabelName) {
  GridFixture f;
  // A relative label name is joined to the header directory, while an absolute one stands alone;
  // in both cases .lei becomes .non.
  set_field(f.label->header.directory, "/suite");
  set_field(f.label->header.name, "labels/box.lei");
  EXPECT_EQ(f.grid->default_record_path(), std::filesystem::path("/suite/labels/box.non"));
  set_field(f.label->header.name, "/tmp/box.lei");
  EXPECT_EQ(f.grid->default_record_path(), std::filesystem::path("/tmp/box.non"));
}

TEST(RecordGrid, EditValuesGoIntoTheObjectsWhenTheEditAreaIsLeft) {
  GridFixture f;
  f.grid->set_edit_value(0, "typed");
  EXPECT_EQ(field_text(f.label->objects[0].value), "n") << "not before";
  // store_edit_values returns 0 here, and only now does the object hold the typed text.
  EXPECT_EQ(f.grid->store_edit_values(), 0);
  EXPECT_EQ(field_text(f.label->objects[0].value), "typed");
}

TEST(RecordGrid, AnInputValueIsCutToWhatItsObjectHolds) {
  GridFixture f;
  std::string two_byte_characters;
  // 70 two-byte characters make 140 bytes, which is more than the 120 bytes the object takes.
  for (int i = 0; i < 70; ++i) two_byte_characters += "\xA4\x40";  // 140 bytes
  f.grid->set_edit_value(0, two_byte_characters);
  EXPECT_EQ(f.grid->edit_value(0).size(), 120u) << "cut on a character boundary";
  // With a leading x, a cut at 120 would split the 60th character, so the cut falls at 119: the x
  // plus 59 characters.
  f.grid->set_edit_value(0, "x" + two_byte_characters);
  EXPECT_EQ(f.grid->edit_value(0).size(), 119u) << "a character is never split";
  EXPECT_EQ(f.grid->store_edit_values(), 0);
  EXPECT_EQ(field_text(f.label->objects[0].value), f.grid->edit_value(0));
}

// The grid's multi print through the send loop, as the job runner window runs it.
struct PrintFixture : GridFixture {
  // The fixture uses the TSPL printer configuration, and the job's output collects in a byte
  // buffer.
  KeyedRecordFile config = test::tspl_config();
  BufferSink out;

  // Multi print reads rows from the grid, while single print reads only the edit area's record.
  // The job runs start, run and finish, then the grid takes back the values the job left in the
  // label.
  void print(bool multi) {
    JobSettings settings;
    settings.multi = multi;
    settings.print_mode = grid->print_mode();
    settings.program_directory = std::filesystem::temp_directory_path();
    // A fixed clock keeps the output the same from run to run.
    settings.clock = fixed_clock(LocalTime{});
    std::unique_ptr<RecordSource> source;
    if (multi)
      source = std::make_unique<GridRecordSource>(*grid);
    else
      source = std::make_unique<ListRecordSource>(std::vector<Record>{grid->edit_record()});
    JobRunner runner(*label, config, std::move(source), out, nullptr, settings);
    runner.start();
    runner.run();
    runner.finish();
    grid->keep_printed_values(runner.label());
  }
  // The TEXT values sent, in order.
  std::vector<std::string> sent_values() const {
    // Each TEXT line ends in a quoted value, and the line's last character is its closing quote.
    // Searching back from the character before it therefore finds the opening quote.
    std::vector<std::string> values;
    for (std::size_t pos = 0; (pos = out.bytes.find("TEXT ", pos)) != std::string::npos; ++pos) {
      std::size_t end = out.bytes.find("\r\n", pos);
      std::string line = out.bytes.substr(pos, end - pos);
      std::size_t q = line.rfind('"', line.size() - 2);
      values.push_back(line.substr(q + 1, line.size() - q - 2));
    }
    return values;
  }
};

TEST(RecordGrid, MultiPrintOfMarkedRowsPrintsThemAndUnmarksAfterwards) {
  PrintFixture f;
  for (const char* n : {"r1", "r2", "r3", "r4", "r5"}) f.add_row(n, "x");
  f.grid->toggle_mark(1);
  f.grid->toggle_mark(3);
  // The current row is r5, but with marks set, prepare moves to the first row and only the marked
  // r2 and r4 are printed.
  f.grid->select_row(4);
  EXPECT_TRUE(f.grid->prepare_multi_print());
  EXPECT_EQ(f.grid->current_row(), 0);
  f.print(true);
  // Finishing drops the marks and leaves the marked view, with all five rows back.
  f.grid->finish_multi_print();
  EXPECT_EQ(f.sent_values(), (std::vector<std::string>{"r2", "x", "r4", "x"}));
  EXPECT_EQ(f.grid->row_count(), 5);
  EXPECT_FALSE(f.grid->any_marked());
  EXPECT_FALSE(f.grid->showing_marked());
}

TEST(RecordGrid, MultiPrintRunsFromTheCurrentRowToTheLast) {
  PrintFixture f;
  for (const char* n : {"r1", "r2", "r3"}) f.add_row(n, "x");
  f.grid->select_row(1);
  // With nothing marked, prepare returns false and the job starts at the current row, r2.
  EXPECT_FALSE(f.grid->prepare_multi_print());
  f.print(true);
  EXPECT_EQ(f.sent_values(), (std::vector<std::string>{"r2", "x", "r3", "x"}));
  EXPECT_EQ(f.grid->current_row(), 2) << "the grid follows the job down the list";
  EXPECT_EQ(f.grid->edit_value(0), "r3");
}

TEST(RecordGrid, SinglePrintShowsTheAdvancedSerialAfterwards) {
  PrintFixture f;
  // This adds a serial object starting at 0007 with step 1. The grid is rebuilt so that it gains
  // the serial cell and both quantities.
  LabelObject& number = add(*f.label, 0, 0, 80, "0007");
  number.serial_on = 1;
  number.serial_step = 1;
  set_field(number.serial_alphabet, "0123456789");
  set_field(number.field_name, "no");
  f.grid = std::make_unique<RecordGrid>(*f.label, kProgramCounts, ';');
  // Cell 2 is the serial number, so Q and C sit in cells 3 and 4.
  f.grid->set_edit_value(3, "2");  // Q
  f.grid->set_edit_value(4, "1");  // C
  f.print(false);
  // Two labels were sent, with 0007 and 0008, so the serial cell now shows the next number, 0009.
  f.grid->show_object_values();
  EXPECT_EQ(f.sent_values(), (std::vector<std::string>{"n", "c", "0007", "n", "c", "0008"}));
  EXPECT_EQ(f.grid->edit_value(2), "0009");
  EXPECT_EQ(f.grid->edit_value(3), "2") << "the quantities stay as typed";
}

TEST(RecordGrid, PrintModeIsRaisedForReversePages) {
  KeyedRecordFile config = test::tspl_config();
  auto label = test::tspl_label();
  LabelObject& number = add(*label, 0, 0, 0, "01");
  number.serial_on = 1;
  number.serial_step = 1;
  set_field(number.serial_alphabet, "(0-9)");
  // A serial number on a plain label gives the printer-counting mode, and a reverse page raises it
  // to program counting.
  EXPECT_EQ(grid_print_mode(*label, config), kPrinterCounts);
  label->header.reverse_page = 1;
  EXPECT_EQ(grid_print_mode(*label, config), kProgramCounts);
}

}  // namespace
}  // namespace lbl
