// Pictures: PCX of 1, 4, 8 and 24 bits, our ETO format, BMP through Qt, and
// the scaling of picture objects.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "rasterlib/picture/eto_format.h"
#include "rasterlib/picture/pcx_reader.h"
#include "rasterlib/picture/picture_file.h"
#include "rasterlib/render/object_renderer.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// A 10 x 3 test pattern: a diagonal and a full last row.
Bitmap pattern() {
  Bitmap b(10, 3);
  b.set(0, 0);
  b.set(4, 1);
  b.set(9, 1);
  b.fill_rect(0, 2, 10, 1);
  return b;
}

void put16(std::string& s, std::size_t at, int v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

// A PCX file written the simplest valid way: every data byte as a run of one.
std::string pcx_file(int width, int height, int bits, int planes, int line_bytes, const std::string& scanlines,
                     const std::string& palette16 = {}, const std::string& palette256 = {}) {
  std::string s(128, '\0');
  s[0] = 10;
  s[1] = 5;
  s[2] = 1;
  s[3] = static_cast<char>(bits);
  put16(s, 8, width - 1);
  put16(s, 10, height - 1);
  s.replace(16, palette16.size(), palette16);
  s[65] = static_cast<char>(planes);
  put16(s, 66, line_bytes);
  put16(s, 68, 1);
  for (char c : scanlines) {
    s.push_back(static_cast<char>(0xC1));
    s.push_back(c);
  }
  if (!palette256.empty()) s += '\x0C' + palette256;
  return s;
}

std::string rgb(std::initializer_list<int> v) {
  std::string s;
  for (int c : v) s.push_back(static_cast<char>(c));
  return s;
}

TEST(Pcx, ReadsEveryDepthToTheSameBlackDots) {
  const Bitmap expected = pattern();
  // Colour index per pixel: black where the pattern is black, white (or a
  // light colour) elsewhere.
  auto index_of = [&](int x, int y, int black, int white) { return expected.get(x, y) ? black : white; };

  std::string mono, planar, packed, indexed, direct;
  for (int y = 0; y < 3; ++y) {
    // 1 bit: palette 0 black, 1 white; lines of 2 bytes.
    std::string line(2, '\0');
    for (int x = 0; x < 10; ++x)
      if (index_of(x, y, 0, 1)) line[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    mono += line;
    // 4 bit planar: index 3 (dark blue) for black, 14 (yellow) for white.
    std::string planes(8, '\0');
    for (int x = 0; x < 10; ++x) {
      int i = index_of(x, y, 3, 14);
      for (int p = 0; p < 4; ++p)
        if ((i >> p) & 1) planes[static_cast<std::size_t>(p * 2 + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    }
    planar += planes;
    // 4 bit packed, 5 bytes a line.
    std::string nibbles(6, '\0');
    for (int x = 0; x < 10; ++x)
      nibbles[static_cast<std::size_t>(x / 2)] |= static_cast<char>(index_of(x, y, 3, 14) << ((x % 2) ? 0 : 4));
    packed += nibbles;
    // 8 bit: index 7 dark grey, 200 light grey.
    for (int x = 0; x < 10; ++x) indexed.push_back(static_cast<char>(index_of(x, y, 7, 200)));
    // 24 bit: red plane, green plane, blue plane.
    for (int p = 0; p < 3; ++p)
      for (int x = 0; x < 10; ++x) direct.push_back(static_cast<char>(expected.get(x, y) ? 30 : 230));
  }
  std::string palette16 = rgb({0, 0, 0, 255, 255, 255});
  std::string ega(48, '\0');
  ega.replace(3 * 3, 3, rgb({0, 0, 128}));
  ega.replace(14 * 3, 3, rgb({255, 255, 85}));
  std::string vga(768, '\0');
  vga.replace(7 * 3, 3, rgb({40, 40, 40}));
  vga.replace(200 * 3, 3, rgb({220, 220, 220}));

  struct Case {
    const char* name;
    std::string file;
  } cases[] = {{"1 bit", pcx_file(10, 3, 1, 1, 2, mono, palette16)},
               {"1 bit without palette", pcx_file(10, 3, 1, 1, 2, mono)},
               {"4 bit planes", pcx_file(10, 3, 1, 4, 2, planar, ega)},
               {"4 bit packed", pcx_file(10, 3, 4, 1, 6, packed, ega)},
               {"8 bit", pcx_file(10, 3, 8, 1, 10, indexed, {}, vga)},
               {"24 bit", pcx_file(10, 3, 8, 3, 10, direct)}};
  for (const Case& c : cases) {
    std::optional<Bitmap> b = read_pcx(c.file);
    ASSERT_TRUE(b) << c.name;
    EXPECT_EQ(b->width, 10) << c.name;
    EXPECT_EQ(b->bytes, expected.bytes) << c.name;
    EXPECT_EQ(read_picture_bytes(c.file)->bytes, expected.bytes) << c.name;
  }
}

TEST(Pcx, MalformedFilesAreRefusedOrReadSafely) {
  std::string good = pcx_file(10, 3, 1, 1, 2, std::string(6, '\xFF'));
  EXPECT_FALSE(read_pcx(good.substr(0, 100)));  // short header
  EXPECT_TRUE(read_pcx(good.substr(0, 130)));   // truncated data reads as black
  std::string huge = good;
  put16(huge, 8, 65000);
  put16(huge, 10, 65000);
  EXPECT_FALSE(read_pcx(huge));  // absurd size
  std::string claims_more = good;
  put16(claims_more, 8, 3999);
  put16(claims_more, 10, 3999);
  put16(claims_more, 66, 500);
  EXPECT_FALSE(read_pcx(claims_more));  // far more than the file could hold
  std::string wide_lines = good;
  put16(wide_lines, 66, 60000);
  EXPECT_FALSE(read_pcx(wide_lines));  // lines far wider than the picture
  std::string narrow_lines = good;
  put16(narrow_lines, 66, 1);
  EXPECT_FALSE(read_pcx(narrow_lines));  // lines shorter than the width
  std::string two_bits = good;
  two_bits[3] = 2;
  EXPECT_FALSE(read_pcx(two_bits));  // depth not supported
}

TEST(Eto, RoundTripsStoredAndRunLengthCoded) {
  Bitmap wide(300, 4);
  wide.fill_rect(0, 0, 300, 1);  // runs longer than 63 bytes
  wide.fill_rect(5, 1, 1, 3);    // 0x04 bytes
  wide.fill_rect(0, 3, 2, 1);    // a 0xC0 byte must be coded as a run
  for (const Bitmap& b : {pattern(), wide}) {
    for (bool coded : {false, true}) {
      std::string file = write_eto(b, coded);
      ASSERT_EQ(file.substr(0, 4), "ETO1");
      std::optional<Bitmap> back = read_eto(file);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->width, b.width);
      EXPECT_EQ(back->bytes, b.bytes);
    }
  }
  EXPECT_LT(write_eto(wide, true).size(), write_eto(wide, false).size());
}

TEST(Eto, MalformedFilesAreRefused) {
  std::string file = write_eto(pattern(), false);
  EXPECT_FALSE(read_eto(file.substr(0, file.size() - 1)));  // a row short
  EXPECT_FALSE(read_eto("ETO2" + file.substr(4)));
  std::string coded = write_eto(pattern(), true);
  EXPECT_FALSE(read_eto(coded.substr(0, coded.size() - 1)));
  std::string overrun = file.substr(0, kEtoHeaderSize);
  overrun[8] = 1;
  overrun += std::string("\xC5\x00", 2);  // five bytes into a row of two
  EXPECT_FALSE(read_eto(overrun));
  std::string zero = file;
  zero[4] = zero[5] = 0;
  EXPECT_FALSE(read_eto(zero));
}

TEST(Bmp, ColourAndOneBitBmpThroughQt) {
  const Bitmap expected = pattern();
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_Mono, QImage::Format_Indexed8}) {
    QImage image(10, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 10; ++x) image.setPixel(x, y, expected.get(x, y) ? qRgb(20, 20, 60) : qRgb(250, 240, 200));
    image = image.convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    std::optional<Bitmap> b =
        read_picture_bytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(b) << format;
    EXPECT_EQ(b->bytes, expected.bytes) << format;
  }
  EXPECT_FALSE(read_picture_bytes("BM not a bitmap"));
  EXPECT_FALSE(read_picture_bytes("GIF89a"));
}

TEST(PictureObject, ScaledByWidthHeightOrFactor) {
  TempDir dir;
  Bitmap picture(40, 20);
  picture.fill_rect(0, 0, 20, 20);
  lbl::test::write_bytes(dir / "logo.eto", write_eto(picture));
  RenderContext context;
  context.directory = dir.path();
  struct Case {
    int width, height, scale_on, percent;
    int expected_width, expected_height;
  } cases[] = {{0, 0, 0, 0, 40, 20},     {80, 0, 0, 0, 80, 20},    {0, 10, 0, 0, 40, 10},
               {120, 60, 0, 0, 120, 60}, {120, 60, 1, 50, 20, 10}, {0, 0, 1, 250, 100, 50}};
  for (const Case& c : cases) {
    LabelObject o = make_object(ObjectKind::Picture, "logo.eto");
    o.width = c.width;
    o.height = c.height;
    o.bold = c.scale_on;
    o.readable_position = c.percent;
    std::optional<Bitmap> b = render_object_bitmap(o, context);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, c.expected_width);
    EXPECT_EQ(b->height, c.expected_height);
    EXPECT_EQ(o.x_end, c.expected_width);
    EXPECT_EQ(o.y_end, c.expected_height);
    // The left half stays black, the right half white.
    EXPECT_TRUE(b->get(0, 0));
    EXPECT_FALSE(b->get(b->width - 1, b->height - 1));
  }
  LabelObject missing = make_object(ObjectKind::Picture, "none.pcx");
  EXPECT_FALSE(render_bitmap(missing, context));
  LabelObject windows_path = make_object(ObjectKind::Picture, "sub\\logo.eto");
  std::filesystem::create_directory(dir / "sub");
  lbl::test::write_bytes(dir / "sub" / "logo.eto", write_eto(picture));
  EXPECT_TRUE(render_bitmap(windows_path, context));
}

}  // namespace
}  // namespace lbl::raster
