// The group numbers the layout dialog previews are the numbers printing
// gives each sheet position: one rule for both.

#include <gtest/gtest.h>

#include <memory>

#include "text/text_util.h"
#include "values/field_values.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {
namespace {

TEST(GroupNumberPreview, EveryOrderOnThreeDownTwoAcross) {
  struct Case {
    int order;
    int numbers[3][2];  // [row][column]
  } cases[] = {
      {0, {{1, 2}, {3, 4}, {5, 6}}},  // row by row
      {1, {{1, 4}, {2, 5}, {3, 6}}},  // column by column
      {2, {{1, 1}, {2, 2}, {3, 3}}},  // one number per row
      {3, {{1, 2}, {1, 2}, {1, 2}}},  // one number per column
      {4, {{5, 6}, {3, 4}, {1, 2}}},  // row by row from the bottom
      {5, {{3, 6}, {2, 5}, {1, 4}}},  // column by column from the bottom
      {6, {{3, 3}, {2, 2}, {1, 1}}},  // one number per row from the bottom
      {7, {{2, 1}, {2, 1}, {2, 1}}},  // one number per column from the right
  };
  for (const Case& c : cases)
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 2; ++column)
        EXPECT_EQ(group_number_preview(c.order, 3, 2, row, column), c.numbers[row][column])
            << "order " << c.order << " row " << row << " column " << column;
}

TEST(GroupNumberPreview, NoNumberOutsideTheSheet) {
  for (auto [row, column] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}})
    EXPECT_EQ(group_number_preview(0, 3, 2, row, column), std::nullopt) << row << "," << column;
  EXPECT_EQ(group_number_preview(0, 0, 2, 0, 0), std::nullopt);
  EXPECT_EQ(group_number_preview(99, 3, 2, 1, 1), 4) << "an unknown order counts row by row, as printing does";
}

TEST(GroupNumberPreview, AgreesWithThePrintedSerials) {
  LabelObject counter{};
  counter.link = kNoLink;
  counter.serial_on = 1;
  counter.serial_step = 1;
  set_field(counter.value, "01");
  set_field(counter.serial_alphabet, "(0-9)");
  for (int order = 0; order < 8; ++order) {
    auto label = std::make_unique<Label>();
    label->layout = SheetLayout{{1, order, 4, 0, 3, 0}};
    label->objects[0] = counter;
    label->count = 1;
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) {
        LabelObject printed[1];
        position_values(*label, column, row, printed);
        const std::optional<int> shown = group_number_preview(order, 3, 4, row, column);
        ASSERT_TRUE(shown);
        EXPECT_EQ(parse_int(field_text(printed[0].value)), *shown)
            << "order " << order << " row " << row << " column " << column;
      }
  }
}

}  // namespace
}  // namespace lbl
