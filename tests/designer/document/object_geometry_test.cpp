/*
 * Tests the layout geometry helpers that turn label objects into rectangles and back.
 * anchor_bounds places a bitmap of a given size from an anchor point, a rule and a rotation, and
 * anchor_from_bounds recovers the anchor, so each table row is checked in both directions. Rule 0
 * must agree with bitmap_origin for every rotation. object_bounds, derive_shape_fields and
 * hit_object are then checked per object kind, covering edge inclusion, line tolerance and which
 * object wins when several overlap.
 */
#include "document/object_geometry.h"

#include <gtest/gtest.h>

#include "document/object_templates.h"
#include "model/label_picture.h"

namespace lbl::design {
namespace {

// The anchor rule table with w, h the bitmap's width and height and (x, y)
// the object's position.
TEST(AnchorRule, BoundsFollowTheRotationAndTheRule) {
  // w and h are the size of the bitmap after rotation. Rotation therefore only moves the rectangle
  // around the anchor and never swaps its sides. w differs from h so that a swap would show.
  const int x = 100, y = 50, w = 30, h = 12;
  struct Row {
    int rule, rotation;
    Bounds expected;
  } rows[] = {
      {0, 0, {x, y, x + w, y + h}}, {0, 1, {x - w, y, x, y + h}}, {0, 2, {x - w, y - h, x, y}},
      {0, 3, {x, y - h, x + w, y}}, {1, 0, {x, y - h, x + w, y}}, {1, 1, {x, y, x + w, y + h}},
      {1, 2, {x - w, y, x, y + h}}, {1, 3, {x - w, y - h, x, y}},
  };
  // Rule 1 at rotation r gives the rectangle that rule 0 gives at rotation r - 1, wrapping around.
  // For example, rule 1 rotation 0 equals rule 0 rotation 3: {x, y - h, x + w, y}.
  for (const Row& row : rows) {
    EXPECT_EQ(anchor_bounds(row.rule, row.rotation, x, y, w, h), row.expected)
        << "rule " << row.rule << " rotation " << row.rotation;
    // The anchor comes back through out-parameters. They start at 0, which differs from x and y,
    // so an unwritten output fails the check.
    int ax = 0, ay = 0;
    anchor_from_bounds(row.rule, row.rotation, row.expected, ax, ay);
    EXPECT_EQ(ax, x) << "inverse, rule " << row.rule << " rotation " << row.rotation;
    EXPECT_EQ(ay, y);
  }
}

// Rule 0 must put the bitmap's top-left corner where bitmap_origin puts it for an object at the
// same position. Otherwise the designer and the printed label would disagree.
TEST(AnchorRule, RuleZeroPutsTheBitmapWhereThePrinterPathDoes) {
  for (int rotation = 0; rotation < 4; ++rotation) {
    LabelObject o = make_object(ObjectTemplate::Text, 200, 80);
    o.rotation = rotation;
    const Bounds b = anchor_bounds(0, rotation, o.x, o.y, 40, 16);
    const auto [left, top] = bitmap_origin(o, 40, 16);
    EXPECT_EQ(b.left, left) << rotation;
    EXPECT_EQ(b.top, top) << rotation;
  }
}

TEST(AnchorRule, PositionsFarOutStayWithinInt) {
  // 2147483000 + 5000 exceeds INT_MAX (2147483647). The right edge is expected to stop at INT_MAX
  // rather than wrap to a negative value.
  const Bounds b = anchor_bounds(0, 0, 2147483000, 0, 5000, 10);
  EXPECT_EQ(b.right, 2147483647);
}

TEST(ObjectBounds, PicturesAndTextBlocksStartAtTheirPositionLinesAtTheirEnds) {
  LabelObject picture = make_object(ObjectTemplate::Picture, 10, 20);
  picture.rotation = 2;
  // A picture ignores the rule (1) and its rotation (2): its bounds start at (10, 20) and extend
  // by the passed size 30 x 40.
  EXPECT_EQ(object_bounds(picture, 1, 30, 40), (Bounds{10, 20, 40, 60}));
  LabelObject line = make_object(ObjectTemplate::Line, 300, 40);
  line.x_end = 100;
  line.y_end = 90;
  // A line's bounds are its start and end points in drawing order. They are not sorted, so left
  // 300 is greater than right 100.
  EXPECT_EQ(object_bounds(line, 0, 0, 0), (Bounds{300, 40, 100, 90})) << "a line keeps its direction";
}

// derive_shape_fields sets width = x_end - x and height = y_end - y, keeping the sign; for example
// 60 - 100 = -40. For kind 7, font becomes 1 when either extent is zero and 0 otherwise. Kind 9
// keeps its font of 5.
TEST(ShapeFields, ExtentsAndStraightnessFollowTheEndPoint) {
  struct Row {
    int kind, x_end, y_end, width, height, font;
  } rows[] = {
      {7, 150, 20, 50, 0, 1},                             // horizontal line
      {7, 100, 90, 0, 70, 1},                             // vertical line
      {7, 150, 90, 50, 70, 0},                            // diagonal line
      {7, 60, 10, -40, -10, 0}, {9, 150, 90, 50, 70, 5},  // a box keeps its font field
  };
  for (const Row& row : rows) {
    LabelObject o{};
    o.kind = row.kind;
    o.x = 100;
    o.y = 20;
    o.x_end = row.x_end;
    o.y_end = row.y_end;
    o.font = 5;
    derive_shape_fields(o);
    EXPECT_EQ(o.width, row.width);
    EXPECT_EQ(o.height, row.height);
    EXPECT_EQ(o.font, row.font) << "kind " << row.kind << " to " << row.x_end << "," << row.y_end;
  }
}

// A line is hit up to six dots from its course. (-4, -4) lies 5.7 dots past the end (0, 0) and
// hits, while (106, 106) lies 8.5 dots past (100, 100) and misses. The backwards box is normalised
// with all edges included, so (300, 200) hits and (301, 150) misses. Text bounds are half-open, so
// (450, 20) and (420, 30) miss.
TEST(HitObject, LinesWithinSixDotsBoxesInsideBoundsHalfOpen) {
  LabelObject objects[3]{};
  objects[0].kind = 7;  // line (0, 0) to (100, 100)
  objects[0].x_end = 100;
  objects[0].y_end = 100;
  objects[1].kind = 9;  // box drawn from (300, 200) back to (200, 100)
  objects[1].x = 300;
  objects[1].y = 200;
  objects[1].x_end = 200;
  objects[1].y_end = 100;
  objects[2].kind = 2;  // text with bounds 400..450 x 10..30
  objects[2].bounds[0] = 400;
  objects[2].bounds[1] = 10;
  objects[2].bounds[2] = 450;
  objects[2].bounds[3] = 30;
  struct Row {
    int x, y, expected;  // -1: nothing hit
  } rows[] = {
      {50, 50, 0},
      {54, 46, 0} /* 5.7 dots off */,
      {55, 45, -1} /* 7.1 dots off */,
      {-4, -4, 0},
      {106, 106, -1},
      {200, 100, 1},
      {250, 150, 1},
      {300, 200, 1},
      {301, 150, -1},
      {400, 10, 2},
      {449, 29, 2},
      {450, 20, -1},
      {420, 30, -1},
  };
  for (const Row& row : rows) {
    std::optional<int> hit = hit_object(objects, 3, row.x, row.y);
    // hit_object returns an empty optional when nothing is hit, which value_or turns into the
    // row's -1.
    EXPECT_EQ(hit.value_or(-1), row.expected) << row.x << "," << row.y;
  }
  // A null object array yields no hit instead of being read.
  EXPECT_FALSE(hit_object(nullptr, 3, 0, 0));
}

// Both objects cover (5, 5) with identical bounds. The lower index, 0, is returned.
TEST(HitObject, TheFirstObjectInArrayOrderWins) {
  LabelObject objects[2]{};
  for (LabelObject& o : objects) {
    o.kind = 0;
    o.bounds[2] = 10;
    o.bounds[3] = 10;
  }
  EXPECT_EQ(hit_object(objects, 2, 5, 5), 0);
}

}  // namespace
}  // namespace lbl::design
