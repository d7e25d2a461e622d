/*
 * Tests the sheet layout form, which edits a copy of a six-field SheetLayout record and changes
 * the record only in write_back. Opening brings the record into range: counts and gaps are
 * clamped, and an order outside the eight listed ones becomes 0. The numbering tick survives only
 * when it is exactly 1 and numbering is offered. Edits go through set_value, set_numbering and
 * set_order, and the preview numbers follow the current order, counts and tick.
 */
#include "forms/sheet_layout_form.h"

#include <gtest/gtest.h>

namespace lbl {
namespace {

// Eight order names, indices 0 to 7; the preview test uses index 5.
const std::vector<std::string> kOrderNames = {"row",    "column",    "per row",    "per column",
                                              "row up", "column up", "per row up", "per column left"};

// The fields by position are tick, order, across count, across gap, down count and down gap.
TEST(SheetLayoutForm, OpensWithTheRecordBroughtIntoRange) {
  struct Row {
    SheetLayout record;
    bool offer;
    SheetLayout written;  // after an untouched close
  } rows[] = {
      {{{1, 5, 2, 8, 3, -4}}, true, {{1, 5, 2, 8, 3, -4}}},
      {{{0, 3, 2, 8, 3, -4}}, true, {{0, 3, 2, 8, 3, -4}}},
      // Not offered: the tick goes off, the order stays as it stood.
      {{{1, 5, 2, 8, 3, -4}}, false, {{0, 5, 2, 8, 3, -4}}},
      // Order 7 is one of the list's eight orders and is kept.
      {{{1, 7, 1, 0, 1, 0}}, true, {{1, 7, 1, 0, 1, 0}}},
      // Orders outside the list start as the first; counts and gaps at their bounds.
      {{{1, 9, 0, -900, 99, 501}}, true, {{1, 0, 1, -500, 50, 500}}},
      {{{1, -1, 21, 0, -3, 0}}, false, {{0, 0, 20, 0, 1, 0}}},
      // A tick other than 1 is off, as printing reads it.
      {{{2, 1, 2, 0, 2, 0}}, true, {{0, 1, 2, 0, 2, 0}}},
  };
  for (const Row& r : rows) {
    SheetLayout layout = r.record;
    SheetLayoutForm form(layout, r.offer, kOrderNames);
    form.write_back();
    // Every field is compared, not just the ones a row changes.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(layout[i], r.written[i]) << "field " << i << " of " << r.record[1];
  }
}

TEST(SheetLayoutForm, FieldsKeepTheirRanges) {
  SheetLayout layout{{0, 0, 1, 0, 1, 0}};
  SheetLayoutForm form(layout, true, kOrderNames);
  // Across counts are kept in 1 to 20, down counts in 1 to 50 and both gaps in -500 to 500. Input
  // out of range is clamped to the nearer bound, so 0 becomes 1 and 501 becomes 500.
  struct Row {
    SheetLayout::Index field;
    int typed;
    int kept;
  } rows[] = {
      {SheetLayout::kAcross, 20, 20},        {SheetLayout::kAcross, 21, 20},      {SheetLayout::kAcross, 0, 1},
      {SheetLayout::kDown, 50, 50},          {SheetLayout::kDown, 51, 50},        {SheetLayout::kDown, -7, 1},
      {SheetLayout::kAcrossGap, -500, -500}, {SheetLayout::kAcrossGap, 501, 500}, {SheetLayout::kDownGap, -501, -500},
      {SheetLayout::kDownGap, 120, 120},
  };
  for (const Row& r : rows) {
    form.set_value(r.field, r.typed);
    EXPECT_EQ(form.value(r.field), r.kept) << r.field << " " << r.typed;
  }
  // set_value does not change the order or the tick, even with in-range numbers; only set_order
  // and set_numbering change them.
  form.set_value(SheetLayout::kOrder, 5);
  form.set_value(SheetLayout::kSerialPerLabel, 1);
  EXPECT_EQ(form.order(), 0) << "the order and the tick are not counts";
  EXPECT_FALSE(form.numbering());
  // set_order accepts 0 to 7 and returns false for anything else.
  EXPECT_FALSE(form.set_order(8));
  EXPECT_FALSE(form.set_order(-1));
  EXPECT_TRUE(form.set_order(7));
  EXPECT_EQ(form.order(), 7);
}

TEST(SheetLayoutForm, OrderListShowsWhileTicked) {
  SheetLayout layout{{0, 0, 2, 0, 3, 0}};
  SheetLayoutForm offered(layout, true, kOrderNames);
  EXPECT_FALSE(offered.order_list_shown());
  offered.set_numbering(true);
  EXPECT_TRUE(offered.order_list_shown());
  SheetLayoutForm hidden(layout, false, kOrderNames);
  // When numbering is not offered, set_numbering(true) is ignored.
  hidden.set_numbering(true);
  EXPECT_FALSE(hidden.numbering()) << "numbering that is not offered cannot be switched on";
  EXPECT_FALSE(hidden.order_list_shown());
}

TEST(SheetLayoutForm, PreviewNumbersFollowOrderAndCounts) {
  // Numbering on, order 5, two across and three down.
  SheetLayout layout{{1, 5, 2, 0, 3, 0}};
  SheetLayoutForm form(layout, true, kOrderNames);
  EXPECT_EQ(form.rows(), 3);
  EXPECT_EQ(form.columns(), 2);
  // Order 5 numbers up each column from the bottom and then moves right: the bottom-left cell is
  // 1, its column ends with 3 at the top, and the next column holds 4 to 6.
  const int expected[3][2] = {{3, 6}, {2, 5}, {1, 4}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) EXPECT_EQ(form.preview_number(row, column), expected[row][column]);
  // Row 3 lies past the three rows and has no number until the down count becomes 4; it is then
  // the new bottom row and takes 1.
  EXPECT_EQ(form.preview_number(3, 0), std::nullopt);
  form.set_value(SheetLayout::kDown, 4);
  EXPECT_EQ(form.preview_number(3, 0), 1);
  form.set_numbering(false);
  EXPECT_EQ(form.preview_number(0, 0), std::nullopt) << "every cell is empty while numbering is off";
}

TEST(SheetLayoutForm, CancelAndOkWriteTheSameEdits) {
  SheetLayout layout{{0, 0, 1, 0, 1, 0}};
  {
    SheetLayoutForm form(layout, true, kOrderNames);
    form.set_value(SheetLayout::kAcross, 4);
    form.set_value(SheetLayout::kDownGap, -12);
    form.set_numbering(true);
    form.set_order(6);
    EXPECT_EQ(layout[SheetLayout::kAcross], 1) << "the caller's record changes only on closing";
    form.write_back();
  }
  // After write_back the tick is 1, the order 6, across 4 and the down gap -12, and the untouched
  // fields keep their values.
  const SheetLayout expected{{1, 6, 4, 0, 1, -12}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(layout[i], expected[i]) << i;
}

TEST(SheetLayoutForm, OrdersTheListDoesNotNameShowTheirNumber) {
  SheetLayout layout{{0, 0, 1, 0, 1, 0}};
  SheetLayoutForm form(layout, true, {"first", "", "third"});
  // Empty names and positions past the given list are filled with their index as text, which here
  // pads the list to eight entries.
  const std::vector<std::string> expected = {"first", "1", "third", "3", "4", "5", "6", "7"};
  EXPECT_EQ(form.order_names(), expected);
}

}  // namespace
}  // namespace lbl
