/*
 * Tests how a finished drag or resize is written back into a label object. too_small decides
 * whether a drawn shape is too small. adjust_line and adjust_box store new end points and
 * recompute derived fields. resize_object turns a change in bounds size into each kind's own size
 * fields, using the new and previous bounds widths and heights. place_at_bounds and move_to_bounds
 * set the position from bounds through the anchor rule.
 */
#include "interaction/resize_rules.h"

#include <gtest/gtest.h>

#include "text/text_util.h"

namespace lbl::design {
namespace {

// Builds a bare object of one kind with only its size and rotation set.
LabelObject of_kind(ObjectKind kind, int width, int height, int rotation = 0) {
  LabelObject o{};
  o.kind = static_cast<int>(kind);
  o.link = kNoLink;
  o.width = width;
  o.height = height;
  o.rotation = rotation;
  return o;
}

// A shape is too small while both extents stay within 10 dots, whatever their sign. 11 dots in
// either direction is enough.
TEST(ResizeRules, SmallShapes) {
  EXPECT_TRUE(too_small({0, 0, 10, 10}));
  EXPECT_TRUE(too_small({0, 0, -10, 0}));
  EXPECT_FALSE(too_small({0, 0, 11, 0}));
  EXPECT_FALSE(too_small({0, 0, 0, -11}));
}

TEST(ResizeRules, LinesStartAtTheirLeftOrTopEnd) {
  LabelObject line = of_kind(ObjectKind::Line, 0, 0);
  // The end points are reordered so the line starts at its left end (20), and the stored extent
  // becomes 80 - 20 = 60. A straight line gets font 1.
  adjust_line(line, {80, 40, 20, 40});
  EXPECT_EQ(line.x, 20);
  EXPECT_EQ(line.x_end, 80);
  EXPECT_EQ(line.font, 1) << "horizontal";
  EXPECT_EQ(line.width, 60);
  EXPECT_EQ(line.height, 0);
  adjust_line(line, {5, 90, 5, 10});
  EXPECT_EQ(line.y, 10);
  EXPECT_EQ(line.y_end, 90);
  EXPECT_EQ(line.font, 1) << "vertical";
  // This diagonal already starts at its left end and is kept as given even though it rises. font
  // becomes 0, and bounds[2] follows the new end point.
  adjust_line(line, {10, 50, 60, 20});
  EXPECT_EQ(line.x, 10);
  EXPECT_EQ(line.y, 50);
  EXPECT_EQ(line.x_end, 60);
  EXPECT_EQ(line.y_end, 20);
  EXPECT_EQ(line.font, 0) << "diagonal";
  EXPECT_EQ(line.bounds[2], 60);
}

TEST(ResizeRules, BoxesTakeTheirCorners) {
  LabelObject box = of_kind(ObjectKind::Box, 0, 0);
  box.font = 3;
  // The corners are normalised so that x, y is the top left. The box's font field is not touched.
  adjust_box(box, {90, 80, 10, 20});
  EXPECT_EQ(box.x, 10);
  EXPECT_EQ(box.y, 20);
  EXPECT_EQ(box.x_end, 90);
  EXPECT_EQ(box.y_end, 80);
  EXPECT_EQ(box.font, 3) << "field 8 unchanged";
}

TEST(ResizeRules, Pdf417TakesOneStepPerRelease) {
  // Each call moves a PDF417 symbol one step toward the new bounds size: width by 1 and height by
  // 2 dots. A width of 9 and a height of 58 do not grow, and 1 and 8 do not shrink. In the last
  // row both dimensions change at once: a width of 101 against 100 adds 1, and a height of 99
  // against 100 takes away 2.
  const struct {
    int width, height, w, h;
    int new_width, new_height;
  } rows[] = {
      {3, 20, 500, 100, 4, 20},                            // much wider: one step
      {3, 20, 10, 100, 2, 20},                             // much narrower
      {3, 20, 100, 500, 3, 22},                            // much higher: two dots
      {3, 20, 100, 1, 3, 18},   {9, 58, 500, 500, 9, 58},  // at the top of both ranges
      {1, 8, 1, 1, 1, 8},                                  // at the bottom
      {4, 30, 101, 99, 5, 28},
  };
  for (const auto& row : rows) {
    LabelObject o = of_kind(ObjectKind::Pdf417, row.width, row.height);
    resize_object(o, row.w, row.h, 100, 100);
    EXPECT_EQ(o.width, row.new_width) << row.w << "x" << row.h;
    EXPECT_EQ(o.height, row.new_height) << row.w << "x" << row.h;
  }
  // At rotation 1 the bounds' width grows from 100 to 300, so the symbol's height gains 2 while
  // its width stays at 3.
  LabelObject turned = of_kind(ObjectKind::Pdf417, 3, 20, 1);
  resize_object(turned, 300, 100, 100, 100);
  EXPECT_EQ(turned.width, 3) << "turned: the bounds' width is the symbol's height";
  EXPECT_EQ(turned.height, 22);
}

TEST(ResizeRules, PicturesTakeTheBoundsSize) {
  LabelObject picture = of_kind(ObjectKind::Picture, 0, 0);
  // A picture takes the new bounds size directly. At rotation 3 the width and height are swapped.
  resize_object(picture, 120, 80, 100, 100);
  EXPECT_EQ(picture.width, 120);
  EXPECT_EQ(picture.height, 80);
  LabelObject turned = of_kind(ObjectKind::Picture, 0, 0, 3);
  resize_object(turned, 120, 80, 100, 100);
  EXPECT_EQ(turned.width, 80);
  EXPECT_EQ(turned.height, 120);
}

TEST(ResizeRules, BarcodesChangeTheirBarHeight) {
  LabelObject bar = of_kind(ObjectKind::Barcode, 3, 100);
  // A barcode's bar height changes by the change in bounds height: 100 + (130 - 110) = 120. At
  // rotation 1 the bounds width is used instead: 100 + (90 - 110) = 80. The flat case would give
  // 10 - 100 and is held at 1.
  resize_object(bar, 300, 130, 300, 110);
  EXPECT_EQ(bar.height, 120);
  EXPECT_EQ(bar.width, 3);
  LabelObject turned = of_kind(ObjectKind::Barcode, 3, 100, 1);
  resize_object(turned, 90, 300, 110, 300);
  EXPECT_EQ(turned.height, 80);
  LabelObject flat = of_kind(ObjectKind::Barcode, 3, 10);
  resize_object(flat, 300, 10, 300, 110);
  EXPECT_EQ(flat.height, 1) << "never below 1";
}

TEST(ResizeRules, TextsScaleTheirWidthAndTakeTheHeight) {
  LabelObject text = of_kind(ObjectKind::PrinterText, 10, 20);
  // The rotated text takes its width from the bounds height, 200 / (100 / 10) = 20, and its height
  // from the bounds width, 30.
  resize_object(text, 150, 40, 100, 20);
  EXPECT_EQ(text.width, 15);  // trunc(150 / (100 / 10))
  EXPECT_EQ(text.height, 40);
  LabelObject turned = of_kind(ObjectKind::WindowsText, 10, 20, 1);
  resize_object(turned, 30, 200, 20, 100);
  EXPECT_EQ(turned.width, 20);
  EXPECT_EQ(turned.height, 30);
  LabelObject untouched = of_kind(ObjectKind::WindowsText, 10, 20);
  resize_object(untouched, 100, 50, 100, 20);
  EXPECT_EQ(untouched.width, 10) << "the width did not change";
  EXPECT_EQ(untouched.height, 50);
}

TEST(ResizeRules, TextBlocksAndTemplatedTextsScaleBothSizes) {
  LabelObject block = of_kind(ObjectKind::TextBlock, 12, 24);
  // Both sizes scale with the bounds: 12 * 200 / 100 = 24 and 24 * 50 / 100 = 12. A Windows text
  // with a template set behaves like a text block.
  resize_object(block, 200, 50, 100, 100);
  EXPECT_EQ(block.width, 24);
  EXPECT_EQ(block.height, 12);
  LabelObject templated = of_kind(ObjectKind::WindowsText, 12, 24);
  set_field(templated.template_, "##-##");
  resize_object(templated, 200, 50, 100, 100);
  EXPECT_EQ(templated.width, 24);
  EXPECT_EQ(templated.height, 12);
}

TEST(ResizeRules, ZeroSizesDoNotDivide) {
  LabelObject text = of_kind(ObjectKind::PrinterText, 0, 20);
  // With previous bounds sizes of 0 the width is left at 0 instead of being divided. The height
  // still takes the new value, 40.
  resize_object(text, 150, 40, 0, 0);
  EXPECT_EQ(text.width, 0);
  EXPECT_EQ(text.height, 40);
}

TEST(ResizeRules, PlacingByTheAnchor) {
  LabelObject text = of_kind(ObjectKind::PrinterText, 10, 20, 2);
  // At rotation 2, rule 0 anchors the text at the bounds' bottom right, matching the anchor
  // table's {x - w, y - h, x, y}. A picture is always placed by its top left.
  place_at_bounds(text, {10, 20, 110, 60}, 0);
  EXPECT_EQ(text.x, 110) << "rotation 2, rule 0: right, bottom";
  EXPECT_EQ(text.y, 60);
  LabelObject picture = of_kind(ObjectKind::Picture, 0, 0, 2);
  place_at_bounds(picture, {10, 20, 110, 60}, 0);
  EXPECT_EQ(picture.x, 10);
  EXPECT_EQ(picture.y, 20);
  LabelObject line = of_kind(ObjectKind::Line, 0, 0);
  move_to_bounds(line, {50, 10, 0, 10}, 0);
  EXPECT_EQ(line.x, 50) << "a line keeps its direction when moved";
  EXPECT_EQ(line.x_end, 0);
}

}  // namespace
}  // namespace lbl::design
