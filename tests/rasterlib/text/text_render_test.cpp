// Text in Windows fonts and printer fonts: sizes, gaps, pitch, styles,
// alignment, Big5 values and Chinese characters.

#include <gtest/gtest.h>

#include "config/keyed_record_file.h"
#include "rasterlib/render/object_renderer.h"
#include "rasterlib/text/font_support.h"
#include "rasterlib/text/printer_font.h"
#include "rasterlib/text/text_renderer.h"
#include "rasterlib/text/windows_font_table.h"
#include "tests/rasterlib/raster_test_support.h"
#include "text/big5.h"

#include <cstring>

namespace lbl::raster {
namespace {

using namespace test;

// A character width of 0 leaves the width to the face, as most tests below use.
TextStyle style(const char* face, int width, int height) {
  TextStyle s;
  s.face = QString::fromUtf8(face);
  s.char_width = width;
  s.char_height = height;
  return s;
}

// Splits on newlines into one string per line; a failed render records a test failure and returns
// an empty Bitmap so the caller's checks can still run.
Bitmap text(const QString& t, const TextStyle& s) {
  std::optional<Bitmap> b = render_text(t.split(QLatin1Char('\n')), s);
  EXPECT_TRUE(b) << t.toStdString();
  return b.value_or(Bitmap());
}

// Rows [y0, y1) that hold a black run at least min_run long.
bool has_long_run(const Bitmap& b, int y0, int y1, int min_run) {
  // The run count resets on every white dot and at the start of each row, so only runs within a
  // single row count.
  for (int y = y0; y < y1; ++y) {
    int run = 0;
    for (int x = 0; x < b.width; ++x) {
      run = b.get(x, y) ? run + 1 : 0;
      if (run >= min_run) return true;
    }
  }
  return false;
}

// One line is exactly the character height; spacing is added only between lines, e.g. three lines
// of 24 with spacing 6 give 3 × 24 + 2 × 6 = 84, and spacing −4 overlaps two lines to 2 × 24 − 4 =
// 44.
TEST(TextRender, LinesAreExactlyTheCharacterHeightApart) {
  for (int height : {16, 24, 48, 97}) {
    EXPECT_EQ(text("Hello", style("Liberation Sans", 0, height)).height, height);
    TextStyle s = style("Liberation Sans", 0, height);
    s.line_spacing = 6;
    EXPECT_EQ(text("one\ntwo\nthree", s).height, 3 * height + 2 * 6);
    s.line_spacing = -4;
    EXPECT_EQ(text("one\ntwo", s).height, 2 * height - 4);
  }
}

TEST(TextRender, UnreasonableSizesGiveNoBitmap) {
  EXPECT_FALSE(render_text({"x"}, style("Liberation Sans", 0, 70000)));
  EXPECT_FALSE(render_text({QString(5000, QLatin1Char('W'))}, style("Liberation Sans", 3000, 3000)));
  QStringList many;
  for (int i = 0; i < 5000; ++i) many << "line";
  EXPECT_FALSE(render_text(many, style("Liberation Sans", 0, 4000)));
  EXPECT_FALSE(render_text({"x"}, style("Liberation Sans", 0, 0)));
}

// The character width sets the advance of each character, so ten characters at 12 dots come to
// about 120, within 3 dots.
TEST(TextRender, CharacterWidthStretchesTheFace) {
  int narrow = text("xxxxxxxxxx", style("Liberation Sans", 12, 40)).width;
  int wide = text("xxxxxxxxxx", style("Liberation Sans", 24, 40)).width;
  EXPECT_NEAR(narrow, 120, 3);
  EXPECT_NEAR(wide, 240, 3);
}

// With fixed pitch the width ignores the glyph shapes: four characters in 30-dot cells give 120
// whether narrow or wide.
TEST(TextRender, FixedPitchGivesEveryCharacterItsCell) {
  TextStyle s = style("Liberation Sans", 30, 48);
  s.fixed_pitch = true;
  EXPECT_EQ(text("ABCD", s).width, 4 * 30);
  EXPECT_EQ(text("iiWW", s).width, 4 * 30);
  // The Chinese character takes two cells and the Latin letter one, giving 90.
  EXPECT_EQ(text(QString::fromUtf8("中A"), s).width, 2 * 30 + 30);  // two-byte characters take two cells
  s.gap = 5;
  // The gap falls only between neighbours: 4 × 30 + 3 × 5 = 135.
  EXPECT_EQ(text("ABCD", s).width, 4 * 30 + 3 * 5);
}

// Six letters have five gaps, so a gap of 7 adds about 35 dots and a gap of −3 takes about 15
// away, within 1 dot.
TEST(TextRender, GapSeparatesProportionalCharacters) {
  TextStyle s = style("Liberation Sans", 0, 40);
  int plain = text("ABCDEF", s).width;
  s.gap = 7;
  EXPECT_NEAR(text("ABCDEF", s).width - plain, 5 * 7, 1);
  s.gap = -3;
  EXPECT_NEAR(plain - text("ABCDEF", s).width, 5 * 3, 1);
}

TEST(TextRender, ChineseCharactersComeFromTheChineseFaceNeverAsBoxes) {
  // With the em filling the cell the size does not depend on the face, so a
  // face without Chinese characters must draw exactly what the Chinese face
  // draws; a missing glyph would come out as a box.
  QString chinese = QString::fromUtf8("中文標籤");
  // em_cell is set on both styles so their output can be compared byte for byte.
  TextStyle latin = style("Liberation Sans", 0, 48), cjk = style("Noto Sans CJK TC", 0, 48);
  latin.em_cell = cjk.em_cell = true;
  Bitmap in_latin_face = text(chinese, latin);
  EXPECT_EQ(in_latin_face.bytes, text(chinese, cjk).bytes);
  EXPECT_GT(in_latin_face.count_black(), 400);
  // Four private-use characters give the box drawing that the Chinese text must differ from.
  Bitmap boxes = text(QString(QChar(0xE000)).repeated(4), latin);
  EXPECT_NE(in_latin_face.bytes, boxes.bytes);
}

// Thresholds are relative to plain text: a black run of 80 % of the width must appear only when a
// line is drawn, and bold needs over 10 % more black dots.
TEST(TextRender, StylesChangeTheGlyphs) {
  TextStyle plain = style("Liberation Sans", 0, 48);
  Bitmap regular = text("Label", plain);
  EXPECT_FALSE(has_long_run(regular, 0, regular.height, regular.width * 8 / 10));

  TextStyle s = plain;
  s.underline = true;
  Bitmap underlined = text("Label", s);
  // The underline is looked for in the bottom third of the rows.
  EXPECT_TRUE(has_long_run(underlined, underlined.height * 2 / 3, underlined.height, regular.width * 8 / 10));

  s = plain;
  s.strike_out = true;
  Bitmap struck = text("Label", s);
  // The strike-out line is looked for in the middle half of the rows.
  EXPECT_TRUE(has_long_run(struck, struck.height / 4, struck.height * 3 / 4, regular.width * 8 / 10));

  s = plain;
  s.bold = true;
  EXPECT_GT(text("Label", s).count_black(), regular.count_black() * 11 / 10);

  s = plain;
  s.italic = true;
  Bitmap italic = text("Label", s);
  // The slant makes italic text wider than the upright text.
  EXPECT_GT(italic.width, regular.width);
  EXPECT_NE(italic.bytes, regular.bytes);
}

// Scans whole columns left to right within rows [y0, y1); −1 when the band is white.
int first_black_column(const Bitmap& b, int y0, int y1) {
  for (int x = 0; x < b.width; ++x)
    for (int y = y0; y < y1; ++y)
      if (b.get(x, y)) return x;
  return -1;
}
// Scans from the right; −1 when the band is white.
int last_black_column(const Bitmap& b, int y0, int y1) {
  for (int x = b.width - 1; x >= 0; --x)
    for (int y = y0; y < y1; ++y)
      if (b.get(x, y)) return x;
  return -1;
}

// A box width fixes the bitmap width at 400 and centres the text, so the white margins on both
// sides match within 4 dots.
TEST(TextRender, CentringBoxAndLineAlignment) {
  TextStyle s = style("Liberation Sans", 0, 40);
  s.box_width = 400;
  Bitmap centred = text("MID", s);
  EXPECT_EQ(centred.width, 400);
  int left = first_black_column(centred, 0, 40), right = 399 - last_black_column(centred, 0, 40);
  EXPECT_NEAR(left, right, 4);

  s = style("Liberation Mono", 20, 40);
  s.fixed_pitch = true;
  // With align 2, each 40-dot line ends at the right edge of the block.
  s.align = 2;
  Bitmap block = text("WWWWWW\nWW\nWWWW", s);
  for (int line = 0; line < 3; ++line)
    EXPECT_NEAR(last_black_column(block, line * 40, line * 40 + 40), block.width - 1, 2) << line;
  s.align = 1;
  block = text("WWWWWW\nWW", s);
  // With align 1, the 40-dot line "WW" is centred in the 120-dot block, starting at (120 − 40) / 2
  // = 40.
  EXPECT_NEAR(first_black_column(block, 40, 80), 40, 2);  // (120 - 40) / 2
}

// The value is stored in Big5 and must draw the same as the UTF-8 text turned by rotation 3, with
// the object's extents set to the turned size.
TEST(WindowsTextObject, Big5ValueAndObjectFields) {
  LabelObject o = make_object(ObjectKind::WindowsText, lbl::utf8_to_big5("中文 Text"));
  set_field(o.font_name, "Liberation Sans");
  o.width = 0;
  o.height = 40;
  o.rotation = 3;
  std::optional<Bitmap> b = render_object_bitmap(o, RenderContext{});
  ASSERT_TRUE(b);
  // A quarter turn makes the 40-dot character height the width.
  EXPECT_EQ(b->width, 40);  // turned a quarter
  EXPECT_EQ(o.x_end, b->width);
  EXPECT_EQ(o.y_end, b->height);
  Bitmap expected = text(QString::fromUtf8("中文 Text"), style("Liberation Sans", 0, 40));
  EXPECT_EQ(b->bytes, rotated(expected, 3).bytes);

  o.rotation = 0;
  // Centring with centring_width 600 makes the bitmap 600 wide.
  o.centred = 1;
  o.centring_width = 600;
  EXPECT_EQ(render_bitmap(o, RenderContext{})->width, 600);

  // A value of only blanks gives no bitmap.
  set_field(o.value, "   ");
  EXPECT_FALSE(render_bitmap(o, RenderContext{}));
}

// The zeroed table has two entries and only entry 1 is named; font 1 with no face on the object
// must draw exactly what naming that face directly draws.
TEST(WindowsTextObject, FaceComesFromTheFontTableWhenTheObjectNamesNone) {
  auto table = std::make_unique<WindowsFontTable>();
  std::memset(table.get(), 0, sizeof *table);
  table->count = 2;
  std::strcpy(table->face[1], "Liberation Mono");
  LabelObject o = make_object(ObjectKind::WindowsText, "iiii");
  o.font = 1;
  o.height = 40;
  RenderContext context;
  context.fonts = table.get();
  std::optional<Bitmap> from_table = render_bitmap(o, context);
  set_field(o.font_name, "Liberation Mono");
  std::optional<Bitmap> named = render_bitmap(o, RenderContext{});
  ASSERT_TRUE(from_table && named);
  EXPECT_EQ(from_table->bytes, named->bytes);
}

// The file is Big5 with CRLF line ends, and centred 2 lines up the right ends of the lines.
TEST(TextBlockObject, LinesOfTheFileAligned) {
  TempDir dir;
  lbl::test::write_bytes(dir / "block.txt", lbl::utf8_to_big5("第一行\r\nline two\r\n\r\nend\r\n"));
  LabelObject o = make_object(ObjectKind::TextBlock, "block.txt");
  set_field(o.font_name, "Liberation Sans");
  o.height = 30;
  o.line_spacing = 4;
  o.centred = 2;
  RenderContext context;
  context.directory = dir.path();
  std::optional<Bitmap> b = render_object_bitmap(o, context);
  ASSERT_TRUE(b);
  // Four lines of 30 with three spacings of 4 give 132.
  EXPECT_EQ(b->height, 4 * 30 + 3 * 4);  // the empty third line counts, the final line end does not
  // Line one occupies rows 0–30 and line two rows 34–64, 30 + 4 down.
  EXPECT_NEAR(last_black_column(*b, 0, 30), last_black_column(*b, 34, 64), 3);

  set_field(o.value, "missing.txt");
  EXPECT_FALSE(render_bitmap(o, context));
}

// Without a configuration file, each character gets a cell of the object's width and height: four
// 12-dot cells make 48, and a gap of 3 adds 3 × 3 = 9.
TEST(PrinterTextObject, StandInCellsWithoutConfiguration) {
  LabelObject o = make_object(ObjectKind::PrinterText, "AB12");
  o.font = 2;
  o.width = 12;
  o.height = 20;
  std::optional<Bitmap> b = render_object_bitmap(o, RenderContext{});
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 4 * 12);
  EXPECT_EQ(b->height, 20);
  o.gap = 3;
  EXPECT_EQ(render_bitmap(o, RenderContext{})->width, 4 * 12 + 3 * 3);
}

// With a square 24 × 24 cell, the two Chinese characters take 24 each and the two Latin letters 12
// each, 72 in all.
TEST(PrinterTextObject, SquareCellsAreTwoByteFontCells) {
  LabelObject o = make_object(ObjectKind::PrinterText, lbl::utf8_to_big5("中文AB"));
  o.width = 24;
  o.height = 24;
  std::optional<Bitmap> b = render_bitmap(o, RenderContext{});
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 2 * 24 + 2 * 12);  // a Chinese character fills the cell, a Latin one takes half
  EXPECT_EQ(b->height, 24);
}

// The records are written to a temporary configuration file that the context names, together with
// printer type 0.
TEST(PrinterTextObject, MFontOfThePrinterTypeNamesTheFace) {
  TempDir dir;
  lbl::test::RawRecords raw;
  raw.put(200, 0, "MFont=5,0,3,20;");
  raw.put(200, 20, "Type=8,0,3,2;");
  raw.put(205, 0, "0");
  raw.put(206, 0, "Liberation Serif");
  raw.put(207, 0, lbl::utf8_to_big5("細明體"));
  raw.put(208, 0, "0");
  raw.put(209, 0, "1");
  raw.put(210, 0, "2");
  lbl::test::write_bytes(dir / "vardel.doc", raw.bytes(211));
  RenderContext context;
  context.config_path = dir / "vardel.doc";
  context.printer_type = 0;

  LabelObject o = make_object(ObjectKind::PrinterText, "X");
  // Font 0 gives kPrinterFontFace, not bold.
  PrinterFontFace own = printer_font_face(o, context);
  EXPECT_EQ(own.face.toStdString(), kPrinterFontFace);
  EXPECT_FALSE(own.bold);
  o.font = 1;
  // Font 1 gives Liberation Serif, bold but not italic.
  PrinterFontFace serif = printer_font_face(o, context);
  EXPECT_EQ(serif.face.toStdString(), "Liberation Serif");
  EXPECT_TRUE(serif.bold);
  EXPECT_FALSE(serif.italic);
  o.font = 2;
  // Font 2 gives the Chinese face, bold and italic, and resolve_face turns it into Noto Serif CJK
  // TC.
  PrinterFontFace ming = printer_font_face(o, context);
  EXPECT_EQ(ming.face, QString::fromUtf8("細明體"));
  EXPECT_TRUE(ming.bold && ming.italic);
  EXPECT_EQ(resolve_face(ming.face).toStdString(), "Noto Serif CJK TC");
}

// Common Windows faces map to their Liberation equivalents, and a Liberation name passes through
// unchanged.
TEST(FaceResolution, WindowsFacesBecomeTheirMetricTwins) {
  EXPECT_EQ(resolve_face("Arial").toStdString(), "Liberation Sans");
  EXPECT_EQ(resolve_face("Courier New").toStdString(), "Liberation Mono");
  EXPECT_EQ(resolve_face("Liberation Serif").toStdString(), "Liberation Serif");
}

}  // namespace
}  // namespace lbl::raster
