/*
 * Tests the text block form, which edits one text-block LabelObject using a Windows font table and
 * a data-file directory. After open, the font choices are sorted with a prefix from each font's
 * type code and keep their table positions. Choosing a row stores the face name and position in
 * the object at once, as the style flags do. Gaps, alignment, sizes and the data file name are
 * stored only by close. Size lists are built from each font's first size, step and limit.
 */
#include "forms/text_block_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "rasterlib/text/windows_font_table.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

// Three fonts: table order Times, Arial, Arial Black; the box sorts them.
std::unique_ptr<raster::WindowsFontTable> three_fonts() {
  auto table = std::make_unique<raster::WindowsFontTable>();
  std::memset(table.get(), 0, sizeof *table);
  // Type 1 sorts first under an S. prefix and type 3 follows under T., which puts Arial Black at
  // row 0, ahead of Arial and Times.
  struct Font {
    const char* face;
    int type, width, height, step, limit;
  } fonts[] = {{"Times", 3, 8, 10, 4, 30}, {"Arial", 3, 6, 12, 6, 40}, {"Arial Black", 1, 10, 20, 5, 31}};
  for (const Font& f : fonts) {
    // count is advanced as each font is added, so the table ends with three entries at positions 0
    // to 2.
    const int i = table->count++;
    std::strncpy(table->face[i], f.face, raster::kFontFaceBytes);
    table->type_code[i] = f.type;
    table->first_width[i] = f.width;
    table->first_height[i] = f.height;
    table->size_step[i] = f.step;
    table->size_limit[i] = f.limit;
  }
  return table;
}

// A text block with no link, sized 24 by 46, with character gap 2, line gap 3, alignment 1 and
// data file block.txt; the tests check these as the stored values.
LabelObject text_block(const char* face) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::TextBlock);
  o.width = 24;
  o.height = 46;
  o.gap = 2;
  o.line_spacing = 3;
  o.centred = 1;
  set_field(o.font_name, face);
  set_field(o.value, "block.txt");
  return o;
}

TEST(TextBlockForm, OpeningFindsTheStoredFaceAndItsSizes) {
  // Size items start at the first size and grow by the step while below the limit, each padded to
  // four characters. Arial Black gives 10 to 30 in fives under 31, and Times gives 8 to 28 in
  // fours under 30.
  struct Row {
    const char* stored;
    int font;
    const char* row_text;
    std::vector<std::string> widths;
  } rows[] = {
      {"Arial", 2, "S.Arial Black", {"10  ", "15  ", "20  ", "25  ", "30  "}},  // the last face that begins with it
      {"Times", 0, "T.Times", {"8   ", "12  ", "16  ", "20  ", "24  ", "28  "}},
      {"Courier", 0, "T.Times", {"8   ", "12  ", "16  ", "20  ", "24  ", "28  "}},  // none: the first
  };
  for (const Row& row : rows) {
    auto fonts = three_fonts();
    LabelObject o = text_block(row.stored);
    TextBlockForm form(o, *fonts, {});
    form.open();
    EXPECT_EQ(o.font, row.font) << row.stored;
    ASSERT_GE(form.font_row(), 0);
    EXPECT_EQ(form.font_choices()[std::size_t(form.font_row())].text, row.row_text) << row.stored;
    EXPECT_EQ(form.width_list(), row.widths) << row.stored;
    EXPECT_STREQ(o.font_name, row.stored) << "the name changes only by a choice";
  }
}

TEST(TextBlockForm, ChoosingAFontStoresNameAndTablePosition) {
  auto fonts = three_fonts();
  LabelObject o = text_block("Times");
  TextBlockForm form(o, *fonts, {});
  form.open();
  ASSERT_EQ(form.font_choices().size(), 3u);
  EXPECT_EQ(form.font_choices()[0].text, "S.Arial Black");
  form.choose_font_row(1);  // "T.Arial", table position 1
  EXPECT_STREQ(o.font_name, "Arial");
  EXPECT_EQ(o.font, 1);
  // Arial's heights run from 12 in steps of 6 while under 40, ending at 36.
  EXPECT_EQ(form.height_list(), (std::vector<std::string>{"12  ", "18  ", "24  ", "30  ", "36  "}));
  EXPECT_EQ(form.face_name(), "Arial");
  // Row 3 is past the three rows and -1 is before them, so both are ignored.
  form.choose_font_row(3);
  form.choose_font_row(-1);
  EXPECT_EQ(o.font, 1) << "rows outside the box change nothing";
}

TEST(TextBlockForm, AnEmptyFontTableOffersNothingAndBreaksNothing) {
  // A value-initialised table has a count of 0.
  raster::WindowsFontTable* empty = new raster::WindowsFontTable{};
  LabelObject o = text_block("Arial");
  TextBlockForm form(o, *empty, {});
  form.open();
  EXPECT_TRUE(form.font_choices().empty());
  EXPECT_EQ(form.font_row(), -1);
  EXPECT_TRUE(form.width_list().empty());
  EXPECT_EQ(form.face_name(), "Arial");
  delete empty;
}

TEST(TextBlockForm, LeavingASizeBoxKeepsOnlySizes) {
  // The text is trimmed and kept only as a whole number from 1 to 9999. Zero, empty, non-numeric,
  // negative or larger input returns and keeps the stored width 24.
  struct Row {
    const char* typed;
    int kept;
  } rows[] = {{"30", 30}, {" 12 ", 12}, {"0", 24}, {"", 24}, {"abc", 24}, {"-5", 24}, {"9999", 9999}, {"10000", 24}};
  for (const Row& row : rows) {
    auto fonts = three_fonts();
    LabelObject o = text_block("Arial");
    TextBlockForm form(o, *fonts, {});
    form.open();
    EXPECT_EQ(form.leave_width_box(row.typed), row.kept) << row.typed;
    EXPECT_EQ(o.width, row.kept) << row.typed;
  }
}

TEST(TextBlockForm, StylesReachTheObjectAtOnce) {
  struct Row {
    TextBlockStyle style;
    std::int32_t LabelObject::*field;
  } rows[] = {{TextBlockStyle::kItalic, &LabelObject::readable_position},
              {TextBlockStyle::kBold, &LabelObject::bold},
              {TextBlockStyle::kUnderline, &LabelObject::readable},
              {TextBlockStyle::kStrikeOut, &LabelObject::guard},
              {TextBlockStyle::kFixedPitch, &LabelObject::narrow}};
  for (const Row& row : rows) {
    auto fonts = three_fonts();
    LabelObject o = text_block("Arial");
    TextBlockForm form(o, *fonts, {});
    form.open();
    EXPECT_FALSE(form.style(row.style));
    form.set_style(row.style, true);
    EXPECT_EQ(o.*row.field, 1);
    EXPECT_TRUE(form.style(row.style));
    form.set_style(row.style, false);
    EXPECT_EQ(o.*row.field, 0);
  }
}

TEST(TextBlockForm, CloseStoresSizesGapsAlignmentAndTheNameBox) {
  test::TempDir dir;
  auto fonts = three_fonts();
  LabelObject o = text_block("Arial");
  // The directory is where data files are read from and saved to.
  TextBlockForm form(o, *fonts, dir.path());
  form.open();
  form.set_character_gap(-7);
  form.set_line_gap(12);
  form.set_alignment(2);
  form.data_file().set_name_text("other.txt");
  EXPECT_EQ(o.gap, 2) << "gaps wait for the close";
  EXPECT_EQ(o.centred, 1);
  EXPECT_STREQ(o.value, "block.txt");
  // close takes the width and height box texts; x is not a size, so the height stays 46.
  form.close("40", "x");
  EXPECT_EQ(o.width, 40);
  EXPECT_EQ(o.height, 46) << "not a size: the stored one";
  EXPECT_EQ(o.gap, -7);
  EXPECT_EQ(o.line_spacing, 12);
  EXPECT_EQ(o.centred, 2);
  EXPECT_STREQ(o.value, "other.txt");
}

TEST(TextBlockForm, GapsAndAlignmentStayInRange) {
  auto fonts = three_fonts();
  LabelObject o = text_block("Arial");
  o.gap = -500;
  o.line_spacing = 5000;
  o.centred = 7;
  TextBlockForm form(o, *fonts, {});
  form.open();
  // Stored values out of range are clamped at open: -500 goes to the gap minimum, 5000 to the
  // maximum, and alignment 7 to left.
  EXPECT_EQ(form.character_gap(), kTextBlockGapMinimum);
  EXPECT_EQ(form.line_gap(), kTextBlockGapMaximum);
  EXPECT_EQ(form.alignment(), kAlignLeft);
  // Alignments outside 0 to 2 are ignored.
  form.set_alignment(3);
  form.set_alignment(-1);
  EXPECT_EQ(form.alignment(), kAlignLeft);
  form.set_character_gap(-101);
  EXPECT_EQ(form.character_gap(), -100);
  // Empty size texts keep the sizes, and close writes the clamped gaps, 999 being the maximum,
  // with left stored as 0.
  form.close("", "");
  EXPECT_EQ(o.gap, -100);
  EXPECT_EQ(o.line_spacing, 999);
  EXPECT_EQ(o.centred, 0);
}

TEST(TextBlockForm, TheSaveButtonLeavesTheFileNameToTheClose) {
  test::TempDir dir;
  auto fonts = three_fonts();
  LabelObject o = text_block("Arial");
  TextBlockForm form(o, *fonts, dir.path());
  form.open();
  // block.txt does not exist in the new directory, so the memo shows its placeholder text.
  EXPECT_EQ(form.data_file().memo().text(), "NO DATA FOUND!PLEASE CHECK!");
  form.data_file().set_name_text("new.txt");
  form.data_file().memo().edit("line one\nline two\n");
  EXPECT_TRUE(form.data_file().save());
  // Saving writes each newline as CR LF.
  EXPECT_EQ(test::read_bytes(dir / "new.txt"), "line one\r\nline two\r\n");
  EXPECT_STREQ(o.value, "block.txt");
  form.close("", "");
  EXPECT_STREQ(o.value, "new.txt");
}

}  // namespace
}  // namespace lbl
