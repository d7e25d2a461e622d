// The C entry points: the bitmap contract, fields 56 and 60, preview files,
// the font table and the whole label.

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <memory>

#include "rasterlib/capi/rasterlib.h"
#include "rasterlib/picture/eto_format.h"
#include "rasterlib/render/label_renderer.h"
#include "rasterlib/render/object_renderer.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// Runs with the current directory set to a fresh directory, as the programs
// run in theirs.
class EntryPoints : public testing::Test {
 protected:
  // Switches into a fresh directory, remembering the old one so TearDown can restore it. Entry
  // points that write preview files without a directory then write into dir_.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(EntryPoints, BarcodeBitsFollowTheContract) {
  LabelObject o = barcode(18, "CONTRACT-1", 2, 2, 40);
  o.rotation = 1;
  std::optional<Bitmap> expected = render_bitmap(o, RenderContext{});
  ASSERT_TRUE(expected);
  int row_bytes = -1;
  // With flag 0, SendBarBits returns the bits and also fills row_bytes and the object's x_end and
  // y_end.
  unsigned char* bits = SendBarBits(&o, &row_bytes, 0);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(o.x_end, expected->width);
  EXPECT_EQ(o.y_end, expected->height);
  // Rows are packed 8 dots to a byte and rounded up; e.g. a width of 41 gives 6 bytes.
  EXPECT_EQ(row_bytes, (o.x_end + 7) / 8);
  // Only as many bytes as the test's own rendering holds are compared.
  EXPECT_EQ(std::memcmp(bits, expected->bytes.data(), expected->bytes.size()), 0);
  FreeBits(bits);

  // While turned, CntBarCode returns 40, the bar height. Unturned, it returns the bitmap height
  // and stores it in x_end too, as the next checks show.
  EXPECT_EQ(CntBarCode(&o), 40);  // turned: the bar height runs across
  o.rotation = 0;
  EXPECT_EQ(CntBarCode(&o), expected->height);
  EXPECT_EQ(o.x_end, expected->height);
}

TEST_F(EntryPoints, BlankValuesGiveNullAndLeaveTheFields) {
  // A blank value makes every entry point return null, and x_end and y_end must keep 123 and 456.
  LabelObject o = barcode(18, "   ");
  o.x_end = 123;
  o.y_end = 456;
  int row_bytes = -1;
  EXPECT_EQ(SendBarBits(&o, &row_bytes, 0), nullptr);
  EXPECT_EQ(SendFontBits(&o, nullptr, &row_bytes, 0), nullptr);
  EXPECT_EQ(SendMapBits(&o, &row_bytes, 0), nullptr);
  EXPECT_EQ(Pdf417(dir_.path().c_str(), &o, &row_bytes, 0), nullptr);
  EXPECT_EQ(o.x_end, 123);
  EXPECT_EQ(o.y_end, 456);
  // A null object gives null, or 0 from CntBarCode.
  EXPECT_EQ(SendBarBits(nullptr, &row_bytes, 0), nullptr);
  EXPECT_EQ(CntBarCode(nullptr), 0);
}

// The preview file shows black dots as palette colour 1 (white).
void expect_preview(const std::filesystem::path& path, const Bitmap& expected) {
  // A pixel brighter than mid-grey counts as a black dot, since the preview shows dots as palette
  // colour 1.
  QImage image(QString::fromStdString(path.string()));
  ASSERT_FALSE(image.isNull()) << path;
  ASSERT_EQ(image.width(), expected.width);
  ASSERT_EQ(image.height(), expected.height);
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      ASSERT_EQ(qGray(image.pixel(x, y)) > 128, expected.get(x, y)) << x << "," << y;
}

TEST_F(EntryPoints, FileFlagWritesThePreviewInsteadOfABitmap) {
  LabelObject o = barcode(15, "FILE", 2, 5, 30);
  int row_bytes = -1;
  // Flag 1 writes the preview into the current directory (dir_) and returns null, yet still sets
  // x_end.
  EXPECT_EQ(SendBarBits(&o, &row_bytes, 1), nullptr);
  expect_preview(dir_ / "cdefghij.bmp", *render_bitmap(o, RenderContext{}));
  EXPECT_EQ(o.x_end, render_bitmap(o, RenderContext{})->width);

  TempDir other;
  // GetBarBits takes the target directory. It writes the preview there with flag 0, and both flags
  // return bits here.
  EXPECT_NE(GetBarBits(&o, other.path().c_str(), 0), nullptr);
  expect_preview(other / "cdefghij.bmp", *render_bitmap(o, RenderContext{}));
  unsigned char* bits = GetBarBits(&o, other.path().c_str(), 1);
  ASSERT_NE(bits, nullptr);
  FreeBits(bits);
  LabelObject bad = barcode(6, "1");
  // An EAN-13 value of one digit is invalid, so no bits come back.
  EXPECT_EQ(GetBarBits(&bad, other.path().c_str(), 0), nullptr);
}

TEST_F(EntryPoints, TextPicturesAndPdf417) {
  LabelObject text = make_object(ObjectKind::WindowsText, "Entry");
  set_field(text.font_name, "Liberation Sans");
  text.height = 32;
  int row_bytes = 0;
  unsigned char* bits = SendFontBits(&text, nullptr, &row_bytes, 0);
  ASSERT_NE(bits, nullptr);
  // y_end takes the requested text height of 32.
  EXPECT_EQ(text.y_end, 32);
  FreeBits(bits);
  // ReadFont returns 1 and writes the text's preview into the given directory.
  EXPECT_EQ(ReadFont(dir_.path().c_str(), &text, nullptr), 1);
  expect_preview(dir_ / "cdefghij.bmp", *render_bitmap(text, RenderContext{}));

  LabelObject printer = make_object(ObjectKind::PrinterText, "AB");
  printer.width = 10;
  printer.height = 20;
  // Two printer-font characters of width 10 make x_end 20.
  EXPECT_EQ(ReadAllEgo(dir_.path().c_str(), &printer), 1);
  EXPECT_EQ(printer.x_end, 20);

  lbl::test::write_bytes(dir_ / "data.map", "PDF417 entry point");
  LabelObject pdf = make_object(ObjectKind::Pdf417, "data.map");
  pdf.width = 2;
  pdf.height = 6;
  pdf.gap = 3;
  bits = Pdf417(dir_.path().c_str(), &pdf, &row_bytes, 0);
  ASSERT_NE(bits, nullptr);
  // Gap 3 gives 3 data columns: (17 + 17 × 5 + 18) × 2 = 240 dots.
  EXPECT_EQ(pdf.x_end, (17 + 17 * 5 + 18) * 2);
  FreeBits(bits);

  // A 16 × 8 picture with its left 8 columns black. Each row packs into 2 bytes, 0xFF then 0x00,
  // as checked below.
  Bitmap picture(16, 8);
  picture.fill_rect(0, 0, 8, 8);
  lbl::test::write_bytes(dir_ / "logo.eto", write_eto(picture));
  LabelObject map = make_object(ObjectKind::Picture, "logo.eto");
  bits = SendMapBits(&map, &row_bytes, 0);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(row_bytes, 2);
  EXPECT_EQ(bits[0], 0xFF);
  EXPECT_EQ(bits[1], 0x00);
  FreeBits(bits);
  // ReadEto returns 1 and writes the preview; ReadPcx returns 0 for a file that is not there.
  EXPECT_EQ(ReadEto(dir_.path().c_str(), "logo.eto"), 1);
  expect_preview(dir_ / "cdefghij.bmp", picture);
  EXPECT_EQ(ReadPcx(dir_.path().c_str(), "missing.pcx"), 0);
}

TEST_F(EntryPoints, TotalMapDrawsTheWholeLabel) {
  // The label holds a Code 128 symbol placed at (10, 10) and a Bar object sized 4 by 4.
  LabelObject objects[2] = {barcode(18, "TOTAL", 2, 2, 30), make_object(ObjectKind::Bar, "")};
  objects[0].x = 10;
  objects[0].y = 10;
  objects[1].font = 1;
  objects[1].width = 4;
  objects[1].height = 4;
  int width = 0, height = 0, row_bytes = 0;
  // This draws a 300 × 100 label with the seventh argument 0, looking files up in dir_.
  unsigned char* bits =
      TotalMap("", 0, objects, 2, 300, 100, 0, dir_.path().c_str(), &width, &height, &row_bytes, 0, 0);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 100);
  // 300 dots round up to 38 bytes per row.
  EXPECT_EQ(row_bytes, 38);
  // The entry point must match render_label's rendering of the same objects.
  std::optional<Bitmap> expected = render_label(objects, 2, 300, 100, false, RenderContext{});
  EXPECT_EQ(std::memcmp(bits, expected->bytes.data(), expected->bytes.size()), 0);
  FreeBits(bits);

  // With the seventh argument 1 and sizes 100 × 300, the reported width and height are 100 and
  // 300.
  bits = TotalMap("", 0, objects, 2, 100, 300, 1, dir_.path().c_str(), &width, &height, &row_bytes, 0, 0);
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 300);
  FreeBits(bits);
  // A zero-sized label yields null.
  EXPECT_EQ(TotalMap("", 0, objects, 2, 0, 0, 0, "", &width, &height, &row_bytes, 0, 0), nullptr);
}

TEST_F(EntryPoints, ReadWinFontLoadsTheFontList) {
  // Each line gives a face, charset, type code, width and height. A face may hold commas, "no
  // numbers here" is dropped, and the long face is cut to 31 bytes, so 4 entries load.
  lbl::test::write_bytes(dir_ / "myfont.fnt",
                         "Liberation Sans,0,3,8,16\r\n"
                         "Odd, Name, With Commas,136,3,8,16\r\n"
                         "no numbers here\r\n"
                         "Fixedsys,0,1,8,15\r\n"
                         "A face name far longer than thirty-one bytes,0,3,8,16\r\n");
  auto table = std::make_unique<WindowsFontTable>();
  EXPECT_EQ(ReadWinFont((dir_ / "myfont.fnt").c_str(), table.get()), 4);
  EXPECT_EQ(table->count, 4);
  EXPECT_STREQ(table->face[0], "Liberation Sans");
  EXPECT_STREQ(table->face[1], "Odd, Name, With Commas");
  EXPECT_EQ(table->charset[1], 136);
  EXPECT_EQ(table->type_code[0], 3);
  EXPECT_EQ(table->type_code[2], 1);
  EXPECT_EQ(table->first_width[2], 8);
  EXPECT_EQ(table->first_height[2], 15);
  EXPECT_EQ(std::strlen(table->face[3]), 31u);
  // A missing file returns 0 and also resets count to 0.
  EXPECT_EQ(ReadWinFont((dir_ / "none.fnt").c_str(), table.get()), 0);
  EXPECT_EQ(table->count, 0);
}

TEST_F(EntryPoints, FontListIsWrittenOnceFromTheSystemFonts) {
  std::filesystem::path list = dir_ / "myfont.fnt";
  // With no list present, write_font_list builds one from the system fonts.
  ASSERT_TRUE(write_font_list(list));
  auto table = std::make_unique<WindowsFontTable>();
  int count = read_font_table(list, *table);
  EXPECT_GT(count, 3);
  bool has_chinese = false, has_liberation = false;
  for (int i = 0; i < count; ++i) {
    // The list must include the CJK TC face with charset 136 as well as Liberation Sans.
    has_chinese = has_chinese || (std::strcmp(table->face[i], "Noto Sans CJK TC") == 0 && table->charset[i] == 136);
    has_liberation = has_liberation || std::strcmp(table->face[i], "Liberation Sans") == 0;
  }
  EXPECT_TRUE(has_chinese);
  EXPECT_TRUE(has_liberation);
  lbl::test::write_bytes(list, "Mine,0,3,8,16\n");
  // An existing list is left as it is: a second call keeps the file's bytes unchanged.
  ASSERT_TRUE(write_font_list(list));
  EXPECT_EQ(lbl::test::read_bytes(list), "Mine,0,3,8,16\n");
}

}  // namespace
}  // namespace lbl::raster
