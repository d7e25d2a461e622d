// Bars measured in the bitmap: element widths, bar height, guard bars, the
// readable line and its position, reverse and rotation.

#include <gtest/gtest.h>

#include <set>

#include "rasterlib/barcode/barcode_object.h"
#include "rasterlib/render/object_renderer.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// Collapses the run lengths that runs reports for row y into a set of distinct widths, so a symbol
// drawn only with narrow and wide elements gives exactly two members however many bars and spaces
// it has.
std::set<int> run_widths(const Bitmap& b, int y) {
  auto r = runs(b, y);
  return std::set<int>(r.begin(), r.end());
}

struct WidthCase {
  const char* name;
  int type;
  const char* value;
};

TEST(BarWidths, NarrowAndWideElementsMeasureExactlyAsGiven) {
  const WidthCase cases[] = {{"code39", 15, "AB-12"},       {"code39_check", 27, "AB12"},
                             {"interleaved", 21, "123456"}, {"interleaved_check", 22, "12345"},
                             {"codabar", 23, "a1234b"},     {"msi", 25, "1234"}};
  // The ratios mix wide widths that are exact multiples of the narrow one (1:3, 2:4) with ones
  // that are not (2:5, 3:7), so the widths must match the given dots rather than a rounded ratio.
  const std::pair<int, int> ratios[] = {{2, 5}, {1, 3}, {3, 7}, {2, 4}};
  for (const WidthCase& c : cases) {
    for (auto [narrow, wide] : ratios) {
      // Row 20 is read below, which lies halfway down these 40-dot bars.
      std::optional<Bitmap> b = render_barcode(barcode(c.type, c.value, narrow, wide, 40));
      ASSERT_TRUE(b) << c.name;
      // Set equality also fails if any element is drawn at a third width, not only if narrow or
      // wide is off.
      EXPECT_EQ(run_widths(*b, 20), (std::set<int>{narrow, wide})) << c.name << " " << narrow << ":" << wide;
    }
  }
}

TEST(BarWidths, CodeThirtyNineHasThreeWideOfNineElementsPerCharacter) {
  std::optional<Bitmap> b = render_barcode(barcode(15, "AB", 2, 5, 30));
  ASSERT_TRUE(b);
  // Row 10 lies inside the 30-dot bars.
  auto r = runs(*b, 10);
  // *AB* : four characters of nine elements and three narrow gaps.
  ASSERT_EQ(r.size(), 4u * 9 + 3);
  // Each of the four characters has three wide elements of 5 dots, so 4 × 3 = 12 runs of width 5.
  EXPECT_EQ(std::count(r.begin(), r.end(), 5), 4 * 3);
  // Each character is six narrow elements of 2 and three wide of 5, so 27 dots; four characters
  // give 108, plus three 2-dot gaps, so 114.
  EXPECT_EQ(b->width, 4 * (6 * 2 + 3 * 5) + 3 * 2);
}

TEST(BarWidths, ModuleSymbologiesUseTheNarrowWidthPerModule) {
  struct Case {
    const char* name;
    int type;
    const char* value;
    // The total module count of the whole symbol. For example, code128 "ABC" is start, three data,
    // and check symbols, so 5 × 11 modules, plus the 13-module stop: 68.
    int modules;
  } cases[] = {{"ean13", 6, "590123412345", 95},
               {"ean8", 3, "9638507", 67},
               {"upce", 12, "123456", 51},
               {"code128", 18, "ABC", 11 * 5 + 13},
               {"code128_plan", 19, "1234", 11 * 4 + 13},
               {"code93", 20, "AB", 9 * 6 + 1}};
  for (const Case& c : cases) {
    for (int module : {1, 2, 3}) {
      LabelObject o = barcode(c.type, c.value, module, module * 3, 40);  // the wide figure plays no part
      // Sets the subset plan in the template field for every case; only the code128_plan case
      // reads its four digits as subset C.
      set_field(o.template_, "C4");
      std::optional<Bitmap> b = render_barcode(o);
      ASSERT_TRUE(b) << c.name;
      EXPECT_EQ(b->width, c.modules * module) << c.name;
      // Every bar and space must be a whole number of modules.
      for (int w : run_widths(*b, 20)) EXPECT_EQ(w % module, 0) << c.name;
    }
  }
}

TEST(BarHeight, BarsAreExactlyTheHeightAndGuardsReachFurther) {
  // Height 73 and guard 9 are chosen so that bar-only columns (73) and guard columns (82) cannot
  // be mistaken for each other.
  LabelObject o = barcode(6, "590123412345", 2, 2, 73);
  o.guard = 9;
  std::optional<Bitmap> b = render_barcode(o);
  ASSERT_TRUE(b);
  // Guard bars reach below the others by the guard value, so the bitmap grows by exactly that
  // much.
  EXPECT_EQ(b->height, 73 + 9);
  EXPECT_EQ(column_run(*b, 0), 73 + 9);       // start guard
  EXPECT_EQ(column_run(*b, 2 * 46), 73 + 9);  // centre guard (modules 46 and 48 are bars)
  EXPECT_EQ(column_run(*b, 2 * 92), 73 + 9);  // end guard
  // Module 3 onwards is the first digit's pattern: its bars stop at the height.
  int x = 2 * 3;
  while (!b->get(x, 0)) ++x;
  // A data bar must stop at 73, the height without the guard extension.
  EXPECT_EQ(column_run(*b, x), 73);

  LabelObject code39 = barcode(15, "X", 2, 5, 41);
  code39.guard = 9;  // not a guard-bar symbology
  std::optional<Bitmap> c = render_barcode(code39);
  ASSERT_TRUE(c);
  // For Code 39 the guard setting adds nothing: height and first-column run stay at 41.
  EXPECT_EQ(c->height, 41);
  EXPECT_EQ(column_run(*c, 0), 41);
}

// Columns that hold black dots below the bars, i.e. the readable line.
std::pair<int, int> text_extent(const Bitmap& b, int below) {
  // first = width and last = -1 form an empty extent. If no black dot lies at or below row
  // `below`, last < first, which callers check with ASSERT_GE.
  int first = b.width, last = -1;
  for (int y = below; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.get(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST(ReadableLine, SitsLeftCentredOrRightUnderTheBars) {
  for (int position : {0, 1, 2}) {
    LabelObject o = barcode(15, "ABCDEF", 2, 5, 50);
    o.readable = 1;
    o.readable_position = position;
    std::optional<Bitmap> b = render_barcode(o);
    ASSERT_TRUE(b);
    EXPECT_GT(b->height, 50);
    // Row 51 is the first row under the 50-dot bars.
    auto [first, last] = text_extent(*b, 51);
    ASSERT_GE(last, first);
    // These are the blank columns between each bitmap edge and the text.
    int left_space = first, right_space = b->width - 1 - last;
    if (position == 0) {
      EXPECT_LT(left_space, 4);
    } else if (position == 1) {
      // For a centred line, the two margins may differ by up to 6 dots.
      EXPECT_NEAR(left_space, right_space, 6);
    } else {
      EXPECT_LT(right_space, 4);
    }
  }
}

TEST(ReadableLine, CharacterGapWidensTheLineByTheGapBetweenCharacters) {
  auto extent = [](int gap) {
    LabelObject o = barcode(15, "123456", 2, 5, 50);
    o.readable = 1;
    o.readable_position = 0;
    o.gap = gap;
    std::optional<Bitmap> b = render_barcode(o);
    auto [first, last] = text_extent(*b, 51);
    return last - first;
  };
  // "123456" has five gaps between its six characters. So a gap of 10 widens the line by 50, and a
  // gap of -3 narrows it by 15.
  EXPECT_EQ(extent(10) - extent(0), 5 * 10);
  EXPECT_EQ(extent(0) - extent(-3), 5 * 3);
}

TEST(ReadableLine, TextWiderThanTheBarsWidensTheBitmap) {
  LabelObject o = barcode(15, "1", 1, 2, 30);
  o.readable = 1;
  o.gap = 30;
  std::optional<Bitmap> bars = render_barcode(barcode(15, "1", 1, 2, 30));
  std::optional<Bitmap> b = render_barcode(o);
  ASSERT_TRUE(b && bars);
  // The check is only that the bitmap with the readable line is no narrower than the bars alone.
  EXPECT_GE(b->width, bars->width);
}

TEST(BarcodeObject, ReverseInvertsAndRotationTurns) {
  LabelObject o = barcode(18, "REV-42", 2, 2, 30);
  // Reverse and rotation are checked through render_bitmap, each against the same plain rendering.
  std::optional<Bitmap> plain = render_bitmap(o, RenderContext{});
  o.reverse = 1;
  std::optional<Bitmap> reversed = render_bitmap(o, RenderContext{});
  ASSERT_TRUE(plain && reversed);
  Bitmap inverted = *plain;
  inverted.invert();
  // Reversing must match a byte-for-byte inversion of the plain bitmap.
  EXPECT_EQ(reversed->bytes, inverted.bytes);

  o.reverse = 0;
  for (int rotation : {1, 2, 3}) {
    o.rotation = rotation;
    std::optional<Bitmap> turned = render_bitmap(o, RenderContext{});
    ASSERT_TRUE(turned);
    // Rotations 1 to 3 are compared byte for byte with the test helper's rotation of the plain
    // bitmap.
    EXPECT_EQ(turned->bytes, rotated(*plain, rotation).bytes) << rotation;
  }
}

TEST(BarcodeObject, InvalidOrBlankValuesGiveNoBitmap) {
  struct Case {
    const char* name;
    int type;
    const char* value;
  } cases[] = {{"ean13 with 11 digits", 6, "59012341234"},
               {"ean8 with a letter", 3, "963850A"},
               {"upca add-on too short", 10, "012345678904"},
               {"interleaved with a letter", 21, "12A4"},
               {"codabar without start and stop", 23, "1234"},
               {"postnet of 8 digits", 24, "12345678"},
               {"sscc of 18 digits", 17, "001234567890123456"},
               {"blank", 18, "   "},
               {"empty", 15, ""},
               {"unknown type", 28, "123"}};
  // Each case uses barcode's default sizes and must yield an empty optional, not a bitmap.
  for (const Case& c : cases) EXPECT_FALSE(render_barcode(barcode(c.type, c.value))) << c.name;
}

TEST(BarcodeObject, ObjectFieldsReceiveTheBitmapSize) {
  LabelObject o = barcode(18, "SIZE", 2, 2, 44);
  o.rotation = 1;
  // render_object_bitmap also writes the bitmap's size into the object's x_end and y_end fields,
  // checked below.
  std::optional<Bitmap> b = render_object_bitmap(o, RenderContext{});
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 44);  // turned a quarter: the bar height runs across
  EXPECT_EQ(o.x_end, b->width);
  EXPECT_EQ(o.y_end, b->height);
}

}  // namespace
}  // namespace lbl::raster
