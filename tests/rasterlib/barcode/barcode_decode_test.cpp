// Every barcode type a free decoder reads is drawn and read back with
// zxing-cpp: the decoded text must be the value with its check characters.

#include <gtest/gtest.h>

#include "rasterlib/barcode/barcode_object.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// One symbol to draw, plus what zxing must report for it.
struct DecodeCase {
  const char* name;
  int type;
  const char* value;
  const char* plan;      // Code 128 subset plan (type 19)
  const char* format;    // zxing's name of the symbology
  const char* expected;  // decoded text
  bool addon;            // EAN/UPC read only together with the add-on
};

// gtest calls this to print a parameter in failure messages, so only the case name appears instead
// of the raw struct bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class BarcodeDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(BarcodeDecode, ReadsBackValueAndCheckCharacters) {
  REQUIRE_ZXING();
  const DecodeCase& c = GetParam();
  // Each case is drawn twice, without and with the readable line, so text under the bars must not
  // stop the decoder.
  for (bool readable : {false, true}) {
    LabelObject o = barcode(c.type, c.value, 2, 5, 80);
    // The plan is empty for all cases but type 19, where it selects the Code 128 subsets.
    set_field(o.template_, c.plan);
    o.readable = readable ? 1 : 0;
    // Guard 10 lengthens the EAN/UPC guard bars; the height test shows other types ignore it.
    o.guard = 10;
    std::optional<Bitmap> bitmap = render_barcode(o);
    ASSERT_TRUE(bitmap) << c.name;
    // The addon flag asks zxing_decode to read the add-on too. The expected text then holds it
    // after a space, e.g. "96385074 12".
    std::optional<Decoded> decoded = zxing_decode(*bitmap, c.addon);
    ASSERT_TRUE(decoded) << c.name << (readable ? " with" : " without") << " readable line";
    EXPECT_EQ(decoded->format, c.format) << c.name;
    EXPECT_EQ(decoded->text, c.expected) << c.name;
  }
}

// Names come from the case name, so each must be unique and made only of letters, digits and
// underscores, as gtest requires. Expected texts add check digits. For ITF "123456", the weights
// 3,1 from the right give 6·3+5+4·3+3+2·3+1 = 45, so the check is 5. The seven digits then get a
// leading zero: "01234565".
INSTANTIATE_TEST_SUITE_P(
    AllDecodableTypes, BarcodeDecode,
    testing::Values(DecodeCase{"ean8", 3, "9638507", "", "EAN8", "96385074", false},
                    DecodeCase{"ean8_addon2", 4, "963850712", "", "EAN8", "96385074 12", true},
                    DecodeCase{"ean8_addon5", 5, "963850712345", "", "EAN8", "96385074 12345", true},
                    DecodeCase{"ean13", 6, "590123412345", "", "EAN13", "5901234123457", false},
                    DecodeCase{"ean13_addon2", 7, "59012341234512", "", "EAN13", "5901234123457 12", true},
                    DecodeCase{"ean13_addon5", 8, "59012341234590123", "", "EAN13", "5901234123457 90123", true},
                    DecodeCase{"upca", 9, "01234567890", "", "UPCA", "012345678905", false},
                    DecodeCase{"upca_addon2", 10, "0123456789044", "", "UPCA", "012345678905 44", true},
                    DecodeCase{"upca_addon5", 11, "0123456789051234", "", "UPCA", "012345678905 51234", true},
                    DecodeCase{"upce", 12, "123456", "", "UPCE", "01234565", false},
                    DecodeCase{"upce_addon2", 13, "12345612", "", "UPCE", "01234565 12", true},
                    DecodeCase{"upce_addon5", 14, "12345612345", "", "UPCE", "01234565 12345", true},
                    DecodeCase{"code39", 15, "CODE-39 TEST", "", "Code39", "CODE-39 TEST", false},
                    // zxing reads full ASCII Code 39 as plain Code 39: "b" is sent as "+B".
                    DecodeCase{"code39_full_ascii", 16, "Ab1", "", "Code39", "A+B1", false},
                    DecodeCase{"ucc128_sscc", 17, "0012345678901234567", "", "Code128", "00123456789012345675", false},
                    DecodeCase{"code128_automatic", 18, "Label-2024 #17", "", "Code128", "Label-2024 #17", false},
                    DecodeCase{"code128_plan_a_c", 19, "AB12345678", "A2C8", "Code128", "AB12345678", false},
                    DecodeCase{"code128_plan_b_c_b", 19, "ab1234cd", "B2C4B2", "Code128", "ab1234cd", false},
                    DecodeCase{"code128_plan_that_does_not_add_up", 19, "XY123456", "A3B2", "Code128", "XY123456",
                               false},
                    DecodeCase{"code93", 20, "CODE93 test", "", "Code93", "CODE93 test", false},
                    DecodeCase{"interleaved_even", 21, "12345678", "", "ITF", "12345678", false},
                    DecodeCase{"interleaved_odd_gets_leading_zero", 21, "1234567", "", "ITF", "01234567", false},
                    DecodeCase{"interleaved_check_odd", 22, "1234567", "", "ITF", "12345670", false},
                    DecodeCase{"interleaved_check_even_gets_zero", 22, "123456", "", "ITF", "01234565", false},
                    // zxing leaves out the start and stop characters of Codabar.
                    DecodeCase{"codabar", 23, "a1234b", "", "Codabar", "1234", false},
                    DecodeCase{"code39_check", 27, "CODE39", "", "Code39", "CODE39W", false}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lbl::raster
