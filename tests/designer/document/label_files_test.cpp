/*
 * Checks how the designer names new labels, sizes their on-screen preview, and writes the preview
 * bitmap saved beside each label. The naming and sizing tests call the free functions directly in
 * a temporary directory. The preview tests open the sample label through LabelDocument, change its
 * header, save it, and then read the written bitmap back. u32 and colour_zero decode that
 * little-endian one-bit bitmap, so single pixels can be checked against where the sample's box
 * should print.
 */
#include "document/label_files.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "document/label_document.h"
#include "model/label_file.h"
#include "tests/designer/designer_test_support.h"
#include "text/text_util.h"

namespace lbl::design {
namespace {

using test::TestSuite;

TEST(FreeLabelName, TheFirstNameNotTaken) {
  struct Row {
    std::vector<std::string> existing;
    const char* expected;
  } rows[] = {
      {{}, "NONAME.LEI"},
      {{"NONAME.LEI"}, "NONAME1.LEI"},
      {{"NONAME.LEI", "NONAME1.LEI"}, "NONAME2.LEI"},
      {{"NONAME.LEI", "NONAME2.LEI"}, "NONAME1.LEI"},
      {{"NONAME1.LEI"}, "NONAME.LEI"},
  };
  for (const Row& row : rows) {
    lbl::test::TempDir dir;
    // Only the names matter, so each file just needs to exist and gets a single byte.
    for (const std::string& name : row.existing) lbl::test::write_bytes(dir / name, "x");
    EXPECT_EQ(free_label_name(dir.path()), row.expected);
  }
}

TEST(NewLabelHeader, HundredBySixtyWithTheFreeName) {
  lbl::test::TempDir dir;
  const LabelHeader h = new_label_header(dir.path());
  EXPECT_EQ(h.width, 100.0f);
  EXPECT_EQ(h.height, 60.0f);
  EXPECT_EQ(h.gap, 3.0f);
  // ORing the four fields passes only when every one of them is zero.
  EXPECT_EQ(h.printer_type | h.port | h.direction | h.reverse_page, 0);
  EXPECT_EQ(field_text(h.name), "NONAME.LEI");
  EXPECT_EQ(field_text(h.directory), "");
  EXPECT_EQ(field_text(h.model), "");
}

// Each row's pixels fit dots times zoom over ten, truncated: for example, 1598.43 dots at zoom 6
// give 959.06, shown as 959. The zoom drops below ten only when a side reaches a thousand dots.
TEST(PreviewZoom, TenUnlessTheLabelReachesAThousandPixels) {
  struct Row {
    float width_mm, height_mm;
    int dpi, zoom, pixels_wide, pixels_high;
  } rows[] = {
      {120, 60, 203, 10, 959, 479},                                    // 959.06 by 479.53 dots
      {200, 60, 203, 6, 959, 287},                                     // 1598.43 dots wide
      {60, 40, 203, 10, 479, 319},  {125, 10, 203, 10, 999, 79},       // 999.02 dots: below a thousand
      {126, 10, 203, 9, 906, 71},   {2000, 2000, 600, 2, 9448, 9448},  // never below 2
  };
  for (const Row& row : rows) {
    const float w = label_dots(row.width_mm, row.dpi), h = label_dots(row.height_mm, row.dpi);
    const int zoom = preview_zoom(w, h);
    EXPECT_EQ(zoom, row.zoom) << row.width_mm << " x " << row.height_mm;
    EXPECT_EQ(display_pixels(zoom, w), row.pixels_wide) << row.width_mm;
    EXPECT_EQ(display_pixels(zoom, h), row.pixels_high) << row.height_mm;
  }
}

TEST(PreviewPath, TheLabelsNameWithUmx) {
  EXPECT_EQ(preview_path("/a/b/NONAME.LEI"), std::filesystem::path("/a/b/NONAME.umx"));
  EXPECT_EQ(preview_path("/a/sample.lei"), std::filesystem::path("/a/sample.umx"));
}

// Reads four bytes at the offset as a little-endian unsigned number, the byte order of bitmap
// header fields. Each byte goes through unsigned char first so that high bytes are not
// sign-extended.
std::uint32_t u32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// A pixel of a bottom-up one-bit bitmap file: true when its colour is 0.
bool colour_zero(const std::string& bmp, int x, int y) {
  const int width = static_cast<int>(u32(bmp, 18)), height = static_cast<int>(u32(bmp, 22));
  // Rows are padded to a multiple of four bytes: 479 pixels need 60 bytes, which is already a
  // multiple of four.
  const int row_bytes = ((width + 7) / 8 + 3) & ~3;
  // The first stored row is the bottom one, so picture row y lies height minus one minus y rows
  // after the pixel data offset.
  const std::size_t at = u32(bmp, 10) + static_cast<std::size_t>(height - 1 - y) * row_bytes + x / 8;
  // The leftmost pixel of each byte is its highest bit.
  return ((static_cast<unsigned char>(bmp[at]) >> (7 - x % 8)) & 1) == 0;
}

// The sample label, 60 x 40 mm at 203 dpi, holds a box from (12, 12) to
// (460, 300), three dots thick.
TEST(LabelPreview, AOneBitBitmapOfTheLabelAsItPrints) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  // Saving writes both the label and its preview, and the preview lands at the label's path with
  // the extension changed.
  SaveOutcome outcome = d.save();
  ASSERT_TRUE(outcome.label);
  ASSERT_TRUE(outcome.preview) << outcome.preview.failure().reason;
  const std::string bmp = lbl::test::read_bytes(suite / "sample.umx");
  ASSERT_GT(bmp.size(), 62u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(u32(bmp, 2), bmp.size()) << "file size";
  EXPECT_EQ(u32(bmp, 10), 62u) << "pixels after the headers and two colours";
  EXPECT_EQ(u32(bmp, 14), 40u);
  EXPECT_EQ(u32(bmp, 18), 479u) << "display width at zoom 10";
  EXPECT_EQ(u32(bmp, 22), 319u);
  EXPECT_EQ(u32(bmp, 26), 0x00010001u) << "one plane, one bit per pixel";
  EXPECT_EQ(u32(bmp, 30), 0u) << "no compression";
  EXPECT_EQ(u32(bmp, 54), 0x00000000u) << "colour 0 black";
  EXPECT_EQ(u32(bmp, 58), 0x00FFFFFFu) << "colour 1 white";
  // The file holds the 62 header bytes followed by 319 rows of 60 bytes each.
  EXPECT_EQ(bmp.size(), 62u + 319u * 60u) << "rows of 60 bytes, padded to four";

  // The black points lie on the box's three-dot edges, such as (459, 299) at its far corner and
  // (250, 14) on its top edge. (15, 280) is just inside the edges, while (11, 150) and (470, 310)
  // are just outside them.
  struct Pixel {
    int x, y;
    bool black;
  } pixels[] = {{12, 12, true},   {14, 150, true},   {459, 299, true}, {15, 280, false},
                {11, 150, false}, {470, 310, false}, {0, 0, false},    {250, 14, true}};
  for (const Pixel& p : pixels) EXPECT_EQ(colour_zero(bmp, p.x, p.y), p.black) << p.x << "," << p.y;
}

TEST(LabelPreview, AReversedPageIsBlackWithWhiteMarks) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  LabelHeader h = d.header();
  // Setting reverse_page swaps the colours, so the page background becomes colour 0 and the box's
  // edge colour 1.
  h.reverse_page = 1;
  d.change_header(h);
  ASSERT_TRUE(d.save().preview);
  const std::string bmp = lbl::test::read_bytes(suite / "sample.umx");
  EXPECT_TRUE(colour_zero(bmp, 0, 0));
  EXPECT_TRUE(colour_zero(bmp, 15, 280));
  EXPECT_FALSE(colour_zero(bmp, 12, 12));
}

TEST(LabelPreview, AWideLabelIsDrawnSmaller) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  LabelHeader h = d.header();
  h.width = 200;
  d.change_header(h);
  ASSERT_TRUE(d.save().preview);
  const std::string bmp = lbl::test::read_bytes(suite / "sample.umx");
  // A 200 mm width is 1598.43 dots, which drops the zoom to 6. The 40 mm height is 319.69 dots,
  // which scales to 191.
  EXPECT_EQ(u32(bmp, 18), 959u) << "zoom 6";
  EXPECT_EQ(u32(bmp, 22), 191u);
  // Pixel 8 shows dot 13 (8 x 1598 / 959) across and down (8 x 319 / 191).
  EXPECT_TRUE(colour_zero(bmp, 8, 8)) << "the box's corner, scaled";
  EXPECT_FALSE(colour_zero(bmp, 6, 6));
}

TEST(LabelPreview, ALabelThatCannotBeDrawnIsReportedAfterTheLabelIsSaved) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  LabelHeader h = d.header();
  // With a zero width there is nothing to draw.
  h.width = 0;
  d.change_header(h);
  SaveOutcome outcome = d.save();
  EXPECT_TRUE(outcome.label);
  // The label file is still written and the document counts as saved even though the preview
  // failed.
  EXPECT_FALSE(d.dirty());
  EXPECT_FALSE(outcome.preview);
  // The failure names the preview file that could not be written.
  EXPECT_EQ(outcome.preview.failure().argument, (suite / "sample.umx").string());
}

}  // namespace
}  // namespace lbl::design
