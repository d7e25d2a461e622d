#include "forms/barcode_form.h"

#include <gtest/gtest.h>

#include "tests/engine/forms/object_form_test_config.h"
#include "text/text_util.h"

namespace lbl {
namespace {

LabelObject barcode(int code, const char* data, int wide = 5, int narrow = 2, int height = 80, int gap = 2) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(ObjectKind::Barcode);
  o.font = code;
  o.width = wide;
  o.narrow = narrow;
  o.height = height;
  o.gap = gap;
  set_field(o.value, data);
  return o;
}

BarcodeForm::Controls controls_of(const BarcodeForm& form, int step = 1) {
  BarcodeForm::Controls c;
  c.ratio_text = form.ratio_text();
  c.height_text = form.height_text();
  c.gap = form.object().gap;
  c.guard = form.object().guard;
  c.step = step;
  return c;
}

class BarcodeFormTest : public ::testing::Test {
 protected:
  KeyedRecordFile config = test::object_form_test_config();
};

TEST_F(BarcodeFormTest, SymbologyListAndHeights) {
  LabelObject o = barcode(15, "ABC");
  BarcodeForm form(o, config, 203, 0);
  ASSERT_EQ(form.symbology_names().size(), 25u);
  EXPECT_EQ(form.symbology_names()[12], "B.code 15");
  EXPECT_EQ(form.symbology(), 12);
  ASSERT_EQ(form.height_items().size(), 29u);
  EXPECT_EQ(form.height_items().front(), "20  ");
  EXPECT_EQ(form.height_items().back(), "580 ");
  LabelObject outside = barcode(40, "ABC");
  EXPECT_EQ(BarcodeForm(outside, config, 203, 0).symbology(), -1);
}

TEST_F(BarcodeFormTest, CheckDigitAndOkOfEan13) {
  LabelObject o = barcode(6, "590123412345");
  BarcodeForm form(o, config, 203, 0);
  std::string check;
  EXPECT_TRUE(form.check(&check));
  EXPECT_EQ(check, "7");
  form.set_data("59012341234");
  EXPECT_FALSE(form.check(&check));
  EXPECT_EQ(check, "");
  EXPECT_EQ(form.confirm(controls_of(form)), BarcodeForm::Problem::kDataNotValid);
  EXPECT_EQ(BarcodeForm::message_number(BarcodeForm::Problem::kDataNotValid), 329);
}

TEST_F(BarcodeFormTest, PostalCodesTakeTheirGeometryByResolution) {
  struct Row {
    int resolution, height, gap, wide, narrow;
  };
  const Row rows[] = {
      {203, 25, 10, 4, 10}, {406, 25, 10, 4, 10}, {400, 25, 10, 4, 10}, {300, 38, 15, 6, 14}, {600, 80, 2, 5, 2}};
  for (const Row& row : rows) {
    LabelObject o = barcode(16, "123456789");
    BarcodeForm form(o, config, row.resolution, 0);
    form.choose_symbology(21);  // code 24
    EXPECT_TRUE(form.fixed_geometry());
    EXPECT_FALSE(form.gap_enabled());
    EXPECT_FALSE(form.guard_enabled());
    EXPECT_TRUE(form.ratio_items().empty());
    EXPECT_TRUE(form.height_items().empty());
    EXPECT_EQ(o.guard, 6);
    EXPECT_EQ(o.height, row.height) << row.resolution;
    EXPECT_EQ(o.gap, row.gap) << row.resolution;
    EXPECT_EQ(o.width, row.wide) << row.resolution;
    EXPECT_EQ(o.narrow, row.narrow) << row.resolution;
  }
}

TEST_F(BarcodeFormTest, LeavingAPostalCodeRestoresTheLinearGeometry) {
  LabelObject o = barcode(24, "123456789", 6, 14, 38, 15);
  BarcodeForm form(o, config, 300, 0);
  form.choose_symbology(12);
  EXPECT_FALSE(form.fixed_geometry());
  EXPECT_EQ(o.width, 2);
  EXPECT_EQ(o.narrow, 2);
  EXPECT_EQ(o.height, 60);
  EXPECT_EQ(o.gap, 1);
  EXPECT_EQ(form.height_items().size(), 29u);
  // A resolution without presets leaves the values; the controls still come back.
  LabelObject other = barcode(24, "123456789", 3, 1, 70, 3);
  BarcodeForm form2(other, config, 600, 0);
  form2.choose_symbology(13);
  EXPECT_TRUE(form2.gap_enabled());
  EXPECT_EQ(other.height, 70);
  EXPECT_EQ(form2.ratio_text(), "3:1");
}

TEST_F(BarcodeFormTest, RatioChoicesBySingleOrDoubleWidth) {
  LabelObject single = barcode(15, "A", 3, 1);  // index 12: Rate "0"
  BarcodeForm form(single, config, 203, 0);
  EXPECT_TRUE(form.single_width());
  EXPECT_EQ(form.ratio_items(), (std::vector<std::string>{"1:1", "2:2", "3:3"}));
  EXPECT_EQ(form.ratio_text(), "2:2");
  form.choose_symbology(13);
  EXPECT_EQ(form.ratio_items(), (std::vector<std::string>{"5:2", "3:1", "5:3"}));
  EXPECT_EQ(form.ratio_text(), "5:2") << "wide = narrow is not a two-width ratio";
  LabelObject kept = barcode(16, "A", 3, 1);
  EXPECT_EQ(BarcodeForm(kept, config, 203, 0).ratio_text(), "3:1");
}

TEST_F(BarcodeFormTest, GuardAndGapByPrinterType) {
  LabelObject o = barcode(6, "590123412345");
  o.guard = 9;
  BarcodeForm form(o, config, 203, 0);
  EXPECT_FALSE(form.guard_enabled()) << "Angl 4 for index 3";
  EXPECT_EQ(o.guard, 4);
  form.set_guard(7);
  EXPECT_EQ(o.guard, 4);
  EXPECT_TRUE(form.gap_enabled());
  form.choose_symbology(12);
  EXPECT_TRUE(form.guard_enabled());
  EXPECT_FALSE(form.gap_enabled()) << "Bpit 0 for index 12";
  form.set_guard(7);
  EXPECT_EQ(o.guard, 7);
  form.set_guard(-3);
  EXPECT_EQ(o.guard, 0);
}

TEST_F(BarcodeFormTest, HumanReadablePosition) {
  LabelObject o = barcode(15, "A");
  o.readable = 1;
  o.readable_position = 7;
  BarcodeForm form(o, config, 203, 0);
  EXPECT_TRUE(form.position_enabled());
  EXPECT_EQ(o.readable_position, 0) << "outside 0-3";
  form.set_position(1);
  EXPECT_EQ(o.readable_position, 1);
  form.set_readable(false);
  EXPECT_FALSE(form.position_enabled());
  EXPECT_EQ(o.readable_position, 2) << "the type's Posit";
  LabelObject driver = barcode(15, "A");
  driver.readable = 1;
  BarcodeForm on_driver(driver, config, 203, 1);  // no Bfont: the printer cannot place it
  EXPECT_FALSE(on_driver.position_enabled());
}

TEST_F(BarcodeFormTest, ConversionTextOfTheCode128Variants) {
  LabelObject o = barcode(19, "12345");
  BarcodeForm form(o, config, 203, 0);
  EXPECT_TRUE(form.conversion_shown());
  form.set_conversion_text("A3B2C6D1E1F1");
  EXPECT_EQ(form.conversion_text(), "A3B2C6D1E1") << "ten characters";
  EXPECT_EQ(form.composed_data(), "12345") << "the conversion text is no content template";
  form.choose_symbology(16);  // code 19 again: kept
  EXPECT_EQ(form.conversion_text(), "A3B2C6D1E1");
  form.choose_symbology(15);  // code 18: another code, cleared
  EXPECT_TRUE(form.conversion_shown());
  EXPECT_EQ(form.conversion_text(), "");
  form.set_conversion_text("A3");
  form.choose_symbology(12);  // code 15
  EXPECT_FALSE(form.conversion_shown());
  EXPECT_EQ(form.conversion_text(), "");
}

TEST_F(BarcodeFormTest, ComposedDataThroughTheContentTemplate) {
  LabelObject o = barcode(15, "ABCD");
  set_field(o.template_, "??-??");
  BarcodeForm form(o, config, 203, 0);
  EXPECT_EQ(form.composed_data(), "AB-CD");
  LabelObject ean = barcode(6, "5901234123");
  set_field(ean.template_, "??????????45");
  EXPECT_TRUE(BarcodeForm(ean, config, 203, 0).check(nullptr)) << "twelve digits once composed";
}

TEST_F(BarcodeFormTest, OkChecksInOrder) {
  struct Row {
    int code;
    const char* data;
    bool serial;
    int step;
    const char* ratio;
    const char* conversion;
    BarcodeForm::Problem problem;
  };
  using P = BarcodeForm::Problem;
  const Row rows[] = {
      {6, "5901", true, 0, "2:2", "", P::kDataNotValid},
      {16, "ABC", true, 0, "2:2", "", P::kSerialStep},
      {16, "ABC", true, -1, "2:2", "", P::kRatioNotWideAndNarrow},
      {15, "ABC", false, 0, "3:1", "", P::kRatioNotSingleWidth},
      {15, "ABC", false, 0, "3:3", "", P::kNone},
      {18, "ABC", false, 0, "3:1", "", P::kNone},
      {19, "ABC", false, 0, "3:1", "A3", P::kNone},
      {24, "123456789", true, 1, "1:1", "", P::kNone},  // no ratio check for postal codes
  };
  for (const Row& row : rows) {
    LabelObject o = barcode(row.code, row.data);
    BarcodeForm form(o, config, 203, 0);
    form.serial().set_on(row.serial);
    form.set_conversion_text(row.conversion);
    BarcodeForm::Controls c = controls_of(form, row.step);
    c.ratio_text = row.ratio;
    EXPECT_EQ(form.confirm(c), row.problem) << row.code << " " << row.data << " " << row.ratio;
  }
  LabelObject o = barcode(19, "ABC");
  BarcodeForm form(o, config, 203, 0);
  EXPECT_EQ(form.confirm(controls_of(form)), P::kNoConversion);
  EXPECT_EQ(BarcodeForm::message_number(P::kNoConversion), 333);
}

TEST_F(BarcodeFormTest, CloseStoresTheBoxes) {
  LabelObject o = barcode(16, "ABC");
  BarcodeForm form(o, config, 203, 0);
  BarcodeForm::Controls c = controls_of(form, 3);
  c.ratio_text = "3";
  c.height_text = "120 ";
  c.gap = 5;
  c.guard = 8;
  form.write_back(c);
  EXPECT_EQ(o.width, 3);
  EXPECT_EQ(o.narrow, 0) << "no colon";
  EXPECT_EQ(o.height, 120);
  EXPECT_EQ(o.gap, 5);
  EXPECT_EQ(o.guard, 8);
  EXPECT_EQ(o.serial_step, 3);
  c.ratio_text = "7:";
  c.height_text = "99999";
  form.write_back(c);
  EXPECT_EQ(o.width, 7);
  EXPECT_EQ(o.narrow, 0);
  EXPECT_EQ(o.height, kMaxBarHeight);
  EXPECT_EQ(parse_bar_ratio("12345:2").wide, kMaxRatioPart);
}

TEST_F(BarcodeFormTest, PreviewObjectOneToOneOrThreeToOne) {
  LabelObject o = barcode(16, "ABC", 5, 2, 200);
  BarcodeForm form(o, config, 203, 0);
  const LabelObject preview = form.preview_object();
  EXPECT_EQ(preview.width, 3);
  EXPECT_EQ(preview.narrow, 1);
  EXPECT_EQ(preview.height, 50);
  EXPECT_EQ(o.height, 200) << "the object itself unchanged";
}

}  // namespace
}  // namespace lbl
