/*
 * Tests the tool bar lists for the selected object. fill_lists reads a compiled printer config and
 * a Windows font table to build the font, width and height choices and the state of the value
 * field. It also snaps the object's sizes to what its font allows. edit_width and edit_height
 * check typed or chosen sizes and report whether they changed, stayed the same, were restored or
 * were cleared. choose_font switches fonts and barcode types. merge_group and fill_group_lists
 * cover groups of several objects. The style toggles and the byte limit of the value field are
 * also checked.
 */
#include "interaction/selection_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "config/config_source.h"
#include "document/object_edits.h"
#include "interaction/design_modes.h"
#include "rasterlib/text/windows_font_table.h"
#include "text/text_util.h"

namespace lbl::design {
namespace {

// Printer type 0 with three printer fonts: "A" fixed sizes Wide 12 High 16
// Max 4, "B" free sizes Wide 8 High 10 Max 3, "C" with sizes of 0; 25
// symbologies, every one of two widths but index 12 (one width); Angl 6 for
// index 5.
KeyedRecordFile tool_bar_config() {
  // The source is compiled to bytes and read back with KeyedRecordFile::from_bytes, so the lists
  // come through the same keyed record reader that ListSource points at.
  ConfigSource source;
  std::vector<std::string> codes, rates, angl;
  // Entry i is named "B.code " followed by i + 3, which matches choose_font storing the chosen row
  // plus 3 as the barcode type. Rate 0 points an entry at the RATE0 ratio list and Rate 1 at
  // RATE1.
  for (int i = 0; i < 25; ++i) {
    codes.push_back("B.code " + std::to_string(i + 3));
    rates.push_back(i == 12 ? "0" : "1");
    angl.push_back(i == 5 ? "6" : "0");
  }
  source.global.push_back({"CODE", codes});
  source.global.push_back({"Rate", rates});
  source.global.push_back({"RATE0", {"1:1", "2:2", "3:3"}});
  source.global.push_back({"RATE1", {"5:2", "3:1", "5:3"}});
  ConfigSource::Type tspl;
  tspl.file = "00-tspl.cfg";
  tspl.globals = {{"MACH", "TSPL 203DPI"}, {"Kind", "0"}, {"DOT", "203"}, {"DRIVE", "0"}, {"GAP", "1"}};
  tspl.keys = {{"Font", {"A font", "B font", "C font"}},
               {"Fix", {"1", "0", "0"}},
               {"Max", {"4", "3", "2"}},
               {"Wide", {"12", "8", "0"}},
               {"High", {"16", "10", "0"}},
               {"Angl", angl}};
  source.types = {tspl};
  source.catalogue = {"&TSC", "TSC ONE;TSPL 203DPI"};
  return KeyedRecordFile::from_bytes(*compile_config(source));
}

LabelObject object_of(ObjectKind kind, int font, int width, int height) {
  LabelObject o{};
  o.kind = static_cast<int>(kind);
  o.link = kNoLink;
  o.font = font;
  o.width = width;
  o.height = height;
  set_field(o.value, "AB12");
  return o;
}

std::vector<std::string> trimmed(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const std::string& item : items) out.push_back(trim_right(item));
  return out;
}

class SelectionListsTest : public ::testing::Test {
 protected:
  // The table is zeroed before three faces are added. Type codes 3 and 1 appear as the "T." and
  // "S." prefixes in the font list. Sizes start at 8 wide and 16 high and go up in steps of 4,
  // with 28 not reached.
  void SetUp() override {
    fonts = std::make_unique<raster::WindowsFontTable>();
    std::memset(fonts.get(), 0, sizeof *fonts);
    const struct {
      const char* face;
      int type;
    } rows[] = {{"Times", 3}, {"Arial", 3}, {"Fixedsys", 1}};
    for (const auto& row : rows) {
      const int i = fonts->count++;
      std::strcpy(fonts->face[i], row.face);
      fonts->type_code[i] = row.type;
      fonts->first_width[i] = 8;
      fonts->first_height[i] = 16;
      fonts->size_step[i] = 4;
      fonts->size_limit[i] = 28;
    }
    // ListSource keeps pointers to config and fonts, so both are members that live as long as the
    // fixture.
    source = ListSource{&config, fonts.get(), 0};
  }

  KeyedRecordFile config = tool_bar_config();
  std::unique_ptr<raster::WindowsFontTable> fonts;
  ListSource source;
};

TEST_F(SelectionListsTest, PrinterFontWithFixedSizes) {
  LabelObject o = object_of(ObjectKind::PrinterText, 0, 30, 40);
  const std::optional<SelectionLists> lists = fill_lists(o, source);
  ASSERT_TRUE(lists);
  // Font A's height of 40 likewise becomes 32, a multiple of its height step of 16. Row 1 in the
  // width list is the "24" entry.
  EXPECT_EQ(o.width, 24) << "the largest multiple of 12 not above 31";
  EXPECT_EQ(o.height, 32);
  EXPECT_EQ(trim_right(lists->width.text), "24");
  EXPECT_EQ(trim_right(lists->height.text), "32");
  EXPECT_EQ(trimmed(lists->width.items), (std::vector<std::string>{"12", "24", "36"}));
  EXPECT_EQ(lists->width.row, 1);
  EXPECT_EQ(trimmed(lists->height.items), (std::vector<std::string>{"16", "32", "48"}));
  EXPECT_EQ(lists->font.items, (std::vector<std::string>{"A font", "B font", "C font"}));
  EXPECT_EQ(lists->font.row, 0);
  EXPECT_TRUE(lists->font.enabled && lists->width.enabled && lists->height.enabled);
  EXPECT_EQ(lists->value, "AB12");
  EXPECT_TRUE(lists->value_enabled);
}

TEST_F(SelectionListsTest, PrinterFontSizesOfZeroTakeTheBase) {
  // Font B has free sizes. Zero sizes take its base of 8 x 10, while nonzero sizes are kept even
  // when they are not multiples.
  LabelObject free = object_of(ObjectKind::PrinterText, 1, 0, 0);
  fill_lists(free, source);
  EXPECT_EQ(free.width, 8);
  EXPECT_EQ(free.height, 10);
  LabelObject kept = object_of(ObjectKind::PrinterText, 1, 25, 13);
  fill_lists(kept, source);
  EXPECT_EQ(kept.width, 25) << "free sizes stay";
  EXPECT_EQ(kept.height, 13);
}

// The value field is locked when the object is linked, when a Windows text shows the date or time,
// and for a text block. A barcode with date_time set still allows editing.
TEST_F(SelectionListsTest, ValueFieldFollowsLinkAndDateTime) {
  LabelObject linked = object_of(ObjectKind::PrinterText, 1, 8, 10);
  linked.link = 3;
  EXPECT_FALSE(fill_lists(linked, source)->value_enabled);
  LabelObject dated = object_of(ObjectKind::WindowsText, 0, 8, 16);
  set_field(dated.font_name, "Arial");
  dated.date_time = 1;
  EXPECT_FALSE(fill_lists(dated, source)->value_enabled);
  LabelObject block = object_of(ObjectKind::TextBlock, 0, 8, 16);
  set_field(block.font_name, "Arial");
  EXPECT_FALSE(fill_lists(block, source)->value_enabled) << "a text block's value names its file";
  LabelObject bar = object_of(ObjectKind::Barcode, 3, 3, 100);
  bar.date_time = 1;
  EXPECT_TRUE(fill_lists(bar, source)->value_enabled);
}

TEST_F(SelectionListsTest, WindowsFonts) {
  LabelObject o = object_of(ObjectKind::WindowsText, 1, 12, 20);
  set_field(o.font_name, "Arial");
  const std::optional<SelectionLists> lists = fill_lists(o, source);
  ASSERT_TRUE(lists);
  // Row 1 is the Arial entry, matched by font_name rather than by the font index.
  EXPECT_EQ(lists->font.items, (std::vector<std::string>{"T.Times", "T.Arial", "S.Fixedsys"}));
  EXPECT_EQ(lists->font.row, 1);
  EXPECT_EQ(trimmed(lists->width.items), (std::vector<std::string>{"8", "12", "16", "20", "24"}));
  EXPECT_EQ(trimmed(lists->height.items), (std::vector<std::string>{"16", "20", "24"}));
  EXPECT_EQ(trim_right(lists->width.text), "12");
  EXPECT_EQ(lists->width.row, 1);
  LabelObject unknown = object_of(ObjectKind::WindowsText, 0, 12, 20);
  // An unknown face gives row -1, an empty width list and a disabled width field.
  set_field(unknown.font_name, "AAA");
  const std::optional<SelectionLists> none = fill_lists(unknown, source);
  EXPECT_EQ(none->font.row, -1);
  EXPECT_TRUE(none->width.items.empty()) << "a face outside the table has no size steps";
  EXPECT_FALSE(none->width.enabled);
}

TEST_F(SelectionListsTest, Barcodes) {
  // Barcode type 4 is row 1 with two bar widths. Equal widths of 2:2 are not among its ratios and
  // are replaced by the first entry of RATE1. The heights run from 20 to 600 in 30 steps of 20.
  LabelObject two = object_of(ObjectKind::Barcode, 4, 2, 100);
  two.narrow = 2;
  const std::optional<SelectionLists> lists = fill_lists(two, source);
  ASSERT_TRUE(lists);
  EXPECT_EQ(two.width, 5) << "two bar widths: equal widths become 5:2";
  EXPECT_EQ(two.narrow, 2);
  // The ratio text is padded to five characters.
  EXPECT_EQ(lists->width.text, "5:2  ");
  EXPECT_EQ(lists->width.items, (std::vector<std::string>{"5:2", "3:1", "5:3"}));
  EXPECT_EQ(lists->font.row, 1);
  EXPECT_EQ(lists->font.items.size(), 25u);
  EXPECT_EQ(trimmed(lists->height.items).front(), "20");
  EXPECT_EQ(trimmed(lists->height.items).back(), "600");
  EXPECT_EQ(lists->height.items.size(), 30u);

  // Type 15 (row 12) has one bar width, so its ratio becomes 2:2.
  LabelObject one = object_of(ObjectKind::Barcode, 15, 3, 100);
  one.narrow = 1;
  fill_lists(one, source);
  EXPECT_EQ(one.width, 2) << "one bar width: a ratio becomes 2:2";
  EXPECT_EQ(one.narrow, 2);

  // Type 24 gets no size lists, and both size fields are disabled.
  LabelObject postal = object_of(ObjectKind::Barcode, 24, 3, 100);
  const std::optional<SelectionLists> fixed = fill_lists(postal, source);
  EXPECT_FALSE(fixed->width.enabled);
  EXPECT_FALSE(fixed->height.enabled);
  EXPECT_TRUE(fixed->width.items.empty());
}

// fill_lists returns nothing for PDF417, pictures, lines and boxes.
TEST_F(SelectionListsTest, KindsWithoutLists) {
  for (ObjectKind kind : {ObjectKind::Pdf417, ObjectKind::Picture, ObjectKind::Line, ObjectKind::Box}) {
    LabelObject o = object_of(kind, 0, 3, 20);
    EXPECT_FALSE(fill_lists(o, source).has_value()) << static_cast<int>(kind);
  }
}

// The rows run in order on the same object, so a restore brings back the last accepted width. "24"
// is accepted, then " 32  " chosen from the list, and then "99999" is rejected and 32 stays. A
// restored field shows the old width followed by four spaces.
TEST_F(SelectionListsTest, TypedOneRestoresTheWidth) {
  LabelObject o = object_of(ObjectKind::PrinterText, 1, 16, 20);
  const struct {
    const char* text;
    bool chosen;
    SizeEdit edit;
    int width;
  } rows[] = {
      {"1", false, SizeEdit::Restored, 16},     {"", false, SizeEdit::Restored, 16},
      {"x9", false, SizeEdit::Restored, 16},    {"16  ", false, SizeEdit::Unchanged, 16},
      {"24", false, SizeEdit::Changed, 24},     {" 32  ", true, SizeEdit::Changed, 32},
      {"99999", false, SizeEdit::Restored, 32},
  };
  for (const auto& row : rows) {
    const SizeEditResult result = edit_width(o, row.text, row.chosen, source);
    EXPECT_EQ(result.edit, row.edit) << row.text;
    EXPECT_EQ(o.width, row.width) << row.text;
    if (row.edit == SizeEdit::Restored) {
      EXPECT_EQ(result.shown, std::to_string(row.width) + "    ") << row.text;
    }
  }
}

// With fixed sizes, a typed 30 is refused and 24 stays. Values chosen from the list are accepted.
TEST_F(SelectionListsTest, FixedPrinterFontsRefuseTypedSizes) {
  LabelObject o = object_of(ObjectKind::PrinterText, 0, 24, 32);
  EXPECT_EQ(edit_width(o, "30", false, source).edit, SizeEdit::Restored);
  EXPECT_EQ(o.width, 24);
  EXPECT_EQ(edit_width(o, "36  ", true, source).edit, SizeEdit::Changed);
  EXPECT_EQ(o.width, 36);
  EXPECT_EQ(edit_height(o, "48", true, source).edit, SizeEdit::Changed);
  EXPECT_EQ(o.height, 48);
}

// A ratio needs both numbers and both must be nonzero. A bare "3" or a letter restores the old
// ratio, which is shown followed by three spaces. The group record with font and width of -1
// reports Cleared instead.
TEST_F(SelectionListsTest, BarRatios) {
  LabelObject o = object_of(ObjectKind::Barcode, 4, 5, 100);
  o.narrow = 2;
  const struct {
    const char* text;
    SizeEdit edit;
    int wide, narrow;
  } rows[] = {
      {"0:2", SizeEdit::Restored, 5, 2}, {"3:0", SizeEdit::Restored, 5, 2},    {"", SizeEdit::Restored, 5, 2},
      {"3", SizeEdit::Restored, 5, 2},   {"5:2  ", SizeEdit::Unchanged, 5, 2}, {"3:1", SizeEdit::Changed, 3, 1},
      {"a:1", SizeEdit::Restored, 3, 1},
  };
  for (const auto& row : rows) {
    const SizeEditResult result = edit_width(o, row.text, false, source);
    EXPECT_EQ(result.edit, row.edit) << row.text;
    EXPECT_EQ(o.width, row.wide) << row.text;
    EXPECT_EQ(o.narrow, row.narrow) << row.text;
    if (row.edit == SizeEdit::Restored) {
      EXPECT_EQ(result.shown, std::to_string(row.wide) + ":" + std::to_string(row.narrow) + "   ");
    }
  }
  LabelObject mixed = object_of(ObjectKind::Barcode, -1, -1, 100);
  EXPECT_EQ(edit_width(mixed, "3:1", false, source).edit, SizeEdit::Cleared);
}

TEST_F(SelectionListsTest, BarcodeTypeChanges) {
  LabelObject o = object_of(ObjectKind::Barcode, 18, 5, 100);
  o.narrow = 2;
  set_field(o.template_, "ABC");
  // Choosing "B.code 4" at row 1 stores type 4 and the name after the "B." prefix. Leaving type 18
  // empties the template, but moving between two other types keeps it.
  ASSERT_TRUE(choose_font(o, 1, "B.code 4", source));
  EXPECT_EQ(o.font, 4);
  EXPECT_EQ(field_text(o.template_), "") << "leaving type 18 empties the conversion";
  EXPECT_EQ(field_text(o.font_name), "code 4");
  set_field(o.template_, "ABC");
  ASSERT_TRUE(choose_font(o, 2, "B.code 5", source));
  EXPECT_EQ(field_text(o.template_), "ABC") << "between two other types the template stays";
  ASSERT_TRUE(choose_font(o, 12, "B.code 15", source));
  EXPECT_EQ(o.width, 2) << "one bar width";
  EXPECT_EQ(o.narrow, 2);
  // Row 5 carries Angl 6, which lands in guard. Its ratio 2:2 is not in the RATE1 list and becomes
  // 5:2, so the width is 5. Row -1 is refused.
  ASSERT_TRUE(choose_font(o, 5, "B.code 8", source));
  EXPECT_EQ(o.guard, 6) << "Angl 6";
  EXPECT_EQ(o.width, 5);
  EXPECT_FALSE(choose_font(o, -1, "", source));
}

TEST_F(SelectionListsTest, FontChoiceOfTexts) {
  LabelObject text = object_of(ObjectKind::PrinterText, 0, 24, 32);
  ASSERT_TRUE(choose_font(text, 2, "C font", source));
  EXPECT_EQ(text.font, 2);
  EXPECT_EQ(field_text(text.font_name), "C font");
  LabelObject windows = object_of(ObjectKind::WindowsText, 0, 24, 32);
  // A Windows text's font name drops the "S." prefix, while a printer text keeps the whole list
  // entry. A picture cannot take a font.
  ASSERT_TRUE(choose_font(windows, 2, "S.Fixedsys", source));
  EXPECT_EQ(field_text(windows.font_name), "Fixedsys");
  LabelObject picture = object_of(ObjectKind::Picture, 0, 0, 0);
  EXPECT_FALSE(choose_font(picture, 1, "T.Arial", source));
}

TEST_F(SelectionListsTest, AGroupOfATextAndABarcodeIsNotEditable) {
  LabelObject objects[] = {object_of(ObjectKind::WindowsText, 0, 12, 20), object_of(ObjectKind::Barcode, 4, 5, 100)};
  // Mixed kinds make the group record uneditable. Its lists come back empty and disabled but keep
  // the value.
  const GroupMerge merged = merge_group(objects, 2, {0, 1});
  EXPECT_FALSE(merged.editable);
  const SelectionLists lists = fill_group_lists(merged.record, merged.editable, source);
  EXPECT_TRUE(lists.font.items.empty());
  EXPECT_FALSE(lists.font.enabled);
  EXPECT_FALSE(lists.width.enabled);
  EXPECT_FALSE(lists.height.enabled);
  EXPECT_TRUE(lists.keep_value);
}

TEST_F(SelectionListsTest, GroupsOfOneKind) {
  LabelObject texts[] = {object_of(ObjectKind::PrinterText, 0, 30, 16), object_of(ObjectKind::PrinterText, 0, 12, 16)};
  const GroupMerge merged = merge_group(texts, 2, {0, 1});
  ASSERT_TRUE(merged.editable);
  const SelectionLists lists = fill_group_lists(merged.record, true, source);
  // A field on which the group members differ shows empty text, while the shared height of 16 is
  // shown.
  EXPECT_EQ(lists.width.text, "") << "mixed widths";
  EXPECT_EQ(trim_right(lists.height.text), "16");
  EXPECT_TRUE(lists.keep_value);
  LabelObject bars[] = {object_of(ObjectKind::Barcode, 4, 5, 100), object_of(ObjectKind::Barcode, 5, 5, 100)};
  // Two barcode types give the full type list with no row selected and a disabled width field.
  const GroupMerge mixed = merge_group(bars, 2, {0, 1});
  const SelectionLists types = fill_group_lists(mixed.record, mixed.editable, source);
  EXPECT_EQ(types.font.items.size(), 25u);
  EXPECT_EQ(types.font.row, -1);
  EXPECT_FALSE(types.width.enabled);
}

TEST_F(SelectionListsTest, Styles) {
  LabelObject o = object_of(ObjectKind::WindowsText, 0, 12, 20);
  o.bounds[0] = 10, o.bounds[1] = 20, o.bounds[2] = 110, o.bounds[3] = 50;
  // Italic, underline and strike out are stored in readable_position, readable and guard
  // respectively.
  toggle_style_field(o, kCmdBold);
  toggle_style_field(o, kCmdItalic);
  toggle_style_field(o, kCmdUnderline);
  toggle_style_field(o, kCmdStrikeOut);
  EXPECT_EQ(o.bold, 1);
  EXPECT_EQ(o.readable_position, 1);
  EXPECT_EQ(o.readable, 1);
  EXPECT_EQ(o.guard, 1);
  o.bold = 7;
  toggle_style_field(o, kCmdBold);
  EXPECT_EQ(o.bold, 0) << "anything but 0 becomes 0";
  // Centring sets centring_width to the bounds width, 110 - 10 = 100. At rotation 3 it uses the
  // bounds height, 50 - 20 = 30, even while switching centring off.
  toggle_style_field(o, kCmdCentred);
  EXPECT_EQ(o.centred, 1);
  EXPECT_EQ(o.centring_width, 100);
  o.rotation = 3;
  toggle_style_field(o, kCmdCentred);
  EXPECT_EQ(o.centred, 0);
  EXPECT_EQ(o.centring_width, 30);
  EXPECT_EQ(style_group_code(kCmdBold), kGroupBold);
  EXPECT_EQ(style_group_code(kCmdStrikeOut), kGroupStrikeOut);
  // Centring has no group style code, which is reported as -1.
  EXPECT_EQ(style_group_code(kCmdCentred), -1);
}

TEST_F(SelectionListsTest, ValueFieldTakes120Bytes) {
  LabelObject o = object_of(ObjectKind::PrinterText, 0, 12, 16);
  std::string long_text(119, 'a');
  long_text += "\xA4\xA4";  // a two-byte character across the limit
  // The two-byte character would cross the limit, so it is dropped whole rather than split, and
  // only the 119 single-byte characters are kept.
  set_value_text(o, long_text);
  EXPECT_EQ(field_text(o.value), std::string(119, 'a'));
  set_value_text(o, "XYZ");
  EXPECT_EQ(field_text(o.value), "XYZ");
}

}  // namespace
}  // namespace lbl::design
