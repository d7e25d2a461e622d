// PDF417: decoded back, and measured: module width, row height, columns.

#include <gtest/gtest.h>

#include "rasterlib/barcode/pdf417_drawing.h"
#include "rasterlib/render/object_renderer.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// Repeats "Lot 1000; ", "Lot 1001; " and so on, each 10 bytes, then cuts to exactly 100 bytes. The
// data is deterministic for encoding and comparison.
std::string hundred_bytes() {
  std::string s;
  for (int i = 0; s.size() < 100; ++i) s += "Lot " + std::to_string(1000 + i) + "; ";
  return s.substr(0, 100);
}

// The value is a data file name. The PDF417 settings travel in reused fields: width is the module,
// height the row height, gap the columns, and narrow the security level.
LabelObject pdf417_object(const char* file, int module, int row, int columns, int security) {
  LabelObject o = make_object(ObjectKind::Pdf417, file);
  o.font = 3;
  o.length = 2;
  o.width = module;
  o.height = row;
  o.gap = columns;
  o.narrow = security;
  return o;
}

TEST(Pdf417, DecodesToTheDataFileOfTheValue) {
  REQUIRE_ZXING();
  TempDir dir;
  // The object names this file; render_bitmap looks it up in context.directory.
  lbl::test::write_bytes(dir / "pdfcnv.map", hundred_bytes());
  RenderContext context;
  context.directory = dir.path();
  // Security levels 0, 2 and 5 must all decode to the same 100 bytes.
  for (int security : {0, 2, 5}) {
    std::optional<Bitmap> b = render_bitmap(pdf417_object("pdfcnv.map", 2, 6, 4, security), context);
    ASSERT_TRUE(b);
    std::optional<Decoded> decoded = zxing_decode(*b);
    ASSERT_TRUE(decoded) << "security " << security;
    EXPECT_EQ(decoded->format, "PDF417");
    EXPECT_EQ(decoded->text, hundred_bytes());
  }
}

TEST(Pdf417, ModulesRowsAndColumnsMeasureAsGiven) {
  for (auto [module, row, columns] : {std::tuple{1, 3, 2}, std::tuple{2, 6, 4}, std::tuple{3, 10, 6}}) {
    // The fields follow pdf417_object's order: module, row height, columns, then security 2.
    Pdf417Geometry g{module, row, columns, 2};
    std::optional<Bitmap> b = draw_pdf417("PDF417 geometry", g);
    ASSERT_TRUE(b);
    // Start pattern 17, left and right row indicators 17 each, columns of 17, stop 18.
    EXPECT_EQ(b->width, (17 + 17 * (columns + 2) + 18) * module);
    // Every row is drawn the same height, so the total is a whole number of rows.
    EXPECT_EQ(b->height % row, 0);
    EXPECT_EQ(column_run(*b, 0), b->height);  // the start pattern's first bar runs through every row
    // Start pattern 8 1 1 1 1 1 1 3 (bars and spaces, in modules).
    std::vector<int> first_row = runs(*b, 0);
    ASSERT_GE(first_row.size(), 8u);
    std::vector<int> start(first_row.begin(), first_row.begin() + 8);
    EXPECT_EQ(start, (std::vector<int>{8 * module, module, module, module, module, module, module, 3 * module}));
  }
}

// Same data and 10 columns: the width is fixed by the columns, so the extra error-correction
// codewords of security 8 can only add rows.
TEST(Pdf417, HigherSecurityGivesALargerSymbol) {
  std::optional<Bitmap> low = draw_pdf417(hundred_bytes(), {2, 6, 10, 0});
  std::optional<Bitmap> high = draw_pdf417(hundred_bytes(), {2, 6, 10, 8});
  ASSERT_TRUE(low && high);
  EXPECT_GT(high->height, low->height);
}

TEST(Pdf417, MissingOrEmptyDataGivesNoBitmap) {
  TempDir dir;
  lbl::test::write_bytes(dir / "empty.map", "");
  RenderContext context;
  context.directory = dir.path();
  // A missing file, an empty file and a blank file name each yield no bitmap.
  EXPECT_FALSE(render_bitmap(pdf417_object("none.map", 2, 6, 4, 2), context));
  EXPECT_FALSE(render_bitmap(pdf417_object("empty.map", 2, 6, 4, 2), context));
  EXPECT_FALSE(render_bitmap(pdf417_object("   ", 2, 6, 4, 2), context));
}

}  // namespace
}  // namespace lbl::raster
