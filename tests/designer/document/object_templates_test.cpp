/*
 * Checks that make_object fills a new LabelObject for each designer tool with that tool's kind
 * code, default sizes, gap and narrow values, placeholder value, font name and field name, at the
 * given position. The options passed in supply the line thickness and picture file, and line_mode
 * chooses between the two line kinds. A new box also starts with its end point on its start point.
 */
#include "document/object_templates.h"

#include <gtest/gtest.h>

#include "text/text_util.h"

namespace lbl::design {
namespace {

TEST(ObjectTemplates, EachToolStartsFromItsTemplate) {
  struct Row {
    ObjectTemplate kind;
    int object_kind, font, width, height, gap, narrow;
    const char *value, *font_name, *field_name;
  } rows[] = {
      {ObjectTemplate::Text, 2, 0, 24, 46, 0, 0, "TEXT", "Arial", "Font"},
      {ObjectTemplate::Barcode, 3, 15, 5, 60, 1, 2, "CODE 39", "Code 39", "Barcode"},
      {ObjectTemplate::Pdf417, 1, 0, 2, 12, 3, 1, "PDF417.TXT", "PDF417", "2D_Barcode"},
      {ObjectTemplate::TextBlock, 5, 0, 16, 38, 0, 0, "TAGORA.TXT", "Arial", "TextFile"},
      {ObjectTemplate::Picture, 4, 0, 0, 0, 0, 0, "LOGO.BMP", "", "Graphic Map"},
      {ObjectTemplate::Line, 7, 0, 0, 0, 3, 0, "", "", "Line"},
      {ObjectTemplate::Box, 9, 0, 0, 0, 3, 0, "", "", "Box"},
  };
  for (const Row& row : rows) {
    TemplateOptions options;
    // The Line and Box rows expect gap 3, the thickness set here. The file name set here appears
    // as the picture's value.
    options.line_thickness = 3;
    options.file = "LOGO.BMP";
    const LabelObject o = make_object(row.kind, 120, 70, options);
    // SCOPED_TRACE labels every failure in this iteration with the row's field name, so a failing
    // row is identifiable.
    SCOPED_TRACE(row.field_name);
    EXPECT_EQ(o.link, kNoLink);
    EXPECT_EQ(o.kind, row.object_kind);
    EXPECT_EQ(o.font, row.font);
    EXPECT_EQ(o.width, row.width);
    EXPECT_EQ(o.height, row.height);
    EXPECT_EQ(o.gap, row.gap);
    EXPECT_EQ(o.narrow, row.narrow);
    EXPECT_EQ(o.data_kind, 0);
    EXPECT_EQ(o.x, 120);
    EXPECT_EQ(o.y, 70);
    EXPECT_EQ(field_text(o.value), row.value);
    EXPECT_EQ(field_text(o.font_name), row.font_name);
    EXPECT_EQ(field_text(o.field_name), row.field_name);
    // The flags are ORed together, so the result is 0 only if every one of them is 0.
    EXPECT_EQ(o.rotation | o.reverse | o.serial_on | o.date_time | o.item_count, 0);
  }
}

// line_mode 0 makes the Line tool produce kind 8, and line_mode 1 produces kind 7.
TEST(ObjectTemplates, LineModeZeroDrawsBars) {
  TemplateOptions options;
  options.line_mode = 0;
  EXPECT_EQ(make_object(ObjectTemplate::Line, 0, 0, options).kind, 8);
  options.line_mode = 1;
  EXPECT_EQ(make_object(ObjectTemplate::Line, 0, 0, options).kind, 7);
}

// A new box has zero size. Its end point equals its start point until a drag moves it.
TEST(ObjectTemplates, ShapesEndWhereTheyStart) {
  const LabelObject box = make_object(ObjectTemplate::Box, 33, 44);
  EXPECT_EQ(box.x_end, 33);
  EXPECT_EQ(box.y_end, 44);
}

}  // namespace
}  // namespace lbl::design
