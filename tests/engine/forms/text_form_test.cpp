/*
 * Tests the text object form, which edits a LabelObject using either Windows fonts from a font
 * table or printer fonts from the config, and which owns a SerialSetup reached through serial().
 * The fixture builds a four-font table and a form driven by a fixed clock, so date/time data
 * renders the same on every run. Construction already normalises the object: it picks the font by
 * name, snaps fixed printer-font sizes and clears date/time on linked objects. Font, kind, style,
 * date/time and data choices write to the object at once, while write_back stores the size and
 * serial controls.
 */
#include "forms/text_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "rasterlib/text/windows_font_table.h"
#include "tests/engine/forms/object_form_test_config.h"
#include "text/text_util.h"

namespace lbl {
namespace {

// Fixed time fed to every form, so date and time values are predictable.
constexpr LocalTime kNoon{2026, 3, 4, 12, 5, 6};

LabelObject text(int kind, const char* font_name, const char* data = "AB1234") {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = kind;
  o.width = 24;
  o.height = 24;
  set_field(o.font_name, font_name);
  set_field(o.value, data);
  return o;
}

class TextFormTest : public ::testing::Test {
 protected:
  // All four fonts share one size scheme, 8 by 16 first and stepping by 4 under a limit of 24, and
  // the type-1 face sorts first.
  void SetUp() override {
    fonts = std::make_unique<raster::WindowsFontTable>();
    std::memset(fonts.get(), 0, sizeof *fonts);
    const struct {
      const char* face;
      int type;
    } rows[] = {{"Times", 3}, {"Arial", 3}, {"Fixedsys", 1}, {"Arial Black", 3}};
    for (const auto& row : rows) {
      const int i = fonts->count++;
      std::strcpy(fonts->face[i], row.face);
      fonts->type_code[i] = row.type;
      fonts->first_width[i] = 8;
      fonts->first_height[i] = 16;
      fonts->size_step[i] = 4;
      fonts->size_limit[i] = 24;
    }
  }
  // The fourth argument is the form's type; 1 hides the kind choice and forces Windows fonts.
  TextForm form_of(LabelObject& o, int type = 0) { return TextForm(o, config, fonts.get(), type, fixed_clock(kNoon)); }

  KeyedRecordFile config = test::object_form_test_config();
  std::unique_ptr<raster::WindowsFontTable> fonts;
};

TEST_F(TextFormTest, WindowsFontsSortedWithTheirTablePositions) {
  LabelObject o = text(2, "Arial");
  TextForm form = form_of(o);
  ASSERT_EQ(form.font_choices().size(), 4u);
  EXPECT_EQ(form.font_choices()[0].text, "S.Fixedsys");
  EXPECT_EQ(form.font_choices()[1].text, "T.Arial");
  EXPECT_EQ(o.font, 3) << "the last face that begins with the name";
  EXPECT_EQ(form.font_text(), "T.Arial Black");
  // Widths run 8 to 20 and heights 16 to 20, in steps of 4 below the limit 24.
  EXPECT_EQ(form.width_items(), (std::vector<std::string>{"8   ", "12  ", "16  ", "20  "}));
  EXPECT_EQ(form.height_items(), (std::vector<std::string>{"16  ", "20  "}));
  // Row 0 is the first sorted entry, whose table position is 2.
  form.choose_font_row(0);
  EXPECT_EQ(o.font, 2);
  EXPECT_EQ(field_text(o.font_name), "Fixedsys");
  EXPECT_TRUE(form.gap_enabled());
  EXPECT_TRUE(form.styles_enabled());
}

TEST_F(TextFormTest, UnknownWindowsFaceTakesTheFirstFont) {
  LabelObject o = text(2, "Helvetica");
  TextForm form = form_of(o);
  EXPECT_EQ(o.font, 0);
  EXPECT_EQ(form.font_text(), "T.Times");
  LabelObject none = text(2, "Arial");
  // A null table leaves the Windows font box empty with no row selected.
  TextForm without_table(none, config, nullptr, 0, fixed_clock(kNoon));
  EXPECT_TRUE(without_table.font_choices().empty());
  EXPECT_EQ(without_table.font_row(), -1);
}

TEST_F(TextFormTest, PrinterFonts) {
  struct Row {
    const char* name;
    int index;
    bool gap;
  };
  // Printer fonts are found by name: B and C font take positions 1 and 2, and an unknown or empty
  // name falls to 0. Only B enables the gap box.
  const Row rows[] = {{"B", 1, true}, {"C font", 2, false}, {"Z", 0, false}, {"", 0, false}};
  for (const Row& row : rows) {
    LabelObject o = text(0, row.name);
    TextForm form = form_of(o);
    EXPECT_EQ(o.font, row.index) << row.name;
    EXPECT_EQ(form.gap_enabled(), row.gap) << row.name;
    EXPECT_FALSE(form.styles_enabled());
    EXPECT_TRUE(form.kind_choice_shown());
  }
}

TEST_F(TextFormTest, FixedSizesOfAPrinterFont) {
  struct Row {
    int width, height, shown_width, shown_height;
  };
  // Font A has fixed sizes of 10, 20 and 30 wide and 12, 24 and 36 high. A stored size snaps to
  // the nearest one with ties going down: 25 wide becomes 20, 25 high becomes 24, 35 high becomes
  // 36, and 5 takes the smallest.
  const Row rows[] = {{25, 25, 20, 24}, {5, 5, 10, 12}, {30, 35, 30, 36}};
  for (const Row& row : rows) {
    LabelObject o = text(0, "A");
    o.width = row.width;
    o.height = row.height;
    TextForm form = form_of(o);
    EXPECT_EQ(o.width, row.shown_width) << row.width;
    EXPECT_EQ(o.height, row.shown_height) << row.height;
    EXPECT_EQ(form.width_items(), (std::vector<std::string>{"10  ", "20  ", "30  "}));
    EXPECT_EQ(form.height_items(), (std::vector<std::string>{"12  ", "24  ", "36  "}));
  }
  LabelObject free = text(0, "B");
  free.width = 25;
  form_of(free);
  EXPECT_EQ(free.width, 25) << "no Fix: the size stays";
}

TEST_F(TextFormTest, DriverTypesOfferWindowsFontsOnly) {
  LabelObject o = text(0, "A font");
  // Type 1 hides the kind choice and keeps Windows fonts on, so switching them off is ignored.
  TextForm form = form_of(o, 1);
  EXPECT_FALSE(form.kind_choice_shown());
  EXPECT_TRUE(form.windows_font());
  form.set_windows_font(false);
  EXPECT_TRUE(form.windows_font());
}

TEST_F(TextFormTest, ChangingTheKindFollowsTheFontBox) {
  LabelObject o = text(2, "Arial");
  TextForm form = form_of(o);
  // Switching to printer fonts sets kind 0, font 0 and that font's name; switching back sets kind
  // 2.
  form.set_windows_font(false);
  EXPECT_EQ(o.kind, 0);
  EXPECT_EQ(o.font, 0);
  EXPECT_EQ(field_text(o.font_name), "A font");
  EXPECT_FALSE(form.styles_enabled());
  form.set_style(TextForm::Style::kBold, true);
  EXPECT_EQ(o.bold, 0) << "styles only for Windows fonts";
  form.set_windows_font(true);
  EXPECT_EQ(o.kind, 2);
  form.set_style(TextForm::Style::kItalic, true);
  form.set_style(TextForm::Style::kStrikeOut, true);
  EXPECT_EQ(o.readable_position, 1);
  EXPECT_EQ(o.guard, 1);
}

TEST_F(TextFormTest, DateTimeReplacesTheDataAndStopsSerialNumbers) {
  LabelObject o = text(0, "A");
  o.serial_on = 1;
  o.serial_step = 1;
  TextForm form = form_of(o);
  EXPECT_TRUE(form.serial().on());
  form.set_date_time(true);
  EXPECT_FALSE(form.serial().on());
  EXPECT_TRUE(form.data_read_only());
  // Turning date/time on clears serial numbering, locks the data box and picks format row 0, whose
  // template is written and whose value is rendered from kNoon.
  EXPECT_EQ(form.date_format_row(), 0);
  EXPECT_EQ(field_text(o.template_), "YY/MM/DD");
  EXPECT_EQ(field_text(o.value), "26/03/04");
  form.choose_date_format(1);
  EXPECT_EQ(field_text(o.value), "12:05");
  LabelObject stored = text(0, "A");
  stored.date_time = 1;
  set_field(stored.template_, "MM");
  // Opening with the stored template selects its row 2 and re-renders the value from the fixed
  // clock.
  TextForm again = form_of(stored);
  EXPECT_EQ(again.date_format_row(), 2);
  EXPECT_EQ(field_text(stored.value), "03-04");
}

TEST_F(TextFormTest, LinkedObjectsPrintNoDate) {
  LabelObject o = text(0, "A");
  o.link = 3;
  o.date_time = 1;
  o.serial_on = 1;
  // A linked object has the date/time option hidden and cleared at construction, and
  // set_date_time(true) is ignored, while serial numbering is kept.
  TextForm form = form_of(o);
  EXPECT_FALSE(form.date_time_shown());
  EXPECT_EQ(o.date_time, 0);
  EXPECT_TRUE(form.serial().on());
  form.set_date_time(true);
  EXPECT_EQ(o.date_time, 0);
}

TEST_F(TextFormTest, DataCutTo120BytesOnACharacterBoundary) {
  LabelObject o = text(0, "A");
  TextForm form = form_of(o);
  std::string data(119, 'x');
  // 119 bytes plus a two-byte character would make 121, so the character is dropped whole instead
  // of being split at 120.
  data += "\xa4\x40";
  form.set_data(data);
  EXPECT_EQ(field_text(o.value), std::string(119, 'x'));
  // Single-byte data is cut at exactly 120 bytes.
  form.set_data(std::string(500, 'y'));
  EXPECT_EQ(field_text(o.value).size(), 120u);
}

TEST_F(TextFormTest, LongFontNameCutTo23Bytes) {
  std::strcpy(fonts->face[0], "An Exceedingly Long Face Name");
  LabelObject o = text(2, "An");
  TextForm form = form_of(o);
  // Choosing the current row again copies the long face name into the 23-byte field.
  form.choose_font_row(form.font_row());
  EXPECT_EQ(field_text(o.font_name), "An Exceedingly Long Fac");
}

TEST_F(TextFormTest, OkRefusesStepZeroWithSerialOn) {
  LabelObject o = text(0, "A");
  TextForm form = form_of(o);
  TextForm::Controls c;
  c.step = 0;
  // Step 0 passes while serial numbering is off; with numbering on, confirm reports kSerialStep,
  // which maps to message 267.
  EXPECT_EQ(form.confirm(c), TextForm::Problem::kNone);
  form.serial().set_on(true);
  EXPECT_EQ(form.confirm(c), TextForm::Problem::kSerialStep);
  EXPECT_EQ(TextForm::message_number(TextForm::Problem::kSerialStep), 267);
  c.step = -1;
  EXPECT_EQ(form.confirm(c), TextForm::Problem::kNone);
}

TEST_F(TextFormTest, CloseStoresSizesAndSerialFields) {
  LabelObject o = text(0, "B");
  o.width = 24;
  o.height = 32;
  TextForm form = form_of(o);
  form.serial().set_on(true);
  TextForm::Controls c;
  // Size texts keep their box padding and are parsed as numbers.
  c.width_text = "16  ";
  c.height_text = "0";
  c.step = 2;
  // 60 letters are cut to the 40-byte alphabet field.
  c.alphabet_text = std::string(60, 'A');
  c.selection = {2, 4};
  form.write_back(c);
  EXPECT_EQ(o.width, 16);
  EXPECT_EQ(o.height, 32) << "0 keeps the size";
  EXPECT_EQ(o.serial_on, 1);
  EXPECT_EQ(o.serial_step, 2);
  EXPECT_EQ(field_text(o.serial_alphabet), std::string(40, 'A'));
  EXPECT_EQ(o.window_start, 2);
  EXPECT_EQ(o.window_length, 4);
}

TEST_F(TextFormTest, PreviewCalls) {
  LabelObject windows = text(2, "Arial");
  windows.width = 80;
  // A Windows font is previewed with a font read, and the preview object carries its own size of
  // 24 by 46 while the object keeps width 80.
  const TextPreview w = form_of(windows).preview();
  EXPECT_EQ(w.call, TextPreview::Call::kReadFont);
  EXPECT_EQ(w.object.width, 24);
  EXPECT_EQ(w.object.height, 46);
  EXPECT_EQ(windows.width, 80);

  LabelObject a = text(0, "A");
  // Printer font A is previewed through a font read at 10 by 12, bold and without italic, and the
  // face name changes only in the preview copy.
  const TextPreview pa = form_of(a).preview();
  EXPECT_EQ(pa.call, TextPreview::Call::kReadFont);
  EXPECT_EQ(field_text(pa.object.font_name), "Courier New");
  EXPECT_EQ(pa.object.width, 10);
  EXPECT_EQ(pa.object.height, 12);
  EXPECT_EQ(pa.object.bold, 1);
  EXPECT_EQ(pa.object.readable_position, 0);
  EXPECT_EQ(field_text(a.font_name), "A") << "the object keeps its name";

  LabelObject b = text(0, "B");
  // Font B's preview is both bold and italic.
  const TextPreview pb = form_of(b).preview();
  EXPECT_EQ(pb.object.bold, 1);
  EXPECT_EQ(pb.object.readable_position, 1);

  LabelObject c = text(0, "C");
  // Font C takes a different preview call and keeps the stored width 24.
  const TextPreview pc = form_of(c).preview();
  EXPECT_EQ(pc.call, TextPreview::Call::kReadAllEgo);
  EXPECT_EQ(pc.object.width, 24);
}

}  // namespace
}  // namespace lbl
