/*
 * Tests the text helpers. They cover trimming and blank removal, copying a window of one string
 * into another, and reading numbers and strings from fields ended by ',' or ';'. They also cover
 * integer parsing that saturates instead of overflowing, double parsing that gives 0 for
 * non-numbers and non-finite results, and fixed-point formatting.
 */
#include "text/text_util.h"

#include <gtest/gtest.h>

namespace lbl {
namespace {

TEST(TextUtil, Trims) {
  EXPECT_EQ(trim_right("ab  \r\n"), "ab");
  EXPECT_EQ(trim_right("  "), "");
  EXPECT_EQ(trim_left("  a b "), "a b ");
  EXPECT_EQ(remove_blanks(" a b  c "), "abc");
}

TEST(TextUtil, CopyWindow) {
  struct Case {
    const char* source;
    const char* destination;
    int start, position, count;
    // Each case takes count bytes from source index start and writes them at destination index
    // position. In the first case, "BCD" from index 1 replaces "234" at index 2, giving "01BCD56".
    const char* expected;
  } cases[] = {
      {"ABCDEF", "0123456", 1, 2, 3, "01BCD56"},
      {"AB", "0123456", 1, 0, 4, "B   456"},  // source ends early: blanks
      {"XY", "0123", 0, 0, 0, "XY"},          // count 0 copies the whole source over
      {"XYZ", "01", 0, 1, 3, "0XYZ"},         // destination grows
  };
  for (const Case& c : cases) {
    std::string destination = c.destination;
    copy_window(c.source, destination, c.start, c.position, c.count);
    EXPECT_EQ(destination, c.expected) << c.source << " into " << c.destination;
  }
}

TEST(TextUtil, FieldReadersStopAtCommaOrSemicolon) {
  std::string_view text = " 12,abc;-3;;x";
  std::size_t pos = 0;
  // pos moves past each field's terminator, so the reads go on in sequence. The empty field
  // between ";;" reads as 0, and a read at the end gives "".
  EXPECT_EQ(read_number_field(text, pos), 12);
  EXPECT_EQ(read_string_field(text, pos), "abc");
  EXPECT_EQ(read_number_field(text, pos), -3);
  EXPECT_EQ(read_number_field(text, pos), 0);
  EXPECT_EQ(read_string_field(text, pos), "x");
  EXPECT_EQ(read_string_field(text, pos), "");
}

TEST(TextUtil, NumbersReadLikeTheCLibraryWithoutOverflow) {
  EXPECT_EQ(parse_int(" 7"), 7);
  EXPECT_EQ(parse_int("5x"), 5);
  EXPECT_EQ(parse_int(""), 0);
  EXPECT_EQ(parse_int("-12"), -12);
  // Out-of-range digits clamp to INT_MAX and INT_MIN instead of wrapping.
  EXPECT_EQ(parse_int("99999999999999999999"), 2147483647);
  EXPECT_EQ(parse_int("-99999999999999999999"), -2147483647 - 1);
  EXPECT_DOUBLE_EQ(parse_double("100.5"), 100.5);
  EXPECT_DOUBLE_EQ(parse_double(" 3"), 3.0);
  EXPECT_DOUBLE_EQ(parse_double("abc"), 0.0);
  EXPECT_DOUBLE_EQ(parse_double("nan"), 0.0);
  EXPECT_DOUBLE_EQ(parse_double("1e999"), 0.0);
  EXPECT_EQ(format_fixed(100.0f, 1), "100.0");
  // 2.25 is exact in binary, so the tie goes to the even digit 2. The float 0.05f lies slightly
  // above 0.05, so it rounds up to 0.1.
  EXPECT_EQ(format_fixed(2.25, 1), "2.2");  // round half to even, as printf does
  EXPECT_EQ(format_fixed(0.05f, 1), "0.1");
}

}  // namespace
}  // namespace lbl
