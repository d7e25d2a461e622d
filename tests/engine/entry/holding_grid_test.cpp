/*
 * Tests HoldingGrid, the in-memory table of held records. Each record is a row of cells with a
 * mark flag, filled by append or load. The grid is searched with find, reordered by sort and
 * move_rows, narrowed to its marked rows and restored, and written as ";"-terminated CRLF lines by
 * file_bytes and save. The column count is fixed at construction: extra cells are dropped and
 * separators in cells become spaces. load returns a message number, 0 on success, and a refused
 * file leaves the grid as it was.
 */
#include "entry/holding_grid.h"

#include <gtest/gtest.h>

#include "entry/entry_string_ids.h"
#include "tests/engine/test_support.h"

namespace lbl::entry {
namespace {

// Two input fields and the print quantity.
HoldingGrid grid_of(const std::vector<std::vector<std::string>>& rows) {
  // Three columns: two input fields and the print quantity.
  HoldingGrid grid(3);
  for (const auto& cells : rows) grid.append(cells);
  return grid;
}

// Collects one column top to bottom, so the tests can check the row order after sort, move and
// narrowing.
std::vector<std::string> column(const HoldingGrid& grid, int c) {
  std::vector<std::string> texts;
  for (const HoldingRow& row : grid.rows()) texts.push_back(row.cells[static_cast<std::size_t>(c)]);
  return texts;
}

// find matches the whole text and returns the first equal row, so "12" skips "123" and gives row
// 1. Case matters, and an out-of-range column gives nullopt.
TEST(HoldingGrid, FindComparesWholeTexts) {
  HoldingGrid grid = grid_of({{"123", "a", "1"}, {"12", "b", "1"}, {"12", "c", "1"}});
  EXPECT_EQ(grid.find(0, "12"), 1) << "12 does not match 123; the first equal row";
  EXPECT_EQ(grid.find(1, "B"), std::nullopt) << "case counts";
  EXPECT_EQ(grid.find(1, "c"), 2);
  EXPECT_EQ(grid.find(5, "c"), std::nullopt);
}

TEST(HoldingGrid, SortByAColumnThenTheFollowingOnes) {
  // Sorting on column 1 puts "a" and "c" first. Ties are broken by column 0 before column 2, so
  // "a" comes before "c" although their quantities 9 and 3 would order them the other way. The
  // marked "z" row ends at index 3.
  HoldingGrid grid = grid_of({{"z", "2", "1"}, {"a", "1", "9"}, {"b", "2", "1"}, {"c", "1", "3"}});
  grid.toggle_mark(0);
  int last_done = -1, total = 0;
  // The progress callback's last call reports done equal to all, which is 8 for these four rows.
  grid.sort(1, [&](int done, int all) { last_done = done, total = all; });
  EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"a", "c", "b", "z"}))
      << "equal keys ordered by the other columns in their order";
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"1", "1", "2", "2"}));
  EXPECT_TRUE(grid.row(3).marked) << "marks go with their rows";
  EXPECT_EQ(total, 8);
  EXPECT_EQ(last_done, 8);
}

TEST(HoldingGrid, SortIgnoresCaseAndComparesColumnByColumn) {
  // Texts compare without case and character by character, not as numbers: "1" < "10" < "2" < "A"
  // < "b". Column 0 alone decides here, so the "y" row stays first.
  HoldingGrid grid = grid_of({{"b", "x", "1"}, {"10", "x", "1"}, {"A", "x", "1"}, {"2", "x", "1"}, {"1", "y", "1"}});
  grid.sort(0);
  EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"1", "10", "2", "A", "b"}))
      << "a column ends before any longer text that it begins";
}

// Of two equal rows, the marked one sorts after the unmarked one.
TEST(HoldingGrid, SortWithEqualRowsKeepsTheMarkedLast) {
  HoldingGrid grid = grid_of({{"a", "a", "1"}, {"a", "a", "1"}});
  grid.toggle_mark(0);
  grid.sort(0);
  EXPECT_FALSE(grid.row(0).marked);
  EXPECT_TRUE(grid.row(1).marked);
}

// remove_rows takes an inclusive range: (0, 1) removes "1" and "2". A range beyond both ends
// removes every row.
TEST(HoldingGrid, DeletingTheOnlyRecordLeavesNone) {
  HoldingGrid grid = grid_of({{"a", "b", "1"}});
  grid.remove_rows(0, 0);
  EXPECT_EQ(grid.record_count(), 0);
  HoldingGrid three = grid_of({{"1", "", ""}, {"2", "", ""}, {"3", "", ""}});
  three.remove_rows(0, 1);
  EXPECT_EQ(column(three, 0), (std::vector<std::string>{"3"}));
  three.remove_rows(-4, 10);
  EXPECT_EQ(three.record_count(), 0);
}

// mark_rows(1, 2) marks rows 1 and 2; toggling then clears 2 and sets 3, giving {1, 3}. After
// narrowing, keep_marked refuses again and the buttons offer restore instead. restore_rows brings
// back all four in their old order.
TEST(HoldingGrid, MarksNarrowingAndRestoring) {
  HoldingGrid grid = grid_of({{"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}});
  EXPECT_FALSE(grid.keep_marked()) << "nothing marked";
  grid.mark_rows(1, 2);
  grid.toggle_mark(2);
  grid.toggle_mark(3);
  EXPECT_EQ(grid.marked_rows(), (std::vector<int>{1, 3}));
  ASSERT_TRUE(grid.keep_marked());
  EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"2", "4"}));
  EXPECT_FALSE(grid.keep_marked()) << "already narrowed";
  EXPECT_TRUE(grid.buttons(0).restore);
  EXPECT_FALSE(grid.buttons(0).keep_marked);
  ASSERT_TRUE(grid.restore_rows());
  EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
  grid.clear_marks();
  EXPECT_FALSE(grid.any_marked());
}

TEST(HoldingGrid, MovingABlockOfRows) {
  struct Row {
    const char* what;
    int first, last;
    RowMove move;
    const char* order;
    int new_first;
  };
  // move_rows returns the block's new first index; moving up at the top or down at the bottom
  // leaves the order and the index unchanged.
  const Row rows[] = {
      {"up", 2, 3, RowMove::kUp, "13425", 1},          {"up at the top stays", 0, 1, RowMove::kUp, "12345", 0},
      {"down", 1, 2, RowMove::kDown, "14235", 2},      {"down at the bottom stays", 3, 4, RowMove::kDown, "12345", 3},
      {"to the top", 3, 4, RowMove::kTop, "45123", 0}, {"to the bottom", 0, 1, RowMove::kBottom, "34512", 3},
  };
  for (const Row& row : rows) {
    HoldingGrid grid = grid_of({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
    EXPECT_EQ(grid.move_rows(row.first, row.last, row.move), row.new_first) << row.what;
    std::string order;
    for (const std::string& text : column(grid, 0)) order += text;
    EXPECT_EQ(order, row.order) << row.what;
  }
}

TEST(HoldingGrid, ButtonAvailability) {
  struct Row {
    const char* what;
    int records, current;
    HoldingButtons expected;
  };
  // The seven flags depend on the current row's position: with no record all are off, and the
  // first and last rows each lack a different pair of flags that the middle row has.
  const Row rows[] = {
      {"no record", 0, -1, HoldingButtons{}},
      {"one record", 1, 0, HoldingButtons{true, false, false, false, false, true, false}},
      {"first of three", 3, 0, HoldingButtons{true, false, false, true, true, true, false}},
      {"middle of three", 3, 1, HoldingButtons{true, true, true, true, true, true, false}},
      {"last of three", 3, 2, HoldingButtons{true, true, true, false, false, true, false}},
      {"second of two", 2, 1, HoldingButtons{true, true, true, false, false, true, false}},
  };
  for (const Row& row : rows) {
    HoldingGrid grid(1);
    for (int i = 0; i < row.records; ++i) grid.append({"x"});
    EXPECT_EQ(grid.buttons(row.current), row.expected) << row.what;
  }
}

TEST(HoldingGrid, CellsNeverHoldSeparators) {
  // The fourth cell goes beyond three columns and is dropped. Separators become spaces both here
  // and through set_cell.
  HoldingGrid grid = grid_of({{"a;b", "c\r\nd", "1", "extra"}});
  EXPECT_EQ(grid.row(0).cells, (std::vector<std::string>{"a b", "c  d", "1"}));
  grid.set_cell(0, 1, "x;y");
  EXPECT_EQ(grid.row(0).cells[1], "x y");
  EXPECT_EQ(grid.file_bytes(), "a b;x y;1;\r\n");
}

TEST(HoldingGrid, SaveAndReloadByteForByte) {
  test::TempDir dir;
  HoldingGrid grid = grid_of({{"\xA4\xA4\xA4\xE5", "01", "3"}, {"", "B b", "1"}});
  grid.toggle_mark(0);
  test::write_bytes(dir / "rec.txt", "old contents");
  ASSERT_TRUE(grid.save(dir / "rec.txt"));
  // Each row is written as its cells, each followed by ";", then CRLF, with the bytes kept as they
  // were; the marks are not written.
  EXPECT_EQ(test::read_bytes(dir / "rec.txt"), std::string("\xA4\xA4\xA4\xE5;01;3;\r\n;B b;1;\r\n"));
  // After the save the directory holds only rec.txt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no file left beside it";

  HoldingGrid loaded(3);
  ASSERT_EQ(loaded.load(dir / "rec.txt"), 0);
  EXPECT_EQ(loaded.record_count(), 2);
  EXPECT_FALSE(loaded.any_marked()) << "loading clears the marks";
  ASSERT_TRUE(loaded.save(dir / "again.txt"));
  // Saving the loaded grid gives identical bytes, so loading and saving keep every byte.
  EXPECT_EQ(test::read_bytes(dir / "again.txt"), test::read_bytes(dir / "rec.txt"));
}

TEST(HoldingGrid, SaveSkipsAnEmptyGrid) {
  EXPECT_EQ(HoldingGrid(3).file_bytes(), "");
  // A grid whose only record has an empty quantity writes nothing; with two such records both are
  // written.
  EXPECT_EQ(grid_of({{"a", "b", ""}}).file_bytes(), "") << "a single record without a quantity";
  EXPECT_EQ(grid_of({{"a", "b", ""}, {"c", "d", ""}}).file_bytes(), "a;b;;\r\nc;d;;\r\n");
}

TEST(HoldingGrid, RecordFilesThatAreRefused) {
  test::TempDir dir;
  struct Row {
    const char* what;
    std::string bytes;
    int message;
  };
  // A lone LF and a missing line end on the last line are both accepted. Every line needs exactly
  // one ";" per column with nothing after the last. An empty line inside is refused. A 256-byte
  // value is too long for a cell.
  const Row rows[] = {
      {"fits", "a;b;1;\nc;d;2;", 0},
      {"empty", "", kMsgEmptyRecordFile},
      {"one ; too many in the first line", "a;b;1;;\r\n", kMsgRecordFileMismatch},
      {"one ; too few in a later line", "a;b;1;\r\nc;2;\r\n", kMsgRecordFileMismatch},
      {"text after the last ;", "a;b;1;x\r\n", kMsgRecordFileMismatch},
      {"an empty line within", "a;b;1;\r\n\r\nc;d;1;\r\n", kMsgRecordFileMismatch},
      {"not Big5", "\xFF;b;1;\r\n", kMsgFileNotBig5},
      {"a value longer than a cell", std::string(256, 'x') + ";b;1;\r\n", kMsgValueOverlong},
  };
  for (const Row& row : rows) {
    test::write_bytes(dir / "r.txt", row.bytes);
    HoldingGrid grid = grid_of({{"keep", "me", "1"}});
    EXPECT_EQ(grid.load(dir / "r.txt"), row.message) << row.what;
    // Only a refused file must leave the earlier row in place.
    if (row.message != 0) {
      EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"keep"})) << row.what;
    }
  }
  HoldingGrid grid(3);
  EXPECT_EQ(grid.load(dir / "missing.txt"), kMsgFileCannotOpen);
}

}  // namespace
}  // namespace lbl::entry
