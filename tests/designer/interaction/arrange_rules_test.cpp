/*
 * Checks the arrange commands on a list of object bounds. align_group moves every object so that
 * one edge or centre matches the reference at the given index, according to an alignment code.
 * space_group spreads or packs objects by their order of top or left edge and leaves the end
 * objects in place. The expected values are traced from the edge arithmetic.
 */
#include "interaction/arrange_rules.h"

#include <gtest/gtest.h>

namespace lbl::design {
namespace {

TEST(ArrangeRules, AlignmentCodes) {
  // The reference has centre x (100 + 103) / 2 = 101 and centre y (50 + 60) / 2 = 55. Code 1 puts
  // the moved object's centre (10 + 20) / 2 = 15 at 101, so left = 10 + 86 = 96. Code 4 shifts its
  // centre (0 + 7) / 2 = 3 to 55, so top = 52.
  const std::vector<Bounds> group = {{100, 50, 103, 60}, {10, 0, 20, 7}};
  const struct {
    int code;
    Bounds moved;
  } rows[] = {
      {0, {100, 0, 110, 7}}, {1, {96, 0, 106, 7}},  {2, {93, 0, 103, 7}},
      {3, {10, 50, 20, 57}}, {4, {10, 52, 20, 59}}, {5, {10, 53, 20, 60}},
  };
  for (const auto& row : rows) {
    std::vector<Bounds> b = group;
    align_group(b, 0, row.code);
    EXPECT_EQ(b[0], group[0]) << "the reference stays";
    EXPECT_EQ(b[1], row.moved) << row.code;
  }
}

TEST(ArrangeRules, CentreOfNegativeEdgesTruncatesTowardZero) {
  // Centres are taken as (left + right) / 2, so (-5 + 0) / 2 truncates to -2, not -3. The shift of
  // -7 moves the second object to left -7.
  std::vector<Bounds> b = {{-5, 0, 0, 10}, {0, 0, 10, 10}};
  align_group(b, 0, 1);  // reference centre -5 / 2 = -2, object centre 5
  EXPECT_EQ(b[1], (Bounds{-7, 0, 3, 10}));
}

TEST(ArrangeRules, EvenSpacingDown) {
  // Tops 0, 100, 30 (group order); heights 10, 20, 10: sorted 0, 30, 100.
  std::vector<Bounds> b = {{0, 0, 10, 10}, {0, 100, 10, 120}, {5, 30, 15, 40}};
  // Mode 0 works in order of top edge, not group order. That is why b[2], with top 30, is the one
  // that moves.
  space_group(b, 0);
  // Span 0..120 = 120, sum 40, gap 40: the middle one at 10 + 40 = 50.
  EXPECT_EQ(b[0], (Bounds{0, 0, 10, 10}));
  EXPECT_EQ(b[2], (Bounds{5, 50, 15, 60}));
  EXPECT_EQ(b[1], (Bounds{0, 100, 10, 120})) << "the last stays";
}

TEST(ArrangeRules, EvenSpacingAcrossNeedsThreeAndRoom) {
  std::vector<Bounds> two = {{0, 0, 10, 10}, {50, 0, 60, 10}};
  // With only two objects there is no middle object to place, so nothing changes.
  space_group(two, 3);
  EXPECT_EQ(two[1], (Bounds{50, 0, 60, 10}));
  // The widths sum to 50 + 50 + 20 = 120 against a span of 0..100, so there is no room to spread
  // them out.
  std::vector<Bounds> full = {{0, 0, 50, 10}, {40, 0, 90, 10}, {80, 0, 100, 10}};
  const std::vector<Bounds> before = full;
  space_group(full, 3);
  EXPECT_EQ(full, before) << "the widths fill the span: nothing moves";
}

TEST(ArrangeRules, CloserAndWider) {
  const std::vector<Bounds> group = {{0, 40, 10, 50}, {0, 0, 10, 10}, {0, 20, 10, 30}};
  std::vector<Bounds> closer = group;
  // Mode 1 keeps the first object by top and moves each later one up 2 dots per step in top order.
  // The object at 20 moves to 18 and the one at 40 moves to 36.
  space_group(closer, 1);
  EXPECT_EQ(closer[1], group[1]) << "the first by top stays";
  EXPECT_EQ(closer[2], (Bounds{0, 18, 10, 28}));
  EXPECT_EQ(closer[0], (Bounds{0, 36, 10, 46}));
  std::vector<Bounds> wider = group;
  // Mode 5 moves each object 2 dots further right than the one before it: 0, 2 and then 4.
  space_group(wider, 5);
  // By left all tie: group order, 0, 1, 2.
  EXPECT_EQ(wider[0], group[0]);
  EXPECT_EQ(wider[1], (Bounds{2, 0, 12, 10}));
  EXPECT_EQ(wider[2], (Bounds{4, 20, 14, 30}));
  std::vector<Bounds> one = {{0, 0, 10, 10}};
  // A single object has nothing to space against and stays where it is.
  space_group(one, 2);
  EXPECT_EQ(one[0], (Bounds{0, 0, 10, 10}));
}

}  // namespace
}  // namespace lbl::design
