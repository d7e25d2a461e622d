/*
 * Tests how database records become print rows and which of them are printed. The settings decide
 * the cells: bound columns take the record's values in order, and the other columns keep their
 * fixed values. Rows are chosen by print mode, written as semicolon-separated lines, and checked
 * for cells that would shift fields. The record search compares field values by mode and length,
 * and rows are sorted by one column.
 */
#include "database/print_rows.h"

#include <gtest/gtest.h>

#include "database/record_search.h"

namespace lbl::database {
namespace {

// Columns 0 and 2 are bound; Name keeps the fixed value "fixed", and both quantities stay "1".
JobSettings bound_settings() {
  JobSettings settings;
  settings.columns = {{"code", "Code", "1", true},
                      {"Name", "Name", "fixed", false},
                      {"price", "Price", "", true},
                      {"PrnQty", "PrnQty", "1", false},
                      {"SkipQty", "SkipQty", "1", false}};
  return settings;
}

TEST(PrintRows, RowFromRecord) {
  const JobSettings settings = bound_settings();
  // Only bound columns are read from the database, in column order.
  EXPECT_EQ(bound_fields(settings), (std::vector<std::string>{"code", "price"}));
  // "A1" and "9.5" fill the bound columns 0 and 2, and the other cells keep their fixed values.
  EXPECT_EQ(make_print_row(settings, 3, {"A1", "9.5"}), (PrintRow{"A1", "fixed", "9.5", "1", "1"}));
  JobSettings quantity_bound = settings;
  quantity_bound.columns[3] = {"qty", "PrnQty", "1", true};
  // With PrnQty bound, the third record value "4" becomes the print quantity.
  EXPECT_EQ(make_print_row(quantity_bound, 3, {"A1", "9.5", "4"}), (PrintRow{"A1", "fixed", "9.5", "4", "1"}));
}

TEST(PrintRows, RecordFileLines) {
  // Every cell followed by ";", the line ended by CR LF, no mark column.
  const std::vector<PrintRow> rows = {{"A1", "fixed", "9.5", "1"}, {"B2", "", "10", "3"}};
  // The second argument lists the rows to write; each listed row is written with all of its cells.
  EXPECT_EQ(record_file_text(rows, {0, 1}), "A1;fixed;9.5;1;\r\nB2;;10;3;\r\n");
  EXPECT_EQ(record_file_text(rows, {}), "");
}

TEST(PrintRows, RowsTakenByMode) {
  // Three rows, the cursor on the second: "print all" takes two.
  EXPECT_EQ(rows_to_print(PrintMode::kAll, 3, 1, {}, {}), (std::vector<std::size_t>{1, 2}));
  // Marked mode takes the rows whose flag is set, wherever the cursor is.
  EXPECT_EQ(rows_to_print(PrintMode::kMarked, 3, 2, {true, false, true}, {}), (std::vector<std::size_t>{0, 2}));
  // Selected mode sorts the list, drops the duplicate 2 and the out-of-range 7, and leaves {0, 2}.
  EXPECT_EQ(rows_to_print(PrintMode::kSelected, 3, 0, {}, {2, 0, 2, 7}), (std::vector<std::size_t>{0, 2}));
  // With no rows there is nothing to print, whatever the mode.
  EXPECT_TRUE(rows_to_print(PrintMode::kAll, 0, 0, {}, {}).empty());
}

TEST(PrintRows, CellsThatWouldShiftFieldsAreFound) {
  const std::vector<PrintRow> rows = {{"ok", "1"}, {"a;b", "1"}, {"line\nbreak", "1"}, {"cr\r", "1"}};
  // Only the rows listed are checked, so row 1 with its semicolon is not seen here.
  EXPECT_FALSE(find_unwritable_cell(rows, {0}));
  const auto semicolon = find_unwritable_cell(rows, {0, 1});
  ASSERT_TRUE(semicolon);
  // The position reported is row 1, column 0, where "a;b" sits.
  EXPECT_EQ(semicolon->row, 1u);
  EXPECT_EQ(semicolon->column, 0u);
  // A line feed or a carriage return inside a cell also counts, since either would end the record
  // line.
  EXPECT_TRUE(find_unwritable_cell(rows, {2}));
  EXPECT_TRUE(find_unwritable_cell(rows, {3}));
}

// One value_matches call and the result it should give.
struct MatchCase {
  const char* field;
  const char* value;
  SearchMode mode;
  std::size_t length;
  bool expected;
};

TEST(RecordSearch, ComparisonRules) {
  const MatchCase cases[] = {
      {"ABC", "ABC", SearchMode::kEqual, 3, true},
      {"ABCD", "ABC", SearchMode::kEqual, 3, false},
      {"ABCD", "ABC", SearchMode::kBeginsWith, 3, true},
      {"ABD", "ABC", SearchMode::kBeginsWith, 3, false},
      {"anything", "", SearchMode::kBeginsWith, 0, true},  // an empty partial search accepts all
      {"B", "A", SearchMode::kGreater, 1, true},
      {"A", "A", SearchMode::kGreater, 1, false},
      {"\xA4\x40", "Z", SearchMode::kGreater, 1, true},  // bytes compare unsigned
      {"A", "B", SearchMode::kLess, 1, true},
      {"C", "B", SearchMode::kLess, 1, false},
      {"x", "y", SearchMode::kNotUsed, 1, true},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(value_matches(c.field, c.value, c.mode, c.length), c.expected) << c.field << " / " << c.value;
}

TEST(RecordSearch, LengthOfTheValueBoxAppliesToEveryRow) {
  // The value box held "AB" at the start: both rows compare two bytes.
  const std::vector<SearchRow> rows = {{0, "ABX", SearchMode::kBeginsWith}, {1, "12", SearchMode::kBeginsWith}};
  // All rows must accept: "129" begins with "12", but "139" does not, so the second record is
  // refused.
  EXPECT_TRUE(record_accepted({"ABC", "129"}, rows, 2));
  EXPECT_FALSE(record_accepted({"ABC", "139"}, rows, 2));
  // any_in_use is false when every row is kNotUsed.
  EXPECT_FALSE(any_in_use({{0, "x", SearchMode::kNotUsed}}));
  EXPECT_TRUE(any_in_use(rows));
}

// The second argument is the column and the third asks for descending order.
TEST(RecordSearch, SortByColumn) {
  std::vector<PrintRow> rows = {{"b", "2"}, {"A", "3"}, {"c", "1"}};
  sort_rows(rows, 0, false);
  EXPECT_EQ(rows, (std::vector<PrintRow>{{"A", "3"}, {"b", "2"}, {"c", "1"}}));
  sort_rows(rows, 1, true);  // descending: the greatest key first
  // Sorting by column 1 descending puts 3, 2, 1 first to last, so the order does not change.
  EXPECT_EQ(rows, (std::vector<PrintRow>{{"A", "3"}, {"b", "2"}, {"c", "1"}}));
  sort_rows(rows, 1, false);
  EXPECT_EQ(rows, (std::vector<PrintRow>{{"c", "1"}, {"b", "2"}, {"A", "3"}}));
}

}  // namespace
}  // namespace lbl::database
