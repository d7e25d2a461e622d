/*
 * Tests the selection handles drawn around a chosen object and what they do. selection_handles
 * gives a box nine squares: four corners clockwise from the top left, the middles of the top,
 * right, bottom and left edges, and the body. A line gets only its two ends. hit_handle returns
 * the first handle in that order that contains a point, and handle_cursor maps a handle to a Qt
 * cursor. drag_handle applies a press-to-release movement to the edges that handle controls, and
 * straighten_line snaps a line to one axis.
 */
#include "interaction/handle_rules.h"

#include <gtest/gtest.h>

namespace lbl::design {
namespace {

TEST(HandleRules, HandlesOfABoxAndOfALine) {
  // Each handle reaches 6 dots either side of its point, for example 94..106 around 100. The box
  // is 61 x 101, so its middles fall at 100 + 61 / 2 = 130 and 200 + 101 / 2 = 250.
  const Bounds box{100, 200, 161, 301};
  const std::vector<Bounds> h = selection_handles(box, false);
  ASSERT_EQ(h.size(), 9u);
  EXPECT_EQ(h[0], (Bounds{94, 194, 106, 206}));
  EXPECT_EQ(h[1], (Bounds{155, 194, 167, 206}));
  EXPECT_EQ(h[2], (Bounds{155, 295, 167, 307}));
  EXPECT_EQ(h[3], (Bounds{94, 295, 106, 307}));
  EXPECT_EQ(h[4], (Bounds{124, 194, 136, 206})) << "top middle at 100 + 61 / 2";
  EXPECT_EQ(h[5], (Bounds{155, 244, 167, 256}));
  EXPECT_EQ(h[6], (Bounds{124, 295, 136, 307}));
  EXPECT_EQ(h[7], (Bounds{94, 244, 106, 256}));
  EXPECT_EQ(h[8], box);
  const std::vector<Bounds> line = selection_handles({10, 20, 90, 20}, true);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0], (Bounds{4, 14, 16, 26}));
  EXPECT_EQ(line[1], (Bounds{84, 14, 96, 26}));
}

TEST(HandleRules, HalvesTruncateTowardZero) {
  // For the box -11..0 the middle is -11 + 11 / 2 = -11 + 5 = -6. The half is taken from the
  // positive size, so it truncates toward zero.
  const std::vector<Bounds> h = selection_handles({-11, -11, 0, 0}, false);
  EXPECT_EQ(h[4].left + kHandleHalf, -11 + 11 / 2);
  EXPECT_EQ(h[7].top + kHandleHalf, -11 + 11 / 2);
}

// Handle squares are half-open. (94, 94) is in handle 0 but (106, 106) is not, and falls to the
// body, 8. The corner at (105, 105) wins over the body because it comes first in index order.
// (150, 165) reaches the bottom middle's square 154..166, but (150, 166) does not.
TEST(HandleRules, HitTestTakesTheFirstHandleInIndexOrder) {
  const Bounds box{100, 100, 200, 160};
  const struct {
    int x, y, handle;
  } rows[] = {
      {100, 100, 0}, {94, 94, 0},           {106, 106, 8},        {105, 105, 0},         {200, 100, 1},
      {205, 165, 2}, {100, 160, 3},         {150, 100, 4},        {200, 130, 5},         {150, 160, 6},
      {100, 130, 7}, {150, 130, 8},         {93, 100, kNoHandle}, {206, 100, kNoHandle}, {150, 166, kNoHandle},
      {150, 165, 6}, {300, 300, kNoHandle},
  };
  for (const auto& row : rows) EXPECT_EQ(hit_handle(box, false, row.x, row.y), row.handle) << row.x << "," << row.y;
}

TEST(HandleRules, HitTestOfALine) {
  const Bounds line{0, 0, 100, 0};
  EXPECT_EQ(hit_handle(line, true, 0, 0), kLineStart);
  EXPECT_EQ(hit_handle(line, true, 100, 3), kLineEnd);
  // A point up to 6 dots either side of the line picks the whole line for moving. At 7 dots
  // nothing is picked.
  EXPECT_EQ(hit_handle(line, true, 50, 6), kLineMove);
  EXPECT_EQ(hit_handle(line, true, 50, -6), kLineMove);
  EXPECT_EQ(hit_handle(line, true, 50, 7), kNoHandle);
}

TEST(HandleRules, Cursors) {
  EXPECT_EQ(handle_cursor(true, kLineStart), Qt::CrossCursor);
  EXPECT_EQ(handle_cursor(true, kLineMove), Qt::SizeAllCursor);
  // Corners 0 and 2 take the falling diagonal cursor, corners 1 and 3 the rising one. The top
  // middle takes the vertical cursor and the left middle the horizontal one.
  EXPECT_EQ(handle_cursor(false, 0), Qt::SizeFDiagCursor);
  EXPECT_EQ(handle_cursor(false, 2), Qt::SizeFDiagCursor);
  EXPECT_EQ(handle_cursor(false, 1), Qt::SizeBDiagCursor);
  EXPECT_EQ(handle_cursor(false, 3), Qt::SizeBDiagCursor);
  EXPECT_EQ(handle_cursor(false, 4), Qt::SizeVerCursor);
  EXPECT_EQ(handle_cursor(false, 7), Qt::SizeHorCursor);
  EXPECT_EQ(handle_cursor(false, kMoveHandle), Qt::SizeAllCursor);
  EXPECT_EQ(handle_cursor(false, kNoHandle), Qt::ArrowCursor);
}

TEST(HandleRules, DraggingEachHandle) {
  const Bounds start{100, 100, 200, 160};
  // Pressed on the handle's own point, released 10 right and 20 down of it.
  const struct {
    int handle;
    Bounds after;
  } rows[] = {
      {0, {110, 120, 200, 160}}, {1, {100, 120, 210, 160}}, {2, {100, 100, 210, 180}},
      {3, {110, 100, 200, 180}}, {4, {100, 120, 200, 160}}, {5, {100, 100, 210, 160}},
      {6, {100, 100, 200, 180}}, {7, {110, 100, 200, 160}}, {8, {110, 120, 210, 180}},
  };
  // Each handle moves only its own edges by (10, 20). Corner 0 moves left and top, middle 4 only
  // the top, and the body 8 shifts the whole box.
  for (const auto& row : rows) {
    const Bounds h = selection_handles(start, false)[static_cast<std::size_t>(row.handle)];
    // The body handle is pressed at the box centre (150, 130). Every other handle is pressed at
    // its own centre point.
    const int px = row.handle == 8 ? 150 : h.left + kHandleHalf, py = row.handle == 8 ? 130 : h.top + kHandleHalf;
    EXPECT_EQ(drag_handle(start, false, row.handle, px, py, px + 10, py + 20), row.after) << row.handle;
  }
}

TEST(HandleRules, TopMiddleChangesOnlyTheTop) {
  const Bounds start{100, 100, 200, 160};
  // The top middle ignores the sideways part of the drag (150 to 173). Only the vertical change of
  // -20 moves the top from 100 to 80.
  const Bounds after = drag_handle(start, false, 4, 150, 100, 173, 80);
  EXPECT_EQ(after, (Bounds{100, 80, 200, 160}));
}

TEST(HandleRules, DraggingALine) {
  const Bounds line{10, 10, 50, 10};
  // Dragging a line end puts that end on the release point. kLineMove shifts both ends by the
  // movement (5, 10).
  EXPECT_EQ(drag_handle(line, true, kLineStart, 10, 10, 0, 5), (Bounds{0, 5, 50, 10}));
  EXPECT_EQ(drag_handle(line, true, kLineEnd, 50, 10, 60, 40), (Bounds{10, 10, 60, 40}));
  EXPECT_EQ(drag_handle(line, true, kLineMove, 30, 10, 35, 20), (Bounds{15, 20, 55, 20}));
}

// straighten_line keeps the longer of the two extents and zeroes the other, keeping the sign. A
// tie such as (20, 20) becomes vertical.
TEST(HandleRules, StraightLines) {
  const struct {
    int x, y;
    Bounds straight;
  } rows[] = {
      {30, 10, {0, 0, 30, 0}},  {10, 30, {0, 0, 0, 30}},  {20, 20, {0, 0, 0, 20}},
      {-30, 5, {0, 0, -30, 0}}, {5, -40, {0, 0, 0, -40}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& row : rows) {
    Bounds line{0, 0, row.x, row.y};
    straighten_line(line);
    EXPECT_EQ(line, row.straight) << row.x << "," << row.y;
  }
}

}  // namespace
}  // namespace lbl::design
