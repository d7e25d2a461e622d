/*
 * Tests the font-choice helpers on a WindowsFontTable that each test builds for itself with
 * table_of, so no state is shared between tests. The tests check how table rows become prefixed
 * entries and how the prefix is stripped again. They check how face names and the row count stay
 * inside the table, and how a stored face is matched back to a row. They also check how a sorted
 * display keeps source positions, and how size lists and edited size text are derived from start,
 * limit and step values.
 */
#include "forms/font_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "rasterlib/text/windows_font_table.h"

namespace lbl {
namespace {

// One table row: the face, its type code, and the first width, first height, size step and size
// limit that table_of copies into the table's parallel arrays.
struct Font {
  const char* face;
  int type_code;
  int width, height, step, limit;
};

// Zero-fills the whole table first, so count starts at 0 and unused faces are empty, then appends
// each font at count. strncpy copies at most kFontFaceBytes, so a face that fills its field gets
// no terminator.
std::unique_ptr<raster::WindowsFontTable> table_of(std::initializer_list<Font> fonts) {
  auto table = std::make_unique<raster::WindowsFontTable>();
  std::memset(table.get(), 0, sizeof *table);
  for (const Font& f : fonts) {
    const int i = table->count++;
    std::strncpy(table->face[i], f.face, raster::kFontFaceBytes);
    table->type_code[i] = f.type_code;
    table->first_width[i] = f.width;
    table->first_height[i] = f.height;
    table->size_step[i] = f.step;
    table->size_limit[i] = f.limit;
  }
  return table;
}

// From the expected entries, type code 3 gives the prefix "T.", 1 gives "S.", and both 2 and 0
// give "*."; the face bytes follow unchanged. face_name_of_entry drops the two-character prefix,
// and a bare prefix or an empty entry gives "".
TEST(FontChoice, EntriesCarryTheKindPrefix) {
  auto table = table_of({{"Arial", 3, 0, 0, 0, 0},
                         {"Fixedsys", 1, 0, 0, 0, 0},
                         {"Marlett", 2, 0, 0, 0, 0},
                         {"\xb7\x73\xb2\xd3\xa9\xfa\xc5\xe9", 0, 0, 0, 0, 0}});
  EXPECT_EQ(windows_font_entries(*table),
            (std::vector<std::string>{"T.Arial", "S.Fixedsys", "*.Marlett", "*.\xb7\x73\xb2\xd3\xa9\xfa\xc5\xe9"}));
  EXPECT_EQ(face_name_of_entry("T.Arial"), "Arial");
  EXPECT_EQ(face_name_of_entry("T."), "");
  EXPECT_EQ(face_name_of_entry(""), "");
}

// Face 0 and the slot after it are filled with no terminator; the name of row 0 must be exactly
// kFontFaceBytes 'A's, so reading stops at the field's end and never runs on into the 'B's.
// Indexes outside 0..count-1 give "", a huge count is clamped to kMaxWindowsFonts, and a negative
// count yields no entries.
TEST(FontChoice, FaceNameNeverReadPastItsField) {
  auto table = table_of({});
  table->count = 1;
  std::memset(table->face[0], 'A', raster::kFontFaceBytes);
  std::memset(table->face[1], 'B', raster::kFontFaceBytes);
  EXPECT_EQ(windows_face_name(*table, 0), std::string(raster::kFontFaceBytes, 'A'));
  EXPECT_EQ(windows_face_name(*table, 1), "") << "outside the table";
  EXPECT_EQ(windows_face_name(*table, -1), "");
  table->count = 100000;
  EXPECT_EQ(windows_font_count(*table), raster::kMaxWindowsFonts);
  table->count = -5;
  EXPECT_TRUE(windows_font_entries(*table).empty());
}

// find_windows_face returns the last row whose face begins with the stored text, compared
// case-sensitively, and 0 when nothing matches. For example, "Arial" begins rows 0, 1 and 3, so 3
// wins, and "Arial B" matches only row 1. "arial" and the longer "Arial Narrow Bold" match nothing
// and give 0, and an empty table gives 0 too.
TEST(FontChoice, StoredFaceIsTheLastThatBeginsWithIt) {
  auto table = table_of({{"Arial", 3, 0, 0, 0, 0},
                         {"Arial Black", 3, 0, 0, 0, 0},
                         {"Courier", 3, 0, 0, 0, 0},
                         {"Arial Narrow", 3, 0, 0, 0, 0},
                         {"Times", 3, 0, 0, 0, 0}});
  struct Row {
    const char* stored;
    int index;
  };
  const Row rows[] = {{"Arial", 3},     {"Arial B", 1}, {"Courier", 2},          {"Times", 4},
                      {"Helvetica", 0}, {"arial", 0},   {"Arial Narrow Bold", 0}};
  for (const Row& row : rows) EXPECT_EQ(find_windows_face(*table, row.stored), row.index) << row.stored;
  EXPECT_EQ(find_windows_face(*table_of({}), "Arial"), 0);
}

// sorted_choices orders by byte value: '*' comes before 'S' and 'T', and uppercase before
// lowercase, so "T.Arial" precedes "T.arial". Duplicates are kept in source order, so the two
// "T.Times" stay 0 then 5. display_row_of maps a source index to its sorted row, and gives -1 for
// an index with no row.
TEST(FontChoice, SortedDisplayKeepsSourcePositions) {
  const std::vector<std::string> items = {"T.Times", "S.Fixedsys", "T.arial", "T.Arial", "*.Marlett", "T.Times"};
  const auto choices = sorted_choices(items);
  ASSERT_EQ(choices.size(), items.size());
  const std::vector<std::pair<std::string, int>> expected = {{"*.Marlett", 4}, {"S.Fixedsys", 1}, {"T.Arial", 3},
                                                             {"T.arial", 2},   {"T.Times", 0},    {"T.Times", 5}};
  for (std::size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(choices[row].text, expected[row].first) << row;
    EXPECT_EQ(choices[row].source_index, expected[row].second) << row;
  }
  EXPECT_EQ(display_row_of(choices, 3), 2);
  EXPECT_EQ(display_row_of(choices, 5), 5);
  EXPECT_EQ(display_row_of(choices, 6), -1);
}

// size_list counts up from start while the value stays below limit, so start 10 with limit 10
// yields nothing. Each number is padded to four characters, and a wider number such as 12345 is
// not cut. A step of 0 grows the step by 2 each time: 8, 10, 14, 20, then 28 reaches 21 and stops.
// A negative step yields only the start, and a long list is capped at kMaxSizeItems.
TEST(FontChoice, SizeListsFromStartLimitAndStep) {
  struct Row {
    int start, limit, step;
    std::vector<std::string> items;
  };
  const Row rows[] = {
      {8, 20, 4, {"8   ", "12  ", "16  "}},
      {8, 21, 0, {"8   ", "10  ", "14  ", "20  "}},  // growing steps 2, 4, 6
      {10, 10, 2, {}},
      {12345, 20000, 10000, {"12345"}},
      {-4, 0, 2, {"-4  ", "-2  "}},
      {5, 100, -1, {"5   "}},  // a list that would never end
  };
  for (const Row& row : rows)
    EXPECT_EQ(size_list(row.start, row.limit, row.step), row.items) << row.start << " " << row.limit << " " << row.step;
  EXPECT_EQ(size_list(0, 1 << 30, 1).size(), static_cast<std::size_t>(kMaxSizeItems));
}

// Widths use first_width and heights use first_height, both with the row's size_limit and
// size_step. For Arial: widths 6, 8, 10, 12, then 14 reaches the limit; the height list is only
// 12. For Fixedsys, step 0 grows: widths 8, 10, 14, 20, 28 (the next, 38, passes 30) and heights
// 16, 18, 22, 28. Row 2 lies past count and gives an empty list.
TEST(FontChoice, WindowsFontSizeLists) {
  auto table = table_of({{"Arial", 3, 6, 12, 2, 14}, {"Fixedsys", 1, 8, 16, 0, 30}});
  EXPECT_EQ(windows_width_list(*table, 0), (std::vector<std::string>{"6   ", "8   ", "10  ", "12  "}));
  EXPECT_EQ(windows_height_list(*table, 0), (std::vector<std::string>{"12  "}));
  EXPECT_EQ(windows_width_list(*table, 1), (std::vector<std::string>{"8   ", "10  ", "14  ", "20  ", "28  "}));
  EXPECT_EQ(windows_height_list(*table, 1), (std::vector<std::string>{"16  ", "18  ", "22  ", "28  "}));
  EXPECT_TRUE(windows_width_list(*table, 2).empty());
}

// From the expected values, (10, 4) yields 10, 20, 30, and a zero base or zero count yields
// nothing. For fixed sizes with a positive base, printer_font_size rounds to a multiple of base
// and never goes below one base: 25 gives 20, 29 gives 30, and 5, 0 and -7 give one base. A free
// size, or a base of 0, is shown as given.
TEST(FontChoice, PrinterFontSizes) {
  EXPECT_EQ(printer_size_list(10, 4), (std::vector<std::string>{"10  ", "20  ", "30  "}));
  EXPECT_TRUE(printer_size_list(0, 4).empty());
  EXPECT_TRUE(printer_size_list(10, 0).empty());
  struct Row {
    int size, base;
    bool fixed;
    int shown;
  };
  const Row rows[] = {{25, 10, true, 20}, {5, 10, true, 10},  {29, 10, true, 30}, {25, 10, false, 25},
                      {25, 0, true, 25},  {-7, 10, true, 10}, {0, 8, true, 8}};
  for (const Row& row : rows)
    EXPECT_EQ(printer_font_size(row.size, row.base, row.fixed), row.shown) << row.size << " " << row.base;
}

// The text is kept only when it is a whole number from 1 to 9999, with leading or trailing spaces
// allowed. Zero, negatives, trailing letters, empty text and 99999 all restore the previous size,
// 30.
TEST(FontChoice, LeavingASizeBoxKeepsANumberOrRestoresTheSize) {
  struct Row {
    const char* text;
    int size;
  };
  const Row rows[] = {{"24  ", 24}, {" 7", 7},  {"0", 30},     {"", 30},      {"abc", 30},
                      {"12x", 30},  {"-5", 30}, {"99999", 30}, {"9999", 9999}};
  for (const Row& row : rows) EXPECT_EQ(size_after_edit(row.text, 30), row.size) << row.text;
}

}  // namespace
}  // namespace lbl
