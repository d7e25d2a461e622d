// Whole labels: every object at its place, lines and boxes, turned labels.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "rasterlib/render/label_renderer.h"
#include "rasterlib/render/object_renderer.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// Puts the form in the font field and the line thickness in gap.
LabelObject shape(ObjectKind kind, int form, int x, int y, int w, int h, int thickness) {
  LabelObject o = make_object(kind, "");
  o.font = form;
  o.x = x;
  o.y = y;
  o.width = w;
  o.height = h;
  o.gap = thickness;
  return o;
}

// The black dots of the rectangle [x, x + w) × [y, y + h) and nothing else.
Bitmap rect(int width, int height, int x, int y, int w, int h) {
  // Fills a rectangle on an otherwise white bitmap the size of the whole label, so the comparison
  // also checks that nothing else was drawn.
  Bitmap b(width, height);
  b.fill_rect(x, y, w, h);
  return b;
}

// Each case is one object on a 100 × 60 label, compared byte for byte with the exact rectangle it
// must cover.
TEST(LabelRender, LinesBarsAndBoxes) {
  struct Case {
    const char* name;
    LabelObject object;
    Bitmap expected;
  } cases[] = {
      {"horizontal line", shape(ObjectKind::Line, 1, 10, 20, 50, 0, 3), rect(100, 60, 10, 20, 50, 3)},
      {"vertical line", shape(ObjectKind::Line, 1, 10, 5, 0, 40, 2), rect(100, 60, 10, 5, 2, 40)},
      {"bar", shape(ObjectKind::Bar, 1, 30, 10, 20, 15, 1), rect(100, 60, 30, 10, 20, 15)},
      {"bar with negative extent", shape(ObjectKind::Bar, 1, 50, 25, -20, -15, 1), rect(100, 60, 30, 10, 20, 15)},
  };
  for (const Case& c : cases) {
    std::optional<Bitmap> b = render_label(&c.object, 1, 100, 60, false, RenderContext{});
    ASSERT_TRUE(b) << c.name;
    EXPECT_EQ(b->bytes, c.expected.bytes) << c.name;
  }

  // The frame is 3 dots thick on each side, so the white inside starts at 10 + 3 = 13 and is 60 −
  // 6 = 54 by 40 − 6 = 34.
  LabelObject box = shape(ObjectKind::Box, 0, 10, 10, 60, 40, 3);
  std::optional<Bitmap> b = render_label(&box, 1, 100, 60, false, RenderContext{});
  ASSERT_TRUE(b);
  Bitmap expected = rect(100, 60, 10, 10, 60, 40);
  expected.fill_rect(13, 13, 54, 34, false);
  EXPECT_EQ(b->bytes, expected.bytes);

  // Form 0 with extents 59 × 59 from the origin draws the main diagonal, exactly one dot in each
  // of the 60 rows.
  LabelObject diagonal = shape(ObjectKind::Line, 0, 0, 0, 59, 59, 1);
  b = render_label(&diagonal, 1, 60, 60, false, RenderContext{});
  ASSERT_TRUE(b);
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(b->get(i, i)) << i;
  EXPECT_EQ(b->count_black(), 60);
}

// A turned object is placed by a different corner depending on its rotation, while a picture stays
// at its own x and y whatever its rotation.
TEST(LabelRender, TurnedObjectsMoveTheirCornerPicturesDoNot) {
  LabelObject code = barcode(18, "PLACE", 2, 2, 30);
  code.x = 200;
  code.y = 100;
  for (int rotation : {0, 1, 2, 3}) {
    code.rotation = rotation;
    std::optional<Bitmap> alone = render_bitmap(code, RenderContext{});
    ASSERT_TRUE(alone);
    std::optional<Bitmap> label = render_label(&code, 1, 400, 300, false, RenderContext{});
    ASSERT_TRUE(label);
    auto [x, y] = bitmap_origin(code, alone->width, alone->height);
    // For example, rotation 2 moves the origin left by the bitmap's width and up by its height, to
    // (200 − width, 100 − height).
    int ex = rotation == 1 || rotation == 2 ? 200 - alone->width : 200;
    int ey = rotation == 2 || rotation == 3 ? 100 - alone->height : 100;
    EXPECT_EQ(x, ex) << rotation;
    EXPECT_EQ(y, ey) << rotation;
    // The label must be exactly the object's own bitmap drawn at that origin on a white page.
    Bitmap expected(400, 300);
    expected.draw(*alone, x, y);
    EXPECT_EQ(label->bytes, expected.bytes) << rotation;
  }
  // Rotation 2 would move a barcode's origin, but the picture keeps (7, 9).
  LabelObject picture = make_object(ObjectKind::Picture, "x.bmp");
  picture.x = 7;
  picture.y = 9;
  picture.rotation = 2;
  EXPECT_EQ(bitmap_origin(picture, 50, 40), std::make_pair(7, 9));
}

// The label still renders when one object gives no bitmap; only the 5 × 5 bar may appear on it.
TEST(LabelRender, ReferenceDataIsNotDrawnAndUnrenderableObjectsAreLeftOut) {
  LabelObject objects[3] = {barcode(18, "REF", 2, 2, 30), barcode(6, "bad", 2, 2, 30),
                            shape(ObjectKind::Bar, 1, 0, 0, 5, 5, 1)};
  // An object whose data kind is Reference is not drawn, although it would render on its own.
  objects[0].data_kind = static_cast<int>(DataKind::Reference);
  std::optional<Bitmap> b = render_label(objects, 3, 100, 50, false, RenderContext{});
  ASSERT_TRUE(b);
  EXPECT_EQ(b->bytes, rect(100, 50, 0, 0, 5, 5).bytes);
}

// With the turned flag, the label size is passed with width and height swapped, and the result
// must equal the upright bitmap rotated once.
TEST(LabelRender, TurnedLabelIsTheUprightLabelTurnedClockwise) {
  LabelObject objects[2] = {barcode(18, "TURN", 2, 2, 30), shape(ObjectKind::Box, 0, 5, 5, 100, 50, 2)};
  objects[0].x = 20;
  objects[0].y = 70;
  // The label is 160 dots wide and 240 high; printed turned, the bitmap is
  // 240 wide and 160 high.
  std::optional<Bitmap> upright = render_label(objects, 2, 160, 240, false, RenderContext{});
  std::optional<Bitmap> turned = render_label(objects, 2, 240, 160, true, RenderContext{});
  ASSERT_TRUE(upright && turned);
  EXPECT_EQ(turned->width, 240);
  EXPECT_EQ(turned->height, 160);
  EXPECT_EQ(turned->bytes, rotated(*upright, 1).bytes);
  // Label point (x, y) lands at (pitch across − 1 − y, x).
  EXPECT_TRUE(upright->get(5, 5));
  // The box corner at (5, 5) lands at (240 − 1 − 5, 5) = (234, 5).
  EXPECT_TRUE(turned->get(240 - 1 - 5, 5));
}

// A zero width or a label of 100000 × 100000 gives no bitmap, while an empty object list still
// gives a blank 10 × 10 label.
TEST(LabelRender, SizesOutsideReasonRenderNothing) {
  EXPECT_FALSE(render_label(nullptr, 0, 0, 100, false, RenderContext{}));
  EXPECT_FALSE(render_label(nullptr, 0, 100000, 100000, false, RenderContext{}));
  EXPECT_TRUE(render_label(nullptr, 0, 10, 10, false, RenderContext{}));
}

// Objects with arbitrary field values, extremes included, never take the
// renderer outside its bitmaps: any bitmap has the size its fields report.
TEST(LabelRender, ArbitraryFieldValuesAreSafe) {
  // The fixed seed makes every run draw the same objects.
  std::mt19937 random(4711);
  const int extremes[] = {0, 1, -1, 2, 5, 99, 1000, -100000, 100000, 2147483647, -2147483647 - 1};
  // One draw in four takes an extreme value from the table regardless of the range; the others are
  // uniform in [low, high].
  auto any = [&](int low, int high) {
    if (random() % 4 == 0) return extremes[random() % std::size(extremes)];
    return static_cast<int>(low + random() % static_cast<unsigned>(high - low + 1));
  };
  // The values cover an empty string, a blank, a long run of digits, mixed letters and digits,
  // non-ASCII bytes and a file name.
  const char* values[] = {"", " ", "123456789012", "ABC-123", "a1234b", "\xA4\xA4\xA4\xE5", "x.bmp", "0"};
  std::vector<LabelObject> objects;
  for (int i = 0; i < 400; ++i) {
    LabelObject o = make_object(static_cast<ObjectKind>(any(0, 9)), values[random() % std::size(values)]);
    o.font = any(0, 30);
    o.width = any(0, 40);
    o.height = any(0, 200);
    o.x = any(-50, 500);
    o.y = any(-50, 500);
    o.rotation = any(0, 3);
    o.reverse = any(0, 1);
    o.gap = any(-100, 50);
    o.line_spacing = any(-100, 50);
    o.narrow = any(0, 10);
    o.guard = any(0, 30);
    o.readable = any(0, 1);
    o.readable_position = any(0, 300);
    o.bold = any(0, 1);
    o.centred = any(0, 2);
    o.centring_width = any(0, 600);
    set_field(o.font_name, random() % 2 ? "Liberation Sans" : "");
    set_field(o.template_, random() % 2 ? "A2B3C4" : "");
    std::optional<Bitmap> b = render_bitmap(o, RenderContext{});
    // Whenever a bitmap comes back, its byte count must match stride × height.
    if (b) {
      EXPECT_FALSE(b->empty());
      EXPECT_EQ(b->bytes.size(), static_cast<std::size_t>(b->stride) * static_cast<std::size_t>(b->height));
    }
    objects.push_back(o);
    // Caps the list at kMaxObjects before it goes to render_label.
    if (objects.size() == kMaxObjects) break;
  }
  // The whole label of random objects must still render.
  EXPECT_TRUE(render_label(objects.data(), static_cast<int>(objects.size()), 500, 400, false, RenderContext{}));
}

}  // namespace
}  // namespace lbl::raster
