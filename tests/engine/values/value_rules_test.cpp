// Dates, content templates and check characters.

#include <gtest/gtest.h>

#include "text/big5.h"
#include "text/full_width.h"
#include "values/barcode_rules.h"
#include "values/date_time.h"
#include "values/edit_mask.h"

namespace lbl {
namespace {

TEST(DateTime, FormatsCodes) {
  LocalTime march{2002, 3, 5, 9, 7, 4};
  LocalTime evening{2012, 11, 25, 21, 30, 0};
  struct Case {
    const char* format;
    LocalTime time;
    const char* expected;
  } cases[] = {
      {"YX/MM/DD hh:mm", march, "2002/03/05 09:07"},
      {"XY", march, "91"},
      {"XY", evening, "101"},
      {"YY-XM-XD", march, "02-3-5"},
      {"MX XD, YX", march, "March 5, 2002"},
      {"XX", evening, "Nov"},
      {"Xh:Xm:Xs ss", march, "9:7:4 04"},
      {"hX", evening, "9"},
      {"hX", LocalTime{2000, 1, 1, 0, 0, 0}, "0"},
      {"MD", march, "MD"},    // not a code: copied
      {"MDD", march, "MDD"},  // "MD" is a token of its own
      {"YXa", march, "2002a"},
      {"\xA6\x7E"
       "YX",
       march,
       "\xA6\x7E"
       "2002"},  // a two-byte character stays whole
  };
  for (const Case& c : cases) EXPECT_EQ(format_date_time(c.format, c.time), c.expected) << c.format;
}

TEST(DateTime, ParsesFixedTimes) {
  auto t = parse_iso_time("2026-12-12T10:05:30");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->minute, 5);
  EXPECT_FALSE(parse_iso_time("2026-13-12T10:05:30"));
  EXPECT_FALSE(parse_iso_time("yesterday"));
  EXPECT_FALSE(parse_iso_time("2026-12-12T10:05:30x"));
}

TEST(EditMask, Templates) {
  struct Case {
    const char* value;
    const char* mask;
    bool keep;
    const char* expected;
  } cases[] = {
      {"1234567", "\\03\\-\\04\\", false, "123-4567"},
      {"12", "\\04\\|", false, "12  |"},          // padded when the value ends early
      {"1234567", "?\?-?\?", false, "12-34567"},  // what is left is appended
      {"12", "?\?-?\?", false, "12-"},            // "?" gives nothing once the value is used up
      {"ABCDEF", "?\\\\", false, "ABCDEF"},       // "\\" takes the rest
      {"AB", "?\\n?", true, "A\nB"},
      {"AB", "?\\n?", false, "AB"},
      {"AB", "\\??", false,
       "?A"
       "B"},  // "\?" is a question mark
      {"AB", "\\x?", false,
       "\\xA"
       "B"},  // a backslash before another character stays
      {"", "\\03\\-", false, "   -"},
      {"\xA4\xA4"
       "B",
       "?-?", false, "\xA4\xA4-B"},                   // a Chinese character counts as one
      {"A\xA4\xA4", "\\02\\|", false, "A|\xA4\xA4"},  // a two-byte character never splits a field
      {"12", "\xB3\x5C?", false,
       "\xB3\x5C"
       "12"},  // 0x5C as a second byte starts no sequence
  };
  for (const Case& c : cases)
    EXPECT_EQ(apply_edit_mask(c.value, c.mask, c.keep), c.expected) << c.mask << " on " << c.value;
}

TEST(CheckDigits, KnownValues) {
  struct Case {
    int type;
    const char* value;
    const char* check;
  } cases[] = {
      {3, "9638507", "4"},       // EAN-8
      {4, "963850712", "4"},     // EAN-8 with add-on: over the first seven
      {6, "590123412345", "7"},  // EAN-13
      {8, "59012341234512345", "7"},
      {9, "03600029145", "2"},  // UPC-A
      {12, "123456", "5"},      // UPC-E through 012345000065
      {12, "654321", "7"},      // last digit 1: 65 10000 432
      {17, "0001234560000000018", "0"},
      {20, "AB", "V-"},   // Code 93 C and K
      {20, "a", "8P"},    // a lower-case letter counts as its full-ASCII pair
      {22, "1234", "8"},  // over 01234
      {22, "12345", "7"},
      {24, "123456789", "5"},  // POSTNET
      {26, "12345678901", "4"},
      {27, "CODE39", "W"},
      {15, "ANY", ""},
      {3, "963850", ""},  // wrong length: no check digit
      {3, "96385A7", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(check_digit(c.type - 3, c.value), c.check) << c.type << " " << c.value;
}

TEST(CheckDigits, Code93FullAsciiPairs) { EXPECT_EQ(code93_expand("a!;@`:$%+-./ Z"), "*A&A#F#V#W&Z$%+-./ Z"); }

TEST(BarcodeCheck, DialogRules) {
  struct Case {
    int index;
    const char* data;
    bool valid;
  } cases[] = {
      {3, "590123412345", true}, {3, "59012341234", false},     {20, "a12b", true},
      {20, "a1b", false},        {20, "a123", false},           {18, "", false},
      {18, "0123456789", true},  {12, "anything at all", true}, {25, "x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(barcode_data_valid(c.data, c.index), c.valid) << c.index << " " << c.data;
  std::string check;
  EXPECT_TRUE(barcode_check(3, "590123412345", &check));
  EXPECT_EQ(check, "7");
  EXPECT_FALSE(barcode_check(3, "59012341234", &check));
  EXPECT_EQ(check, "");
}

TEST(FullWidth, ConvertsPrintableCharacters) {
  EXPECT_EQ(big5_to_utf8(to_full_width("A1 ~")), "Ａ１　～");
  EXPECT_EQ(to_full_width("\xB3\x5C"
                          "\t"),
            "\xB3\x5C"
            "\t");
}

}  // namespace
}  // namespace lbl
