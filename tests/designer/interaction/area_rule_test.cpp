/*
 * Tests how areas and points select label objects. area_selects accepts an overlap that includes
 * shared edges but rejects an object that strictly encloses the area. objects_in_area normalises
 * both the area and backwards-drawn shapes. group_object_at searches only a given index list in
 * that list's order. next_object_at and objects_at let repeated clicks step through objects
 * stacked under one point.
 */
#include "interaction/area_rule.h"

#include <gtest/gtest.h>

#include "text/text_util.h"

namespace lbl::design {
namespace {

// Builds an object whose position, end point and stored bounds all equal b, so boxes, lines and
// texts are judged on the same rectangle.
LabelObject object_at(ObjectKind kind, Bounds b) {
  LabelObject o{};
  o.kind = static_cast<int>(kind);
  o.link = kNoLink;
  o.x = b.left, o.y = b.top, o.x_end = b.right, o.y_end = b.bottom;
  o.bounds[0] = b.left, o.bounds[1] = b.top, o.bounds[2] = b.right, o.bounds[3] = b.bottom;
  return o;
}

// Edges count as touching. An object that extends past the area on all four sides is not taken, so
// an area drawn inside a large box does not select the box.
TEST(AreaRule, OverlapWithEdgesIncluded) {
  const Bounds area{100, 100, 200, 200};
  const struct {
    Bounds object;
    bool taken;
  } rows[] = {
      {{150, 150, 160, 160}, true},                                // inside
      {{50, 50, 100, 100}, true},                                  // corners touch
      {{200, 150, 260, 170}, true},                                // right edge touches
      {{201, 150, 260, 170}, false},                               // one dot off
      {{50, 150, 99, 170}, false},   {{90, 90, 300, 300}, false},  // encloses the area on all four sides
      {{100, 90, 300, 300}, true},                                 // shares the left edge: not strictly enclosing
      {{150, 50, 160, 300}, true},                                 // crosses it
  };
  for (const auto& row : rows)
    EXPECT_EQ(area_selects(row.object, area), row.taken)
        << row.object.left << "," << row.object.top << "," << row.object.right << "," << row.object.bottom;
}

TEST(AreaRule, AnAreaInsideALargeBoxDoesNotTakeTheBox) {
  const LabelObject objects[] = {
      object_at(ObjectKind::Box, {0, 0, 400, 300}),
      object_at(ObjectKind::PrinterText, {50, 50, 90, 70}),
      object_at(ObjectKind::PrinterText, {200, 200, 240, 220}),
  };
  EXPECT_EQ(objects_in_area(objects, 3, {40, 40, 100, 100}), (std::vector<int>{1}));
  // An area given right-to-left and bottom-to-top is normalised before testing, so it selects the
  // same object as the area above.
  EXPECT_EQ(objects_in_area(objects, 3, {100, 100, 40, 40}), (std::vector<int>{1})) << "drawn up and left";
  // The area's left edge of -10 lies outside the box's 0, so the box no longer strictly encloses
  // the area and is taken along with object 1.
  EXPECT_EQ(objects_in_area(objects, 3, {-10, 40, 100, 100}), (std::vector<int>{0, 1})) << "crosses the box";
  EXPECT_TRUE(objects_in_area(objects, 3, {500, 500, 600, 600}).empty());
}

TEST(AreaRule, ALineDrawnBackwardsIsFound) {
  // The line runs from x 300 back to x 100. The area 150..160 still finds it, so its ends are
  // ordered before the overlap test.
  const LabelObject line = object_at(ObjectKind::Line, {300, 100, 100, 100});
  EXPECT_EQ(objects_in_area(&line, 1, {150, 90, 160, 110}), (std::vector<int>{0}));
}

TEST(AreaRule, GroupObjectUnderAPoint) {
  const LabelObject objects[] = {
      object_at(ObjectKind::PrinterText, {0, 0, 50, 50}),
      object_at(ObjectKind::Line, {0, 100, 200, 100}),
      object_at(ObjectKind::PrinterText, {20, 20, 80, 80}),
  };
  EXPECT_EQ(group_object_at(objects, 3, {0, 1, 2}, 30, 30), 0);
  EXPECT_EQ(group_object_at(objects, 3, {2, 0}, 30, 30), 2) << "group order, not array order";
  // (100, 105) is five dots from the line at y 100, close enough to select it.
  EXPECT_EQ(group_object_at(objects, 3, {0, 1, 2}, 100, 105), 1);
  // The line at index 1 is left out of the list, so nothing under (100, 105) is found.
  EXPECT_EQ(group_object_at(objects, 3, {0, 2}, 100, 105), std::nullopt);
  EXPECT_EQ(group_object_at(objects, 3, {0}, 50, 10), std::nullopt) << "right edge not included";
}

// Only objects 2 and 5 cover (60, 60). The other five sit apart in a row at y 500.
TEST(AreaRule, ClicksCycleThroughOverlappingObjects) {
  std::vector<LabelObject> objects;
  for (int i = 0; i < 7; ++i) objects.push_back(object_at(ObjectKind::PrinterText, {i * 100, 500, i * 100 + 10, 510}));
  objects[2] = object_at(ObjectKind::PrinterText, {0, 0, 100, 100});
  objects[5] = object_at(ObjectKind::PrinterText, {50, 50, 150, 150});
  // The press of a click from idle picks 2; its release moves on to 5, the
  // next click to 2 and the one after to 5.
  EXPECT_EQ(hit_object(objects.data(), 7, 60, 60), 2);
  // next_object_at returns the next object after the current index that covers the point, wrapping
  // back to the start of the array.
  EXPECT_EQ(next_object_at(objects.data(), 7, 2, 60, 60), 5);
  EXPECT_EQ(next_object_at(objects.data(), 7, 5, 60, 60), 2);
  EXPECT_EQ(next_object_at(objects.data(), 7, 2, 60, 60), 5);
  // At (10, 10) only object 2 is present. The result is empty rather than the current object
  // again.
  EXPECT_EQ(next_object_at(objects.data(), 7, 2, 10, 10), std::nullopt) << "only the current object there";
  // objects_at lists every object under the point in array order.
  EXPECT_EQ(objects_at(objects.data(), 7, 60, 60), (std::vector<int>{2, 5}));
}

}  // namespace
}  // namespace lbl::design
